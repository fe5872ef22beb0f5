#include "programas/web/almacen_web.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace salud::web {

namespace {

// clang-format off
EM_JS(int, js_registrar, (const char* clave), {
    return Module.salud.almacen.registrar(UTF8ToString(clave));
});
// clang-format on
// La generación de la clave, o 0 si no existe.
// clang-format off
EM_JS(double, js_identidad, (int id), { return Module.salud.almacen.identidad(id); });
// clang-format on
// Un texto de la página copiado al montón del programa; 0 si es null.
// clang-format off
EM_JS(char*, js_texto_almacen, (int que, const char* clave), {
    const a = Module.salud.almacen;
    const v = que === 0 ? a.leer(UTF8ToString(clave)) : que === 1 ? a.motivo()
            : que === 2 ? a.fallo_tardio() : a.advertencia();
    if (v === null || v === undefined) return 0;
    const n = lengthBytesUTF8(v) + 1;
    const p = _malloc(n);
    stringToUTF8(v, p, n);
    return p;
});
// clang-format on
// clang-format off
EM_JS(int, js_escribir, (const char* clave, const char* bytes, int largo), {
    return Module.salud.almacen.escribir(UTF8ToString(clave), UTF8ToString(bytes, largo)) ? 1 : 0;
});
// clang-format on
// 1 guardada, 0 ya existe, -1 no se pudo.
// clang-format off
EM_JS(int, js_escribir_si_falta, (const char* clave, const char* bytes, int largo), {
    return Module.salud.almacen.escribir_si_falta(UTF8ToString(clave), UTF8ToString(bytes, largo));
});
// clang-format on

enum que_texto { texto_leer = 0, texto_motivo = 1, texto_tardio = 2, texto_advertencia = 3 };

std::optional<std::string> texto(que_texto que, const std::string& clave = {}) {
    const std::unique_ptr<char, decltype(&std::free)> t(js_texto_almacen(que, clave.c_str()),
                                                        &std::free);
    if (!t) return std::nullopt;
    return std::string(t.get());
}

}  // namespace

almacen_web::almacen_web(std::string clave)
    : clave_(std::move(clave)), id_(js_registrar(clave_.c_str())) {}

identidad_archivo almacen_web::identidad() {
    identidad_archivo id;
    const double g = js_identidad(id_);
    id.existe = g != 0;
    id.generacion = g > 0 ? std::uint64_t(g) : 0;
    return id;
}

std::optional<std::string> almacen_web::leer() {
    return texto(texto_leer, clave_);
}

bool almacen_web::escribir(std::string_view bytes) {
    return js_escribir(clave_.c_str(), bytes.data(), int(bytes.size())) != 0;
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

std::string almacen_web::motivo() const {
    return texto(texto_motivo).value_or("");
}

std::optional<std::string> almacen_web::fallo_tardio() {
    return texto(texto_tardio);
}

std::string almacen_web::advertencia() const {
    return texto(texto_advertencia).value_or("");
}

}  // namespace salud::web
