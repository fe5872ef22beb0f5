// El objetivo del día (Mifflin–St Jeor, actividad, ritmo, redondeo y suelos), las reglas
// que impiden un objetivo de pérdida, cómo queda un día frente al objetivo y el perfil
// tal como se guarda en [perfil].
#include <gtest/gtest.h>

#include <string>

#include "diario/objetivo.h"
#include "diario/objetivo_mes.h"
#include "diario/perfil.h"
#include "plataforma/ini.h"

namespace {

using salud::fecha;
using salud::meta_peso;
using salud::perfil;
using salud::sexo_perfil;

// A fixed date handed to every age and target calculation that takes one, so the results don't
// depend on the clock. Moving it means recalculating the birthday tests and the 1986 expected in
// the saved profile.
const fecha hoy{2026, 12, 25};

// Sets the birthday to 1 June, already past on 25 December, so the age comes out as exactly edad:
// with 30, the birth date is 1996-06-01. Pregnancy, the estimate choice and the target weight keep
// the defaults of perfil, and tests that need them set them afterwards.
perfil de(sexo_perfil s, int edad, double cm, int actividad, meta_peso m, double ritmo) {
    perfil p;
    p.sexo = s;
    p.nacimiento = fecha{hoy.ano - edad, 6, 1};
    p.altura = cm;
    p.actividad = actividad;
    p.objetivo = m;
    p.ritmo = ritmo;
    return p;
}

// Cuentas hechas a mano: basal = 10·kg + 6,25·cm − 5·edad ∓, por la actividad, ∓ ritmo·1100.
TEST(Objetivo, FormulaActividadRitmoYSuelosContraCuentasHechasAMano) {
    // The expected kcal are in tens. A normal result goes to the nearest ten, 2286.5 to 2290 and
    // 2471 to 2470, but a floor goes up: 1420.25 gives 1430 and 1264 gives 1270, because the
    // nearest ten would fall below the basal rate. The 1500 and 1200 floors act when they are
    // higher than the basal rate, as with 1155 and 1189.
    const struct {
        const char* caso;
        perfil p;
        double kg;
        double basal;
        double kcal;
        bool con_suelo;
    } casos[] = {
        // 700 + 1031,25 − 150 − 161 = 1420,25; ×1,375 = 1952,84; −550 = 1402,84: bajo el basal.
        {"mujer, perder 0,5", de(sexo_perfil::mujer, 30, 165, 2, meta_peso::perder, 0.5), 70,
         1420.25, 1430, true},
        // 900 + 1125 − 200 + 5 = 1830; ×1,55 = 2836,5; −550 = 2286,5.
        {"hombre, perder 0,5", de(sexo_perfil::hombre, 40, 180, 3, meta_peso::perder, 0.5), 90,
         1830, 2290, false},
        {"hombre, mantener", de(sexo_perfil::hombre, 40, 180, 1, meta_peso::mantener, 0.5), 90,
         1830, 2200, false},
        // ×1,2 = 2196; +275 = 2471.
        {"hombre, ganar 0,25", de(sexo_perfil::hombre, 40, 180, 1, meta_peso::ganar, 0.25), 90,
         1830, 2470, false},
        // 550 + 1000 − 125 − 161 = 1264; ×1,2 = 1516,8; −1100: el suelo es el basal.
        {"mujer, perder 1", de(sexo_perfil::mujer, 25, 160, 1, meta_peso::perder, 1), 55, 1264,
         1270, true},
        // 500 + 1000 − 350 + 5 = 1155; ×1,2 = 1386; −1100: el suelo es 1.500.
        {"hombre, suelo 1500", de(sexo_perfil::hombre, 70, 160, 1, meta_peso::perder, 1), 50, 1155,
         1500, true},
        // 600 + 1000 − 250 − 161 = 1189; ×1,9 = 2259,1; −1100 = 1159,1: el suelo es 1.200.
        {"mujer, suelo 1200", de(sexo_perfil::mujer, 50, 160, 5, meta_peso::perder, 1), 60, 1189,
         1200, true},
    };
    for (const auto& c : casos) {
        const auto o = salud::calcular_objetivo(c.p, c.kg, hoy);
        ASSERT_TRUE(o.hay) << c.caso;
        EXPECT_DOUBLE_EQ(o.metabolismo, c.basal) << c.caso;
        EXPECT_DOUBLE_EQ(o.kcal, c.kcal) << c.caso;
        EXPECT_EQ(o.con_suelo, c.con_suelo) << c.caso;
        // The rows are adults who are not pregnant, so there must be no reason for refusing weight
        // loss, even where a floor cuts the deficit short.
        EXPECT_TRUE(o.sin_perdida.empty()) << c.caso;
        // The rule behind rounding floors upwards: the target never drops under the basal rate,
        // not even by the few kcal that rounding could take away.
        EXPECT_GE(o.kcal, o.metabolismo) << c.caso;
    }
}

// A refused loss still gives a target: the goal turns into maintenance, no deficit is subtracted,
// and sin_perdida carries the reason as text.
TEST(Objetivo, MenoresYEmbarazoNoTienenObjetivoDePerdida) {
    // 16 años: 550 + 1000 − 80 − 161 = 1309; ×1,55 = 2028,95: se queda en mantener.
    const auto menor = salud::calcular_objetivo(
        de(sexo_perfil::mujer, 16, 160, 3, meta_peso::perder, 0.5), 55, hoy);
    EXPECT_EQ(menor.meta, meta_peso::mantener);
    EXPECT_DOUBLE_EQ(menor.kcal, 2030);
    // Only the fragment that identifies the reason is checked, so the rest of the sentence can be
    // reworded without touching the test.
    EXPECT_NE(menor.sin_perdida.find("18"), std::string::npos);

    perfil embarazada = de(sexo_perfil::mujer, 30, 165, 2, meta_peso::perder, 0.5);
    embarazada.embarazo_lactancia = true;
    const auto e = salud::calcular_objetivo(embarazada, 70, hoy);
    EXPECT_EQ(e.meta, meta_peso::mantener);
    // Same body as the first row of the formula table, but without the 550 deficit: 1420.25 ×
    // 1.375 = 1952.84, rounded to 1950.
    EXPECT_DOUBLE_EQ(e.kcal, 1950);
    EXPECT_NE(e.sin_perdida.find("embarazo"), std::string::npos);

    // Ganar sí se calcula con menos de 18 años.
    const auto ganar = salud::calcular_objetivo(
        de(sexo_perfil::hombre, 16, 175, 3, meta_peso::ganar, 0.25), 60, hoy);
    EXPECT_EQ(ganar.meta, meta_peso::ganar);
    EXPECT_TRUE(ganar.sin_perdida.empty());
}

TEST(Objetivo, LaEdadCambiaElDiaDelCumpleanos) {
    // Born on 26 December, the person is one day short of 18 on the 25th; born on the 25th, the
    // birthday itself already counts.
    EXPECT_EQ(salud::edad_en({2008, 12, 26}, hoy), 17);
    EXPECT_EQ(salud::edad_en({2008, 12, 25}, hoy), 18);
    // In a year without 29 February, somebody born on that day has not yet turned 18 on the 28th.
    EXPECT_EQ(salud::edad_en({2008, 2, 29}, {2026, 2, 28}), 17);
    // The age given here has no effect, since nacimiento is replaced before each calculation. One
    // day of difference in the birth date decides whether loss is refused.
    perfil p = de(sexo_perfil::mujer, 18, 165, 2, meta_peso::perder, 0.5);
    p.nacimiento = fecha{2008, 12, 26};
    EXPECT_FALSE(salud::calcular_objetivo(p, 60, hoy).sin_perdida.empty());
    p.nacimiento = fecha{2008, 12, 25};
    EXPECT_TRUE(salud::calcular_objetivo(p, 60, hoy).sin_perdida.empty());
}

TEST(Objetivo, ConLaEstimacionElegidaSigueAlGastoDelDiario) {
    perfil p = de(sexo_perfil::hombre, 40, 180, 3, meta_peso::perder, 0.5);
    p.usar_estimacion = true;
    // The estimate takes the place of the formula's expenditure before the pace is applied: 2550 −
    // 550 = 2000. The formula's own figure, 2836.5, is still reported in gasto_formula.
    const auto o = salud::calcular_objetivo(p, 90, hoy, 2550);
    EXPECT_TRUE(o.usa_estimacion);
    EXPECT_DOUBLE_EQ(o.gasto_formula, 1830 * 1.55);
    EXPECT_DOUBLE_EQ(o.kcal, 2000);
    // Sin estimación todavía, la fórmula.
    EXPECT_DOUBLE_EQ(salud::calcular_objetivo(p, 90, hoy).kcal, 2290);
    // Elegida o no, la estimación solo cuenta si se eligió.
    p.usar_estimacion = false;
    EXPECT_DOUBLE_EQ(salud::calcular_objetivo(p, 90, hoy, 2550).kcal, 2290);
}

// Each block starts again from the complete profile and removes a single item, so a failure points
// to the item whose absence went unnoticed. The first check proves that the starting profile does
// give a target.
TEST(Objetivo, SinPerfilCompletoOSinPesoNoHayObjetivo) {
    const perfil completo = de(sexo_perfil::mujer, 30, 165, 2, meta_peso::mantener, 0.5);
    EXPECT_TRUE(salud::calcular_objetivo(completo, 70, hoy).hay);
    // The weight is not part of the profile; it comes in as an optional, and without it there is
    // nothing to calculate from.
    EXPECT_FALSE(salud::calcular_objetivo(completo, std::nullopt, hoy).hay);
    perfil p = completo;
    p.sexo = sexo_perfil::sin_dato;
    EXPECT_FALSE(salud::calcular_objetivo(p, 70, hoy).hay);
    p = completo;
    p.nacimiento.reset();
    EXPECT_FALSE(salud::calcular_objetivo(p, 70, hoy).hay);
    p = completo;
    p.altura = 0;
    EXPECT_FALSE(salud::calcular_objetivo(p, 70, hoy).hay);
    p = completo;
    p.actividad = 0;
    EXPECT_FALSE(salud::calcular_objetivo(p, 70, hoy).hay);
    EXPECT_FALSE(salud::calcular_objetivo(perfil{}, 70, hoy).hay);
}

// The margin for 2000 is 200 on each side and both ends belong to it: 1800 and 2200 are on target,
// 1799 and 2201 are not.
TEST(Objetivo, UnDiaFrenteAlObjetivoConSuMargenDelDiezPorCiento) {
    const struct {
        double consumido;
        salud::marca_objetivo marca;
        const char* quedan;
    } casos[] = {
        {2000, salud::marca_objetivo::en_objetivo, "quedan 0"},
        {2200, salud::marca_objetivo::en_objetivo, "200 de más"},
        {2201, salud::marca_objetivo::por_encima, "201 de más"},
        {1800, salud::marca_objetivo::en_objetivo, "quedan 200"},
        {1799, salud::marca_objetivo::por_debajo, "quedan 201"},
        {0, salud::marca_objetivo::por_debajo, "quedan 2000"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(salud::comparar_con_objetivo(c.consumido, 2000), c.marca) << c.consumido;
        // The text ignores the margin and gives the plain difference: 2200 is marked as on target
        // and still reads as 200 over.
        EXPECT_EQ(salud::texto_quedan(c.consumido, 2000), c.quedan);
    }
}

TEST(Perfil, SeGuardaYSeLeeIgual) {
    perfil p = de(sexo_perfil::hombre, 40, 181.5, 4, meta_peso::ganar, 0.25);
    p.peso_objetivo = 82.5;
    p.usar_estimacion = true;
    std::string bytes = "[perfil]\n";
    // Builds the section by hand from the key and value pairs, so the test also fails if a key is
    // written that es_clave_de_perfil doesn't recognise.
    for (const auto& [clave, valor] : salud::claves_de_perfil(p)) {
        EXPECT_TRUE(salud::es_clave_de_perfil(clave)) << clave;
        bytes += clave + "=" + valor + "\n";
    }
    // These three fix the written format: month and day with two digits, and a point as the
    // decimal separator.
    EXPECT_NE(bytes.find("nacimiento=1986-06-01\n"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("altura=181.5\n"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("ritmo=0.25\n"), std::string::npos) << bytes;
    const auto doc = salud::documento_ini::leer(bytes);
    EXPECT_EQ(salud::perfil_de_seccion(doc.seccion(salud::seccion_perfil)), p);
    // A diary day's key must not be taken for a profile key.
    EXPECT_FALSE(salud::es_clave_de_perfil("menu"));
}

TEST(Perfil, LoQueNoValeQuedaSinDato) {
    // Each value is wrong in its own way: an unknown word, 30 February, letters instead of a
    // number, or a number that isn't accepted. A bad value leaves its field at the default and
    // doesn't stop the reading.
    const auto doc = salud::documento_ini::leer(
        "[perfil]\nsexo=otro\nnacimiento=1990-02-30\naltura=abc\nactividad=7\nobjetivo=x\n"
        "ritmo=0.3\npeso_objetivo=5\nembarazo=si\n");
    const perfil p = salud::perfil_de_seccion(doc.seccion("perfil"));
    EXPECT_EQ(p, perfil{});
    EXPECT_FALSE(p.completo());
    // A file without the section gives the same empty profile as one with nothing valid in it.
    EXPECT_EQ(salud::perfil_de_seccion(nullptr), perfil{});
    // La coma decimal escrita a mano también vale.
    const auto coma = salud::documento_ini::leer("[perfil]\naltura=170,5\nritmo=0,75\n");
    EXPECT_DOUBLE_EQ(salud::perfil_de_seccion(coma.seccion("perfil")).altura, 170.5);
    EXPECT_DOUBLE_EQ(salud::perfil_de_seccion(coma.seccion("perfil")).ritmo, 0.75);
}

}  // namespace

namespace {

using salud::lectura_dia;
using salud::marca_objetivo;

// Un mes de diez días: con y sin comidas, con y sin objetivo, antes de hoy, hoy y después.
TEST(ObjetivoMes, MarcasCuentasYAcumuladoSoloDeDiasAcabadosConComidas) {
    // Index 0 is day 1. The targets, the expected marks and the readings share that index, so the
    // three lists must stay aligned.
    const std::vector<lectura_dia> dias{
        {true, 2000},  // 1: en el objetivo
        {true, 2300},  // 2: de más
        {true, 1700},  // 3: de menos
        {false, 0},    // 4: sin nada anotado
        {true, 2100},  // 5: sin objetivo
        {true, 2199},  // 6: en el objetivo (borde)
        {true, 1000},  // 7: hoy: no se juzga
        {true, 3000},  // 8: después de hoy
    };
    const salud::objetivos_mes o{2000, 2000, 2000, 2000, std::nullopt, 2000, 2000, 2000};
    // Hides the December constant of the same name inside this test; here today is day 7.
    const fecha hoy{2026, 3, 7};
    const std::optional<marca_objetivo> esperado[] = {marca_objetivo::en_objetivo,
                                                      marca_objetivo::por_encima,
                                                      marca_objetivo::por_debajo,
                                                      std::nullopt,
                                                      std::nullopt,
                                                      marca_objetivo::en_objetivo,
                                                      std::nullopt,
                                                      std::nullopt};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(
            salud::marca_del_dia(dias[std::size_t(i)], o[std::size_t(i)], {2026, 3, i + 1}, hoy),
            esperado[i])
            << i + 1;
    // The counts follow the marks: days 1 and 6 on target, day 2 over and day 3 under. Day 7, with
    // 1000 of 2000, would be under if today were judged.
    const auto c = salud::contar_objetivo(dias, o, 2026, 3, hoy);
    EXPECT_EQ(c.en_objetivo, 2);
    EXPECT_EQ(c.por_encima, 1);
    EXPECT_EQ(c.por_debajo, 1);
    // A day adds its target when it has meals and a target, so days 4 and 5 leave the total at
    // 6000. Unlike the marks, the sum doesn't look at today: days 7 and 8 also add, up to 12000.
    EXPECT_EQ(salud::objetivo_acumulado(dias, o),
              (std::vector<double>{2000, 4000, 6000, 6000, 6000, 8000, 10000, 12000}));
}

}  // namespace
