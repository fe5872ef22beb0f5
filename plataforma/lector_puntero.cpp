#include "plataforma/lector_puntero.h"

namespace salud {

void lector_puntero::bajar(double x, double y) {
    x_ = x;
    y_ = y;
    if (abajo_ || pendientes_.size() >= max_pendientes) return;
    abajo_ = true;
    pendientes_.push_back({true, x, y});
}

void lector_puntero::subir(double x, double y) {
    x_ = x;
    y_ = y;
    if (!abajo_) return;
    abajo_ = false;
    if (pendientes_.size() >= max_pendientes) {
        // Sin sitio: se olvida la bajada que quedó sin informar, y la subida con ella.
        pendientes_.pop_back();
        return;
    }
    pendientes_.push_back({false, x, y});
}

void lector_puntero::mover(double x, double y) {
    x_ = x;
    y_ = y;
}

void lector_puntero::cancelar() {
    subir(fuera, fuera);
}

estado_puntero lector_puntero::siguiente() {
    estado_puntero e;
    if (pendientes_.empty()) {
        e.mantenido = abajo_informado_;
        e.x = x_;
        e.y = y_;
        return e;
    }
    const cambio c = pendientes_.front();
    pendientes_.pop_front();
    e.pulsado = c.baja;
    e.soltado = !c.baja;
    e.mantenido = c.baja;
    // La posición es la del cambio: el toque cuenta donde se hizo.
    e.x = c.x;
    e.y = c.y;
    abajo_informado_ = c.baja;
    return e;
}

}  // namespace salud
