#include "programas/web/almacen_web.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace salud::web {

namespace {

// Module.salud.almacen (puente.js) atrapa las excepciones de localStorage.
EM_JS(int, js_registrar, (const char* clave, const char* generacion), {
    return Module.salud.almacen.registrar(UTF8ToString(clave), UTF8ToString(generacion));
});
// La generación, o -1 si existe sin contador (guardado por otra vía), o 0 si no existe.
EM_JS(double, js_identidad, (int id), { return Module.salud.almacen.identidad(id); });
EM_JS(char*, js_leer, (const char* clave), {
    const v = Module.salud.almacen.leer(UTF8ToString(clave));
    if (v === null) return 0;
    const n = lengthBytesUTF8(v) + 1;
    const p = _malloc(n);
    stringToUTF8(v, p, n);
    return p;
});
EM_JS(int, js_escribir, (const char* clave, const char* generacion, const char* bytes, int largo), {
    return Module.salud.almacen.escribir(UTF8ToString(clave), UTF8ToString(generacion),
                                         UTF8ToString(bytes, largo)) ? 1 : 0;
});
EM_JS(int, js_escribir_si_falta, (const char* clave, const char* bytes, int largo), {
    return Module.salud.almacen.escribir_si_falta(UTF8ToString(clave), UTF8ToString(bytes, largo))
               ? 1 : 0;
});

}  // namespace

almacen_web::almacen_web(std::string clave)
    : clave_(std::move(clave)),
      clave_generacion_(clave_ + "#generacion"),
      id_(js_registrar(clave_.c_str(), clave_generacion_.c_str())) {}

identidad_archivo almacen_web::identidad() {
    identidad_archivo id;
    const double g = js_identidad(id_);
    id.existe = g != 0;
    id.generacion = g > 0 ? std::uint64_t(g) : 0;
    return id;
}

std::optional<std::string> almacen_web::leer() {
    const std::unique_ptr<char, decltype(&std::free)> bytes(js_leer(clave_.c_str()), &std::free);
    if (!bytes) return std::nullopt;
    return std::string(bytes.get());
}

bool almacen_web::escribir(std::string_view bytes) {
    return js_escribir(clave_.c_str(), clave_generacion_.c_str(), bytes.data(),
                       int(bytes.size())) != 0;
}

std::optional<std::string> almacen_web::apartar_copia(std::string_view sufijo,
                                                      std::string_view bytes) {
    for (int n = 1; n < 10000; ++n) {
        std::string nombre(sufijo);
        if (n > 1) nombre += "-" + std::to_string(n);
        const std::string clave = clave_ + "." + nombre;
        const int r = js_escribir_si_falta(clave.c_str(), bytes.data(), int(bytes.size()));
        if (r == 1) return nombre;
        if (r < 0) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace salud::web
