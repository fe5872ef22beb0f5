/*
 * Splits text into lines by measuring it on the canvas, then draws it or reports its height.
 * Measuring and drawing share one greedy splitter, so a height asked for beforehand agrees with
 * what is drawn as long as the width, separation and text scale stay the same. Drawing functions
 * wrap their text calls in a mark and its closing mark, which must stay paired around them.
 */
#include "ui/texto.h"

#include <iterator>

#include "ui/fuentes.h"

namespace salud {

std::vector<std::string> partir_lineas(lienzo& l, std::string_view fuente, std::string_view texto,
                                       double ancho) {
    std::vector<std::string> lineas;
    std::string actual;
    std::size_t i = 0;
    while (i < texto.size()) {
        while (i < texto.size() && texto[i] == ' ') ++i;
        const std::size_t inicio = i;
        while (i < texto.size() && texto[i] != ' ') ++i;
        // Only trailing spaces were left, so there is no word to add.
        if (inicio == i) break;
        const std::string_view palabra = texto.substr(inicio, i - inicio);
        // The first word of a line is taken without measuring, which is how a word wider than
        // `ancho` ends up alone instead of looping or being cut.
        if (actual.empty()) {
            actual = palabra;
            continue;
        }
        std::string candidata = actual + ' ';
        candidata += palabra;
        // The whole candidate line is measured, not a sum of word widths; a width exactly equal to
        // `ancho` still fits.
        if (l.medir(fuente, candidata) <= ancho) {
            actual = std::move(candidata);
        } else {
            lineas.push_back(std::move(actual));
            actual = palabra;
        }
    }
    if (!actual.empty()) lineas.push_back(std::move(actual));
    return lineas;
}

std::vector<std::string> partir_equilibrado(lienzo& l, std::string_view fuente,
                                            std::string_view texto, double ancho) {
    auto mejor = partir_lineas(l, fuente, texto, ancho);
    if (mejor.size() < 2) return mejor;
    // Con menos ancho nunca salen menos líneas: se busca el menor que da las mismas.
    double corto = 0;
    double largo = ancho;
    // Bisection: `largo` is always a width known to give the original line count, and `mejor`
    // holds its lines. From 300, it tries 150; if that adds lines, 225 is next, until the gap is
    // at most 0.5.
    while (largo - corto > 0.5) {
        const double medio = (corto + largo) / 2;
        auto prueba = partir_lineas(l, fuente, texto, medio);
        if (prueba.size() == mejor.size()) {
            largo = medio;
            mejor = std::move(prueba);
        } else {
            corto = medio;
        }
    }
    return mejor;
}

double alto_partido(lienzo& l, std::string_view fuente, std::string_view texto, double ancho,
                    double separacion) {
    return double(partir_lineas(l, fuente, texto, ancho).size()) * separacion *
           l.crecimiento(fuente);
}

double dibujar_partido(lienzo& l, std::string_view fuente, std::string_view texto, double x,
                       double y, double ancho, double separacion, alineacion_h ah, color c) {
    const auto lineas = partir_lineas(l, fuente, texto, ancho);
    // Con el texto a más tamaño, las líneas se separan en proporción.
    separacion *= l.crecimiento(fuente);
    double fila = y;
    // Quien lee la pantalla oye el párrafo entero, no sus líneas.
    l.marcar(marca::grupo, texto);
    for (const auto& linea : lineas) {
        l.texto(fuente, linea, x, fila, ah, alineacion_v::arriba, c);
        fila += separacion;
    }
    l.marcar(marca::cierre);
    // Empty text returns 0, though the group is still opened and closed.
    return double(lineas.size()) * separacion;
}

void topar_para_caber(lienzo& l, double alto, const std::function<double()>& alto_a_escala) {
    for (auto e = std::rbegin(escalas_texto); e != std::rend(escalas_texto); ++e) {
        // The cap goes first because `alto_a_escala` has to measure under it. If no scale fits,
        // the last one tried stays in force.
        l.topar_escala(*e);
        if (alto_a_escala() <= alto) return;
    }
}

void dibujar_aviso(lienzo& l, std::string_view fuente, std::string_view texto, double x, double y,
                   alineacion_h ah, alineacion_v av, color c) {
    l.marcar(marca::aviso);
    l.texto(fuente, texto, x, y, ah, av, c);
    l.marcar(marca::cierre);
}

void dibujar_titulo(lienzo& l, std::string_view fuente, std::string_view texto, double x, double y,
                    alineacion_h ah, alineacion_v av, color c) {
    l.marcar(marca::titulo);
    l.texto(fuente, texto, x, y, ah, av, c);
    l.marcar(marca::cierre);
}

}  // namespace salud
