#include "app/app.h"
#include "ui/lista_desplazable.h"

namespace salud {

bool app::en_reposo() const {
    if (hay_peticion_ || forzar_dibujo_ || toque_.fase != 0 || !teclas_pendientes_.empty())
        return false;
    // Un deslizamiento tras soltar sigue solo.
    if (lista_activa_ && lista_activa_->se_movio()) return false;
    for (const auto& c : controles_)
        if (!c->eliminado && c->espera_algo(*this)) return false;
    return true;
}

}  // namespace salud
