#include <algorithm>

#include "app/app.h"
#include "ui/lista_desplazable.h"

namespace salud {

int app::pasos_en_calma() const {
    if (hay_peticion_ || forzar_dibujo_ || sin_primer_paso_ || teclado_.toque_pendiente()) return 0;
    // Un deslizamiento tras soltar sigue solo.
    if (teclado_.lista() && teclado_.lista()->se_movio()) return 0;
    int calma = pasos_sin_fin;
    for (const auto& c : controles_)
        if (!c->eliminado) calma = std::min(calma, c->pasos_sin_cambio(*this));
    return calma;
}

void app::adelantar(int pasos) {
    // El puntero se queda donde estaba, sin pulsar ni soltar; nada se dibuja porque nada
    // de lo que se ve cambia.
    entrada_fotograma quieta;
    quieta.puntero.x = entrada_.puntero.x;
    quieta.puntero.y = entrada_.puntero.y;
    quieta.puntero.mantenido = entrada_.puntero.mantenido;
    for (int i = 0; i < pasos; ++i) {
        entrada_ = quieta;
        fase_logica();
        peticion_en_fotograma_ = false;
    }
}

}  // namespace salud
