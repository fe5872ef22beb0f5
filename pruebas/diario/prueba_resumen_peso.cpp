// `salud --resumen`: las claves y sus valores para un diario con perfil, cuatro semanas de
// comidas y pesadas; lo que sale sin datos; una fecha pasada, que no ve lo de después; y
// los estados de salida, los de la exportación.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "diario/base_entradas.h"
#include "diario/objetivo.h"
#include "diario/peso.h"
#include "diario/resumen_peso.h"
#include "plataforma/numero.h"
#include "programas/resumen_archivo.h"
#include "pruebas/diario/ayuda_diario.h"

namespace {

using salud::fecha;
using salud::sumar_dias;

// Every expected value below is worked out from this fixed date, so the results don't depend on
// the day the tests run. With the birth date 1986-01-01 it makes the profile 40 years old, the age
// used in the formula checks.
const fecha hoy{2026, 12, 25};
const std::string perfil =
    "[perfil]\nsexo=hombre\nnacimiento=1986-01-01\naltura=180\nactividad=3\nobjetivo=perder\n"
    "ritmo=0.5\n";

// 40 días de 2.000 kcal, pesándose cada día, medio kilo menos a la semana con vaivenes.
std::string cuatro_semanas() {
    // The loop writes days hoy - 40 to hoy, both included. Weight falls 0.5/7 kg a day from 90,
    // and the ±0.4 changes sign daily so that a trend has noise to smooth out: the first day is 90
    // - 0.4 = 89.6 and today, i = 0, is 90 - 2.857 - 0.4, about 86.74.
    std::string bytes = perfil;
    for (int i = 40; i >= 0; --i) {
        bytes += "[" + salud::ini_fecha(sumar_dias(hoy, -i)) + "]\nmenu=r:2000:,\ncalorias=2000\n";
        bytes +=
            "peso=" + salud::texto_peso_ini(90 - 0.5 / 7 * (40 - i) + (i % 2 ? 0.4 : -0.4)) + "\n";
    }
    return bytes;
}

std::vector<std::pair<std::string, std::string>> claves(const std::string& texto) {
    std::vector<std::pair<std::string, std::string>> v;
    std::istringstream lineas(texto);
    std::string linea;
    while (std::getline(lineas, linea)) {
        const auto dos_puntos = linea.find(": ");
        // Splits at the first ": " and skips both characters, so "peso: 80.5" gives "peso" and
        // "80.5". Each line must contain that separator. The vector keeps the order of the lines,
        // which the test of key order relies on.
        v.emplace_back(linea.substr(0, dos_puntos), linea.substr(dos_puntos + 2));
    }
    return v;
}

std::map<std::string, std::string> como_mapa(const std::string& texto) {
    const auto v = claves(texto);
    // The map loses the line order and serves only for looking up values. Its operator[] yields an
    // empty string for a key that isn't there, so a missing key fails the comparison, since even
    // absent data is printed as "-".
    return {v.begin(), v.end()};
}

TEST(Resumen, ClavesEnSuOrdenConPuntoDecimal) {
    const auto v = claves(salud::resumen_del_dia(cuatro_semanas(), hoy));
    const std::vector<std::string> orden{"fecha",         "consumido",     "objetivo",
                                         "quedan",        "peso",          "tendencia",
                                         "ritmo_semanal", "gasto_formula", "gasto_estimado"};
    // A fatal check, because the loop below indexes v by the length of orden.
    ASSERT_EQ(v.size(), orden.size());
    for (std::size_t i = 0; i < orden.size(); ++i) EXPECT_EQ(v[i].first, orden[i]);
    auto m = como_mapa(salud::resumen_del_dia(cuatro_semanas(), hoy));
    EXPECT_EQ(m["fecha"], "2026-12-25");
    EXPECT_EQ(m["consumido"], "2000");
    EXPECT_EQ(m["peso"], salud::texto_peso_ini(90 - 0.5 / 7 * 40 - 0.4));
    EXPECT_NE(m["tendencia"].find('.'), std::string::npos);
    EXPECT_NEAR(std::stod(m["ritmo_semanal"]), -0.5, 0.05);
    // The 2000 kcal eaten plus the 550 a day that go with losing half a kilo a week, the same 550
    // taken off the objective below.
    EXPECT_NEAR(std::stod(m["gasto_estimado"]), 2550, 2550 * 0.05);
    // Objetivo: la fórmula con la tendencia, menos 550; quedan: el objetivo menos lo comido.
    const double tendencia = std::stod(m["tendencia"]);
    // Mifflin-St Jeor for a man of 180 cm and 40 years, times the 1.55 of activity 3. It starts
    // from the printed trend, not from today's weight, which carries the -0.4 swing.
    const double formula = (10 * tendencia + 6.25 * 180 - 5 * 40 + 5) * 1.55;
    EXPECT_NEAR(std::stod(m["gasto_formula"]), formula, 0.6);
    // The objective is rounded to tens, so it can be up to 5 kcal away from the exact figure.
    EXPECT_NEAR(std::stod(m["objetivo"]), formula - 550, 5.1);
    // Exact equality holds because the remainder is taken from the objective as printed, already
    // rounded.
    EXPECT_EQ(std::stod(m["quedan"]), std::stod(m["objetivo"]) - 2000);
}

TEST(Resumen, SinPerfilNiPesadasLosDatosQueFaltanSonGuion) {
    auto m = como_mapa(salud::resumen_del_dia("[2026-12-25]\nmenu=r:850:,\ncalorias=850\n", hoy));
    EXPECT_EQ(m["consumido"], "850");
    for (const char* c : {"objetivo", "quedan", "peso", "tendencia", "ritmo_semanal",
                          "gasto_formula", "gasto_estimado"})
        EXPECT_EQ(m[c], "-") << c;
    // Con perfil y una sola pesada: objetivo, pero sin ritmo ni gasto aprendido.
    m = como_mapa(salud::resumen_del_dia(perfil + "[2026-12-24]\npeso=80,5\n", hoy));
    EXPECT_EQ(m["consumido"], "0");
    EXPECT_EQ(m["peso"], "80.5");
    EXPECT_EQ(m["tendencia"], "80.5");
    EXPECT_EQ(m["ritmo_semanal"], "-");
    EXPECT_EQ(m["gasto_estimado"], "-");
    // With 80.5 kg: 805 + 1125 - 200 + 5 = 1735, times 1.55 is 2689.25, less 550 is 2139.25, which
    // rounds to 2140.
    EXPECT_EQ(m["objetivo"],
              salud::texto_numero(std::round(((805 + 1125 - 200 + 5) * 1.55 - 550) / 10) * 10));
}

TEST(Resumen, UnaFechaPasadaNoVeLoQueVinoDespues) {
    const fecha antes = sumar_dias(hoy, -30);
    auto m = como_mapa(salud::resumen_del_dia(cuatro_semanas(), antes));
    EXPECT_EQ(m["fecha"], "2026-11-25");
    // Thirty days back is i = 30, an even day, so ten days of loss and the low swing: about 88.89.
    EXPECT_EQ(m["peso"], salud::texto_peso_ini(90 - 0.5 / 7 * 10 - 0.4));
    // Solo 10 días de comidas antes de esa fecha: sin gasto aprendido.
    EXPECT_EQ(m["gasto_estimado"], "-");
}

TEST(Resumen, EstadosDeSalidaComoLosDeExportar) {
    prueba_diario::carpeta_temporal c;
    salud::almacen_archivo a(c.ruta);
    std::ostringstream salida;
    // Sin diario aún: un día sin nada.
    auto r = salud::resumir_dia(a, std::nullopt, hoy, salida);
    EXPECT_EQ(r.estado, salud::exportado);
    EXPECT_EQ(salida.str(), salud::resumen_del_dia("", hoy));
    // The last one is a real day, but without the two digits that "2026-12-01" has further down.
    // Each rejection must quote the text received and leave the output stream untouched.
    for (const char* mala : {"2026-2-30", "25/12/2026", "mañana", "2026-12-5"}) {
        std::ostringstream nada;
        r = salud::resumir_dia(a, mala, hoy, nada);
        EXPECT_EQ(r.estado, salud::uso_incorrecto) << mala;
        EXPECT_NE(r.mensaje.find(mala), std::string::npos);
        EXPECT_TRUE(nada.str().empty());
    }
    // The store a was created, and already queried, before this file existed, so the next call has
    // to see the new contents.
    prueba_diario::escribir_archivo(c.ruta / "base.ini", cuatro_semanas());
    std::ostringstream otra;
    EXPECT_EQ(salud::resumir_dia(a, "2026-12-01", hoy, otra).estado, salud::exportado);
    EXPECT_EQ(otra.str(), salud::resumen_del_dia(cuatro_semanas(), {2026, 12, 1}));

    // A named pipe stands where the diary should be. Opening one for reading normally waits for a
    // writer, so the summary has to report it as unreadable instead of hanging.
    prueba_diario::carpeta_temporal tuberia;
    ::mkfifo((tuberia.ruta / "base.ini").c_str(), 0600);
    salud::almacen_archivo t(tuberia.ruta);
    std::ostringstream nada;
    r = salud::resumir_dia(t, std::nullopt, hoy, nada);
    EXPECT_EQ(r.estado, salud::diario_ilegible);
    EXPECT_NE(r.mensaje.find("base.ini"), std::string::npos);
}

}  // namespace
