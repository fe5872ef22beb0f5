/*
 * Turns a grid of numbers into a stacked bar chart. calcular_grafica does the arithmetic: it sums
 * the columns, takes a round value axis from escala_redonda, measures label widths on the canvas
 * and returns lines, labels, marks and bars as plain coordinates. Both drawing functions compute
 * that geometry afresh and paint it, sharing dibujar_ejes for the axes. The goal variant first
 * changes a copy of the grid so that the scale reaches the goal line. A higher value has a smaller
 * y.
 */
#include "diario/grafica.h"

#include <algorithm>
#include <cmath>

#include "plataforma/numero.h"
#include "ui/paleta.h"

namespace salud {

// Negative sizes become 0, which leaves an empty table. valores_ is sized from the two clamped
// members, so it must stay declared after them in the class.
rejilla_grafica::rejilla_grafica(int columnas, int filas)
    : columnas_(std::max(columnas, 0)),
      filas_(std::max(filas, 0)),
      valores_(std::size_t(columnas_) * std::size_t(filas_), 0.0) {}

double rejilla_grafica::en(int columna, int fila) const {
    if (columna < 0 || columna >= columnas_ || fila < 0 || fila >= filas_) return 0;
    // Rows are stored one after another: with 4 columns, column 2 of row 1 sits at 1 × 4 + 2 = 6.
    // poner has to use the same formula.
    return valores_[std::size_t(fila) * std::size_t(columnas_) + std::size_t(columna)];
}

void rejilla_grafica::poner(int columna, int fila, double valor) {
    if (columna < 0 || columna >= columnas_ || fila < 0 || fila >= filas_) return;
    valores_[std::size_t(fila) * std::size_t(columnas_) + std::size_t(columna)] = valor;
}

int divisiones(double arriba, double abajo) {
    // A height of 200 gives floor(275 / 70) + 2 = 5. The result has no limits here; escala_redonda
    // clamps it.
    return int(std::floor((abajo + 75 - arriba) / 70)) + 2;
}

escala_grafica escala_redonda(double mayor, int maximo_divisiones) {
    constexpr int minimo = 2;
    const int maximo = std::clamp(maximo_divisiones, minimo, 7);
    // Written as a negation so that NaN becomes 0 as well.
    if (!(mayor > 0)) mayor = 0;
    // Un total imposible (base.ini editado a mano): la escala lo sigue sin buscar paso.
    if (!std::isfinite(mayor) || mayor > 1e15) return {mayor, maximo, mayor / maximo};
    // The search starts at the power of ten at or below mayor / maximo. For 2300 in 5 divisions
    // that is 100: steps of 100 and 200 would need 23 and 12 divisions, 500 needs 5, so the top
    // line is 2500.
    double base = std::pow(10.0, std::floor(std::log10(std::max(mayor / maximo, 1.0))));
    for (;; base *= 10) {
        for (const double m : {1.0, 2.0, 5.0}) {
            const double paso = m * base;
            // Una suma que llega justo a una línea no pide otra división más.
            const int n = int(std::ceil(mayor / paso - 1e-9));
            if (n <= maximo) {
                // When mayor is 0, n is 0 and this gives 2 divisions of 1, so the top value stays
                // above zero without data.
                const int d = std::max(n, minimo);
                return {d * paso, d, paso};
            }
        }
    }
}

geometria_grafica calcular_grafica(lienzo& l, std::string_view fuente, double x1, double y1,
                                   double x2, double y2, const rejilla_grafica& rejilla) {
    geometria_grafica g;
    const int n = rejilla.columnas() - 1;
    const int m = rejilla.filas() - 1;
    // Without a data column the lists stay empty and graph_maxy stays 0, which the drawing
    // functions take as nothing to paint.
    if (n < 1) return g;

    double mayor = 0;
    for (int c = 1; c <= n; ++c) {
        double suma = 0;
        for (int s = 1; s <= m; ++s) suma += rejilla.en(c, s);
        mayor = std::max(mayor, suma);
    }
    const escala_grafica e = escala_redonda(mayor, divisiones(y1, y2));
    g.graph_maxy = e.arriba;
    g.graph_maj = e.divisiones;
    g.paso = e.paso;
    const int maj = g.graph_maj;
    const auto rotulo = [&](int k) { return texto_numero_es(k * e.paso); };

    double ancho_serie = 0;
    for (int s = 1; s <= m; ++s)
        ancho_serie = std::max(ancho_serie, l.medir(fuente, texto_numero(rejilla.en(0, s))));
    g.ancho_leyenda = 40 + ancho_serie;
    const double ancho_trazado = x2 - x1 - g.ancho_leyenda;

    // El rótulo de arriba no se mide: la columna se ajusta a los de debajo.
    double ancho_texto = 0;
    for (int k = 0; k < maj; ++k) ancho_texto = std::max(ancho_texto, l.medir(fuente, rotulo(k)));
    g.ancho_rotulos = 20 + ancho_texto;

    const double L = x1 + g.ancho_rotulos + 5;
    const double T = y1 + 15;
    const double R = x1 + ancho_trazado - 10;
    const double B = y2 - 30;
    g.izquierda = L;
    g.arriba = T;
    g.derecha = R;
    g.abajo = B;

    for (int k = 0; k <= maj; ++k) {
        // k runs from the top line down, so the label index is reversed: with 4 divisions, k = 0
        // shows 4 steps and k = 4 shows 0.
        const double y = T + k * (B - T) / maj;
        g.lineas.push_back({L - 5, y, R, y});
        g.rotulos_valor.push_back({rotulo(maj - k), L - 10, y});
    }

    const double w = (R - L) / n;
    g.ancho_columna = w;
    for (int k = 0; k <= n; ++k) {
        const double x = L + k * w;
        g.marcas.push_back({x, B, x, B + 5});
        if (k < n)
            g.rotulos_columna.push_back({texto_numero(rejilla.en(k + 1, 0)), x + w / 2, B + 15});
    }
    g.eje = {L, T, L, B};

    const double escala = g.graph_maxy > 0 ? (B - T) / g.graph_maxy : (B - T);
    for (int k = 0; k < n; ++k) {
        // The bar takes the middle 40 % of its column: with L at 65 and w at 20, the first runs
        // from 71 to 79.
        const double izquierda = std::floor(L + (k + 0.3) * w);
        const double derecha = std::floor(izquierda + 0.4 * w);
        double base = std::floor(B);
        // One rectangle is added per series, zero values included, so barras holds m entries in a
        // row for a column. dibujar_grafica_con_objetivo depends on that order.
        for (int s = 1; s <= m; ++s) {
            // With the base at 300 and a scale of 0.4, values 100 and 150 put their tops at 260
            // and then 200.
            double arriba = std::floor(base - rejilla.en(k + 1, s) * escala);
            // Un valor negativo (base.ini editado a mano) no baja del tramo de debajo ni
            // sube por encima del área: la barra no se sale de la gráfica.
            arriba = std::min(std::max(arriba, std::floor(y1)), base);
            // Cada tramo baja una unidad por debajo del de debajo: así no quedan huecos.
            g.barras.push_back({izquierda, arriba, derecha, base + 1});
            base = arriba;
        }
    }
    return g;
}

namespace {
// A line and its value label share an index because they are pushed together. The last mark closes
// the final column and has no label.
void dibujar_ejes(lienzo& l, std::string_view fuente, const geometria_grafica& g) {
    const color negro = paleta::negro;
    for (std::size_t k = 0; k < g.lineas.size(); ++k) {
        const auto& s = g.lineas[k];
        l.linea(s.x1, s.y1, s.x2, s.y2, negro, opacidad::media);
        const auto& t = g.rotulos_valor[k];
        l.texto(fuente, t.texto, t.x, t.y, alineacion_h::derecha, alineacion_v::centro, negro);
    }
    for (std::size_t k = 0; k < g.marcas.size(); ++k) {
        const auto& s = g.marcas[k];
        l.linea(s.x1, s.y1, s.x2, s.y2, negro, opacidad::media);
        if (k < g.rotulos_columna.size()) {
            const auto& t = g.rotulos_columna[k];
            l.texto(fuente, t.texto, t.x, t.y, alineacion_h::centro, alineacion_v::centro, negro);
        }
    }
    // eje is a plain member that exists even in an empty geometry, so marcas tells whether there
    // is a chart.
    if (!g.marcas.empty()) l.linea(g.eje.x1, g.eje.y1, g.eje.x2, g.eje.y2, negro, opacidad::media);
}
}  // namespace

void draw_graph_bar(lienzo& l, std::string_view fuente, double x1, double y1, double x2, double y2,
                    const rejilla_grafica& rejilla) {
    const geometria_grafica g = calcular_grafica(l, fuente, x1, y1, x2, y2, rejilla);
    // The axes go first so that the bars cover the grid lines.
    dibujar_ejes(l, fuente, g);
    for (const auto& b : g.barras)
        l.rectangulo(b.x1, b.y1, b.x2, b.y2, paleta::barra_grafica, opacidad::completa);
}

void dibujar_grafica_con_objetivo(lienzo& l, std::string_view fuente, double x1, double y1,
                                  double x2, double y2, const rejilla_grafica& rejilla,
                                  const std::vector<double>& objetivo) {
    // La última serie (siempre a 0) sube lo que falte hasta el objetivo: así la escala
    // llega a la línea, y esa serie no se dibuja.
    const int n = rejilla.columnas() - 1;
    const int ultima = rejilla.filas() - 1;
    rejilla_grafica escala = rejilla;
    for (int c = 1; c <= n && std::size_t(c - 1) < objetivo.size(); ++c) {
        double suma = 0;
        for (int s = 1; s < ultima; ++s) suma += rejilla.en(c, s);
        // A sum of 1500 against a goal of 2000 gets 500. A sum of 2300 gets 0, and the column
        // counts with its own height.
        escala.poner(c, ultima, std::max(0.0, objetivo[std::size_t(c - 1)] - suma));
    }
    const geometria_grafica g = calcular_grafica(l, fuente, x1, y1, x2, y2, escala);
    dibujar_ejes(l, fuente, g);
    const std::size_t series = std::size_t(std::max(0, ultima));
    for (std::size_t i = 0; i < g.barras.size(); ++i) {
        // barras goes column by column, so with 3 series the entries 2, 5, 8 and so on are the
        // filler.
        if (series > 0 && i % series == series - 1) continue;
        const auto& b = g.barras[i];
        l.rectangulo(b.x1, b.y1, b.x2, b.y2, paleta::barra_grafica, opacidad::completa);
    }
    if (g.graph_maxy <= 0) return;
    const double por_valor = (g.abajo - g.arriba) / g.graph_maxy;
    // A segment joins the centre of column c to the centre of the next one, so a single column
    // draws no line.
    for (int c = 1; c < n && std::size_t(c) < objetivo.size(); ++c) {
        const double xa = g.izquierda + (c - 0.5) * g.ancho_columna;
        const double xb = xa + g.ancho_columna;
        l.linea(xa, g.abajo - objetivo[std::size_t(c - 1)] * por_valor, xb,
                g.abajo - objetivo[std::size_t(c)] * por_valor, paleta::guia_oscuro,
                opacidad::completa);
    }
}

}  // namespace salud
