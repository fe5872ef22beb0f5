#include "programas/web/navegador_web.h"

#include <string>

#include "programas/web/puente.h"

namespace salud::web {

namespace {

// http o https, o la búsqueda de los mapas de Android (geo:), que el núcleo hace fija.
bool se_puede_abrir(std::string_view d) {
    return d.substr(0, 7) == "http://" || d.substr(0, 8) == "https://" || d.substr(0, 4) == "geo:";
}
}  // namespace

void navegador_web::abrir(std::string_view direccion) {
    if (!se_puede_abrir(direccion)) return;
    js_abrir(direccion.data(), int(direccion.size()));
}

}  // namespace salud::web
