// El peso: lectura con coma o punto, textos, la tendencia (media exponencial del 10 % con
// los huecos rellenados en línea recta), la pendiente de mínimos cuadrados y el gasto que
// se deduce del diario.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "diario/peso.h"

namespace {

using salud::fecha;
using salud::pesada;
using salud::sumar_dias;

const fecha inicio{2026, 1, 1};

// Una pesada al día durante `dias`, con el peso que da `kg(d)`.
template <class F>
std::vector<pesada> serie(int dias, F kg) {
    std::vector<pesada> s;
    for (int d = 0; d < dias; ++d) s.push_back({sumar_dias(inicio, d), kg(d)});
    return s;
}

TEST(Peso, SeLeeConComaOPuntoYSoloSiEsDePersona) {
    const struct {
        const char* texto;
        std::optional<double> kg;
    } casos[] = {
        {"72,4", 72.4},
        {"72.4", 72.4},
        {" 72 ", 72},
        {"72,45", 72.45},
        {"400", 400},
        {"20", 20},
        {"72,456", 72.46},
        {"1,2,3", std::nullopt},
        {"abc", std::nullopt},
        {"19,9", std::nullopt},
        {"400,1", std::nullopt},
        {"", std::nullopt},
        {"-70", std::nullopt},
        {",", std::nullopt},
        {"7 2", std::nullopt},
    };
    for (const auto& c : casos) EXPECT_EQ(salud::leer_peso(c.texto), c.kg) << c.texto;
}

TEST(Peso, TextosDelArchivoYDeLaPantalla) {
    const struct {
        double kg;
        const char* ini;
        const char* pantalla;
    } casos[] = {{72.4, "72.4", "72,4"},
                 {72, "72", "72,0"},
                 {72.456, "72.46", "72,5"},
                 {72.1, "72.1", "72,1"},
                 {100, "100", "100,0"}};
    for (const auto& c : casos) {
        EXPECT_EQ(salud::texto_peso_ini(c.kg), c.ini);
        EXPECT_EQ(salud::texto_peso(c.kg), c.pantalla);
    }
    EXPECT_EQ(salud::texto_cambio_semanal(-0.4), "\u22120,4 kg/semana");
    EXPECT_EQ(salud::texto_cambio_semanal(0.24), "+0,2 kg/semana");
    EXPECT_EQ(salud::texto_cambio_semanal(-0.02), "0,0 kg/semana");
}

TEST(Tendencia, SeriesConstanteLinealConHuecosYUnaSola) {
    // Constante: la tendencia es el peso, cada día.
    for (const pesada& t : salud::tendencia_peso(serie(30, [](int) { return 80.0; })))
        EXPECT_DOUBLE_EQ(t.kg, 80);

    // Lineal, −0,1 kg al día: la media exponencial va (1 − 0,1) / 0,1 = 9 días por detrás,
    // 0,9 kg por encima, y baja al mismo ritmo.
    const auto lineal = serie(90, [](int d) { return 90 - 0.1 * d; });
    const auto t = salud::tendencia_peso(lineal);
    ASSERT_EQ(t.size(), lineal.size());
    EXPECT_NEAR(t.back().kg - lineal.back().kg, 0.9, 0.01);
    EXPECT_NEAR(t.back().kg - t[t.size() - 8].kg, -0.7, 0.01);

    // Con huecos: lo mismo que si cada día faltante tuviera el peso de la recta que une
    // sus pesadas, y un día por fecha.
    const std::vector<pesada> huecos{{inicio, 80},
                                     {sumar_dias(inicio, 10), 75},
                                     {sumar_dias(inicio, 11), 76},
                                     {sumar_dias(inicio, 20), 74}};
    const auto rellena = serie(21, [](int d) {
        if (d <= 10) return 80 - 0.5 * d;
        if (d == 11) return 76.0;
        return 76 - 2.0 * (d - 11) / 9;
    });
    const auto th = salud::tendencia_peso(huecos);
    const auto tr = salud::tendencia_peso(rellena);
    ASSERT_EQ(th.size(), 21u);
    for (std::size_t i = 0; i < th.size(); ++i) {
        EXPECT_EQ(th[i].dia, sumar_dias(inicio, int(i)));
        EXPECT_NEAR(th[i].kg, tr[i].kg, 1e-9) << i;
    }

    // Una sola pesada: ella misma.
    const auto una = salud::tendencia_peso({{inicio, 71.5}});
    ASSERT_EQ(una.size(), 1u);
    EXPECT_DOUBLE_EQ(una[0].kg, 71.5);
    EXPECT_TRUE(salud::tendencia_peso({}).empty());
    EXPECT_EQ(salud::tendencia_actual({}), std::nullopt);

    // La tendencia actual es el último día de la serie, sin guardarla.
    for (const auto* s : {&lineal, &huecos})
        EXPECT_NEAR(*salud::tendencia_actual(*s), salud::tendencia_peso(*s).back().kg, 1e-9);
}

TEST(Tendencia, LosVaivenesDeUnKiloApenasLaMueven) {
    // Cuando se olvida el primer día (0,9^45 < 1 %), ±1 kg mueve la tendencia ±0,1/1,9 kg
    // (0,053), más lo que queda del primero.
    const auto t = salud::tendencia_peso(serie(60, [](int d) { return d % 2 ? 81.0 : 79.0; }));
    for (std::size_t i = 45; i < t.size(); ++i) EXPECT_NEAR(t[i].kg, 80, 0.062) << i;
}

TEST(Tendencia, DesdeUnDiaEsLaMismaSerieQueDesdeElPrincipio) {
    // Tres años y medio con vaivenes y dos huecos largos, uno de ellos cruzando el punto
    // desde el que se empieza a recorrer: la serie pedida desde un día, y la tendencia
    // actual, valen lo mismo que recorriendo todo desde la primera pesada.
    std::vector<pesada> largas;
    for (int d = 0; d < 1300; ++d) {
        if ((d > 300 && d < 420) || (d > 880 && d < 900)) continue;
        largas.push_back({sumar_dias(inicio, d), 85 - 0.01 * d + ((d * 37) % 11 - 5) * 0.2});
    }
    const auto entera = salud::tendencia_peso(largas);
    ASSERT_EQ(entera.size(), 1300u);
    for (const int desde : {-5, 0, 350, 750, 820, 1299, 1300}) {
        SCOPED_TRACE(desde);
        const auto parte = salud::tendencia_peso(largas, sumar_dias(inicio, desde));
        const std::size_t primero = std::size_t(std::clamp(desde, 0, 1300));
        ASSERT_EQ(parte.size(), entera.size() - primero);
        for (std::size_t i = 0; i < parte.size(); ++i) {
            EXPECT_EQ(parte[i].dia, entera[primero + i].dia);
            EXPECT_NEAR(parte[i].kg, entera[primero + i].kg, 1e-12) << i;
        }
    }
    EXPECT_NEAR(*salud::tendencia_actual(largas), entera.back().kg, 1e-12);
    // Un hueco de casi dos años justo antes de la última pesada: hace falta la de antes.
    const std::vector<pesada> hueco{{inicio, 90}, {sumar_dias(inicio, 700), 80}};
    const auto con_hueco = salud::tendencia_peso(hueco);
    EXPECT_NEAR(*salud::tendencia_actual(hueco), con_hueco.back().kg, 1e-12);
    EXPECT_NEAR(salud::tendencia_peso(hueco, sumar_dias(inicio, 650)).front().kg, con_hueco[650].kg,
                1e-12);
}

TEST(Pendiente, DaElRitmoVerdaderoYPideDiezDiasEntrePesadas) {
    const fecha fin = sumar_dias(inicio, 27);
    const double ritmo = -0.5 / 7;
    const auto lineal = serie(28, [&](int d) { return 80 + ritmo * d; });
    EXPECT_NEAR(*salud::pendiente_peso(lineal, inicio, fin), ritmo, 1e-12);
    // Vaivenes de ±1 kg encima: la pendiente apenas cambia.
    const auto ruido = serie(28, [&](int d) { return 80 + ritmo * d + (d % 2 ? 1 : -1); });
    EXPECT_NEAR(*salud::pendiente_peso(ruido, inicio, fin), ritmo, 0.01);

    const std::vector<pesada> nueve{{inicio, 80}, {sumar_dias(inicio, 9), 79}};
    const std::vector<pesada> diez{{inicio, 80}, {sumar_dias(inicio, 10), 79}};
    EXPECT_EQ(salud::pendiente_peso(nueve, inicio, fin), std::nullopt);
    EXPECT_NEAR(*salud::pendiente_peso(diez, inicio, fin), -0.1, 1e-12);
    // Fuera de la ventana no cuenta.
    EXPECT_EQ(salud::pendiente_peso(diez, sumar_dias(inicio, 1), fin), std::nullopt);
    EXPECT_EQ(salud::pendiente_peso({}, inicio, fin), std::nullopt);
}

std::vector<salud::ingesta_dia> ingestas(fecha hasta, int dias, double kcal, int cada = 0) {
    std::vector<salud::ingesta_dia> v;
    for (int d = 1; d <= dias; ++d)
        if (cada == 0 || d % cada != 0) v.push_back({sumar_dias(hasta, -d), kcal});
    return v;
}

TEST(Gasto, DosMilKcalYMedioKiloMenosALaSemanaDan2550) {
    const fecha hoy = sumar_dias(inicio, 28);
    const auto pesos = serie(29, [](int d) { return 85 - 0.5 / 7 * d + (d % 2 ? 0.5 : -0.5); });
    const auto e = salud::estimar_gasto(ingestas(hoy, 28, 2000), pesos, hoy);
    ASSERT_TRUE(e.kcal);
    EXPECT_NEAR(*e.kcal, 2550, 2550 * 0.05);
    EXPECT_EQ(e.dias_con_ingesta, 28);
    EXPECT_EQ(e.pesadas, 28);

    // Los días sin nada anotado no cuentan como 0: un día de cada tres sin anotar.
    const auto huecos = salud::estimar_gasto(ingestas(hoy, 28, 2000, 3), pesos, hoy);
    ASSERT_TRUE(huecos.kcal);
    EXPECT_EQ(huecos.dias_con_ingesta, 19);
    EXPECT_DOUBLE_EQ(huecos.ingesta_media, 2000);
    EXPECT_NEAR(*huecos.kcal, *e.kcal, 1e-9);

    // Hoy no cuenta (aún se está anotando), ni lo de antes de la ventana.
    auto con_hoy = ingestas(hoy, 40, 2000);
    con_hoy.push_back({hoy, 300});
    EXPECT_EQ(salud::estimar_gasto(con_hoy, pesos, hoy).dias_con_ingesta, 28);
}

TEST(Gasto, SinDatosBastantesNoHayEstimacion) {
    const fecha hoy = sumar_dias(inicio, 28);
    const auto pesos = serie(29, [](int d) { return 85 - 0.1 * d; });
    // 13 días con ingesta: pocos; 14: bastan.
    EXPECT_EQ(salud::estimar_gasto(ingestas(hoy, 13, 2000), pesos, hoy).kcal, std::nullopt);
    EXPECT_TRUE(salud::estimar_gasto(ingestas(hoy, 14, 2000), pesos, hoy).kcal);
    // Dos pesadas a 9 días: sin ritmo ni gasto.
    const std::vector<pesada> cerca{{sumar_dias(hoy, -9), 80}, {hoy, 79}};
    const auto e = salud::estimar_gasto(ingestas(hoy, 28, 2000), cerca, hoy);
    EXPECT_EQ(e.kg_dia, std::nullopt);
    EXPECT_EQ(e.kcal, std::nullopt);
    EXPECT_EQ(e.pesadas, 2);
}

TEST(FechaPrevista, AlRitmoDeAhoraYSoloSiLlevaALaMeta) {
    const fecha hoy{2026, 12, 25};
    EXPECT_EQ(salud::fecha_prevista(80, 75, -0.5 / 7, hoy), sumar_dias(hoy, 70));
    EXPECT_EQ(salud::fecha_prevista(70, 75, 0.25 / 7, hoy), sumar_dias(hoy, 140));
    EXPECT_EQ(salud::fecha_prevista(80, 75, 0.1, hoy), std::nullopt);
    EXPECT_EQ(salud::fecha_prevista(80, 75, 0, hoy), std::nullopt);
    EXPECT_EQ(salud::fecha_prevista(80, 40, -0.001, hoy), std::nullopt);  // más de cinco años
    EXPECT_EQ(salud::fecha_prevista(75.01, 75, -0.1, hoy), hoy);
    EXPECT_EQ(salud::dias_entre({2024, 2, 28}, {2024, 3, 1}), 2);
    EXPECT_EQ(salud::dias_entre({2026, 1, 1}, {2025, 1, 1}), -365);
}

}  // namespace
