/*
 * Sends the page a JSON description of the current screen and takes the page's events back to the
 * nodes they were aimed at. publicar() keeps a copy of what it sent, with its version and the
 * version in which that screen first appeared. activar(), enfocar() and escribir() look their node
 * up in that copy, through nodo(), so they find nothing until something has been published. Events
 * that belong to another screen are dropped.
 */
#include "programas/web/espejo.h"

#include <cstdio>

#include "programas/web/json.h"
#include "programas/web/puente.h"

namespace salud::web {

namespace {

const char* nombre_rol(rol r) {
    switch (r) {
        case rol::titulo:
            return "titulo";
        case rol::boton:
        case rol::volver:
            return "boton";
        case rol::fila:
            return "fila";
        case rol::interruptor:
            return "interruptor";
        case rol::flecha:
            return "flecha";
        case rol::campo:
            return "campo";
        case rol::ajuste:
            return "ajuste";
        case rol::aviso:
            return "aviso";
        default:
            return "texto";
    }
}

// One decimal is enough for boxes and offsets; a version such as 12 travels as 12.0, the same
// number in JSON.
void numero(std::string& s, double v) {
    char n[32];
    std::snprintf(n, sizeof n, "%.1f", v);
    s += n;
}

// Control «dias» with index 3 gives «dias#3». Unlike the position in the list, this key still
// finds the node after others are added or removed.
std::string clave_de(const nodo_semantico& n) {
    return n.control + "#" + std::to_string(n.indice);
}

// Quién es la pantalla preparada ahora: su primer control. Cada cambio crea los controles
// de nuevo mientras los viejos siguen vivos, así que no puede repetirse en el siguiente.
std::uintptr_t identidad_controles(const app& a) {
    const auto c = a.controles();
    return c.empty() ? 0 : reinterpret_cast<std::uintptr_t>(c.front());
}

// Gives -1 both without focus and when the focused node is not among those described.
int indice_de_foco(const vista_semantica& v, const nodo_semantico* f) {
    if (!f) return -1;
    for (std::size_t i = 0; i < v.nodos.size(); ++i)
        if (v.nodos[i].es(f->control, f->indice)) return int(i);
    return -1;
}

}  // namespace

espejo::espejo(app& a) : app_(a) {
    app_.pedir_descripcion(true);
}

void espejo::publicar() {
    const vista_semantica* v = app_.descripcion();
    if (!v) return;
    const nodo_semantico* f = app_.foco();
    const std::string foco = f ? clave_de(*f) : std::string();
    // With the same description, at most the focus is sent, and only if it has changed.
    if (hay_publicada_ && app_.version_descripcion() == version_) {
        if (foco != foco_) js_foco(indice_de_foco(publicada_, f));
        foco_ = foco;
        return;
    }
    const std::uintptr_t controles = identidad_controles(app_);
    // The oldest version whose events still count. If a screen appears in version 7 and is now at
    // 9, events from 7 to 9 are accepted and 6 is rejected.
    if (!hay_publicada_ || v->pantalla != publicada_.pantalla || controles != controles_pantalla_) {
        version_pantalla_ = app_.version_descripcion();
        controles_pantalla_ = controles;
    }
    hay_publicada_ = true;
    version_ = app_.version_descripcion();
    // Copied before the focus index is worked out, since that index, like those the page sends
    // back, refers to this list.
    publicada_ = *v;
    foco_ = foco;
    std::string& s = json_;
    s.clear();
    s += "{\"version\":";
    numero(s, double(version_));
    s += ",\"pantalla\":";
    escapar_json(s, v->pantalla);
    s += ",\"offset\":";
    numero(s, app_.g().offset);
    s += ",\"foco\":";
    s += std::to_string(indice_de_foco(publicada_, f));
    s += ",\"anuncio\":";
    escapar_json(s, v->anuncio);
    s += ",\"numero_anuncio\":";
    s += std::to_string(v->numero_anuncio);
    s += ",\"nodos\":[";
    bool primero = true;
    for (const auto& n : v->nodos) {
        s += primero ? "{" : ",{";
        primero = false;
        s += "\"rol\":\"";
        s += nombre_rol(n.papel);
        s += "\",\"etiqueta\":";
        escapar_json(s, n.etiqueta);
        s += ",\"estado\":";
        escapar_json(s, n.estado);
        s += ",\"clave\":";
        escapar_json(s, clave_de(n));
        s += ",\"lista\":";
        // Rows carry their control as the list name; other roles send it empty and may carry a
        // group instead.
        escapar_json(s, n.papel == rol::fila ? n.control : std::string());
        // Solo lo que el papel usa: el espejo se manda entero cada vez que cambia.
        if (n.papel != rol::fila && !n.lista.empty()) {
            s += ",\"grupo\":";
            escapar_json(s, n.lista);
        }
        if (n.papel == rol::campo || n.papel == rol::ajuste) {
            s += ",\"valor\":";
            escapar_json(s, n.valor);
        }
        if (n.papel == rol::campo) {
            s += ",\"descripcion\":";
            escapar_json(s, n.descripcion);
            s += ",\"teclado\":";
            escapar_json(s, n.teclado);
        }
        if (n.papel == rol::ajuste) {
            s += ",\"subir\":";
            escapar_json(s, n.subir);
            s += ",\"bajar\":";
            escapar_json(s, n.bajar);
        }
        s += ",\"caja\":[";
        numero(s, n.caja.izquierda);
        s += ',';
        numero(s, n.caja.arriba);
        s += ',';
        numero(s, n.caja.derecha);
        s += ',';
        numero(s, n.caja.abajo);
        s += "]}";
    }
    s += "]}";
    js_espejo(s.data(), int(s.size()));
}

bool espejo::misma_pantalla() const {
    // Compared with the live application, which may have changed screen since the last
    // publication.
    return hay_publicada_ && app_.nombre_pantalla_actual() == publicada_.pantalla &&
           identidad_controles(app_) == controles_pantalla_;
}

const nodo_semantico* espejo::nodo(double version, double indice, std::string_view clave) const {
    // Lo que se pidió sobre otra pantalla no cae en un control de esta.
    if (!misma_pantalla() || version < double(version_pantalla_) || version > double(version_))
        return nullptr;
    // The index is only good for the latest version. An event from an older one, or whose key does
    // not match the node at that index, is searched by key; if several share it, the last wins.
    // Without a key, the index alone decides.
    const nodo_semantico* n = nullptr;
    if (version == double(version_) && indice >= 0 && indice < double(publicada_.nodos.size()))
        n = &publicada_.nodos[std::size_t(indice)];
    if (!n || (!clave.empty() && clave_de(*n) != clave)) {
        n = nullptr;
        for (const auto& m : publicada_.nodos)
            if (clave_de(m) == clave) n = &m;
    }
    // A node that does not act counts as not found.
    return n && n->actua() ? n : nullptr;
}

bool espejo::activar(double version, double indice, std::string_view clave) {
    const nodo_semantico* n = nodo(version, indice, clave);
    if (n) app_.activar(n->control, n->indice);
    // True means that a node was found; bucle_web then takes no more events in this frame.
    return n != nullptr;
}

bool espejo::enfocar(double version, double indice, std::string_view clave) {
    const nodo_semantico* n = nodo(version, indice, clave);
    if (!n) return false;
    app_.enfocar(n->control, n->indice);
    // Noted as already published, so that publicar() does not send the page a focus it has just
    // asked for. The node is in the mirror's own copy, so it can still be read after the call to
    // the application.
    foco_ = clave_de(*n);
    return true;
}

bool espejo::escribir(double version, double indice, std::string_view clave, std::string valor) {
    const nodo_semantico* n = nodo(version, indice, clave);
    // A key may lead to a control of another role; only fields take text.
    if (!n || n->papel != rol::campo) return false;
    app_.escribir(n->control, std::move(valor));
    return true;
}

void espejo::desplazar_a(double offset) {
    // The page asks for an absolute position and the list moves by a difference: from 100, a
    // request for 120 moves it 20.
    app_.desplazar_lista(offset - app_.g().offset);
}

}  // namespace salud::web
