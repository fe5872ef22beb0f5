/*
 * Draws the card for the selected day and places its two buttons. The day's total and goal are
 * read once, when the card is constructed, and drawing works from those stored values, so a later
 * change in the diary shows only after the card is created again. An empty objetivo selects the
 * invitation instead of the progress view.
 */
#include "diario/tarjeta_hoy.h"

#include "app/app.h"
#include "app/pantallas.h"
#include "diario/barra_objetivo.h"
#include "diario/base_entradas.h"
#include "diario/objetivo.h"
#include "diario/opcion.h"
#include "diario/registro_peso.h"
#include "plataforma/numero.h"
#include "ui/paleta.h"
#include "ui/texto.h"

namespace salud {

tarjeta_hoy::tarjeta_hoy(app& a) : con_app("tarjeta_hoy") {
    profundidad = capa::contenido;
    const fecha dia = a.g().seleccionada();
    es_hoy = dia == a.hoy();
    consumido = a.diario().leer_calorias_dia(dia);
    objetivo = objetivo_del_dia(a.diario(), dia);
}

void tarjeta_hoy::dibujar(app& a, lienzo& l) {
    using namespace disposicion_tarjeta_hoy;
    l.rectangulo(x1, y1, x2, y2, paleta::blanco, opacidad::completa);
    l.contorno(x1, y1, x2, y2, 14, paleta::borde);
    const double x = x1 + margen;
    const double ancho = x2 - x1 - 2 * margen;
    const std::string titulo =
        es_hoy ? std::string("Hoy")
               : "El " + std::to_string(a.g().dia) + "/" + std::to_string(a.g().mes);
    l.texto("fnt_menu_cat", titulo, x, y1 + 30, alineacion_h::izquierda, alineacion_v::centro,
            paleta::texto);
    // This branch returns early, so it calls limitar() itself after topar_escala. It also leaves
    // before marca::grupo is opened, which keeps that mark paired with the marca::cierre at the
    // end.
    if (!objetivo) {
        // Con el texto grande, el párrafo crece solo lo que cabe sobre los botones.
        l.topar_escala(1.25);
        dibujar_partido(l, "fnt_descripcion",
                        "Pon tu perfil y tu peso para tener un objetivo de calorías al día.", x,
                        y1 + 56, ancho, 26, alineacion_h::izquierda, paleta::texto);
        l.limitar();
        return;
    }
    l.marcar(marca::grupo, descripcion_objetivo(consumido, *objetivo));
    // Con el texto grande, cada línea crece hasta el ancho de la tarjeta.
    l.limitar(x, x2 - margen);
    l.texto("fnt_letras", texto_numero(consumido) + " de " + texto_numero(*objetivo) + " kcal", x,
            y1 + 72, alineacion_h::izquierda, alineacion_v::centro, paleta::texto);
    dibujar_barra_objetivo(l, x, y1 + 100, x2 - margen, y1 + 112, consumido, *objetivo,
                           fondo_barra::blanco);
    // The comparison is strict: with a goal of 2000, eating exactly 2000 keeps the accent colour
    // and 2001 turns it orange.
    const bool pasado = consumido > *objetivo;
    l.texto("fnt_menu_cat", texto_quedan(consumido, *objetivo), x, y1 + 140,
            alineacion_h::izquierda, alineacion_v::centro,
            pasado ? paleta::naranja_texto : paleta::acento_oscuro);
    l.limitar();
    l.marcar(marca::cierre);
}

void crear_tarjeta_hoy(app& a) {
    using namespace disposicion_tarjeta_hoy;
    a.crear<tarjeta_hoy>(a);
    // The centre is (640 + 970) / 2 = 805, which puts the buttons at 727 and 883, symmetrical
    // within the card.
    const double centro = (x1 + x2) / 2;
    a.crear<opcion>("bot_mi_peso", "Tu peso", centro - 78, botones_y,
                    [](app& x) { x.ir_a(id_pantalla::peso); });
    a.crear<opcion>("bot_mi_perfil", "Tu perfil", centro + 78, botones_y,
                    [](app& x) { x.ir_a(id_pantalla::perfil); });
}

}  // namespace salud
