/*
 * Parses a text table of image sizes and origins into a map, then answers lookups and bounding-box
 * queries from it.
 */
#include "ui/manifiesto.h"

#include <sstream>

#include "ui/datos_incorporados.h"

namespace salud {

manifiesto manifiesto::desde_texto(std::string_view texto) {
    manifiesto m;
    std::istringstream entrada{std::string(texto)};
    std::string linea;
    while (std::getline(entrada, linea)) {
        if (const auto almohadilla = linea.find('#'); almohadilla != std::string::npos)
            linea.erase(almohadilla);
        std::istringstream campos(linea);
        std::string nombre;
        info_imagen info;
        // A line with fewer than six readable fields, blank ones included, is skipped silently; a
        // repeated name keeps its last line.
        if (campos >> nombre >> info.fotogramas >> info.ancho >> info.alto >> info.origen_x >>
            info.origen_y)
            m.imagenes_[nombre] = info;
    }
    return m;
}

const manifiesto& manifiesto::incorporado() {
    // Parsed on the first call only, so pointers from buscar stay valid afterwards.
    static const manifiesto m = desde_texto(dato_incorporado("imagenes.manifiesto"));
    return m;
}

bool manifiesto::caja(std::string_view sprite, double x, double y, zona_dibujo& caja) const {
    const info_imagen* info = buscar(sprite);
    // On failure the caller's caja is left untouched.
    if (!info) return false;
    // With x 100, origen_x 20 and ancho 50, the box spans 80 to 130.
    const double izquierda = x - info->origen_x;
    const double arriba = y - info->origen_y;
    caja = {izquierda, arriba, izquierda + info->ancho, arriba + info->alto};
    return true;
}

const info_imagen* manifiesto::buscar(std::string_view sprite) const {
    const auto it = imagenes_.find(std::string(sprite));
    return it == imagenes_.end() ? nullptr : &it->second;
}

}  // namespace salud
