#include "app/app.h"

#include <algorithm>
#include <iostream>

#include "diario/base_entradas.h"

namespace salud {

app::app(servicios s, configuracion c)
    : s_(s),
      c_(std::move(c)),
      diario_(std::make_unique<base_entradas>(s.datos, [this] { return hoy(); })),
      dibujo_(s.pantalla),
      mostrado_(s.pantalla) {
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
    dibujo_.comenzar_fotograma();
    auto orden = controles();
    std::stable_sort(orden.begin(), orden.end(),
                     [](const control* a, const control* b) { return a->profundidad < b->profundidad; });
    for (control* c : orden) {
        if (c->eliminado) continue;
        c->dibujar(*this, dibujo_);
        if (hay_peticion_) return;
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
    // Una petición hecha entre fotogramas (desde fuera del bucle) se cumple al empezar.
    aplicar_cambio();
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
    return presentar();
}

}  // namespace salud
