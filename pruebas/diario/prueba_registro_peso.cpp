// El perfil y las pesadas guardados en base.ini a través del diario: dónde quedan, cómo se
// leen a mano (coma decimal), que un día con solo el peso no cuenta como día con platos,
// y que el objetivo de cada día y el gasto aprendido salen de lo guardado.
#include <gtest/gtest.h>

#include <string>

#include "diario/base_entradas.h"
#include "diario/platos.h"
#include "diario/registro_peso.h"
#include "plataforma/numero.h"
#include "programas/prueba/prueba.h"

namespace {

using salud::fecha;
using salud::sumar_dias;

struct diario_en_memoria {
    explicit diario_en_memoria(std::string bytes = {}) {
        if (!bytes.empty()) memoria.contenido = std::move(bytes);
    }
    std::string bytes() const { return memoria.contenido.value_or(""); }
    salud::prueba::almacen_memoria memoria;
    salud::base_entradas diario{memoria};
};

const fecha dia{2026, 3, 7};

salud::perfil hombre_de_40() {
    salud::perfil p;
    p.sexo = salud::sexo_perfil::hombre;
    p.nacimiento = fecha{1986, 1, 1};
    p.altura = 180;
    p.actividad = 3;
    p.objetivo = salud::meta_peso::perder;
    p.ritmo = 0.5;
    return p;
}

TEST(RegistroPeso, ElPesoVaEnLaSeccionDelDiaYUnoPorDia) {
    diario_en_memoria d;
    d.diario.anadir_plato(dia, 5);
    ASSERT_TRUE(salud::anotar_peso(d.diario, dia, 72.4));
    const std::string total = salud::texto_numero(*salud::calorias_plato(5));
    EXPECT_EQ(d.bytes(), "[2026-3-7]\nmenu=5,\ncalorias=" + total + "\npeso=72.4\n");
    // Otra pesada el mismo día sustituye a la anterior.
    ASSERT_TRUE(salud::anotar_peso(d.diario, dia, 72));
    EXPECT_EQ(d.bytes(), "[2026-3-7]\nmenu=5,\ncalorias=" + total + "\npeso=72\n");
    EXPECT_EQ(salud::pesada_del_dia(d.diario, dia), 72);
    // Un día con solo el peso no es un día con platos.
    ASSERT_TRUE(salud::anotar_peso(d.diario, sumar_dias(dia, 1), 71.9));
    EXPECT_FALSE(d.diario.dia_con_menu(sumar_dias(dia, 1)));
    EXPECT_EQ(d.diario.leer_calorias_dia(sumar_dias(dia, 1)), 0);
    EXPECT_EQ(salud::leer_pesadas(d.diario),
              (std::vector<salud::pesada>{{dia, 72}, {sumar_dias(dia, 1), 71.9}}));
    // Borrarla la deja vacía y ya no cuenta.
    ASSERT_TRUE(salud::anotar_peso(d.diario, dia, std::nullopt));
    EXPECT_EQ(salud::pesada_del_dia(d.diario, dia), std::nullopt);
    EXPECT_EQ(salud::leer_pesadas(d.diario).size(), 1u);
    // Lo que otro proceso escribe se ve en la lectura siguiente.
    d.memoria.contenido = "[2026-3-1]\npeso=70\n[2026-3-2]\npeso=69.5\n";
    EXPECT_EQ(salud::leer_pesadas(d.diario),
              (std::vector<salud::pesada>{{{2026, 3, 1}, 70}, {{2026, 3, 2}, 69.5}}));
}

TEST(RegistroPeso, LoEscritoAManoSeLeeConComaYEnOrdenDeFecha) {
    diario_en_memoria d(
        "[2026-3-9]\npeso=70,5\n[2026-3-7]\npeso=71.25\n[2026-3-8]\npeso=mucho\n"
        "[2026-3-10]\npeso=\n[otra]\npeso=60\n[2026-3-7]\npeso=99\n");
    EXPECT_EQ(salud::leer_pesadas(d.diario),
              (std::vector<salud::pesada>{{dia, 71.25}, {sumar_dias(dia, 2), 70.5}}));
}

TEST(RegistroPeso, ElPerfilSeGuardaEnSuSeccionYElDiarioLoReconoce) {
    diario_en_memoria d;
    EXPECT_EQ(salud::leer_perfil(d.diario), salud::perfil{});
    salud::perfil p = hombre_de_40();
    p.peso_objetivo = 80;
    ASSERT_TRUE(salud::guardar_perfil(d.diario, p));
    EXPECT_TRUE(d.bytes().starts_with("[perfil]\nsexo=hombre\nnacimiento=1986-01-01\n"))
        << d.bytes();
    EXPECT_EQ(salud::leer_perfil(d.diario), p);
    // Quitar la meta de peso la borra al reescribir.
    p.peso_objetivo.reset();
    ASSERT_TRUE(salud::guardar_perfil(d.diario, p));
    EXPECT_EQ(salud::leer_perfil(d.diario), p);
    EXPECT_NE(d.bytes().find("peso_objetivo=\n"), std::string::npos);

    EXPECT_TRUE(salud::pertenece_al_diario("perfil", ""));
    EXPECT_TRUE(salud::pertenece_al_diario("perfil", "ritmo"));
    EXPECT_FALSE(salud::pertenece_al_diario("perfil", "menu"));
    EXPECT_TRUE(salud::pertenece_al_diario("2026-3-7", "peso"));
    EXPECT_FALSE(salud::pertenece_al_diario("plato-propio-1", "peso"));
}

TEST(RegistroPeso, SinPerfilNoHayObjetivo) {
    diario_en_memoria d;
    salud::anotar_peso(d.diario, dia, 80);
    EXPECT_EQ(salud::objetivo_del_dia(d.diario, dia), std::nullopt);
    ASSERT_TRUE(salud::guardar_perfil(d.diario, hombre_de_40()));
    // 10·80 + 6,25·180 − 5·40 + 5 = 1730; ×1,55 = 2681,5; −550 = 2131,5.
    EXPECT_EQ(salud::objetivo_del_dia(d.diario, dia), 2130);
}

// Cuatro semanas de 2.000 kcal (con huecos) y medio kilo menos a la semana, pesándose uno
// de cada dos días con vaivenes de medio kilo.
diario_en_memoria cuatro_semanas(fecha hoy) {
    std::string bytes;
    for (int i = 40; i >= 0; --i) {
        const fecha f = sumar_dias(hoy, -i);
        bytes += "[" + salud::ini_fecha(f) + "]\n";
        if (i % 5 != 0) bytes += "menu=r:2000:,\ncalorias=2000\n";
        if (i % 2 == 0)
            bytes +=
                "peso=" + salud::texto_peso_ini(90 - 0.5 / 7 * (40 - i) + (i % 4 ? 0.5 : -0.5)) +
                "\n";
    }
    return diario_en_memoria(bytes);
}

TEST(RegistroPeso, ElGastoSaleDelDiarioYElObjetivoLoSigueSiSeElige) {
    const fecha hoy{2026, 12, 25};
    diario_en_memoria d = cuatro_semanas(hoy);
    salud::perfil p = hombre_de_40();
    ASSERT_TRUE(salud::guardar_perfil(d.diario, p));
    const auto s = salud::situacion_en(d.diario, hoy);
    ASSERT_TRUE(s.estimacion.kcal);
    EXPECT_NEAR(*s.estimacion.kcal, 2550, 2550 * 0.05);
    EXPECT_EQ(s.estimacion.dias_con_ingesta, 23);  // 28 menos 5, 10, 15, 20 y 25
    EXPECT_DOUBLE_EQ(s.estimacion.ingesta_media, 2000);
    EXPECT_EQ(s.ultima->dia, hoy);
    EXPECT_FALSE(s.objetivo.usa_estimacion);

    p.usar_estimacion = true;
    ASSERT_TRUE(salud::guardar_perfil(d.diario, p));
    const auto con = salud::situacion_en(d.diario, hoy);
    EXPECT_TRUE(con.objetivo.usa_estimacion);
    EXPECT_DOUBLE_EQ(con.objetivo.kcal, std::round((*con.estimacion.kcal - 550) / 10) * 10);
}

TEST(RegistroPeso, ElObjetivoDeCadaDiaEsElDeEseDia) {
    const fecha hoy{2026, 12, 25};
    for (const bool estimacion : {false, true}) {
        diario_en_memoria d = cuatro_semanas(hoy);
        salud::perfil p = hombre_de_40();
        p.usar_estimacion = estimacion;
        ASSERT_TRUE(salud::guardar_perfil(d.diario, p));
        const fecha desde = sumar_dias(hoy, -20);
        const auto v = salud::objetivos_por_dia(d.diario, desde, 21);
        for (int i = 0; i < 21; ++i) {
            const auto s = salud::situacion_en(d.diario, sumar_dias(desde, i));
            ASSERT_TRUE(v[std::size_t(i)]) << i;
            EXPECT_DOUBLE_EQ(*v[std::size_t(i)], s.objetivo.kcal) << i << " " << estimacion;
        }
    }
}

}  // namespace
