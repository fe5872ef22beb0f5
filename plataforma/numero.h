// Texto de número por defecto: entero sin decimales, cualquier otro con dos ("23.44", "25").
// También la lectura tolerante de números escritos a mano en base.ini.
#pragma once

#include <string>
#include <string_view>

namespace salud {

std::string texto_numero(double valor);
// Como se escribe un número en un texto en español: coma decimal (dos cifras si no es
// entero) y, desde cinco cifras, grupos de tres separados por un espacio que no parte la
// línea ("5000", "23 060", "1234,56").
std::string texto_numero_es(double valor);
// Lee un número al estilo de base.ini; lo que no sea un número vale 0.
double leer_numero(std::string_view texto);

}  // namespace salud
