// La banda de aviso: una franja roja al pie de la zona de contenido con un título en
// negrita y el motivo en palabras llanas, partido en dos líneas como mucho. La dibuja
// el motor encima de todo cuando el diario no ha podido guardar o leer. No decide
// cuándo se ve ni lee nada: dibuja lo que le dan.
#pragma once

#include <string_view>

#include "plataforma/plataforma.h"

namespace salud {

namespace disposicion_aviso {
inline constexpr double izquierda = 0;
inline constexpr double derecha = 996;
inline constexpr double arriba = 546;
inline constexpr double abajo = alto_pantalla;
inline constexpr double sangria = 40;
inline constexpr double titulo_y = 569;
inline constexpr double motivo_y = 588;  // arriba de la primera línea del motivo
inline constexpr double entre_lineas = 25;
}  // namespace disposicion_aviso

void dibujar_banda_aviso(lienzo& l, std::string_view titulo, std::string_view motivo);

}  // namespace salud
