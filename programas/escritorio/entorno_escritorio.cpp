#include "programas/escritorio/entorno_escritorio.h"

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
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

namespace {

// "$HOME/Documentos" o "/ruta" tal como los escribe xdg-user-dirs-update; otra forma no vale.
std::optional<std::filesystem::path> ruta_xdg(std::string valor,
                                              const std::filesystem::path& casa) {
    if (valor.size() >= 2 && valor.front() == '"' && valor.back() == '"')
        valor = valor.substr(1, valor.size() - 2);
    if (valor.starts_with("$HOME"))
        return casa / std::filesystem::path(valor.substr(5)).relative_path();
    if (valor.starts_with("/")) return std::filesystem::path(valor);
    return std::nullopt;
}

}  // namespace

std::filesystem::path carpeta_documentos() {
    if (const char* propia = std::getenv("SALUD_COPIAS"); propia && *propia) return propia;
    const char* home = std::getenv("HOME");
    const std::filesystem::path casa = home && *home ? home : "/";
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::filesystem::path dirs =
        (config && *config ? std::filesystem::path(config) : casa / ".config") / "user-dirs.dirs";
    std::ifstream f(dirs);
    std::string linea;
    std::optional<std::filesystem::path> hallada;
    while (std::getline(f, linea)) {
        constexpr std::string_view clave = "XDG_DOCUMENTS_DIR=";
        if (linea.starts_with(clave)) hallada = ruta_xdg(linea.substr(clave.size()), casa);
    }
    if (!hallada)
        if (const char* v = std::getenv("XDG_DOCUMENTS_DIR"); v && *v) hallada = ruta_xdg(v, casa);
    // xdg-user-dir da la casa cuando no hay carpeta de documentos: mejor una propia.
    const auto normal = [](const std::filesystem::path& p) { return (p / "").lexically_normal(); };
    if (hallada && normal(*hallada) != normal(casa)) return *hallada;
    std::error_code ec;
    for (const char* nombre : {"Documentos", "Documents"})
        if (std::filesystem::is_directory(casa / nombre, ec)) return casa / nombre;
    return casa / "Documentos";
}

configuracion configuracion_escritorio() {
    configuracion c;
    const char* farmacias = std::getenv("SALUD_FARMACIAS");
    c.farmacias = farmacias && *farmacias ? farmacias : SALUD_FARMACIAS_POR_DEFECTO;
    c.mapas = mapas_de_plataforma(SDL_GetPlatform());
    return c;
}

}  // namespace salud::escritorio
