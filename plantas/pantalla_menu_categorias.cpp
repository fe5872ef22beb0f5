/*
 * Builds the list of one ailment category, chosen by categoria_mostrar, which must be set before
 * the screen is created because the constructor reads it for the records, the scroll limit and the
 * title.
 */
#include "plantas/pantalla_menu_categorias.h"

#include <string>

#include "app/app.h"
#include "app/pantallas.h"
#include "plantas/barra_guia.h"
#include "plantas/catalogo_plantas.h"
#include "ui/boton.h"

namespace salud {

void preparar_menu_categorias(app& a) {
    a.crear<draw_objetos_menu_cat2>(a);
}

double limite_lista_categoria(int categoria) {
    switch (categoria) {
        case 0:
            return -450;
        case 9:
            return -250;
        case 2:
        case 3:
        case 6:
            return -120;
        default:
            return 0;
    }
}

draw_objetos_menu_cat2::draw_objetos_menu_cat2(app& a)
    : lista_plantas(a, "draw_objetos_menu_cat2", lista_categoria,
                    plantas_de_categoria(a.g().des_plantas, a.g().categoria_mostrar), 1) {
    // lista_categoria carries no limit of its own, so it is set here for the category.
    lista.cambiar_limite_fijo(limite_lista_categoria(a.g().categoria_mostrar));
    const int cat = a.g().categoria_mostrar;
    // A category outside the table gets an empty title instead of indexing past titulo_cat.
    const std::string titulo =
        cat >= 0 && cat < categorias_dolencias ? std::string(titulo_cat[std::size_t(cat)]) : "";
    a.crear<cabecera_guia>("mascara4", titulo_guia, titulo);
    crear_volver(a, "volver_dolencias", id_pantalla::menu);
    crear_barra_guia(a);
}

}  // namespace salud
