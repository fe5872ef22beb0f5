// La gráfica de barras: valor de arriba, divisiones, franja de leyenda, columna de
// rótulos, rectángulo del trazado, rótulos y barras, calculados a mano sobre rejillas
// pequeñas. El lienzo de prueba mide cada carácter de fnt_graph (16) como 8.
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
    rejilla_grafica r(int(valores.size()) + 1, 2);
    int c = 1;
    for (double v : valores) {
        r.poner(c, 0, c);
        r.poner(c, 1, v);
        ++c;
    }
    return r;
}

salud::geometria_grafica calcular(const rejilla_grafica& r, double x1 = 50, double y1 = 210,
                                  double x2 = 996, double y2 = 520) {
    salud::prueba::lienzo_grabador l;
    return salud::calcular_grafica(l, "fnt_graph", x1, y1, x2, y2, r);
}

std::vector<std::string> rotulos(const salud::geometria_grafica& g) {
    std::vector<std::string> t;
    for (const auto& r : g.rotulos_valor) t.push_back(r.texto);
    return t;
}

TEST(grafica, valor_de_arriba_es_la_potencia_de_diez_que_llega) {
    const struct {
        double suma, arriba;
    } casos[] = {{45000, 100000}, {1000, 1000}, {100, 100}, {101, 1000}, {0.5, 1},
                 {0, 0},          {1, 1},       {10, 10},   {9.99, 10},  {-20, 0}};
    for (const auto& c : casos) EXPECT_EQ(salud::valor_arriba(c.suma), c.arriba) << c.suma;
}

TEST(grafica, divisiones_segun_el_alto_del_area) {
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
    const auto g = calcular(una_serie({1}));
    EXPECT_EQ(g.graph_maj, 7);
    EXPECT_EQ(g.lineas.size(), 8u);
}

TEST(grafica, rotulos_de_valor_de_arriba_abajo) {
    const auto g = calcular(una_serie({4, 10, 2}));
    EXPECT_EQ(g.graph_maxy, 10);
    EXPECT_EQ(rotulos(g), (std::vector<std::string>{"10", "8.57", "7.14", "5.71", "4.29", "2.86",
                                                    "1.43", "0"}));
}

TEST(grafica, geometria_de_dos_columnas_calculada_a_mano) {
    // Suma mayor 70: arriba 100; rótulos 0 .. 85.71 (el más ancho, 5 caracteres = 40).
    const auto g = calcular(una_serie({30, 70}));
    EXPECT_EQ(g.graph_maxy, 100);
    EXPECT_EQ(g.ancho_leyenda, 48);  // 40 + "0"
    EXPECT_EQ(g.ancho_rotulos, 60);
    EXPECT_EQ(g.izquierda, 115);
    EXPECT_EQ(g.arriba, 225);
    EXPECT_EQ(g.derecha, 938);  // 50 + (946 - 48) - 10
    EXPECT_EQ(g.abajo, 490);
    EXPECT_DOUBLE_EQ(g.ancho_columna, 411.5);
    ASSERT_EQ(g.lineas.size(), 8u);
    for (int k = 0; k <= 7; ++k) {
        const double y = 225 + k * 265.0 / 7;
        EXPECT_DOUBLE_EQ(g.lineas[k].y1, y);
        EXPECT_EQ(g.lineas[k].x1, 110);
        EXPECT_EQ(g.lineas[k].x2, 938);
        EXPECT_EQ(g.rotulos_valor[k].x, 105);
        EXPECT_DOUBLE_EQ(g.rotulos_valor[k].y, y);
    }
    ASSERT_EQ(g.marcas.size(), 3u);
    EXPECT_DOUBLE_EQ(g.marcas[1].x1, 526.5);
    EXPECT_EQ(g.marcas[1].y1, 490);
    EXPECT_EQ(g.marcas[1].y2, 495);
    ASSERT_EQ(g.rotulos_columna.size(), 2u);
    EXPECT_EQ(g.rotulos_columna[0].texto, "1");
    EXPECT_DOUBLE_EQ(g.rotulos_columna[0].x, 320.75);
    EXPECT_DOUBLE_EQ(g.rotulos_columna[1].x, 732.25);
    EXPECT_EQ(g.rotulos_columna[1].y, 505);
    // Barras: izquierda floor(L + (k + 0.3) w), ancho floor de 0.4 w, arriba floor(B - v·265/100).
    ASSERT_EQ(g.barras.size(), 2u);
    const salud::segmento_grafica esperadas[] = {{238, 410, 402, 491}, {649, 304, 813, 491}};
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(g.barras[k].x1, esperadas[k].x1) << k;
        EXPECT_EQ(g.barras[k].y1, esperadas[k].y1) << k;
        EXPECT_EQ(g.barras[k].x2, esperadas[k].x2) << k;
        EXPECT_EQ(g.barras[k].y2, esperadas[k].y2) << k;
    }
}

TEST(grafica, el_rotulo_de_arriba_no_ensancha_la_columna) {
    // Área de 4 divisiones y arriba 100: 0, 25, 50, 75 miden 16; "100" no cuenta.
    const auto g = calcular(una_serie({100}), 0, 0, 500, 100);
    EXPECT_EQ(g.graph_maj, 4);
    EXPECT_EQ(g.ancho_rotulos, 36);
    EXPECT_EQ(rotulos(g).front(), "100");
}

TEST(grafica, la_suma_de_exactamente_cien_llega_a_la_linea_de_arriba) {
    const auto g = calcular(una_serie({100, 101}));
    EXPECT_EQ(g.graph_maxy, 1000);
    const auto h = calcular(una_serie({50, 100}));
    EXPECT_EQ(h.graph_maxy, 100);
    EXPECT_EQ(h.barras[1].y1, std::floor(h.arriba));
}

TEST(grafica, la_leyenda_se_mide_con_los_nombres_de_serie) {
    rejilla_grafica r(2, 3);
    r.poner(0, 1, 12345);  // 5 caracteres: 40
    r.poner(0, 2, 7);
    r.poner(1, 1, 5);
    const auto g = calcular(r);
    EXPECT_EQ(g.ancho_leyenda, 80);
    EXPECT_EQ(g.derecha, 50 + (946 - 80) - 10);
}

TEST(grafica, series_apiladas_de_abajo_arriba_solapando_una_unidad) {
    rejilla_grafica r(2, 3);
    r.poner(1, 1, 40);
    r.poner(1, 2, 60);
    const auto g = calcular(r);
    ASSERT_EQ(g.barras.size(), 2u);
    const double escala = (g.abajo - g.arriba) / 100;
    const double tope1 = std::floor(std::floor(g.abajo) - 40 * escala);
    EXPECT_EQ(g.barras[0].y2, std::floor(g.abajo) + 1);
    EXPECT_EQ(g.barras[0].y1, tope1);
    EXPECT_EQ(g.barras[1].y2, tope1 + 1);
    EXPECT_EQ(g.barras[1].y1, std::floor(tope1 - 60 * escala));
    EXPECT_EQ(g.barras[0].x1, g.barras[1].x1);
}

TEST(grafica, rejilla_a_cero_da_rotulos_cero_y_tramos_de_una_unidad) {
    rejilla_grafica r(32, 5);
    for (int d = 1; d <= 31; ++d) r.poner(d, 0, d);
    const auto g = calcular(r);
    EXPECT_EQ(g.graph_maxy, 0);
    for (const auto& t : rotulos(g)) EXPECT_EQ(t, "0");
    ASSERT_EQ(g.barras.size(), 31u * 4u);
    for (const auto& b : g.barras) {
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
    EXPECT_EQ(g.graph_maxy, 10000);
    ASSERT_EQ(g.barras.size(), 31u * 4u);
    for (int k = 0; k < 31; ++k) {
        const auto& serie1 = g.barras[std::size_t(k) * 4];
        EXPECT_EQ(serie1.y1, std::floor(std::floor(g.abajo) - (k + 1) * 100.0 * 265 / 10000)) << k;
        for (int s = 1; s <= 3; ++s) {
            const auto& cero = g.barras[std::size_t(k) * 4 + std::size_t(s)];
            EXPECT_EQ(cero.y1, serie1.y1);
            EXPECT_EQ(cero.y2, serie1.y1 + 1);
        }
    }
    // 31 rótulos de columna en 8 de ancho cada cifra: ninguno pisa al de al lado.
    for (std::size_t k = 1; k < g.rotulos_columna.size(); ++k)
        EXPECT_GT(g.rotulos_columna[k].x - g.rotulos_columna[k - 1].x, 16);
}

TEST(grafica, valores_negativos_no_sacan_las_barras_del_area) {
    rejilla_grafica mixta(3, 3);  // columna 1: 5 y -10 (suma -5); columna 2: -300
    mixta.poner(1, 1, 5);
    mixta.poner(1, 2, -10);
    mixta.poner(2, 1, -300);
    const rejilla_grafica casos[] = {una_serie({-300, 200}), mixta};
    for (const auto& r : casos) {
        const auto g = calcular(r);
        for (const auto& b : g.barras) {
            EXPECT_GE(b.y1, 210);
            EXPECT_LE(b.y1, std::floor(g.abajo));
            EXPECT_LE(b.y2, std::floor(g.abajo) + 1);
            EXPECT_LT(b.y1, b.y2);
        }
    }
}

TEST(grafica, dibujo_negro_a_media_opacidad_y_barras_naranjas) {
    salud::prueba::lienzo_grabador l;
    const auto r = una_serie({30, 70});
    salud::draw_graph_bar(l, "fnt_graph", 50, 210, 996, 520, r);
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
                EXPECT_EQ(t.ah,
                          t.x == 105 ? salud::alineacion_h::derecha : salud::alineacion_h::centro);
                break;
            case tipo_trazo::rectangulo:
                EXPECT_EQ(t.c, (salud::color{255, 160, 64}));
                EXPECT_EQ(t.o, salud::opacidad::completa);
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
    EXPECT_EQ(textos, 8 + 2);
    EXPECT_EQ(barras, 2);
}

}  // namespace
