#include "programas/web/gancho_prueba.h"

#include <emscripten.h>

#include <cstdio>

#include "programas/web/json.h"

namespace salud::web {

namespace {

// Crea el objeto la primera vez; después solo cambia lo que sus funciones devuelven.
// json vacío: nada cambió desde la última vez; solo se apunta la duración.
// clang-format off
EM_JS(void, js_publicar,
      (const char* json, int largo, double fotogramas, double dibujados, double duracion), {
    const datos = largo > 0 ? JSON.parse(UTF8ToString(json, largo)) : null;
    let g = Module.salud_gancho;
    if (!g) {
        g = Module.salud_gancho = {datos : null, fotogramas : 0, dibujados : 0, duraciones : []};
        const copia = (v) => JSON.parse(JSON.stringify(v));
        window.salud_prueba = Object.freeze({
            pantalla : () => g.datos.pantalla,
            fotogramas : () => g.fotogramas,
            // Fotogramas que llegaron al lienzo (los demás se veían igual).
            dibujados : () => g.dibujados,
            primer_fotograma_ms : () => g.datos.primer_fotograma_ms,
            precargando : () => g.datos.precargando,
            textos : () => copia(g.datos.textos),
            controles : () => copia(g.datos.controles),
            control : (nombre, n) => {
                const c = g.datos.controles.filter((x) => x.nombre === nombre)[n || 0];
                return c ? copia(c) : null;
            },
            duraciones : () => g.duraciones.slice(),
            // De unidades lógicas a píxeles CSS de la ventana, para tocar.
            a_cliente : (x, y) => Module.salud.a_cliente(x, y),
        });
    }
    if (datos) g.datos = datos;
    g.fotogramas = fotogramas;
    g.dibujados = dibujados;
    g.duraciones.push(duracion);
    if (g.duraciones.length > 1000) g.duraciones.shift();
});
// clang-format on

void numero(std::string& s, double v) {
    char n[32];
    std::snprintf(n, sizeof n, "%.3f", v);
    s += n;
}

}  // namespace

void gancho_prueba::publicar(const app& a, const bucle_web& b) {
    std::string& s = json_;
    s.clear();
    s += "{\"pantalla\":";
    escapar_json(s, a.nombre_pantalla_actual());
    s += ",\"primer_fotograma_ms\":";
    numero(s, b.primer_fotograma_ms());
    s += b.precargando() ? ",\"precargando\":true" : ",\"precargando\":false";
    s += ",\"textos\":[";
    bool primero = true;
    for (const texto_dibujado& t : observado_.textos()) {
        s += primero ? "{" : ",{";
        primero = false;
        s += "\"texto\":";
        escapar_json(s, t.texto);
        s += ",\"fuente\":";
        escapar_json(s, t.fuente);
        for (const auto& [clave, v] : {std::pair{",\"x\":", t.izquierda},
                                       {",\"y\":", t.arriba},
                                       {",\"ancho\":", t.ancho},
                                       {",\"alto\":", t.alto}}) {
            s += clave;
            numero(s, v);
        }
        s += '}';
    }
    s += "],\"controles\":[";
    primero = true;
    for (const control* c : a.controles()) {
        const rectangulo z = c->zona();
        s += primero ? "{" : ",{";
        primero = false;
        s += "\"nombre\":";
        escapar_json(s, c->nombre);
        for (const auto& [clave, v] : {std::pair{",\"izquierda\":", z.izquierda},
                                       {",\"arriba\":", z.arriba},
                                       {",\"derecha\":", z.derecha},
                                       {",\"abajo\":", z.abajo},
                                       {",\"x\":", c->x},
                                       {",\"y\":", c->y},
                                       {",\"fotograma\":", c->fotograma}}) {
            s += clave;
            numero(s, v);
        }
        s += c->visible ? ",\"visible\":true}" : ",\"visible\":false}";
    }
    s += "]}";
    if (s == publicado_) {
        js_publicar(nullptr, 0, double(b.fotogramas()), double(b.dibujados()), b.ultima_duracion());
        return;
    }
    publicado_ = s;
    js_publicar(s.data(), int(s.size()), double(b.fotogramas()), double(b.dibujados()),
                b.ultima_duracion());
}

}  // namespace salud::web
