// Lo que el programa de escritorio toma del entorno: la carpeta de datos (SALUD_DATOS o
// la carpeta de preferencias de SDL) y los ajustes (SALUD_FARMACIAS o el valor de la
// compilación). No necesita pantalla ni SDL_Init.
#pragma once

#include <filesystem>
#include <optional>

#include "plataforma/plataforma.h"

namespace salud::escritorio {

// La crea si falta; nullopt si no hay ninguna utilizable.
std::optional<std::filesystem::path> carpeta_datos();
configuracion configuracion_escritorio();

}  // namespace salud::escritorio
