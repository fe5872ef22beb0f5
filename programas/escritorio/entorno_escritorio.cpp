/*
 * Works out from environment variables, small settings files and SDL where data and copies live
 * and which settings the app starts with. The folder and motion lookups try their sources in
 * order, and an empty variable counts as unset. The configuration is built from the motion lookup,
 * SALUD_FARMACIAS and the platform name, while the two folder lookups stand apart. Results are not
 * cached, so a later call sees changed files or variables.
 */
#include "programas/escritorio/entorno_escritorio.h"

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace salud::escritorio {

std::optional<std::filesystem::path> carpeta_datos() {
    if (const char* propia = std::getenv("SALUD_DATOS"); propia && *propia) {
        const std::filesystem::path carpeta(propia);
        std::error_code error;
        std::filesystem::create_directories(carpeta, error);
        // This test decides, not the result of the creation above. An unusable SALUD_DATOS gives
        // nullopt instead of falling back to the preferences folder, so the diary does not end up
        // somewhere unexpected.
        if (std::filesystem::is_directory(carpeta, error)) return carpeta;
        return std::nullopt;
    }
    // SDL hands over ownership of the string, which has to be released with SDL_free.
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
    // What follows $HOME starts with a slash, and joining an absolute path would discard the home
    // folder; relative_path removes that slash. With home /home/u, "$HOME/Documentos" gives
    // /home/u/Documentos.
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
    // The last matching line wins, even when its value is unusable: it then clears an earlier
    // result and the environment variable gets its turn.
    while (std::getline(f, linea)) {
        constexpr std::string_view clave = "XDG_DOCUMENTS_DIR=";
        if (linea.starts_with(clave)) hallada = ruta_xdg(linea.substr(clave.size()), casa);
    }
    if (!hallada)
        if (const char* v = std::getenv("XDG_DOCUMENTS_DIR"); v && *v) hallada = ruta_xdg(v, casa);
    // xdg-user-dir da la casa cuando no hay carpeta de documentos: mejor una propia.
    const auto normal = [](const std::filesystem::path& p) { return (p / "").lexically_normal(); };
    // Adding an empty component before normalising makes /home/u, /home/u/ and /home/u/. compare
    // equal.
    if (hallada && normal(*hallada) != normal(casa)) return *hallada;
    std::error_code ec;
    for (const char* nombre : {"Documentos", "Documents"})
        if (std::filesystem::is_directory(casa / nombre, ec)) return casa / nombre;
    return casa / "Documentos";
}

namespace {

// Trimming \r as well lets files with CRLF line ends read the same.
std::string sin_espacios(std::string_view t) {
    const auto a = t.find_first_not_of(" \t\r");
    if (a == std::string_view::npos) return {};
    const auto b = t.find_last_not_of(" \t\r");
    return std::string(t.substr(a, b - a + 1));
}

// gtk-enable-animations de la sección [Settings] de un settings.ini de GTK.
std::optional<bool> animaciones_gtk(const std::filesystem::path& ini) {
    std::ifstream f(ini);
    std::string linea;
    bool en_settings = false;
    std::optional<bool> hallada;
    while (std::getline(f, linea)) {
        const std::string l = sin_espacios(linea);
        if (l.starts_with("[")) {
            // Any other section header switches this off again, so the same key in another section
            // is ignored.
            en_settings = l == "[Settings]";
            continue;
        }
        const auto igual = l.find('=');
        if (!en_settings || igual == std::string::npos) continue;
        if (sin_espacios(std::string_view(l).substr(0, igual)) != "gtk-enable-animations") continue;
        const std::string v = sin_espacios(std::string_view(l).substr(igual + 1));
        // An unrecognised value leaves the previous result standing; among recognised ones the
        // last wins.
        if (v == "false" || v == "0") hallada = false;
        if (v == "true" || v == "1") hallada = true;
    }
    return hallada;
}

}  // namespace

bool sin_movimiento_del_sistema() {
    // A value outside these lists does not decide anything and the search goes on to the GTK
    // files.
    if (const char* v = std::getenv("SALUD_SIN_PARPADEOS"); v && *v) {
        const std::string_view s(v);
        if (s == "1" || s == "si" || s == "sí") return true;
        if (s == "0" || s == "no") return false;
    }
    const char* home = std::getenv("HOME");
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::filesystem::path carpeta =
        config && *config ? std::filesystem::path(config)
                          : std::filesystem::path(home && *home ? home : "/") / ".config";
    // The condition tests whether the file sets the key, not its value: animations set to false in
    // GTK 4 return true here without looking at GTK 3.
    for (const char* gtk : {"gtk-4.0", "gtk-3.0"})
        if (const auto animaciones = animaciones_gtk(carpeta / gtk / "settings.ini"))
            return !*animaciones;
    return false;
}

configuracion configuracion_escritorio() {
    configuracion c;
    c.movimiento_reducido = sin_movimiento_del_sistema();
    const char* farmacias = std::getenv("SALUD_FARMACIAS");
    c.farmacias = farmacias && *farmacias ? farmacias : SALUD_FARMACIAS_POR_DEFECTO;
    c.mapas = mapas_de_plataforma(SDL_GetPlatform());
    return c;
}

}  // namespace salud::escritorio
