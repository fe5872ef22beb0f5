// El recorrido del mes (qué días van y en qué casilla), la rejilla en unidades de
// pantalla, el paso de mes y lo que se lee del diario para cada día.
#include <gtest/gtest.h>

#include <memory>

#include "diario/base_entradas.h"
#include "diario/calendario.h"
#include "programas/prueba/prueba.h"

namespace {

using salud::lectura_dia;

// Each day's cell comes from the day number alone, whatever weekday the month starts on: day 30
// goes to column 30 % 7 = 2 and row 30 / 7 = 4.
TEST(recorrido_mes, dias_en_su_columna_y_fila_y_filas_recorridas) {
    struct caso {
        int ano, mes;
        int dias;
        // Rows walked, which can exceed the rows holding days: a 29-day month expects 6 although
        // its last day sits in row 4, the fifth row.
        int filas;
        salud::casilla_mes ultima;
    };
    const caso casos[] = {
        {2026, 2, 28, 5, {28, 0, 4}},  // febrero de 28: el último solo en la fila 4
        {2024, 2, 29, 6, {29, 1, 4}},  // bisiesto
        {2026, 4, 30, 6, {30, 2, 4}}, {2026, 1, 31, 6, {31, 3, 4}}, {2026, 12, 31, 6, {31, 3, 4}},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.ano << "-" << c.mes);
        const auto r = salud::recorrer_mes(c.ano, c.mes);
        EXPECT_EQ(r.filas, c.filas);
        // Fatal on mismatch, because the back() and front() calls below need a non-empty vector.
        ASSERT_EQ(int(r.casillas.size()), c.dias);
        for (std::size_t i = 0; i < r.casillas.size(); ++i) {
            const auto& k = r.casillas[i];
            EXPECT_EQ(k.dia, int(i) + 1);
            EXPECT_EQ(k.columna, k.dia % 7);
            EXPECT_EQ(k.fila, k.dia / 7);
            EXPECT_LT(k.fila, 5) << "la fila 5 no lleva ningún día";
        }
        EXPECT_EQ(r.casillas.back().dia, c.ultima.dia);
        EXPECT_EQ(r.casillas.back().columna, c.ultima.columna);
        EXPECT_EQ(r.casillas.back().fila, c.ultima.fila);
        // La fila 0 empieza en la columna 1: el día 0 no existe.
        EXPECT_EQ(r.casillas.front().columna, 1);
    }
}

// A month outside 1 to 12 yields an empty list of cells, so a caller looping over them simply does
// nothing.
TEST(recorrido_mes, un_mes_que_no_existe_no_tiene_dias) {
    EXPECT_TRUE(salud::recorrer_mes(2026, 13).casillas.empty());
    EXPECT_TRUE(salud::recorrer_mes(2026, 0).casillas.empty());
}

TEST(recorrido_mes, posiciones_de_casilla_numero_y_linea) {
    // Día 9: columna 2, fila 1.
    EXPECT_EQ(salud::calendario_x(2), 280);
    EXPECT_EQ(salud::calendario_y(1), 185);
    EXPECT_EQ(salud::centro_texto_x(2), 345);
    EXPECT_EQ(salud::arriba_numero_y(1), 170);
    EXPECT_EQ(salud::linea_calorias_y(1), 243);
    EXPECT_EQ(salud::linea_calorias_y(4) - salud::arriba_numero_y(4), 73);
}

TEST(paso_mes, cruza_el_cambio_de_ano_en_los_dos_sentidos) {
    struct caso {
        int mes, ano, sentido;
        int mes_final, ano_final;
    };
    // December going back and January going forward keep their year: the change depends on month
    // and direction together.
    const caso casos[] = {
        {1, 2026, -1, 12, 2025}, {12, 2026, +1, 1, 2027},  {6, 2026, -1, 5, 2026},
        {6, 2026, +1, 7, 2026},  {12, 2026, -1, 11, 2026}, {1, 2026, +1, 2, 2026},
    };
    for (const caso& c : casos) {
        // paso_mes changes both variables in place, so it works on copies and the failure message
        // can still show the starting month.
        int mes = c.mes, ano = c.ano;
        salud::paso_mes(mes, ano, c.sentido);
        EXPECT_EQ(mes, c.mes_final) << c.mes << "/" << c.ano << " " << c.sentido;
        EXPECT_EQ(ano, c.ano_final) << c.mes << "/" << c.ano << " " << c.sentido;
    }
}

// The menu flag outranks the stored total, so {false, 500} reads as zero. Whole totals print
// without decimals, others with two.
TEST(linea_calorias, total_solo_de_los_dias_con_platos) {
    EXPECT_EQ(salud::linea_calorias({false, 0}), "0 kcal");
    EXPECT_EQ(salud::linea_calorias({false, 500}), "0 kcal");
    EXPECT_EQ(salud::linea_calorias({true, 0}), "0 kcal");
    EXPECT_EQ(salud::linea_calorias({true, 1850}), "1850 kcal");
    EXPECT_EQ(salud::linea_calorias({true, 12.5}), "12.50 kcal");
}

// En el lienzo de prueba cada carácter de fnt_calen_mini (20) mide 10: caben 12 en 122.
TEST(linea_calorias, la_forma_mas_larga_que_cabe_en_la_casilla) {
    salud::prueba::lienzo_grabador l;
    struct caso {
        lectura_dia dia;
        const char* esperada;
    };
    // The forms shorten step by step. "1234.56 kcal" is 12 characters, 120 wide, and fits;
    // 123456789.25 loses its unit; 123456789012.5 also loses its decimals, with the half rounded
    // up to 013; 14 digits no longer fit, so the exponent form takes over.
    const caso casos[] = {
        {{true, 1850}, "1850 kcal"},
        {{false, 123456}, "0 kcal"},
        {{true, 12345}, "12345 kcal"},
        {{true, 1234.56}, "1234.56 kcal"},
        {{true, 123456789.25}, "123456789.25"},
        {{true, 123456789012.5}, "123456789013"},
        {{true, 12345678901234.5}, "1.23e+13"},
        {{true, 123456789012345.5}, "1.23e+14"},
        {{true, -98765.43}, "-98765.43"},
    };
    for (const caso& c : casos) {
        const std::string linea =
            salud::linea_calorias_que_cabe(l, "fnt_calen_mini", c.dia, salud::ancho_linea_calorias);
        EXPECT_EQ(linea, c.esperada) << c.dia.calorias;
        // Checks the limit by measuring, independently of the expected text.
        EXPECT_LE(l.medir("fnt_calen_mini", linea), salud::ancho_linea_calorias) << linea;
    }
}

// The surrounding spaces belong to the returned name, and a month out of range gives an empty
// string.
TEST(monthlist, nombres_con_sus_espacios) {
    EXPECT_EQ(salud::nombre_mes(1), " Enero ");
    EXPECT_EQ(salud::nombre_mes(9), " Septiembre ");
    EXPECT_EQ(salud::nombre_mes(12), " Diciembre ");
    EXPECT_EQ(salud::nombre_mes(13), "");
}

TEST(lector_de, lee_las_calorias_solo_de_los_dias_con_platos) {
    salud::prueba::almacen_memoria datos;
    datos.contenido =
        "[2026-3-7]\nmenu=\ncalorias=300\n"  // vaciado a mano con total viejo
        "[2026-3-8]\nmenu=0,\ncalorias=0\n"  // plato de 0 kcal
        "[2026-3-9]\nmenu=5,12,\ncalorias=450\n"
        "[2026-03-10]\nmenu=5,\ncalorias=90\n";  // ceros delante: otro día
    salud::base_entradas diario(datos);
    // The reader takes a date and returns flag and calories together. Day 7 has an empty menu, so
    // its stale 300 must come back as 0; day 8 also reads 0 but keeps the flag set; day 10 finds
    // nothing because section names match without zero padding; day 11 has no section.
    const auto leer = salud::lector_de(diario);
    struct caso {
        int dia;
        lectura_dia esperado;
    };
    const caso casos[] = {
        {7, {false, 0}}, {8, {true, 0}}, {9, {true, 450}}, {10, {false, 0}}, {11, {false, 0}}};
    for (const caso& c : casos) {
        const lectura_dia d = leer({2026, 3, c.dia});
        EXPECT_EQ(d.con_menu, c.esperado.con_menu) << c.dia;
        EXPECT_EQ(d.calorias, c.esperado.calorias) << c.dia;
    }
}

}  // namespace
