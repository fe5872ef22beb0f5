/*
 * Provides the alphabetical and the category plant lists on top of a common scrolling base. Each
 * derived constructor chooses the rows and a list number, then creates the header and the side
 * bar; the base handles dragging, painting and opening a plant.
 */
#include "plantas/listas_plantas.h"

#include "app/app.h"
#include "app/pantallas.h"
#include "plantas/barra_guia.h"
#include "plantas/catalogo_plantas.h"
#include "ui/boton.h"
#include "ui/paleta.h"

namespace salud {

// The limits are fixed per category and not derived from the number of rows, so adding plants to
// one does not change its limit. Categories 2 and 3 fall through to 6; unlisted values get 0.
double limite_lista_categoria(int categoria) {
    switch (categoria) {
        case 0: return -450;
        case 9: return -250;
        case 2:
        case 3:
        case 6: return -120;
        default: return 0;
    }
}

lista_plantas::lista_plantas(app& a, std::string n, const miembro_lista& m,
                             std::vector<int> filas, int listado)
    : control(std::move(n)), lista(m), filas_(std::move(filas)), listado_(listado) {
    profundidad = capa::contenido;
    lista.preparar(a);
}

void lista_plantas::paso(app& a) { lista.arrastrar(a); }

void lista_plantas::dibujar(app& a, lienzo& l) {
    l.imagen("spr_fondo_entradas3", 0, 0, 0);
    const auto& plantas = a.g().des_plantas;
    const double x = a.vista().izquierda + 330;
    const int elegida = lista.pasada(a, filas_.size(), [&](std::size_t i, double arriba) {
        l.imagen("spr_menu_new", 0, x, arriba + 48);
        l.texto("fnt_menu", campo_planta(plantas, filas_[i], 0), x, arriba + 48,
                alineacion_h::centro, alineacion_v::centro, paleta::negro);
    });
    l.imagen("spr_slide", 0, 640, 150);
    if (elegida < 0) return;
    // The list number goes along with the plant: 0 from the alphabetical list, 1 from a category.
    a.g().planta_mostrar = filas_[std::size_t(elegida)];
    a.g().listado_plan = listado_;
    a.ir_a("rm_planta");
}

controller_obj::controller_obj(app& a)
    : lista_plantas(a, "controller_obj", lista_abc, plantas_abc(a.g().des_plantas),
                    0) {
    a.crear<cabecera_guia>("mascara3", titulo_guia, "por orden alfabético");
    crear_barra_guia(a);
}

draw_objetos_menu_cat2::draw_objetos_menu_cat2(app& a)
    : lista_plantas(a, "draw_objetos_menu_cat2", lista_categoria,
                    plantas_de_categoria(a.g().des_plantas, a.g().categoria_mostrar), 1) {
    // The base constructor has already prepared the list with the generic lista_categoria
    // settings, so the limit for this category is applied afterwards.
    lista.cambiar_limite_fijo(limite_lista_categoria(a.g().categoria_mostrar));
    const int cat = a.g().categoria_mostrar;
    const std::string titulo =
        cat >= 0 && cat < categorias_dolencias ? std::string(titulo_cat[std::size_t(cat)]) : "";
    a.crear<cabecera_guia>("mascara4", titulo_guia, titulo);
    crear_volver(a, "volver_dolencias", "rm_menu");
    crear_barra_guia(a);
}

void preparar_menu_abc(app& a) {
    // The back button is created here for this screen, whereas draw_objetos_menu_cat2 creates its
    // own in its constructor.
    crear_volver(a, "volver_abc", "rm_portada_plantas");
    a.crear<controller_obj>(a);
}

void preparar_menu_categorias(app& a) { a.crear<draw_objetos_menu_cat2>(a); }

}  // namespace salud
