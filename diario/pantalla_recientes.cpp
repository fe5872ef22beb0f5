/*
 * Gathers the latest distinct diary entries and shows them as a list to pick from again.
 * recientes_del_diario supplies two functions to recientes: one hands over the diary a day at a
 * time, the other decides what to offer for an entry, or nothing. The screen takes that result
 * once, when built, and a touch passes the chosen entry to the next screen through the globals.
 */
#include "diario/pantalla_recientes.h"

#include "app/app.h"
#include "app/pantallas.h"
#include "diario/barra_diario.h"
#include "diario/base_entradas.h"
#include "diario/cabecera_diario.h"
#include "diario/pantalla_buscar.h"
#include "diario/pantalla_platos.h"
#include "diario/platos.h"
#include "diario/porciones.h"
#include "ui/boton.h"
#include "ui/paleta.h"

namespace salud {

std::vector<entrada_menu> recientes_del_diario(base_entradas& diario) {
    const std::vector<plato_propio> propios = diario.platos_propios();
    const oferta_reciente ofrecer = [&](const entrada_menu& e) -> std::optional<entrada_menu> {
        if (e.tipo == tipo_entrada::rapida) return e;
        if (e.tipo == tipo_entrada::catalogo) {
            // Un plato corregido se ofrece como el que lo sustituye ahora: es el que se ve
            // en las listas; el día que tiene el viejo lo sigue teniendo.
            const auto& registros = registros_platos();
            // Follows the chain of replacements to its end: if 5 gives way to 9 and 9 to 14, 14 is
            // offered. Accepting only a higher index makes the loop finish even if the records
            // pointed back at each other, and an index outside the records ends it at once.
            int actual = e.indice;
            while (std::size_t(actual) < registros.size())
                if (const auto n = sustituido_por(registros[std::size_t(actual)]); n && *n > actual)
                    actual = *n;
                else
                    break;
            if (actual == e.indice) return e;
            // The replacement is offered with a default quantity, not the one eaten of the old
            // dish.
            return entrada_con_cantidad(actual, {});
        }
        // Un plato propio borrado ya no tiene ficha: no se ofrece.
        for (const plato_propio& p : propios)
            if (p.numero == e.indice) return p.borrado ? std::nullopt : std::optional(e);
        // An own dish whose number is no longer in the list is left out, just like a deleted one.
        return std::nullopt;
    };
    // Del día más nuevo hacia atrás, leyendo cada día una vez y solo hasta tener las diez.
    const std::vector<fecha> fechas = diario.dias_con_entradas();
    // Captured by reference, so every call moves on to the next date; an empty result tells
    // recientes that the days have run out.
    std::size_t i = 0;
    return recientes(
        [&]() -> std::optional<std::vector<entrada_menu>> {
            if (i == fechas.size()) return std::nullopt;
            return diario.leer_entradas_dia(fechas[i++]);
        },
        cuantos_recientes, ofrecer);
}

void preparar_recientes(app& a) {
    a.crear<control_recientes>(a);
}

control_recientes::control_recientes(app& a) : con_app("control_recientes"), lista(lista_platos) {
    profundidad = capa::fondo;
    lista.preparar(a);
    platos(a.g());
    crear_barra_diario(a, variante_barra::completa, boton_actual::menu);
    crear_volver(a, "volver_recientes", id_pantalla::menu_diario_categorias);
    filas = recientes_del_diario(a.diario());
    // The names run parallel to filas, and dibujar uses one index for both.
    for (const entrada_menu& e : filas) nombres_.push_back(texto_fila_menu(e));
    lista.cambiar_altura_base(altura_base_platos(-1));
    lista.alcanzar_ultima_fila(filas.size());
    crear_mascara(a, "Recientes");
}

void control_recientes::paso(app& a) {
    lista.arrastrar(a);
}

void control_recientes::dibujar(app& a, lienzo& l) {
    using namespace disposicion_filas;
    l.imagen("spr_fondo_entradas", 0, 0, 0);
    const double izquierda = a.vista().izquierda;
    const int elegida = lista.pasada(a, filas.size(), [&](std::size_t i, double arriba) {
        l.imagen("spr_underline", 0, izquierda + subrayado_x, arriba + subrayado_y);
        dibujar_nombre_plato(l, izquierda + subrayado_x, arriba + nombre_y, nombres_[i],
                             filas[i].tipo == tipo_entrada::propio);
    });
    if (filas.empty())
        l.texto("fnt_letras", "Lo que añadas al menú saldrá aquí", izquierda + 60, 200,
                alineacion_h::izquierda, alineacion_v::centro, paleta::texto_suave);
    if (elegida < 0) return;
    const entrada_menu& e = filas[std::size_t(elegida)];
    globales& g = a.g();
    // Catalogue and own dishes carry this screen as the third value of g.plato, which the category
    // list does not set. Added calories have no card: they fill the form's suggestion, note the
    // return screen separately and leave here, without touching g.plato.
    switch (e.tipo) {
        case tipo_entrada::catalogo:
            g.plato = {tipo_plato::catalogo, e.indice, id_pantalla::recientes};
            break;
        case tipo_entrada::propio:
            g.plato = {tipo_plato::propio, e.indice, id_pantalla::recientes};
            break;
        case tipo_entrada::rapida:
            g.rapida_sugerida = std::pair(e.calorias, e.nombre);
            g.volver_formulario = id_pantalla::recientes;
            a.ir_a(id_pantalla::anadir_calorias);
            return;
    }
    a.ir_a(id_pantalla::ficha_producto);
}

}  // namespace salud
