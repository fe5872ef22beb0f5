/*
 * Hands an address to SDL_OpenURL through a copy that guarantees the terminating null.
 */
#include "programas/escritorio/navegador_sdl.h"

#include <SDL.h>

#include <string>

namespace salud::escritorio {

void navegador_sdl::abrir(std::string_view direccion) {
    const std::string d(direccion);
    SDL_OpenURL(d.c_str());
}

}  // namespace salud::escritorio
