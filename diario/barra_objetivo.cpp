/*
 * Draws the day's intake against its target as one rectangle over another, and words the same two
 * figures as a sentence.
 */
#include "diario/barra_objetivo.h"

#include <algorithm>

#include "diario/objetivo.h"
#include "plataforma/numero.h"
#include "ui/paleta.h"

namespace salud {

void dibujar_barra_objetivo(lienzo& l, double x1, double y1, double x2, double y2, double consumido,
                            double objetivo, fondo_barra fondo) {
    // Without a target not even the background is drawn, and the division below never meets a
    // zero.
    if (objetivo <= 0) return;
    const bool pasado = consumido > objetivo * (1 + margen_objetivo);
    // With a target of 2000, 500 fills a quarter; 2100 fills it all but stays orange, as red
    // starts above 2200.
    const double parte = std::clamp(consumido / objetivo, 0.0, 1.0);
    l.rectangulo(x1, y1, x2, y2, fondo == fondo_barra::verde ? paleta::acento : paleta::borde,
                 opacidad::completa);
    // Lo comido, en el naranja de las cifras del diario; pasado el objetivo, en rojo.
    const color lleno = pasado ? paleta::aviso : paleta::naranja;
    if (parte > 0) l.rectangulo(x1, y1, x1 + (x2 - x1) * parte, y2, lleno, opacidad::completa);
}

std::string descripcion_objetivo(double consumido, double objetivo) {
    return "Total del día: " + texto_numero(consumido) + " de " + texto_numero(objetivo) +
           " calorías, " + texto_quedan(consumido, objetivo);
}

}  // namespace salud
