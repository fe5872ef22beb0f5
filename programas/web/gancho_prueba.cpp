/*
 * Builds one JSON text per call with the screen name, the texts drawn and the zones of the
 * controls, and hands it to the page. The texts come from observado_, which notes them while the
 * application draws through it, so publicar has to run after the frame is drawn. json_ is the
 * working buffer and publicado_ keeps the last text sent, so an unchanged state crosses to the
 * page as counters only.
 */
#include "programas/web/gancho_prueba.h"

#include <cstdio>

#include "programas/web/json.h"
#include "programas/web/puente.h"

namespace salud::web {

namespace {

// Appends v with three decimals, so 0.1256 goes out as 0.126.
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
        // The first entry fixes the element type as a pair of const char* and double; the braced
        // ones after it are converted to that type.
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
    // Nothing visible changed: null and length 0 say so, while the frame counters and the duration
    // still go out.
    if (s == publicado_) {
        js_gancho_publicar(nullptr, 0, double(b.fotogramas()), double(b.dibujados()),
                           double(b.ejecutados()), b.ultima_duracion(), b.pasos_dormidos());
        return;
    }
    publicado_ = s;
    js_gancho_publicar(s.data(), int(s.size()), double(b.fotogramas()), double(b.dibujados()),
                       double(b.ejecutados()), b.ultima_duracion(), b.pasos_dormidos());
}

}  // namespace salud::web
