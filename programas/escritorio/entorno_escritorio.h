// Lo que el programa de escritorio toma del entorno: la carpeta de datos (SALUD_DATOS o
// la carpeta de preferencias de SDL) y los ajustes (SALUD_FARMACIAS o el valor de la
// compilación, y los mapas del sistema según SDL_GetPlatform). No necesita pantalla ni
// SDL_Init.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "plataforma/plataforma.h"

namespace salud::escritorio {

// La crea si falta; nullopt si no hay ninguna utilizable.
std::optional<std::filesystem::path> carpeta_datos();
configuracion configuracion_escritorio();
// "Android" y "iOS" tienen sus mapas; en cualquier otra, los mapas de la web.
sistema_mapas mapas_de_plataforma(std::string_view plataforma);

}  // namespace salud::escritorio
