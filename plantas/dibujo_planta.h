// Ilustración de cada registro del catálogo de plantas como SVG generado: tallo, hojas y
// flor o frutos que dependen de la planta; el fondo lleva el color de su categoría, y la
// flor y los frutos, colores neutros que no dicen de qué color es la planta de verdad.
#pragma once

#include <string>

namespace salud {

inline constexpr double lado_dibujo_planta = 320;

std::string svg_planta(int registro);

}  // namespace salud
