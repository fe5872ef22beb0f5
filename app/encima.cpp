// Qué control recibe un toque: el de encima. Un control dibujado sobre otro (el campo de
// buscar sobre las filas que suben) se lleva el toque aunque el de debajo también lo cubra.
#include "app/app.h"

namespace salud {

// El control que recibe un toque en (x, y): el de encima, es decir, el de la capa más alta
// y, en la misma capa, el creado después, que se dibuja después.
control* app::encima(double x, double y) const {
    control* arriba = nullptr;
    for (control* c : controles())
        if (c->visible && c->zona().contiene(x, y) &&
            (!arriba || c->profundidad >= arriba->profundidad))
            arriba = c;
    return arriba;
}

bool app::tapado(double x, double y) const {
    const control* arriba = encima(x, y);
    if (!arriba || arriba == en_marcha_) return false;
    if (!en_marcha_) return true;
    if (arriba->profundidad != en_marcha_->profundidad)
        return arriba->profundidad > en_marcha_->profundidad;
    // En la misma capa, el de encima es el creado después.
    for (const auto& c : controles_) {
        if (c.get() == en_marcha_) return true;
        if (c.get() == arriba) return false;
    }
    return false;
}

}  // namespace salud
