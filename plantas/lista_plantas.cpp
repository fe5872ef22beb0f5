/*
 * Shows plant names as a scrolling list and opens the chosen one. Selection is resolved while
 * drawing: lista.pasada runs the callback that paints a row and returns the chosen position,
 * negative when there is none.
 */
#include "plantas/lista_plantas.h"

#include "app/app.h"
#include "plantas/catalogo_plantas.h"
#include "ui/paleta.h"

namespace salud {

lista_plantas::lista_plantas(app& a, std::string n, const miembro_lista& m, std::vector<int> filas,
                             int listado)
    : con_app(std::move(n)), lista(m), filas_(std::move(filas)), listado_(listado) {
    profundidad = capa::contenido;
    lista.preparar(a);
}

void lista_plantas::paso(app& a) {
    lista.arrastrar(a);
}

void lista_plantas::dibujar(app& a, lienzo& l) {
    using namespace disposicion_lista_plantas;
    l.imagen("spr_fondo_entradas3", 0, 0, 0);
    const auto& plantas = a.g().des_plantas;
    const double x = a.vista().izquierda + fila_x;
    const int elegida = lista.pasada(a, filas_.size(), [&](std::size_t i, double arriba) {
        l.imagen("spr_menu_new", 0, x, arriba + centro_fila);
        l.texto("fnt_menu", planta_o_inexistente(plantas, filas_[i]).nombre, x,
                arriba + centro_fila, alineacion_h::centro, alineacion_v::centro, paleta::negro);
    });
    l.imagen("spr_slide", 0, barra_x, barra_y);
    if (elegida < 0) return;
    // filas_ turns the position in the list into a row of des_plantas. Both globals are set before
    // navigating, so the plant screen can find them.
    a.g().planta_mostrar = filas_[std::size_t(elegida)];
    a.g().listado_plan = listado_;
    a.ir_a(id_pantalla::planta);
}

}  // namespace salud
