/*
 * Lists the dishes of the selected category and opens the card of the one touched. The constructor
 * puts catalogue dishes first and the user's own after them, in one run of names. A row number
 * below filas.size() is therefore a catalogue dish, and from there on it is an own dish, offset by
 * that size. Drawing and choosing both depend on that split.
 */
#include "diario/pantalla_platos.h"

#include "app/app.h"
#include "app/pantallas.h"
#include "diario/barra_diario.h"
#include "diario/base_entradas.h"
#include "diario/cabecera_diario.h"
#include "diario/ficha_plato.h"
#include "diario/pantalla_buscar.h"
#include "diario/platos.h"
#include "ui/boton.h"
#include "ui/paleta.h"

namespace salud {

double altura_base_platos(int categoria) {
    switch (categoria) {
        case 4:
            return 1200;
        case 5:
            return 900;
        case 6:
            return 600;
        case 2:
            return 900;
        case 3:
            return 1350;
        case 7:
            return 0;
        // Also reached with -1, which the recent dishes screen passes because it has no category.
        default:
            return 350;
    }
}

void preparar_menu_platos(app& a) {
    a.crear<controlador_menu_platos>(a);
}

controlador_menu_platos::controlador_menu_platos(app& a)
    : con_app("controlador_menu_platos"), lista(lista_platos) {
    profundidad = capa::fondo;
    lista.preparar(a);
    platos(a.g());
    crear_barra_diario(a, variante_barra::completa, boton_actual::menu);
    crear_volver(a, "volver_menu_categorias", id_pantalla::menu_diario_categorias);
    const int categoria = a.g().categoria_selecionada;
    lista.cambiar_altura_base(altura_base_platos(categoria));
    filas = platos_de_categoria(a.g().des_platos, categoria);
    for (const int i : filas) nombres_.push_back(campos_de_registro(a.g().des_platos[i]).nombre);
    // Los propios de la categoría, tras los del catálogo.
    for (const plato_propio& p : a.diario().platos_propios()) {
        // Skipping before any of the three push_back calls keeps propios, propios_con_aviso and
        // the tail of nombres_ in step.
        if (p.borrado || p.categoria != categoria) continue;
        propios.push_back(p.numero);
        propios_con_aviso.push_back(!p.problema.empty());
        nombres_.push_back(p.nombre);
    }
    // Comes after both loops because it needs the full count of rows.
    lista.alcanzar_ultima_fila(nombres_.size());
    // El rótulo de la cabecera es el nombre de la categoría que se está viendo.
    std::string rotulo;
    if (a.g().lista_categorias)
        for (const std::string& n : *a.g().lista_categorias)
            if (indice_categoria(n) == categoria) rotulo = n;
    crear_mascara(a, rotulo);
}

void controlador_menu_platos::paso(app& a) {
    lista.arrastrar(a);
}

void controlador_menu_platos::dibujar(app& a, lienzo& l) {
    using namespace disposicion_filas;
    l.imagen("spr_fondo_entradas", 0, 0, 0);
    l.imagen("spr_titulo_comida", 0, 0, 0);
    const double izquierda = a.vista().izquierda;
    const int elegida = lista.pasada(a, nombres_.size(), [&](std::size_t i, double arriba) {
        l.imagen("spr_underline", 0, izquierda + subrayado_x, arriba + subrayado_y);
        // The first test guards the subtraction: for a catalogue row i - filas.size() would wrap
        // round, being unsigned.
        dibujar_nombre_plato(l, izquierda + subrayado_x, arriba + nombre_y, nombres_[i],
                             i >= filas.size(),
                             i >= filas.size() && propios_con_aviso[i - filas.size()]);
    });
    if (elegida >= 0) {
        const std::size_t i = std::size_t(elegida);
        // With 12 catalogue dishes and 3 own ones, row 13 is propios[1].
        a.g().plato = i < filas.size()
                          ? plato_elegido{tipo_plato::catalogo, filas[i]}
                          : plato_elegido{tipo_plato::propio, propios[i - filas.size()]};
        a.ir_a(id_pantalla::ficha_producto);
    }
}

}  // namespace salud
