#include "programas/escritorio/entorno_escritorio.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <system_error>

namespace salud::escritorio {

std::optional<std::filesystem::path> carpeta_datos() {
    if (const char* propia = std::getenv("SALUD_DATOS"); propia && *propia) {
        const std::filesystem::path carpeta(propia);
        std::error_code error;
        std::filesystem::create_directories(carpeta, error);
        if (std::filesystem::is_directory(carpeta, error)) return carpeta;
        return std::nullopt;
    }
    const std::unique_ptr<char, decltype(&SDL_free)> pref(SDL_GetPrefPath("salud", "salud"),
                                                          &SDL_free);
    if (!pref) return std::nullopt;
    return std::filesystem::path(pref.get());
}

sistema_mapas mapas_de_plataforma(std::string_view plataforma) {
    if (plataforma == "Android") return sistema_mapas::android;
    if (plataforma == "iOS") return sistema_mapas::ios;
    return sistema_mapas::web;
}

configuracion configuracion_escritorio() {
    configuracion c;
    const char* farmacias = std::getenv("SALUD_FARMACIAS");
    c.farmacias = farmacias && *farmacias ? farmacias : SALUD_FARMACIAS_POR_DEFECTO;
    c.mapas = mapas_de_plataforma(SDL_GetPlatform());
    return c;
}

}  // namespace salud::escritorio
