/*
 * A selectable pill that draws and describes itself from elegida and hands the tap to a callback.
 * It does not change elegida itself; the callback's owner must.
 */
#include "diario/opcion.h"

#include "ui/paleta.h"
#include "ui/semantica.h"

namespace salud {

opcion::opcion(std::string nombre, std::string t, double px, double py,
               std::function<void(app&)> accion)
    : con_app(std::move(nombre)), texto(std::move(t)), al_elegir(std::move(accion)) {
    sprite = "spr_opcion";
    x = px;
    y = py;
    papel = rol::boton;
}

void opcion::al_soltar(app& a) {
    // An empty std::function would throw if called.
    if (al_elegir) al_elegir(a);
}

void opcion::dibujar(app&, lienzo& l) {
    l.imagen(sprite, elegida ? 1 : 0, x, y);
    l.texto("fnt_menu_cat", texto, x, y, alineacion_h::centro, alineacion_v::centro,
            elegida ? paleta::blanco : paleta::acento_oscuro);
}

void opcion::describir(const app& a, nodo_semantico& n) const {
    // The base fills the node first, so that the label and state set below prevail.
    con_app::describir(a, n);
    n.etiqueta = etiqueta_accesible.empty() ? texto : etiqueta_accesible;
    // Un interruptor dice también cuándo está apagado; una opción entre varias, solo cuál
    // está elegida.
    n.estado = elegida ? "activado" : papel == rol::interruptor ? "desactivado" : "";
}

}  // namespace salud
