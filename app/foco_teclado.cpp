#include "app/foco_teclado.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/app.h"
#include "ui/lista_desplazable.h"
#include "ui/paleta.h"

namespace salud {

namespace {

// La máscara de las listas tapa hasta aquí: una fila más arriba no se ve.
constexpr double arriba_visible = 140;
// Un toque sintético espera a lo sumo esto a que su control se vea.
constexpr int intentos_maximos = 20;

const std::vector<nodo_semantico>& nodos(const app& a) {
    static const std::vector<nodo_semantico> ninguno;
    const vista_semantica* v = a.descripcion();
    return v ? v->nodos : ninguno;
}

}  // namespace

void foco_teclado::reiniciar() {
    foco_ = {};
    por_tocar_ = {};
    intentos_ = 0;
    por_escribir_.reset();
    campo_ = nullptr;
    lista_ = nullptr;
}

const nodo_semantico* foco_teclado::foco() const {
    if (!foco_.valido) return nullptr;
    for (const auto& n : nodos(a_))
        if (n.es(foco_.control, foco_.fila)) return &n;
    return nullptr;
}

void foco_teclado::enfocar(std::string_view control, int fila) {
    foco_ = {std::string(control), fila, true};
    const nodo_semantico* n = foco();
    if (!n) return;
    asegurar_visible(*n);
    // Un campo alcanzado con el teclado recibe lo escrito en seguida, sin tocarlo antes.
    if (n->papel == rol::campo)
        if (class control* c = a_.buscar(n->control)) campo_ = c;
}

void foco_teclado::activar(std::string_view control, int fila) {
    por_tocar_ = {std::string(control), fila, true};
    intentos_ = 0;
}

void foco_teclado::escribir(std::string_view control, std::string valor) {
    por_escribir_ = valor_pendiente{std::string(control), std::move(valor)};
}

void foco_teclado::escritura(entrada_fotograma& e) {
    if (!por_escribir_) return;
    const valor_pendiente p = std::move(*por_escribir_);
    por_escribir_.reset();
    class control* c = a_.buscar(p.control);
    if (!c || !c->visible || c->papel != rol::campo) return;
    // El texto de ahora es su valor en la descripción; se borra entero y se escribe el
    // nuevo, como lo haría el teclado, para que pase por el filtro del campo.
    nodo_semantico n;
    c->describir(a_, n);
    const auto caracteres = std::count_if(n.valor.begin(), n.valor.end(), [](char b) {
        return (static_cast<unsigned char>(b) & 0xC0) != 0x80;
    });
    e.teclas.insert(e.teclas.end(), std::size_t(caracteres), tecla::borrar);
    e.texto = p.valor;
    campo_ = c;
    foco_ = {c->nombre, 0, true};
}

bool foco_teclado::tomar_teclado(const control* c) {
    if (teclado_tomado_ || c != campo_) return false;
    teclado_tomado_ = true;
    return true;
}

bool foco_teclado::asegurar_visible(const nodo_semantico& n) {
    if (!lista_) return true;
    const control* c = a_.buscar(n.control);
    const bool se_desplaza = n.papel == rol::fila || (c && c->profundidad == capa::contenido);
    if (!se_desplaza) return true;
    const double abajo = a_.vista().arriba + a_.vista().alto;
    if (n.caja.arriba < arriba_visible) {
        lista_->desplazar(a_, arriba_visible - n.caja.arriba + 10);
        return false;
    }
    if (n.caja.abajo > abajo) {
        lista_->desplazar(a_, abajo - n.caja.abajo - 10);
        return false;
    }
    return true;
}

void foco_teclado::desplazar_lista(double cuanto) {
    if (lista_) lista_->desplazar(a_, cuanto);
}

void foco_teclado::mover_foco(int sentido) {
    std::vector<const nodo_semantico*> activos;
    for (const auto& n : nodos(a_))
        if (n.actua()) activos.push_back(&n);
    if (activos.empty()) return;
    const nodo_semantico* actual = foco();
    int i = -1;
    for (std::size_t k = 0; k < activos.size(); ++k)
        if (activos[k] == actual) i = int(k);
    const int n = int(activos.size());
    if (i < 0)
        i = sentido > 0 ? 0 : n - 1;
    else
        i = (i + sentido + n) % n;
    enfocar(activos[std::size_t(i)]->control, activos[std::size_t(i)]->indice);
}

void foco_teclado::mover_fila(int sentido) {
    const nodo_semantico* actual = foco();
    if (actual && actual->papel == rol::fila) {
        const int buscada = actual->indice + sentido;
        for (const auto& n : nodos(a_))
            if (n.papel == rol::fila && n.es(actual->control, buscada)) {
                enfocar(n.control, n.indice);
                return;
            }
        return;  // en la primera o la última fila, se queda
    }
    // Sin fila enfocada, las flechas desplazan la lista de la pantalla una fila.
    if (lista_)
        lista_->desplazar(a_, -sentido * lista_->miembro().paso);
    else
        mover_foco(sentido);
}

void foco_teclado::tocar_volver() {
    // Lo mismo que el botón de volver de la pantalla, si lo tiene.
    for (const control* c : a_.controles())
        if (c->papel == rol::volver && c->visible) {
            por_tocar_ = {c->nombre, 0, true};
            intentos_ = 0;
            return;
        }
}

void foco_teclado::tratar_tecla(tecla t) {
    switch (t) {
        case tecla::tabulador:
        case tecla::derecha:
            mover_foco(+1);
            break;
        case tecla::tabulador_atras:
        case tecla::izquierda:
            mover_foco(-1);
            break;
        case tecla::intro:
        case tecla::espacio:
            if (foco_.valido) activar(foco_.control, foco_.fila);
            break;
        case tecla::escape:
            tocar_volver();
            break;
        case tecla::arriba:
            mover_fila(-1);
            break;
        case tecla::abajo:
            mover_fila(+1);
            break;
        case tecla::borrar:
            break;  // la tecla atrás ya llega aparte
    }
}

void foco_teclado::toque_sintetico(entrada_fotograma& e) {
    if (!por_tocar_.valido) return;
    const nodo_semantico* n = nullptr;
    for (const auto& m : nodos(a_))
        if (m.es(por_tocar_.control, por_tocar_.fila)) n = &m;
    // Un control del botón de volver no siempre está en la descripción (sin pedirla).
    rectangulo caja;
    if (n) {
        if (!asegurar_visible(*n)) {
            if (++intentos_ > intentos_maximos) por_tocar_ = {};
            return;  // se toca cuando ya se ve
        }
        caja = n->caja;
    } else if (const control* c = a_.buscar(por_tocar_.control); c && por_tocar_.fila == 0) {
        caja = c->zona();
    } else {
        por_tocar_ = {};
        return;
    }
    por_tocar_ = {};
    const double x = (caja.izquierda + caja.derecha) / 2;
    const double y = (caja.arriba + caja.abajo) / 2;
    e.puntero = {true, false, true, x, y};
}

void foco_teclado::atender(entrada_fotograma& e) {
    teclado_tomado_ = false;
    if (e.puntero.pulsado) teclado_usado_ = false;  // el dedo o el ratón esconden el anillo
    if (!e.teclas.empty()) {
        teclado_usado_ = true;
        // Sin descripción no se sabe qué hay en pantalla: se recoge ya, antes de atender.
        if (!a_.descripcion()) a_.describir_ahora();
    }
    // Con un campo de texto con el foco, Intro, Espacio, Escape, las flechas y Retroceso
    // son del campo; solo el tabulador mueve el foco (y el campo lo suelta).
    for (const tecla t : e.teclas) {
        const bool tabulador = t == tecla::tabulador || t == tecla::tabulador_atras;
        if (campo_ && !tabulador) continue;
        if (tabulador) campo_ = nullptr;
        tratar_tecla(t);
    }
    escritura(e);
    toque_sintetico(e);
}

void foco_teclado::dibujar_anillo(lienzo& l) const {
    if (!anillo_visible()) return;
    const nodo_semantico* n = foco();
    if (!n) return;
    // Una fila tapada por la cabecera no enseña su anillo.
    if (n->papel == rol::fila &&
        (n->caja.arriba < arriba_visible - 12 || n->caja.abajo > a_.vista().alto + 12))
        return;
    const rectangulo& c = n->caja;
    // Aro oscuro de 4 con un filete blanco dentro: se ve sobre blanco y sobre las bandas.
    for (double d : {7.0, 5.5, 4.0})
        l.contorno(c.izquierda - d, c.arriba - d, c.derecha + d, c.abajo + d, 12 + d,
                   paleta::acento_oscuro);
    l.contorno(c.izquierda - 2, c.arriba - 2, c.derecha + 2, c.abajo + 2, 12, paleta::blanco);
}

}  // namespace salud
