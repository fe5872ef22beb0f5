// El resumen de un mes sobre un diario de prueba pequeño (día → platos y total): el
// total, el día con más y con menos calorías, los empates y la rejilla de la gráfica.
#include <gtest/gtest.h>

#include <map>

#include "diario/estadisticas.h"

namespace {

using salud::estadisticas_mes;
using salud::lectura_dia;

// Marzo de 2026 (31 días) con los días que se den; los demás, sin platos.
estadisticas_mes marzo(const std::map<int, lectura_dia>& dias, int mes = 3) {
    const salud::lector_dias lector = [&](salud::fecha f) {
        // Runs on each day requested, so asking for a date in another month or year fails
        // whichever test is running.
        EXPECT_EQ(f.ano, 2026);
        EXPECT_EQ(f.mes, mes);
        const auto it = dias.find(f.dia);
        return it == dias.end() ? lectura_dia{} : it->second;
    };
    return salud::refrescar_estadisticas(lector, 2026, mes);
}

// A day with dishes, even when kcal is 0; that differs from a day missing from the map.
lectura_dia con(double kcal) {
    return {true, kcal};
}

TEST(estadisticas, mes_sin_platos) {
    const auto e = marzo({});
    EXPECT_EQ(e.total_calorias, 0);
    EXPECT_EQ(e.calorias_max, 0);
    EXPECT_EQ(e.calorias_max_fecha, "sin actividad");
    EXPECT_EQ(e.calorias_min_fecha, "sin actividad");
    EXPECT_EQ(salud::minimo_a_mostrar(e), 0);
    // One column per day plus column 0, the origin of the chart. Row 0 holds the day number and
    // row 1 the running total.
    ASSERT_EQ(e.data.columnas(), 32);
    ASSERT_EQ(e.data.filas(), 5);
    for (int d = 0; d <= 31; ++d) {
        EXPECT_EQ(e.data.en(d, 0), d);
        for (int s = 1; s <= 4; ++s) EXPECT_EQ(e.data.en(d, s), 0) << d << "," << s;
    }
}

TEST(estadisticas, dias_con_platos_y_total_cero_no_cuentan_como_minimo) {
    // Having dishes is not enough: a total of 0 must not become the maximum either, or day 4 would
    // appear as its date.
    const auto e = marzo({{4, con(0)}, {9, con(0)}});
    EXPECT_EQ(e.total_calorias, 0);
    EXPECT_EQ(e.calorias_max_fecha, "sin actividad");
    EXPECT_EQ(e.calorias_min_fecha, "sin actividad");
    EXPECT_EQ(salud::minimo_a_mostrar(e), 0);
}

TEST(estadisticas, un_solo_dia_es_el_de_mas_y_el_de_menos) {
    const auto e = marzo({{12, con(800)}});
    EXPECT_EQ(e.calorias_max_fecha, "12 de marzo");
    EXPECT_EQ(e.calorias_min_fecha, "12 de marzo");
    EXPECT_EQ(e.calorias_max, 800);
    EXPECT_EQ(salud::minimo_a_mostrar(e), 800);
    EXPECT_EQ(e.total_calorias, 800);
}

TEST(estadisticas, fila_uno_lleva_el_total_acumulado_de_los_dias_con_platos) {
    // Un día sin platos con un total guardado (editado a mano) no suma.
    const auto e = marzo({{1, con(100)}, {2, con(200)}, {3, {false, 999}}, {5, con(300)}});
    // Day 2 gives 100 + 200 = 300 and day 5 gives 300 + 300 = 600. Days 3, 4 and 6 stay at 0
    // instead of repeating the previous total. The array starts at day 1, hence d - 1.
    const double fila1[] = {100, 300, 0, 0, 600, 0};
    for (int d = 1; d <= 6; ++d) EXPECT_EQ(e.data.en(d, 1), fila1[d - 1]) << "día " << d;
    EXPECT_EQ(e.data.en(0, 1), 0);
    EXPECT_EQ(e.total_calorias, 600);
    EXPECT_EQ(e.calorias_max_fecha, "5 de marzo");
    EXPECT_EQ(e.calorias_min_fecha, "1 de marzo");
    EXPECT_EQ(salud::minimo_a_mostrar(e), 100);
}

TEST(estadisticas, el_ultimo_dia_tiene_su_columna) {
    const auto e = marzo({{31, con(1500)}});
    ASSERT_EQ(e.data.columnas(), 32);
    EXPECT_EQ(e.data.en(31, 0), 31);
    EXPECT_EQ(e.data.en(31, 1), 1500);
    EXPECT_EQ(e.data.en(30, 1), 0);
    EXPECT_EQ(e.calorias_max_fecha, "31 de marzo");
}

TEST(estadisticas, en_un_empate_gana_el_dia_mas_temprano) {
    // Each extreme is tied: day 3 must keep the maximum when 9 equals it, and day 4 the minimum
    // when 6 does.
    const auto e = marzo({{3, con(900)}, {4, con(150)}, {6, con(150)}, {9, con(900)}});
    EXPECT_EQ(e.calorias_max_fecha, "3 de marzo");
    EXPECT_EQ(e.calorias_min_fecha, "4 de marzo");
}

TEST(estadisticas, el_minimo_queda_por_debajo_de_cien_mil) {
    // The limit applies to the minimum only: 150000 still counts as the maximum. With no day below
    // 100000, the minimum has no date and is shown as 0.
    auto e = marzo({{2, con(100000)}, {3, con(150000)}});
    EXPECT_EQ(e.calorias_max_fecha, "3 de marzo");
    EXPECT_EQ(e.calorias_min_fecha, "sin actividad");
    EXPECT_EQ(salud::minimo_a_mostrar(e), 0);
    // Exactly 100000 is excluded and 99999.5 enters, without rounding.
    e = marzo({{2, con(100000)}, {3, con(99999.5)}});
    EXPECT_EQ(e.calorias_min_fecha, "3 de marzo");
    EXPECT_EQ(e.calorias_min, 99999.5);
}

TEST(estadisticas, la_rejilla_tiene_una_columna_por_dia_del_mes) {
    // Months of 28, 30 and 31 days, each with the extra column 0. The last column index must
    // therefore equal the last day, 28 for February 2026.
    const struct {
        int mes;
        int columnas;
    } casos[] = {{2, 29}, {4, 31}, {3, 32}};
    for (const auto& c : casos) {
        const auto e = marzo({}, c.mes);
        EXPECT_EQ(e.data.columnas(), c.columnas) << c.mes;
        EXPECT_EQ(e.data.en(c.columnas - 1, 0), c.columnas - 1) << c.mes;
    }
}

TEST(texto_fecha_dia, el_dia_de_y_el_mes_en_minuscula) {
    // The day is the first argument and the month the second, counted from 1.
    EXPECT_EQ(salud::texto_fecha_dia(5, 3), "5 de marzo");
    EXPECT_EQ(salud::texto_fecha_dia(28, 2), "28 de febrero");
    EXPECT_EQ(salud::texto_fecha_dia(17, 12), "17 de diciembre");
    EXPECT_EQ(salud::texto_fecha_dia(1, 9), "1 de septiembre");
}

}  // namespace
