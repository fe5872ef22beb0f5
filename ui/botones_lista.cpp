/*
 * Moves a list by taps, with one button for each direction. In each step a button asks the list
 * whether it scrolls, shows or hides itself accordingly, and tells the list when the pointer is on
 * it; releasing over it calls desplazar. The buttons keep a reference to the list, which must
 * outlive them.
 */
#include "ui/botones_lista.h"

#include <algorithm>

#include "ui/lista_desplazable.h"
#include "ui/paleta.h"

namespace salud {

boton_lista::boton_lista(lista_desplazable& l, int sentido, const sitio_botones_lista& sitio)
    : control(sentido < 0 ? "bot_lista_subir" : "bot_lista_bajar"), lista_(l), sentido_(sentido) {
    x = sitio.x;
    y = sentido < 0 ? sitio.subir_y : sitio.bajar_y;
    declarar(rol::boton, sentido < 0 ? "Subir la lista" : "Bajar la lista");
    visible = false;  // hasta saber si la lista se desplaza
}

rectangulo boton_lista::zona() const {
    if (!visible) return {};
    const double m = disposicion_botones_lista::lado / 2;
    return {x - m, y - m, x + m, y + m};
}

void boton_lista::paso(motor& m) {
    // Goes before zona(), which gives an empty rectangle while the button is hidden.
    visible = lista_.se_desplaza(m);
    const auto& p = m.entrada().puntero;
    const bool dentro = zona().contiene(p.x, p.y);
    // Decided only on the frame of the press: sliding in from outside doesn't highlight the
    // button.
    if (p.pulsado) pulsado_ = dentro;
    if (!p.mantenido && !p.pulsado) pulsado_ = false;
    // Un toque del botón no llega a la fila de debajo.
    if (dentro && (p.pulsado || p.mantenido || p.soltado)) lista_.puntero_en_boton = true;
}

// Answers 0 when the visibility is out of date, so that the next step isn't skipped.
int boton_lista::pasos_sin_cambio(const motor& m) const {
    return visible == lista_.se_desplaza(m) ? control::pasos_sin_cambio(m) : 0;
}

void boton_lista::al_soltar(motor& m) {
    pulsado_ = false;
    const double fila = std::max(lista_.miembro().paso, 54.0);
    // Rows count as at least 54: a row of 40 moves 162, one of 70 moves 210, and a list without
    // rows 160.
    const double cuanto = lista_.miembro().paso > 0 ? 3 * fila : 160;
    // The sign is reversed: going up (-1) gives a positive shift, which brings down what is above.
    lista_.desplazar(m, -sentido_ * cuanto);
}

void boton_lista::dibujar(motor&, lienzo& l) {
    if (!visible) return;
    const rectangulo z = zona();
    l.rectangulo(z.izquierda, z.arriba, z.derecha, z.abajo,
                 pulsado_ ? paleta::acento : paleta::blanco, opacidad::completa);
    l.contorno(z.izquierda, z.arriba, z.derecha, z.abajo, 12, paleta::acento_oscuro);
    // Un galón que apunta hacia donde se va.
    const double cx = (z.izquierda + z.derecha) / 2;
    const double cy = (z.arriba + z.abajo) / 2;
    const double a = 12;
    // Going up, the tip lies 6 above the centre and the base 6 below; going down, the reverse.
    const double punta = cy + sentido_ * a / 2;
    const double base = cy - sentido_ * a / 2;
    // Three strokes one unit apart make the line thicker.
    for (double d : {-1.0, 0.0, 1.0}) {
        l.linea(cx - a, base + d, cx, punta + d, paleta::acento_oscuro, opacidad::completa);
        l.linea(cx, punta + d, cx + a, base + d, paleta::acento_oscuro, opacidad::completa);
    }
}

// The constructor copies the coordinates, so l.sitio_botones has to be set before this call.
control& crear_botones_lista(motor& m, lista_desplazable& l) {
    control& subir = m.crear<boton_lista>(l, -1, l.sitio_botones);
    m.crear<boton_lista>(l, +1, l.sitio_botones);
    return subir;
}

}  // namespace salud
