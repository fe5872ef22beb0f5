#include "programas/web/navegador_web.h"

#include <emscripten.h>

#include <string>

namespace salud::web {

namespace {
EM_JS(void, js_abrir, (const char* direccion, int largo),
      { Module.salud.abrir(UTF8ToString(direccion, largo)); });

bool es_http(std::string_view d) {
    return d.substr(0, 7) == "http://" || d.substr(0, 8) == "https://";
}
}  // namespace

void navegador_web::abrir(std::string_view direccion) {
    if (!es_http(direccion)) return;
    js_abrir(direccion.data(), int(direccion.size()));
}

}  // namespace salud::web
