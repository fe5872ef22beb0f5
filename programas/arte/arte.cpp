#include "programas/arte/arte.h"

#include "plantas/dibujo_planta.h"

namespace salud {

std::string svg_imagen(std::string_view sprite, int fotograma) {
    // Las ilustraciones de las plantas se generan; las demás imágenes están incorporadas.
    if (sprite == "spr_plantas") return svg_planta(fotograma);
    std::string archivo(sprite);
    archivo += '_';
    archivo += std::to_string(fotograma);
    archivo += ".svg";
    return std::string(svg_incorporado(archivo));
}

}  // namespace salud
