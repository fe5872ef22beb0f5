#include "programas/web/copias_web.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

#include "diario/copia_seguridad.h"

namespace salud::web {

namespace {

// Los archivos van a la página como texto UTF-8 (base.ini y su tabla lo son).
// clang-format off
EM_JS(void, js_empezar_archivos, (), { Module.salud_copias_archivos = []; });
// clang-format on
// clang-format off
EM_JS(void, js_archivo, (const char* nombre, const char* bytes, int largo), {
    Module.salud_copias_archivos.push(
        {nombre: UTF8ToString(nombre), bytes: HEAPU8.slice(bytes, bytes + largo)});
});
// clang-format on
// clang-format off
EM_JS(void, js_preparar, (int g, double x1, double y1, double x2, double y2), {
    Module.salud_copias.preparar(g, x1, y1, x2, y2, Module.salud_copias_archivos);
});
// clang-format on
// clang-format off
EM_JS(void, js_olvidar, (), { Module.salud_copias.olvidar(); });
// clang-format on
// clang-format off
EM_JS(void, js_guardar, (int g), { Module.salud_copias.guardar(g, Module.salud_copias_archivos); });
// clang-format on
// clang-format off
EM_JS(void, js_elegir, (), { Module.salud_copias.elegir(); });
// clang-format on
// clang-format off
EM_JS(void, js_maximo, (double n), { Module.salud_copias.maximo(n); });
// clang-format on
// La siguiente novedad: su clase (o -1 si no hay) y, aparte, sus textos y bytes.
// clang-format off
EM_JS(int, js_tomar, (), {
    const n = Module.salud_copias.tomar();
    Module.salud_copias_novedad = n;
    return n ? n.que : -1;
});
// clang-format on
// clang-format off
EM_JS(char*, js_texto_novedad, (int cual), {
    const n = Module.salud_copias_novedad;
    const t = cual === 0 ? n.texto : n.nombre;
    const largo = lengthBytesUTF8(t) + 1;
    const p = _malloc(largo);
    stringToUTF8(t, p, largo);
    return p;
});
// clang-format on
// clang-format off
EM_JS(int, js_largo_bytes, (), {
    const b = Module.salud_copias_novedad.bytes;
    return b ? b.length : 0;
});
// clang-format on
// clang-format off
EM_JS(void, js_copiar_bytes, (char* destino), {
    HEAPU8.set(Module.salud_copias_novedad.bytes, destino);
});
// clang-format on
// clang-format off
EM_JS(char*, js_nota, (const char* clave), {
    const v = Module.salud_copias.nota(UTF8ToString(clave));
    if (v === null) return 0;
    const largo = lengthBytesUTF8(v) + 1;
    const p = _malloc(largo);
    stringToUTF8(v, p, largo);
    return p;
});
// clang-format on
// clang-format off
EM_JS(int, js_anotar, (const char* clave, const char* valor), {
    return Module.salud_copias.anotar(UTF8ToString(clave), UTF8ToString(valor)) ? 1 : 0;
});
// clang-format on

std::string texto_de(char* p) {
    const std::unique_ptr<char, decltype(&std::free)> guardado(p, &std::free);
    return p ? std::string(p) : std::string();
}

void pasar_archivos(const std::vector<archivo_copia>& archivos) {
    js_empezar_archivos();
    for (const archivo_copia& a : archivos)
        js_archivo(a.nombre.c_str(), a.bytes.data(), int(a.bytes.size()));
}

int numero_de(gesto_copia g) {
    switch (g) {
        case gesto_copia::guardar:
            return 0;
        case gesto_copia::guardar_tabla:
            return 1;
        case gesto_copia::recuperar:
            return 2;
    }
    return -1;
}

}  // namespace

copias_web::copias_web() {
    js_maximo(double(tamano_maximo_copia));
}

void copias_web::preparar_gesto(gesto_copia g, double x1, double y1, double x2, double y2,
                                const std::vector<archivo_copia>& archivos) {
    pasar_archivos(archivos);
    js_preparar(numero_de(g), x1, y1, x2, y2);
}

void copias_web::olvidar_gestos() {
    js_olvidar();
}

void copias_web::guardar(const std::vector<archivo_copia>& archivos) {
    const bool tabla = !archivos.empty() && archivos.front().nombre.ends_with(".csv");
    pasar_archivos(archivos);
    js_guardar(numero_de(tabla ? gesto_copia::guardar_tabla : gesto_copia::guardar));
}

void copias_web::elegir() {
    js_elegir();
}

novedad_copia copias_web::leer(const copia_hallada&) {
    return {novedad_copia::clase::no_elegida, "el navegador no tiene carpeta de copias", {}};
}

std::optional<novedad_copia> copias_web::novedad() {
    const int que = js_tomar();
    if (que < 0 || que > 3) return std::nullopt;
    novedad_copia n;
    n.que = static_cast<novedad_copia::clase>(que);
    n.texto = texto_de(js_texto_novedad(0));
    n.archivo.nombre = texto_de(js_texto_novedad(1));
    n.archivo.bytes.resize(std::size_t(js_largo_bytes()));
    if (!n.archivo.bytes.empty()) js_copiar_bytes(n.archivo.bytes.data());
    return n;
}

std::optional<std::string> copias_web::nota(std::string_view clave) {
    char* p = js_nota(std::string(clave).c_str());
    if (!p) return std::nullopt;
    return texto_de(p);
}

bool copias_web::anotar(std::string_view clave, std::string_view valor) {
    return js_anotar(std::string(clave).c_str(), std::string(valor).c_str()) != 0;
}

}  // namespace salud::web
