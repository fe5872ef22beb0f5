#include "app/app.h"

#include <algorithm>
#include <iostream>

#include "diario/base_entradas.h"
#include "ui/banda_aviso.h"

namespace salud {

namespace {

// Las pantallas que enseñan lo guardado en el diario. Cuando cambia sin ellas (otra
// pestaña, otro proceso, un guardado que no llegó), la cabecera vuelve a leer el total
// y las que guardan algo leído (cuentas, filas, celdas) empiezan de nuevo.
struct pantalla_del_diario {
    std::string_view nombre;
    bool reiniciar;
};
constexpr pantalla_del_diario pantallas_del_diario[] = {
    {"rm_anadir_entrada", true},          {"rm_alerta", true},
    {"rm_menu_diario", false},            {"rm_menu_diario_categorias", false},
    {"rm_menu_platos", false},            {"rm_ficha_producto", true},
    {"rm_mi_menu", true},                 {"rm_quitar_menu", true},
    {"rm_calendario", true},              {"rm_estadisticas", true},
};

const pantalla_del_diario* del_diario(std::string_view nombre) {
    for (const auto& p : pantallas_del_diario)
        if (p.nombre == nombre) return &p;
    return nullptr;
}

}  // namespace

app::app(servicios s, configuracion c)
    : s_(s),
      c_(std::move(c)),
      diario_(std::make_unique<base_entradas>(s.datos, [this] { return hoy(); })) {
    ir_a("rm_preportada");
    aplicar_cambio();
    peticion_en_fotograma_ = false;
}

app::~app() = default;

void app::ir_a(std::string_view pantalla) {
    if (peticion_en_fotograma_) return;
    const auto& reg = registro();
    const auto it = std::find_if(reg.begin(), reg.end(),
                                 [&](const auto& par) { return par.first == pantalla; });
    if (it == reg.end() || !it->second) {
        // Una pantalla sin preparación no se puede abrir: se ignora, y se dice una vez.
        if (avisadas_.insert(std::string(pantalla)).second)
            std::clog << "salud: la pantalla " << pantalla << " aún no existe\n";
        return;
    }
    pedida_ = pantalla;
    hay_peticion_ = true;
    peticion_en_fotograma_ = true;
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
    const auto& reg = registro();
    for (const auto& [nombre, preparar] : reg)
        if (nombre == pantalla_) preparar(*this);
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

void app::ajustar_vista() { vista_ = {}; }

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
    s_.pantalla.comenzar_fotograma();
    campos_.clear();
    auto orden = controles();
    std::stable_sort(orden.begin(), orden.end(),
                     [](const control* a, const control* b) { return a->profundidad < b->profundidad; });
    for (control* c : orden) {
        if (c->eliminado) continue;
        c->dibujar(*this, s_.pantalla);
        if (hay_peticion_) return;
    }
    // Lo que no se ha guardado se ve en todas las pantallas; una advertencia, en las
    // del diario.
    const aviso_diario& aviso = diario_->aviso();
    if (aviso.hay() && (aviso.fallo || del_diario(pantalla_)))
        dibujar_banda_aviso(s_.pantalla, aviso.titulo, aviso.motivo);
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

void app::fotograma(const entrada_fotograma& e) {
    entrada_ = e;
    if (foco_texto_) entrada_.tecla_atras = false;
    // Una petición hecha entre fotogramas (desde fuera del bucle) se cumple al empezar.
    aplicar_cambio();
    vigilar_diario();
    fase_puntero();
    fase_logica();
    fase_dibujo();
    controles_.erase(std::remove_if(controles_.begin(), controles_.end(),
                                    [](const auto& c) { return c->eliminado; }),
                     controles_.end());
    descartados_.clear();
    x_anterior_ = e.puntero.x;
    y_anterior_ = e.puntero.y;
    peticion_en_fotograma_ = false;
}

}  // namespace salud
