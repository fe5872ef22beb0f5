/*
 * Shows the ailment categories as a column of buttons that scroll together. control_dolencias
 * handles the drag, and each button follows through the shared offset; releasing one stores its
 * category and opens the list screen.
 */
#include "plantas/pantalla_menu_dolencias.h"

#include <string>

#include "app/app.h"
#include "app/pantallas.h"
#include "plantas/barra_guia.h"
#include "plantas/catalogo_plantas.h"
#include "ui/boton.h"
#include "ui/paleta.h"

namespace salud {

boton_dolencia::boton_dolencia(int cat, double base)
    : con_app("categoria_" + std::to_string(cat)), categoria(cat), altura_base(base) {
    sprite = "spr_menus";
    papel = rol::boton;
    fotograma = cat;
    x = disposicion_dolencias::boton_x;
    y = base;
    profundidad = capa::contenido;
}

void boton_dolencia::paso(app& a) {
    // Always computed from the fixed base, so offsets do not accumulate from one step to the next.
    y = altura_base + a.g().offset;
}

// Grows the touch zone evenly up to the row spacing: a height of 44 gains (50 - 44) / 2 = 3 on
// each side. A taller zone is left as it is.
rectangulo boton_dolencia::zona() const {
    rectangulo z = control::zona();
    const double crece = (entre_dolencias - (z.abajo - z.arriba)) / 2;
    if (crece > 0) {
        z.arriba -= crece;
        z.abajo += crece;
    }
    return z;
}

void boton_dolencia::al_soltar(app& a) {
    // Stored before the change of screen, because the list reads it when built.
    a.g().categoria_mostrar = categoria;
    a.ir_a(id_pantalla::menu_categorias);
}

void boton_dolencia::dibujar(app& a, lienzo& l) {
    control::dibujar(a, l);
    l.texto("fnt_menu_cat", titulo_cat[std::size_t(categoria)], x, y, alineacion_h::centro,
            alineacion_v::centro, paleta::negro);
}

control_dolencias::control_dolencias(app& a)
    : con_app("control_dolencias"), lista_(lista_dolencias) {
    profundidad = capa::fondo;
    a.g().offset = 0;
    a.g().banner_height = lista_.miembro().banner_height;
    double base = disposicion_dolencias::primer_boton_y;
    for (int cat = 0; cat < categorias_dolencias; ++cat) {
        // Skipping leaves base untouched, so no gap remains: category 8 takes 165 + 7 * 50 = 515.
        if (cat == 7) continue;  // sin registros ni botón
        a.crear<boton_dolencia>(cat, base);
        base += entre_dolencias;
    }
    crear_volver(a, "volver_abc", id_pantalla::portada_plantas);
    a.crear<cabecera_guia>("mascara3", titulo_guia, "por dolencia");
    crear_barra_guia(a);
}

void control_dolencias::paso(app& a) {
    lista_.arrastrar(a);
}

void control_dolencias::dibujar(app&, lienzo& l) {
    l.imagen("spr_fondo_entradas3", 0, 0, 0);
    l.imagen("spr_slide", 0, disposicion_dolencias::barra_x, disposicion_dolencias::barra_y);
}

void preparar_menu_dolencias(app& a) {
    a.crear<control_dolencias>(a);
}

}  // namespace salud
