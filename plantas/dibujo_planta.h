// Ilustración de cada registro del catálogo de plantas como SVG generado: tallo, hojas y
// flor o frutos que dependen de la planta, en el color de su categoría. La misma planta
// en dos categorías se parece, pero cada registro lleva su propio color.
#pragma once

#include <string>

namespace salud {

inline constexpr double lado_dibujo_planta = 320;

std::string svg_planta(int registro);

}  // namespace salud
