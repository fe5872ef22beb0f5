// Ayudas puras sobre textos: partir por un delimitador. No conocen ningún formato de
// archivo ni reglas de la aplicación.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace salud {

// Parte un texto por un delimitador; un campo final vacío no cuenta.
std::vector<std::string> string_explode(std::string_view texto, char delimitador);

}  // namespace salud
