// La gráfica de barras: escala redonda, divisiones, franja de leyenda, columna de
// rótulos, rectángulo del trazado, rótulos y barras, calculados a mano sobre rejillas
// pequeñas. El lienzo de prueba mide cada carácter de fnt_graph (20) como 10.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "diario/grafica.h"
#include "programas/prueba/prueba.h"
#include "ui/paleta.h"

namespace {

using salud::rejilla_grafica;
using salud::prueba::tipo_trazo;

// Una serie (fila 1, nombre 0) con estos valores en las columnas 1..n; rótulos 1..n.
rejilla_grafica una_serie(std::initializer_list<double> valores) {
    // Column 0 and row 0 are reserved for series names and column labels, hence the extra column
    // and the second row. The name cell (0, 1) is left unset, and the legend measures it as "0",
    // one character wide.
    rejilla_grafica r(int(valores.size()) + 1, 2);
    int c = 1;
    for (double v : valores) {
        r.poner(c, 0, c);
        r.poner(c, 1, v);
        ++c;
    }
    return r;
}

// The hand-worked numbers in these tests rest on this default rectangle: its plot runs from y 225
// to 490, a height of 265. Changing a default invalidates them.
salud::geometria_grafica calcular(const rejilla_grafica& r, double x1 = 50, double y1 = 210,
                                  double x2 = 996, double y2 = 520) {
    // The canvas is needed here for measuring text, since label and legend widths feed the
    // geometry. Nothing is drawn on it.
    salud::prueba::lienzo_grabador l;
    return salud::calcular_grafica(l, "fnt_graph", x1, y1, x2, y2, r);
}

// The order of the labels is kept as stored, top line first, so back() is the "0" of the baseline.
std::vector<std::string> rotulos(const salud::geometria_grafica& g) {
    std::vector<std::string> t;
    for (const auto& r : g.rotulos_valor) t.push_back(r.texto);
    return t;
}

// El paso es 1, 2 o 5 por una potencia de diez (y al menos 1), el más pequeño con el que
// la suma mayor cabe; de 2 a 7 divisiones; la línea de arriba llega a la suma.
TEST(grafica, escala_redonda_de_tres_a_ocho_rotulos) {
    // Worked case: 23060 with at most 7 divisions. Step 2000 would need 12, so step 5000 is taken
    // and 5 divisions reach 25000.
    const struct {
        double mayor;
        // The limit asked for is itself held between 2 and 7. A limit of 1 still gives 2 divisions
        // for 100. With a limit of 9, 85714.29 could use 9 steps of 10000, but it gets 5 steps of
        // 20000.
        int maximo;
        // Zero, negative and tiny sums end at 2: the step can't go below 1 and there are at least
        // 2 divisions.
        double arriba;
        int divisiones;
    } casos[] = {
        {45000, 7, 50000, 5},     {23060, 7, 25000, 5}, {1000, 7, 1000, 5}, {100, 7, 100, 5},
        {101, 7, 120, 6},         {70, 7, 70, 7},       {7, 7, 7, 7},       {10, 7, 10, 5},
        {9.99, 7, 10, 5},         {0.5, 7, 2, 2},       {1, 7, 2, 2},       {0, 7, 2, 2},
        {-20, 7, 2, 2},           {100, 3, 100, 2},     {100, 1, 100, 2},   {100, 20, 100, 5},
        {85714.29, 9, 100000, 5},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mayor);
        const auto e = salud::escala_redonda(c.mayor, c.maximo);
        EXPECT_EQ(e.arriba, c.arriba);
        EXPECT_EQ(e.divisiones, c.divisiones);
        // Exact comparison is sound because the step is a whole number, so the product has no
        // rounding error.
        EXPECT_EQ(e.arriba, e.divisiones * e.paso);
        EXPECT_GE(e.arriba, c.mayor);
        // There is one more line than there are divisions, because both ends carry a label; 2 to 7
        // divisions therefore mean 3 to 8 labels.
        EXPECT_GE(e.divisiones + 1, 3);
        EXPECT_LE(e.divisiones + 1, 8);
        // 1, 2 o 5 por una potencia de diez, sin decimales.
        double mantisa = e.paso;
        while (mantisa >= 10) mantisa /= 10;
        // Dividing by ten stays exact for these steps: 20000 passes through 2000, 200 and 20 down
        // to 2.
        EXPECT_TRUE(mantisa == 1 || mantisa == 2 || mantisa == 5) << e.paso;
        EXPECT_GE(e.paso, 1);
    }
}

// Los rótulos del eje, sobre el área de la pantalla, para totales de un mes: cifras y
// el espacio de los miles, nada de puntos ni comas.
TEST(grafica, rotulos_del_eje_redondos_y_en_espanol) {
    // The values include zero, a fraction and sums on both sides of the thousands separator, so
    // the label rules are tried at several magnitudes.
    for (const double mayor : {0.0, 12.5, 955.0, 23060.0, 45000.0, 85714.29, 123456.0}) {
        SCOPED_TRACE(mayor);
        // The smaller first column must not affect the scale, which follows the largest column.
        const auto g = calcular(una_serie({mayor / 3, mayor}));
        const auto t = rotulos(g);
        EXPECT_GE(t.size(), 3u);
        EXPECT_LE(t.size(), 8u);
        EXPECT_EQ(t.back(), "0");
        for (const auto& r : t) {
            std::string sin_espacios;
            for (std::size_t i = 0; i < r.size(); ++i) {
                // The no-break space takes two bytes in UTF-8. This increment and the loop's own
                // one skip both; otherwise the second byte would be taken for a stray character.
                if (r.compare(i, 2, "\u00A0") == 0) {
                    ++i;
                    continue;
                }
                sin_espacios += r[i];
            }
            // After the spaces are removed, a point, comma or minus sign left in the label fails
            // here.
            EXPECT_EQ(sin_espacios.find_first_not_of("0123456789"), std::string::npos) << r;
        }
    }
    // The separator appears from five digits on: 10000 is split and 5000 is not.
    EXPECT_EQ(rotulos(calcular(una_serie({23060}))),
              (std::vector<std::string>{"25\u00A0000", "20\u00A0000", "15\u00A0000", "10\u00A0000",
                                        "5000", "0"}));
}

TEST(grafica, divisiones_segun_el_alto_del_area) {
    // The last two cases differ by one unit of height and fix the boundary between 3 and 4
    // divisions. The 9 of the second case is above the 7 that the scale will accept.
    const struct {
        double arriba, abajo;
        int divisiones;
    } casos[] = {
        {210, 640 - 120, 7},  // la pantalla de 640: 7 divisiones, 8 líneas
        {210, 800 - 120, 9},
        {0, 65, 4},
        {0, 64, 3},
    };
    for (const auto& c : casos)
        EXPECT_EQ(salud::divisiones(c.arriba, c.abajo), c.divisiones) << c.arriba << " " << c.abajo;
    // El alto da el máximo; la escala usa las que le bastan.
    const auto g = calcular(una_serie({7}));
    // Step 1 fits exactly here, 7 divisions for a sum of 7, so the maximum that the height allows
    // is used in full.
    EXPECT_EQ(g.graph_maj, 7);
    EXPECT_EQ(g.lineas.size(), 8u);
    // Step 1 would need 7 divisions, more than an area 100 high permits, so the next step in the
    // 1, 2, 5 series is taken.
    EXPECT_EQ(calcular(una_serie({7}), 0, 0, 500, 100).graph_maj, 4);  // paso 2, arriba 8
}

TEST(grafica, rotulos_de_valor_de_arriba_abajo) {
    const auto g = calcular(una_serie({4, 10, 2}));
    // The maximum is the middle column, so the scale can't be coming from the first or last one.
    // Step 1 would need 10 divisions; step 2 needs 5.
    EXPECT_EQ(g.graph_maxy, 10);
    EXPECT_EQ(rotulos(g), (std::vector<std::string>{"10", "8", "6", "4", "2", "0"}));
}

TEST(grafica, geometria_de_dos_columnas_calculada_a_mano) {
    // Suma mayor 70: paso 10 en 7 divisiones, arriba 70; rótulos 0 .. 60 medidos (el más
    // ancho, 2 caracteres = 20).
    const auto g = calcular(una_serie({30, 70}));
    EXPECT_EQ(g.graph_maxy, 70);
    EXPECT_EQ(g.paso, 10);
    EXPECT_EQ(g.ancho_leyenda, 50);  // 40 + "0"
    // The widest measured label is 20 and the column comes out 20 wider than that. The plot then
    // starts at 50 + 40 + 5 = 95.
    EXPECT_EQ(g.ancho_rotulos, 40);
    EXPECT_EQ(g.izquierda, 95);
    // The plot lies 15 below the top of the area and 30 above its bottom: 210 + 15 and 520 - 30.
    EXPECT_EQ(g.arriba, 225);
    EXPECT_EQ(g.derecha, 936);  // 50 + (946 - 50) - 10
    EXPECT_EQ(g.abajo, 490);
    // The plot width is shared equally between the columns: (936 - 95) / 2.
    EXPECT_DOUBLE_EQ(g.ancho_columna, 420.5);
    ASSERT_EQ(g.lineas.size(), 8u);
    for (int k = 0; k <= 7; ++k) {
        const double y = 225 + k * 265.0 / 7;
        EXPECT_DOUBLE_EQ(g.lineas[k].y1, y);
        // Lines start 5 to the left of the plot edge at 95, and the labels end another 5 before
        // that, at 85.
        EXPECT_EQ(g.lineas[k].x1, 90);
        EXPECT_EQ(g.lineas[k].x2, 936);
        EXPECT_EQ(g.rotulos_valor[k].x, 85);
        EXPECT_DOUBLE_EQ(g.rotulos_valor[k].y, y);
    }
    // Marks delimit columns, so there is one more than there are columns. The middle one is at 95
    // + 420.5.
    ASSERT_EQ(g.marcas.size(), 3u);
    EXPECT_DOUBLE_EQ(g.marcas[1].x1, 515.5);
    EXPECT_EQ(g.marcas[1].y1, 490);
    EXPECT_EQ(g.marcas[1].y2, 495);
    ASSERT_EQ(g.rotulos_columna.size(), 2u);
    EXPECT_EQ(g.rotulos_columna[0].texto, "1");
    // Column labels are centred on their column: 95 + 420.5 / 2 = 305.25, and the next is one
    // column width further on.
    EXPECT_DOUBLE_EQ(g.rotulos_columna[0].x, 305.25);
    EXPECT_DOUBLE_EQ(g.rotulos_columna[1].x, 725.75);
    EXPECT_EQ(g.rotulos_columna[1].y, 505);
    // Barras: izquierda floor(L + (k + 0.3) w), ancho floor de 0.4 w, arriba floor(B - v·265/70).
    ASSERT_EQ(g.barras.size(), 2u);
    // First bar: 95 + 0.3 x 420.5 = 221.15 gives 221; the width 168.2 gives 168, so it ends at
    // 389; the top 490 - 30 x 265 / 70 = 376.43 gives 376. The bottom, 491, goes one unit past the
    // baseline.
    const salud::segmento_grafica esperadas[] = {{221, 376, 389, 491}, {641, 225, 809, 491}};
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(g.barras[k].x1, esperadas[k].x1) << k;
        EXPECT_EQ(g.barras[k].y1, esperadas[k].y1) << k;
        EXPECT_EQ(g.barras[k].x2, esperadas[k].x2) << k;
        EXPECT_EQ(g.barras[k].y2, esperadas[k].y2) << k;
    }
}

TEST(grafica, el_rotulo_de_arriba_no_ensancha_la_columna) {
    // Área de 4 divisiones como mucho y arriba 100: paso 50; 0 y 50 miden 20, "100" no cuenta.
    const auto g = calcular(una_serie({100}), 0, 0, 500, 100);
    EXPECT_EQ(g.graph_maj, 2);
    // Measured with the others, "100" would be 30 wide and the column would grow to 50.
    EXPECT_EQ(g.ancho_rotulos, 40);
    EXPECT_EQ(rotulos(g).front(), "100");
}

TEST(grafica, la_suma_de_exactamente_cien_llega_a_la_linea_de_arriba) {
    // One unit over 100 forces step 20 with 6 divisions, while exactly 100 fits in 5, so the
    // comparison with the top line has to be inclusive.
    const auto g = calcular(una_serie({100, 101}));
    EXPECT_EQ(g.graph_maxy, 120);
    const auto h = calcular(una_serie({50, 100}));
    EXPECT_EQ(h.graph_maxy, 100);
    // The bar that equals the scale's top touches the upper line, with no gap left by rounding.
    EXPECT_EQ(h.barras[1].y1, std::floor(h.arriba));
}

TEST(grafica, la_leyenda_se_mide_con_los_nombres_de_serie) {
    // One data column and two series. The names go in column 0, which must not be counted as a bar
    // or added to a sum.
    rejilla_grafica r(2, 3);
    r.poner(0, 1, 12345);  // 5 caracteres: 50
    r.poner(0, 2, 7);
    r.poner(1, 1, 5);
    const auto g = calcular(r);
    // 40 plus the 50 of the longest name. The legend takes this width from the right side of the
    // plot, as the next check shows.
    EXPECT_EQ(g.ancho_leyenda, 90);
    EXPECT_EQ(g.derecha, 50 + (946 - 90) - 10);
}

TEST(grafica, series_apiladas_de_abajo_arriba_solapando_una_unidad) {
    rejilla_grafica r(2, 3);
    r.poner(1, 1, 40);
    r.poner(1, 2, 60);
    const auto g = calcular(r);
    ASSERT_EQ(g.barras.size(), 2u);
    // Units of height per unit of value: 265 / 100 = 2.65, because the two series add up to 100.
    const double escala = (g.abajo - g.arriba) / 100;
    // The floor is applied at each segment and the next one starts from the rounded top, so the
    // expected values must round in the same order. Here the first top is 490 - 106 = 384.
    const double tope1 = std::floor(std::floor(g.abajo) - 40 * escala);
    EXPECT_EQ(g.barras[0].y2, std::floor(g.abajo) + 1);
    EXPECT_EQ(g.barras[0].y1, tope1);
    // The second segment begins one unit below the first one's top, so no gap can show between the
    // two.
    EXPECT_EQ(g.barras[1].y2, tope1 + 1);
    EXPECT_EQ(g.barras[1].y1, std::floor(tope1 - 60 * escala));
    EXPECT_EQ(g.barras[0].x1, g.barras[1].x1);
}

TEST(grafica, rejilla_a_cero_da_la_escala_mas_corta_y_tramos_de_una_unidad) {
    // 31 days plus the name column, and four series plus the label row. The value cells are left
    // unset and count as zero.
    rejilla_grafica r(32, 5);
    for (int d = 1; d <= 31; ++d) r.poner(d, 0, d);
    const auto g = calcular(r);
    EXPECT_EQ(g.graph_maxy, 2);
    EXPECT_EQ(rotulos(g), (std::vector<std::string>{"2", "1", "0"}));
    // Zero values still produce a segment, so the number of bars depends on the grid's size and
    // not on its contents.
    ASSERT_EQ(g.barras.size(), 31u * 4u);
    for (const auto& b : g.barras) {
        // With nothing to add up, the four segments of a day share the same place on the baseline
        // instead of climbing one unit each.
        EXPECT_EQ(b.y1, std::floor(g.abajo));
        EXPECT_EQ(b.y2 - b.y1, 1);
    }
}

TEST(grafica, rejilla_del_mes_tres_tramos_a_cero_encima_de_cada_barra) {
    rejilla_grafica r(32, 5);
    for (int d = 1; d <= 31; ++d) {
        r.poner(d, 0, d);
        r.poner(d, 1, d * 100.0);
    }
    const auto g = calcular(r);
    EXPECT_EQ(g.graph_maxy, 3500);  // 3100 con paso 500
    ASSERT_EQ(g.barras.size(), 31u * 4u);
    for (int k = 0; k < 31; ++k) {
        // Bars are stored column by column, with the four series of a day together, so day k
        // starts at index 4k.
        const auto& serie1 = g.barras[std::size_t(k) * 4];
        // Day 1 as an example: 490 - 100 x 265 / 3500 = 482.43, which gives 482.
        EXPECT_EQ(serie1.y1, std::floor(std::floor(g.abajo) - (k + 1) * 100.0 * 265 / 3500)) << k;
        for (int s = 1; s <= 3; ++s) {
            const auto& cero = g.barras[std::size_t(k) * 4 + std::size_t(s)];
            // A zero segment has its top level with the bar's and its bottom one unit lower, so it
            // covers the bar's upper edge without making it taller.
            EXPECT_EQ(cero.y1, serie1.y1);
            EXPECT_EQ(cero.y2, serie1.y1 + 1);
        }
    }
    // 31 rótulos de columna en 10 de ancho cada cifra: ninguno pisa al de al lado.
    for (std::size_t k = 1; k < g.rotulos_columna.size(); ++k)
        EXPECT_GT(g.rotulos_columna[k].x - g.rotulos_columna[k - 1].x, 20);
}

TEST(grafica, valores_negativos_no_sacan_las_barras_del_area) {
    // Column 1 sums to -5 although its first segment is 5. A scale taken from the sums alone would
    // end at 2 and send that segment far above the area unless its top were limited.
    rejilla_grafica mixta(3, 3);  // columna 1: 5 y -10 (suma -5); columna 2: -300
    mixta.poner(1, 1, 5);
    mixta.poner(1, 2, -10);
    mixta.poner(2, 1, -300);
    const rejilla_grafica casos[] = {una_serie({-300, 200}), mixta};
    for (const auto& r : casos) {
        const auto g = calcular(r);
        for (const auto& b : g.barras) {
            // The limit checked is the edge of the whole area, 210, which is looser than the
            // plot's own top at 225.
            EXPECT_GE(b.y1, 210);
            EXPECT_LE(b.y1, std::floor(g.abajo));
            EXPECT_LE(b.y2, std::floor(g.abajo) + 1);
            // A strict comparison: a negative value must not turn a bar upside down or leave it
            // with no height.
            EXPECT_LT(b.y1, b.y2);
        }
    }
}

TEST(grafica, dibujo_negro_a_media_opacidad_y_barras_naranjas) {
    salud::prueba::lienzo_grabador l;
    const auto r = una_serie({30, 70});
    salud::draw_graph_bar(l, "fnt_graph", 50, 210, 996, 520, r);
    // The expected geometry is computed on the same canvas after drawing. It may measure text but
    // must not record strokes, or the counts at the end would be wrong.
    const auto g = salud::calcular_grafica(l, "fnt_graph", 50, 210, 996, 520, r);
    int lineas = 0, textos = 0, barras = 0;
    for (const auto& t : l.trazos) {
        switch (t.tipo) {
            case tipo_trazo::linea:
                ++lineas;
                EXPECT_EQ(t.c, salud::paleta::negro);
                EXPECT_EQ(t.o, salud::opacidad::media);
                break;
            case tipo_trazo::texto:
                ++textos;
                EXPECT_EQ(t.nombre, "fnt_graph");
                EXPECT_EQ(t.c, salud::paleta::negro);
                EXPECT_EQ(t.av, salud::alineacion_v::centro);
                // Value labels share one x and are aligned to the right against the axis; a text
                // at another x is a column label and must be centred.
                EXPECT_EQ(t.ah, t.x == g.rotulos_valor.front().x ? salud::alineacion_h::derecha
                                                                 : salud::alineacion_h::centro);
                break;
            case tipo_trazo::rectangulo:
                EXPECT_EQ(t.c, (salud::color{255, 160, 64}));
                EXPECT_EQ(t.o, salud::opacidad::completa);
                // Extra rectangles must not index past the expected bars. They are still counted,
                // so the total at the end reports them.
                if (barras < int(g.barras.size())) {
                    const auto& b = g.barras[std::size_t(barras)];
                    EXPECT_EQ(t.x, b.x1);
                    EXPECT_EQ(t.y, b.y1);
                    EXPECT_EQ(t.x2, b.x2);
                    EXPECT_EQ(t.y2, b.y2);
                }
                ++barras;
                break;
            default:
                ADD_FAILURE() << "trazo inesperado";
        }
    }
    EXPECT_EQ(lineas, 8 + 3 + 1);  // líneas, marcas y eje
    // Eight value labels for 7 divisions, plus one label for each of the two columns.
    EXPECT_EQ(textos, 8 + 2);
    EXPECT_EQ(barras, 2);
}

}  // namespace
