/*
 * Returns a copy of an embedded SVG, found by sprite and frame: "hoja" and 3 give "hoja_3.svg".
 */
#include "plataforma/arte/arte.h"

namespace salud {

std::string svg_imagen(std::string_view sprite, int fotograma) {
    std::string archivo(sprite);
    archivo += '_';
    archivo += std::to_string(fotograma);
    archivo += ".svg";
    return std::string(svg_incorporado(archivo));
}

}  // namespace salud
