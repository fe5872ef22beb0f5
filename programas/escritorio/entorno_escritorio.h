// Lo que el programa de escritorio toma del entorno: la carpeta de datos (SALUD_DATOS o
// la carpeta de preferencias de SDL), la de las copias del diario y los ajustes
// (SALUD_FARMACIAS o el valor de la compilación, y los mapas del sistema según
// SDL_GetPlatform, y si el sistema pide menos movimiento). No necesita pantalla ni SDL_Init.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "plataforma/plataforma.h"

namespace salud::escritorio {

// La crea si falta; nullopt si no hay ninguna utilizable.
std::optional<std::filesystem::path> carpeta_datos();
// Donde "Guardar una copia" deja las copias: SALUD_COPIAS, o la carpeta de documentos como
// la da xdg-user-dir DOCUMENTS (XDG_DOCUMENTS_DIR en $XDG_CONFIG_HOME/user-dirs.dirs, o
// en el entorno), o ~/Documentos o ~/Documents si existe, o ~/Documentos. No la crea.
std::filesystem::path carpeta_documentos();
configuracion configuracion_escritorio();
// Si el sistema pide menos movimiento (el punto de partida de «Sin parpadeos»):
// SALUD_SIN_PARPADEOS=1 o 0 manda; si no, gtk-enable-animations de la sección [Settings]
// de settings.ini de GTK 4 y luego de GTK 3, en $XDG_CONFIG_HOME (o ~/.config). Sin nada
// de eso, no.
bool sin_movimiento_del_sistema();
// "Android" y "iOS" tienen sus mapas; en cualquier otra, los mapas de la web.
sistema_mapas mapas_de_plataforma(std::string_view plataforma);

}  // namespace salud::escritorio
