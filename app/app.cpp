#include "app/app.h"

#include <algorithm>
#include <iostream>

#include "diario/base_entradas.h"
#include "ui/banda_aviso.h"
#include "ui/lista_desplazable.h"
#include "ui/paleta.h"

namespace salud {

namespace {

// Las pantallas que enseñan lo guardado en el diario. Cuando cambia sin ellas (otra
// pestaña, otro proceso, un guardado que no llegó), la cabecera vuelve a leer el total
// y las que guardan algo leído (cuentas, filas, celdas) empiezan de nuevo.
struct pantalla_del_diario {
    id_pantalla pantalla;
    bool reiniciar;
};
constexpr pantalla_del_diario pantallas_del_diario[] = {
    {id_pantalla::anadir_entrada, true}, {id_pantalla::alerta, true},
    {id_pantalla::menu_diario, false},   {id_pantalla::menu_diario_categorias, false},
    {id_pantalla::menu_platos, false},   {id_pantalla::ficha_producto, true},
    {id_pantalla::mi_menu, true},        {id_pantalla::quitar_menu, true},
    {id_pantalla::calendario, true},     {id_pantalla::estadisticas, true},
};

const pantalla_del_diario* del_diario(id_pantalla pantalla) {
    for (const auto& p : pantallas_del_diario)
        if (p.pantalla == pantalla) return &p;
    return nullptr;
}

}  // namespace

app::app(servicios s, configuracion c)
    : s_(s),
      c_(std::move(c)),
      diario_(std::make_unique<base_entradas>(s.datos, [this] { return hoy(); })),
      dibujo_(s.pantalla),
      mostrado_(s.pantalla) {
    ir_a(id_pantalla::preportada);
    aplicar_cambio();
    peticion_en_fotograma_ = false;
}

app::~app() = default;

void app::ir_a(id_pantalla p) {
    if (peticion_en_fotograma_) return;
    pedida_ = p;
    hay_peticion_ = true;
    peticion_en_fotograma_ = true;
}

void app::ir_a(std::string_view nombre) {
    if (const auto p = pantalla_llamada(nombre)) {
        ir_a(*p);
    } else if (avisadas_.insert(std::string(nombre)).second) {
        std::clog << "salud: no hay ninguna pantalla " << nombre << "\n";
    }
}

bool app::aplicar_cambio() {
    if (!hay_peticion_) return false;
    hay_peticion_ = false;
    // Los controles descartados viven hasta el final del fotograma: el manejador que
    // pidió el cambio aún puede estar en marcha.
    for (auto& c : controles_) {
        c->eliminado = true;
        descartados_.push_back(std::move(c));
    }
    controles_.clear();
    foco_texto_ = nullptr;
    pantalla_ = pedida_;
    // En la pantalla nueva el foco está en su título: el siguiente tabulador va al primero.
    foco_ = {};
    toque_ = {};
    lista_activa_ = nullptr;
    const auto& reg = registro();
    for (const auto& [id, preparar] : reg)
        if (id == pantalla_) preparar(*this);
    return true;
}

std::vector<control*> app::controles() const {
    std::vector<control*> vivos;
    vivos.reserve(controles_.size());
    for (const auto& c : controles_)
        if (!c->eliminado) vivos.push_back(c.get());
    return vivos;
}

control* app::buscar(std::string_view nombre) const {
    for (const auto& c : controles_)
        if (!c->eliminado && c->nombre == nombre) return c.get();
    return nullptr;
}

void app::ajustar_vista() {
    vista_ = {};
}

void app::fase_puntero() {
    const auto& p = entrada_.puntero;
    for (control* c : controles()) {
        if (c->eliminado) continue;
        const rectangulo z = c->zona();
        const bool dentro = z.contiene(p.x, p.y);
        const bool antes = z.contiene(x_anterior_, y_anterior_);
        if (p.pulsado && dentro) {
            c->al_pulsar(*this);
            if (aplicar_cambio()) return;
        }
        if (!c->eliminado && antes && !dentro) {
            c->al_salir(*this);
            if (aplicar_cambio()) return;
        }
        if (!c->eliminado && p.soltado && dentro) {
            c->al_soltar(*this);
            if (aplicar_cambio()) return;
        }
    }
}

void app::fase_logica() {
    // Por índice: un paso puede crear controles (las casillas del calendario).
    for (std::size_t i = 0; i < controles_.size(); ++i) {
        control* c = controles_[i].get();
        if (c->eliminado) continue;
        c->paso(*this);
        if (aplicar_cambio()) i = std::size_t(-1);  // sigue con la pantalla nueva
    }
}

void app::dibujar_todo() {
    dibujo_.comenzar_fotograma();
    campos_.clear();
    auto orden = controles();
    std::stable_sort(orden.begin(), orden.end(), [](const control* a, const control* b) {
        return a->profundidad < b->profundidad;
    });
    // Con descripción, todo pasa por el lienzo que la recoge; sin ella, directo al real.
    lienzo_descriptor* d = describir_ ? descriptor_.get() : nullptr;
    lienzo& l = d ? static_cast<lienzo&>(*d) : dibujo_;
    if (d) {
        d->empezar(nombre_pantalla_actual());
        dibujando_descripcion_ = true;
    }
    for (control* c : orden) {
        if (c->eliminado) continue;
        if (d) d->abrir_control(*this, *c);
        c->dibujar(*this, l);
        if (d) d->cerrar_control();
        if (hay_peticion_) break;
    }
    dibujando_descripcion_ = false;
    if (hay_peticion_) return;
    // Lo que no se ha guardado se ve en todas las pantallas; una advertencia, en las
    // del diario.
    const aviso_diario& aviso = diario_->aviso();
    if (aviso.hay() && (aviso.fallo || del_diario(pantalla_)))
        dibujar_banda_aviso(l, aviso.titulo, aviso.motivo);
    if (!d) return;
    const vista_semantica& v = d->terminar();
    if (v != vista_sem_) {
        vista_sem_ = v;
        ++version_descripcion_;
    }
    if (anillo_visible())
        if (const nodo_semantico* n = foco()) dibujar_anillo(*n);
}

void app::pedir_descripcion(bool si) {
    describir_ = si;
    if (si && !descriptor_) descriptor_ = std::make_unique<lienzo_descriptor>(dibujo_);
    if (!si) vista_sem_ = {};
}

const nodo_semantico* app::foco() const {
    if (!foco_.valido) return nullptr;
    for (const auto& n : vista_sem_.nodos)
        if (n.es(foco_.control, foco_.fila)) return &n;
    return nullptr;
}

void app::enfocar(std::string_view control, int fila) {
    foco_ = {std::string(control), fila, true};
    if (const nodo_semantico* n = foco()) asegurar_visible(*n);
}

void app::activar(std::string_view control, int fila) {
    toque_ = {{std::string(control), fila, true}, 1, 0, 0, 0};
}

namespace {
// La máscara de las listas tapa hasta aquí: una fila más arriba no se ve.
constexpr double arriba_visible = 140;
constexpr double paso_teclado = 54;
}  // namespace

bool app::asegurar_visible(const nodo_semantico& n) {
    if (!lista_activa_) return true;
    const control* c = buscar(n.control);
    const bool se_desplaza = n.papel == rol::fila || (c && c->profundidad == capa::contenido);
    if (!se_desplaza) return true;
    const double abajo = vista_.arriba + vista_.alto;
    if (n.caja.arriba < arriba_visible) {
        lista_activa_->desplazar(*this, arriba_visible - n.caja.arriba + 10);
        return false;
    }
    if (n.caja.abajo > abajo) {
        lista_activa_->desplazar(*this, abajo - n.caja.abajo - 10);
        return false;
    }
    return true;
}

void app::desplazar_lista(double cuanto) {
    if (lista_activa_) lista_activa_->desplazar(*this, cuanto);
}

void app::mover_foco(int sentido) {
    std::vector<const nodo_semantico*> activos;
    for (const auto& n : vista_sem_.nodos)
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

void app::mover_fila(int sentido) {
    const nodo_semantico* actual = foco();
    if (actual && actual->papel == rol::fila) {
        const int buscada = actual->indice + sentido;
        for (const auto& n : vista_sem_.nodos)
            if (n.papel == rol::fila && n.es(actual->control, buscada)) {
                enfocar(n.control, n.indice);
                return;
            }
        return;  // en la primera o la última fila, se queda
    }
    // Sin fila enfocada, las flechas desplazan la lista de la pantalla.
    if (lista_activa_)
        lista_activa_->desplazar(*this, -sentido * paso_teclado);
    else
        mover_foco(sentido);
}

void app::tratar_tecla(tecla t) {
    switch (t) {
        case tecla::tabulador:
            mover_foco(+1);
            break;
        case tecla::tabulador_atras:
            mover_foco(-1);
            break;
        case tecla::intro:
        case tecla::espacio:
            if (foco_.valido) activar(foco_.control, foco_.fila);
            break;
        case tecla::escape:
            // Lo mismo que el botón de volver de la pantalla, si lo tiene.
            for (const control* c : controles())
                if (c->sprite == "spr_volver" && c->visible) {
                    const rectangulo z = c->zona();
                    toque_ = {{c->nombre, 0, true},
                              2,
                              0,
                              (z.izquierda + z.derecha) / 2,
                              (z.arriba + z.abajo) / 2};
                    entrada_.puntero = {true, true, false, toque_.x, toque_.y};
                    break;
                }
            break;
        case tecla::arriba:
            mover_fila(-1);
            break;
        case tecla::abajo:
            mover_fila(+1);
            break;
        case tecla::izquierda:
            mover_foco(-1);
            break;
        case tecla::derecha:
            mover_foco(+1);
            break;
        case tecla::borrar:
            break;  // la tecla atrás ya llega aparte
    }
}

void app::pulsacion_sintetica() {
    if (toque_.fase == 2) {
        // El fotograma después de pulsar: soltar en el mismo sitio.
        entrada_.puntero = {false, false, true, toque_.x, toque_.y};
        toque_ = {};
        return;
    }
    if (toque_.fase != 1) return;
    const nodo_semantico* n = nullptr;
    for (const auto& m : vista_sem_.nodos)
        if (m.es(toque_.clave.control, toque_.clave.fila)) n = &m;
    if (!n || ++toque_.intentos > 20) {
        toque_ = {};
        return;
    }
    if (!asegurar_visible(*n)) return;  // se pulsa cuando ya se ve
    toque_.x = (n->caja.izquierda + n->caja.derecha) / 2;
    toque_.y = (n->caja.arriba + n->caja.abajo) / 2;
    toque_.fase = 2;
    entrada_.puntero = {true, true, false, toque_.x, toque_.y};
}

void app::teclado() {
    if (entrada_.puntero.pulsado) teclado_usado_ = false;  // el dedo o el ratón esconden el anillo
    // Con un campo de texto con el foco, Intro, Espacio, Escape, las flechas y Retroceso
    // son del campo; solo el tabulador mueve el foco (y el campo lo suelta).
    if (foco_texto_) {
        std::vector<tecla> solo_tabulador;
        for (const tecla t : entrada_.teclas)
            if (t == tecla::tabulador || t == tecla::tabulador_atras) solo_tabulador.push_back(t);
        if (solo_tabulador.empty()) return;
        foco_texto_ = nullptr;
        teclado_usado_ = true;
        for (const tecla t : solo_tabulador) tratar_tecla(t);
        return;
    }
    if (!entrada_.teclas.empty()) {
        teclado_usado_ = true;
        // Sin descripción aún no se sabe qué hay en pantalla: se enciende y las teclas
        // se atienden en el fotograma siguiente.
        if (!describir_) {
            pedir_descripcion(true);
            teclas_pendientes_.insert(teclas_pendientes_.end(), entrada_.teclas.begin(),
                                      entrada_.teclas.end());
            return;
        }
    }
    if (toque_.fase == 2) {
        pulsacion_sintetica();
        return;
    }
    std::vector<tecla> teclas = std::move(teclas_pendientes_);
    teclas_pendientes_.clear();
    teclas.insert(teclas.end(), entrada_.teclas.begin(), entrada_.teclas.end());
    for (const tecla t : teclas) tratar_tecla(t);
    if (toque_.fase == 1) pulsacion_sintetica();
}

void app::dibujar_anillo(const nodo_semantico& n) {
    // Una fila tapada por la cabecera no enseña su anillo.
    if (n.papel == rol::fila &&
        (n.caja.arriba < arriba_visible - 12 || n.caja.abajo > vista_.alto + 12))
        return;
    lienzo& l = dibujo_;
    const rectangulo& c = n.caja;
    // Aro oscuro de 4 con un filete blanco dentro: se ve sobre blanco y sobre las bandas.
    for (double d : {7.0, 5.5, 4.0})
        l.contorno(c.izquierda - d, c.arriba - d, c.derecha + d, c.abajo + d, 12 + d,
                   paleta::acento_oscuro);
    l.contorno(c.izquierda - 2, c.arriba - 2, c.derecha + 2, c.abajo + 2, 12, paleta::blanco);
}

void app::vigilar_diario() {
    const std::uint64_t cambios = diario_->cambios_de_fuera();
    if (cambios == cambios_vistos_) return;
    cambios_vistos_ = cambios;
    const pantalla_del_diario* p = del_diario(pantalla_);
    if (!p) return;
    g_.calorias = diario_->leer_calorias_dia(g_.seleccionada());
    if (p->reiniciar) {
        ir_a(pantalla_);
        aplicar_cambio();
    }
}

void app::fase_dibujo() {
    dibujar_todo();
    // Una selección hecha al dibujar cambia de pantalla: se dibuja ya la nueva, para que
    // ningún fotograma muestre media pantalla.
    if (aplicar_cambio()) dibujar_todo();
}

bool app::presentar() {
    if (tapada_ || (!forzar_dibujo_ && dibujo_ == mostrado_)) return false;
    dibujo_.repetir(s_.pantalla);
    std::swap(dibujo_, mostrado_);
    forzar_dibujo_ = false;
    return true;
}

void app::tapar(bool tapada) {
    if (tapada_ && !tapada) forzar_dibujo_ = true;
    tapada_ = tapada;
}

bool app::fotograma(const entrada_fotograma& e) {
    entrada_ = e;
    if (foco_texto_) entrada_.tecla_atras = false;
    // Una petición hecha entre fotogramas (desde fuera del bucle) se cumple al empezar.
    aplicar_cambio();
    vigilar_diario();
    teclado();
    fase_puntero();
    fase_logica();
    fase_dibujo();
    controles_.erase(std::remove_if(controles_.begin(), controles_.end(),
                                    [](const auto& c) { return c->eliminado; }),
                     controles_.end());
    descartados_.clear();
    x_anterior_ = entrada_.puntero.x;
    y_anterior_ = entrada_.puntero.y;
    peticion_en_fotograma_ = false;
    return presentar();
}

}  // namespace salud
