// El SVG de cada fotograma de imagen, para los backends que dibujan. Las imágenes
// están incorporadas al programa; las de las plantas las genera el código.
#pragma once

#include <string>
#include <string_view>

namespace salud {

std::string_view svg_incorporado(std::string_view archivo);  // "spr_x_0.svg"
// SVG del fotograma; vacío si la imagen no existe.
std::string svg_imagen(std::string_view sprite, int fotograma);

}  // namespace salud
