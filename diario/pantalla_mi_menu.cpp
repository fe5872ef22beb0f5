#include "diario/pantalla_mi_menu.h"

#include "app/app.h"
#include "app/pantallas.h"
#include "diario/barra_diario.h"
#include "diario/base_entradas.h"
#include "diario/cabecera_diario.h"
#include "diario/ficha_plato.h"
#include "diario/pantalla_platos.h"
#include "diario/platos.h"
#include "ui/boton.h"
#include "ui/paleta.h"

namespace salud {

void preparar_mi_menu(app& a) { a.crear<control_mi_menu>(a); }

control_mi_menu::control_mi_menu(app& a)
    : control("control_mi_menu"), lista(lista_mi_menu) {
    profundidad = capa::fondo;
    lista.preparar(a);
    platos(a.g());
    crear_barra_diario(a, variante_barra::completa, boton_actual::cesta);
    crear_volver(a, "volver_menu_categorias", "rm_menu_diario_categorias");
    crear_mascara(a, "Tu menú del día");
    const auto& des = a.g().des_platos;
    for (const int plato : a.diario().leer_menu_dia(a.g().seleccionada())) {
        // El diario solo da índices de plato; aun así, nada fuera del catálogo se enseña.
        if (plato < 0 || std::size_t(plato) >= des.size()) continue;
        filas.push_back(plato);
        nombres_.push_back(leer_plato(des[std::size_t(plato)]).nombre);
    }
    lista.alcanzar_ultima_fila(filas.size());
}

void control_mi_menu::paso(app& a) { lista.arrastrar(a); }

void control_mi_menu::dibujar(app& a, lienzo& l) {
    using namespace disposicion_filas;
    using namespace disposicion_mi_menu;
    l.imagen("spr_fondo_entradas", 0, 0, 0);
    const double izquierda = a.vista().izquierda;
    const int elegida = lista.pasada(a, filas.size(), [&](std::size_t i, double arriba) {
        l.imagen("spr_underline", 0, izquierda + subrayado_x, arriba + subrayado_y);
        l.imagen("spr_quitar_menu", 0, izquierda + icono_x, arriba + icono_y);
        l.texto("fnt_categorias", nombres_[i], izquierda + nombre_x, arriba + nombre_y,
                alineacion_h::izquierda, alineacion_v::centro, paleta::texto);
    });
    if (filas.empty())
        l.texto("fnt_letras", "Aún no hay ningún plato en el menú de este día", izquierda + 60,
                200, alineacion_h::izquierda, alineacion_v::centro, paleta::texto_suave);
    if (elegida >= 0) {
        a.g().plato_seleccionado = filas[std::size_t(elegida)];
        a.ir_a("rm_quitar_menu");
    }
}

}  // namespace salud
