// Texto de número por defecto: entero sin decimales, cualquier otro con dos ("23.44", "25").
// También la lectura tolerante de números escritos a mano en base.ini.
#pragma once

#include <string>
#include <string_view>

namespace salud {

std::string texto_numero(double valor);
// Lee un número al estilo de base.ini; lo que no sea un número vale 0.
double leer_numero(std::string_view texto);

}  // namespace salud
