/*
 * Passes each order on to the real canvas and notes every non-empty text with its box. The list
 * lasts from one comenzar_fotograma to the next, so it is read between the end of a frame and the
 * start of the following one.
 */
#include "programas/web/lienzo_observado.h"

namespace salud::web {

void lienzo_observado::comenzar_fotograma() {
    textos_.clear();
    real_.comenzar_fotograma();
}

void lienzo_observado::imagen(std::string_view sprite, int fotograma, double x, double y) {
    real_.imagen(sprite, fotograma, x, y);
}

void lienzo_observado::texto(std::string_view fuente, std::string_view texto, double x, double y,
                             alineacion_h ah, alineacion_v av, color c) {
    real_.texto(fuente, texto, x, y, ah, av, c);
    if (texto.empty()) return;
    // The box starts with the anchor point as its top left corner, and the alignment then moves
    // it: with x 100 and width 40, centred text begins at 80 and right-aligned text at 60.
    texto_dibujado t{std::string(texto),         std::string(fuente),     x, y,
                     real_.medir(fuente, texto), real_.alto_linea(fuente)};
    if (ah == alineacion_h::centro) t.izquierda -= t.ancho / 2;
    if (ah == alineacion_h::derecha) t.izquierda -= t.ancho;
    if (av == alineacion_v::centro) t.arriba -= t.alto / 2;
    textos_.push_back(std::move(t));
}

double lienzo_observado::medir(std::string_view fuente, std::string_view texto) {
    return real_.medir(fuente, texto);
}

double lienzo_observado::alto_linea(std::string_view fuente) {
    return real_.alto_linea(fuente);
}

void lienzo_observado::linea(double x1, double y1, double x2, double y2, color c, opacidad o) {
    real_.linea(x1, y1, x2, y2, c, o);
}

void lienzo_observado::rectangulo(double x1, double y1, double x2, double y2, color c, opacidad o) {
    real_.rectangulo(x1, y1, x2, y2, c, o);
}

void lienzo_observado::contorno(double x1, double y1, double x2, double y2, double r, color c) {
    real_.contorno(x1, y1, x2, y2, r, c);
}

}  // namespace salud::web
