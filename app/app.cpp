#include "app/app.h"

#include <algorithm>
#include <iostream>
#include <utility>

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
    for (auto& c : controles_)
        if (!c->eliminado) c->al_dejar(*this);
    // Los controles descartados viven hasta el final del fotograma: el manejador que
    // pidió el cambio aún puede estar en marcha.
    for (auto& c : controles_) {
        c->eliminado = true;
        descartados_.push_back(std::move(c));
    }
    controles_.clear();
    pantalla_ = pedida_;
    // En la pantalla nueva el foco está en su título: el siguiente tabulador va al primero.
    teclado_.reiniciar();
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

void app::descartar_entrada() {
    // Lo que quedaba del fotograma era para la pantalla de antes.
    auto& p = entrada_.puntero;
    p.pulsado = p.mantenido = p.soltado = false;
    entrada_.teclas.clear();
    entrada_.texto.clear();
    entrada_.tecla_atras = false;
}

bool app::cambio_a_medias() {
    if (!aplicar_cambio()) return false;
    descartar_entrada();
    return true;
}

void app::fase_puntero() {
    const auto& p = entrada_.puntero;
    control* pulsado = p.pulsado ? encima(p.x, p.y) : nullptr;
    control* soltado = p.soltado ? encima(p.x, p.y) : nullptr;
    // Tocar otra cosa acaba primero con lo que se escribía; el texto se queda en su campo,
    // también lo escrito en este mismo fotograma, que el campo toma antes de soltarse.
    if (control* campo = foco_texto(); p.soltado && campo && soltado != campo) {
        en_marcha_ = campo;
        campo->paso(*this);
        en_marcha_ = nullptr;
        if (cambio_a_medias()) return;
        enfocar_texto(nullptr);
    }
    for (control* c : controles()) {
        if (c->eliminado) continue;
        const rectangulo z = c->zona();
        if (c == pulsado) {
            c->al_pulsar(*this);
            if (cambio_a_medias()) return;
        }
        if (!c->eliminado && z.contiene(x_anterior_, y_anterior_) && !z.contiene(p.x, p.y)) {
            c->al_salir(*this);
            if (cambio_a_medias()) return;
        }
        if (!c->eliminado && c == soltado) {
            c->al_soltar(*this);
            if (cambio_a_medias()) return;
        }
    }
}

void app::fase_logica() {
    // Por índice: un paso puede crear controles (las casillas del calendario).
    for (std::size_t i = 0; i < controles_.size(); ++i) {
        control* c = controles_[i].get();
        if (c->eliminado) continue;
        en_marcha_ = c;
        c->paso(*this);
        en_marcha_ = nullptr;
        if (cambio_a_medias()) i = std::size_t(-1);  // sigue con la pantalla nueva
    }
    sin_primer_paso_ = false;
}

void app::dibujar_todo() {
    dibujo_.comenzar_fotograma();
    campos_.clear();
    auto orden = controles();
    std::stable_sort(orden.begin(), orden.end(), [](const control* a, const control* b) {
        return a->profundidad < b->profundidad;
    });
    // Con descripción, todo pasa por el lienzo que la recoge; sin ella, directo al real. Y
    // siempre con el tamaño del texto elegido («Aa»).
    lienzo_descriptor* d = describir_ ? descriptor_.get() : nullptr;
    lienzo_escalado l(d ? static_cast<lienzo&>(*d) : dibujo_, escala_texto(), vista_, textos_);
    if (d) {
        d->empezar(nombre_pantalla_actual());
        dibujando_descripcion_ = true;
    }
    for (control* c : orden) {
        if (c->eliminado) continue;
        if (d) d->abrir_control(*this, *c);
        en_marcha_ = c;
        c->dibujar(*this, l);
        en_marcha_ = nullptr;
        if (d) d->cerrar_control();
        if (hay_peticion_) break;
    }
    dibujando_descripcion_ = false;
    // Lo que no se ha guardado se ve en todas las pantallas; una advertencia, en las
    // del diario.
    const aviso_diario& aviso = diario_->aviso();
    if (!hay_peticion_ && aviso.hay() && (aviso.fallo || del_diario(pantalla_)))
        dibujar_banda_aviso(l, aviso.titulo, aviso.motivo);
    if (!d) return;
    // También en un fotograma dejado a medias: la vista se reescribe en su sitio y no puede
    // quedar sin terminar.
    d->terminar();
    if (d->cambio()) ++version_descripcion_;
    if (!hay_peticion_) teclado_.dibujar_anillo(dibujo_);
}

void app::pedir_descripcion(bool si) {
    describir_ = si;
    if (si && !descriptor_) descriptor_ = std::make_unique<lienzo_descriptor>(dibujo_);
    if (!si && descriptor_) descriptor_->olvidar();
}

void app::describir_ahora() {
    pedir_descripcion(true);
    // Sin la entrada del fotograma: dibujar no debe tocar ni escribir nada todavía.
    const entrada_fotograma e = std::exchange(entrada_, {});
    entrada_.puntero.x = e.puntero.x;
    entrada_.puntero.y = e.puntero.y;
    dibujar_todo();
    entrada_ = e;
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
    if (cambio_a_medias()) dibujar_todo();
}

bool app::presentar() {
    if (tapada_ || (!forzar_dibujo_ && dibujo_ == mostrado_)) return false;
    // Un parpadeo cambia unas pocas órdenes: donde el lienzo conserva lo presentado, basta
    // con dibujar su zona.
    if (zona_dibujo z; !forzar_dibujo_ && dibujo_.zona_distinta(mostrado_, z))
        s_.pantalla.dibujar_solo(z);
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
    // Una petición hecha entre fotogramas (desde fuera del bucle) se cumple al empezar, y
    // la entrada de este fotograma ya es para la pantalla nueva.
    aplicar_cambio();
    vigilar_diario();
    teclado_.atender(entrada_);
    if (foco_texto()) entrada_.tecla_atras = false;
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
