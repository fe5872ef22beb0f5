/*
 * Gives controls their default behaviour as one animated image: each step advances a fractional
 * frame counter, drawing takes its whole part, and the manifest supplies the frame count, size and
 * origin behind the animation, idle time and touch zone.
 */
#include "ui/control.h"

#include <algorithm>
#include <cmath>

#include "ui/manifiesto.h"
#include "ui/semantica.h"

namespace salud {

void control::paso(motor&) {
    if (velocidad == 0 || sprite.empty()) return;
    const auto* info = manifiesto::incorporado().buscar(sprite);
    const int n = info ? info->fotogramas : 1;
    fotograma += velocidad;
    // Keeps the fraction so the pace stays even: with 4 frames, 3.75 + 0.5 = 4.25 wraps to 0.25.
    if (fotograma >= n) fotograma = std::fmod(fotograma, double(n));
}

int control::pasos_sin_cambio(const motor&) const {
    if (velocidad <= 0 || sprite.empty()) return pasos_sin_fin;
    const auto* info = manifiesto::incorporado().buscar(sprite);
    if (!info || info->fotogramas <= 1) return pasos_sin_fin;
    // El fotograma entero cambia en el paso k en que fotograma + k · velocidad llega al
    // siguiente entero; uno menos de margen por el redondeo.
    const double k = std::ceil((std::floor(fotograma) + 1 - fotograma) / velocidad);
    // Step k already changes the picture, hence 2 and not 1: from frame 0 at speed 0.25, k is 4
    // and the result 2.
    return std::max(0, int(k) - 2);
}

void control::dibujar(motor&, lienzo& l) {
    if (visible && !sprite.empty()) l.imagen(sprite, fotograma_entero(), x, y);
}

rectangulo control::zona() const {
    const auto* info = sprite.empty() ? nullptr : manifiesto::incorporado().buscar(sprite);
    // An all-zero rectangle contains no point, since its right and bottom edges are excluded.
    if (!info) return {};
    const double izq = x - info->origen_x;
    const double arr = y - info->origen_y;
    return {izq, arr, izq + info->ancho, arr + info->alto};
}

void control::describir(const motor&, nodo_semantico& n) const {
    n.papel = papel;
    n.etiqueta = etiqueta_accesible;
}

control& control::declarar(rol r, std::string etiqueta) {
    papel = r;
    etiqueta_accesible = std::move(etiqueta);
    return *this;
}

int control::fotograma_entero() const {
    return int(std::floor(fotograma));
}

}  // namespace salud
