/*
 * Builds the address to open from the configured server. An empty setting selects a fixed map
 * search by platform, while any other text must pass scheme, host and port checks before a fixed
 * path is added.
 */
#include "app/farmacias.h"

namespace salud {

namespace {
// Refusing slash, @, ? and # here keeps paths, user names and queries out of the host.
bool es_letra_host(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.';
}
}  // namespace

std::optional<std::string> direccion_farmacias(std::string_view ajuste) {
    std::string_view resto = ajuste;
    std::string_view esquema;
    for (std::string_view e : {"https://", "http://"}) {
        if (resto.substr(0, e.size()) == e) {
            esquema = e;
            resto.remove_prefix(e.size());
            break;
        }
    }
    if (esquema.empty()) return std::nullopt;
    // Goes before the port split, so a.es:80/ gives port 80; a second slash stays and is refused
    // below.
    if (!resto.empty() && resto.back() == '/') resto.remove_suffix(1);
    const auto dos_puntos = resto.find(':');
    const std::string_view host = resto.substr(0, dos_puntos);
    if (host.empty() || host.size() > 253 || host.front() == '.' || host.front() == '-' ||
        host.back() == '.' || host.find("..") != std::string_view::npos)
        return std::nullopt;
    for (char c : host)
        if (!es_letra_host(c)) return std::nullopt;
    if (dos_puntos != std::string_view::npos) {
        const std::string_view puerto = resto.substr(dos_puntos + 1);
        // With the digit check below, this limits std::stoi to 99999, so it cannot throw.
        if (puerto.empty() || puerto.size() > 5) return std::nullopt;
        for (char c : puerto)
            if (c < '0' || c > '9') return std::nullopt;
        if (std::stoi(std::string(puerto)) < 1 || std::stoi(std::string(puerto)) > 65535)
            return std::nullopt;
    }
    return std::string(esquema) + std::string(resto) + "/geodc.php";
}

std::string_view busqueda_mapa_farmacias(sistema_mapas s) {
    switch (s) {
        case sistema_mapas::android:
            return "geo:0,0?q=farmacia";
        case sistema_mapas::ios:
            return "https://maps.apple.com/?q=farmacia";
        case sistema_mapas::web:
            break;
    }
    return "https://www.openstreetmap.org/search?query=farmacia";
}

// Gives nullopt only for a non-empty setting that fails the checks.
std::optional<std::string> destino_farmacias(const configuracion& c) {
    if (c.farmacias.empty()) return std::string(busqueda_mapa_farmacias(c.mapas));
    return direccion_farmacias(c.farmacias);
}

}  // namespace salud
