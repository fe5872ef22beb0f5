// Punteros únicos para los recursos de SDL, SDL_ttf y SDL_image, cada uno con la función
// que lo libera, y la sesión que cierra SDL al final. No crea nada ni inicia SDL: solo
// evita liberar a mano.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <memory>

namespace salud::escritorio {

struct liberar_sdl {
    void operator()(SDL_Window* v) const { SDL_DestroyWindow(v); }
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
    void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};

using ventana_ptr = std::unique_ptr<SDL_Window, liberar_sdl>;
using renderizador_ptr = std::unique_ptr<SDL_Renderer, liberar_sdl>;
using textura_ptr = std::unique_ptr<SDL_Texture, liberar_sdl>;
using superficie_ptr = std::unique_ptr<SDL_Surface, liberar_sdl>;
using fuente_ptr = std::unique_ptr<TTF_Font, liberar_sdl>;
using flujo_ptr = std::unique_ptr<SDL_RWops, liberar_sdl>;

// Creada tras SDL_Init: al destruirse cierra SDL_ttf, si se abrió, y SDL.
struct sesion_sdl {
    sesion_sdl() = default;
    sesion_sdl(const sesion_sdl&) = delete;
    sesion_sdl& operator=(const sesion_sdl&) = delete;
    ~sesion_sdl() {
        if (TTF_WasInit()) TTF_Quit();
        SDL_Quit();
    }
};

}  // namespace salud::escritorio
