/*
 * Lists the entries of the selected day with their nutrient totals, and leads to removing one,
 * copying another day or adding loose calories. The constructor reads the diary once and fills
 * filas and nombres_, two lists that share their index; drawing and taps work on those copies.
 * Each way out first writes to the globals what the next screen needs and then calls ir_a.
 */
#include "diario/pantalla_mi_menu.h"

#include <cmath>

#include "app/app.h"
#include "app/pantallas.h"
#include "diario/barra_diario.h"
#include "diario/base_entradas.h"
#include "diario/cabecera_diario.h"
#include "diario/ficha_plato.h"
#include "diario/pantalla_buscar.h"
#include "diario/pantalla_platos.h"
#include "diario/platos.h"
#include "diario/porciones.h"
#include "plataforma/numero.h"
#include "ui/boton.h"
#include "ui/paleta.h"

namespace salud {

void preparar_mi_menu(app& a) {
    a.crear<control_mi_menu>(a);
}

control_mi_menu::control_mi_menu(app& a) : con_app("control_mi_menu"), lista(lista_mi_menu) {
    profundidad = capa::fondo;
    lista.preparar(a);
    // Abajo a la derecha está «Añadir calorías»: los botones de la lista van arriba.
    lista.sitio_botones = {.x = 938, .subir_y = 190, .bajar_y = 258};
    platos(a.g());
    crear_barra_diario(a, variante_barra::completa, boton_actual::cesta);
    crear_volver(a, "volver_menu_categorias", id_pantalla::menu_diario_categorias);
    crear_mascara(a, "Tu menú del día");
    const auto& des = a.g().des_platos;
    // A negative index is dropped too, since the cast turns it into a huge one. Entries of other
    // types skip this test.
    for (entrada_menu& e : a.diario().leer_entradas_dia(a.g().seleccionada())) {
        // Nada fuera del catálogo se enseña como plato del catálogo.
        if (e.tipo == tipo_entrada::catalogo && std::size_t(e.indice) >= des.size()) continue;
        // The text has to be made before the entry is moved into filas. Both lists grow together,
        // so nombres_[i] always belongs to filas[i].
        nombres_.push_back(texto_fila_menu(e));
        filas.push_back(std::move(e));
    }
    // Adds up filas and not the diary, so the skipped entries do not count in the totals.
    nutrientes = sumar_nutrientes(filas);
    lista.alcanzar_ultima_fila(filas.size());
    using namespace disposicion_mi_menu;
    auto& copiar = a.crear<boton>(
        "bot_copiar_dia", "spr_boton_mediano", anadir_x, copiar_y,
        [&a](motor&) {
            // On this path the day to copy is still to be picked in the calendar. «Repetir ayer»
            // already knows it and goes straight to the confirmation.
            a.g().calendario_elige_copia = true;
            a.ir_a(id_pantalla::calendario);
        },
        "Copiar de otro día");
    copiar.profundidad = capa::cabecera;
    auto& repetir = a.crear<boton>(
        "bot_repetir_ayer", "spr_boton_mediano", anadir_x, repetir_y,
        [&a](motor&) {
            // Yesterday means the day before the selected one, not before today: with 1 March 2026
            // selected it is 28 February.
            a.g().copiar_desde = sumar_dias(a.g().seleccionada(), -1);
            a.ir_a(id_pantalla::copiar_dia);
        },
        "Repetir ayer");
    repetir.profundidad = capa::cabecera;
    auto& anadir = a.crear<boton>(
        "bot_anadir_calorias", "spr_boton_mediano", disposicion_mi_menu::anadir_x,
        disposicion_mi_menu::anadir_y,
        [&a](motor&) {
            a.g().volver_formulario = id_pantalla::mi_menu;
            a.ir_a(id_pantalla::anadir_calorias);
        },
        "Añadir calorías");
    anadir.profundidad = capa::cabecera;
}

void control_mi_menu::paso(app& a) {
    lista.arrastrar(a);
}

void control_mi_menu::dibujar(app& a, lienzo& l) {
    using namespace disposicion_filas;
    using namespace disposicion_mi_menu;
    l.imagen("spr_fondo_entradas", 0, 0, 0);
    const double izquierda = a.vista().izquierda;
    // One pass both draws the rows and finds the chosen one: the result is its index, or a
    // negative number if there is none. The function receives the index and the top edge of the
    // row, and every part is placed from that edge.
    const int elegida = lista.pasada(a, filas.size(), [&](std::size_t i, double arriba) {
        l.imagen("spr_underline", 0, izquierda + subrayado_x, arriba + subrayado_y);
        l.imagen("spr_quitar_menu", 0, izquierda + icono_x, arriba + icono_y);
        dibujar_nombre_plato(l, izquierda + nombre_x, arriba + nombre_y, nombres_[i],
                             filas[i].tipo == tipo_entrada::propio);
    });
    if (filas.empty())
        l.texto("fnt_letras", "Aún no hay ningún plato en el menú de este día", izquierda + 60, 200,
                alineacion_h::izquierda, alineacion_v::centro, paleta::texto_suave);
    // Painted after the rows so that they pass under the buttons when the list scrolls.
    l.rectangulo(panel_botones_izquierda, panel_botones_arriba, panel_botones_derecha, 640,
                 paleta::blanco, opacidad::completa);
    dibujar_nutrientes(l);
    if (elegida >= 0) {
        const entrada_menu& e = filas[std::size_t(elegida)];
        // A catalogue entry without a quantity is handed over by its dish, and
        // entrada_seleccionada is emptied so that no earlier choice remains. Any other entry is
        // identified by its own key. One of the two must be set before ir_a.
        if (e.tipo == tipo_entrada::catalogo && !tiene_cantidad(e)) {
            a.g().plato = {tipo_plato::catalogo, e.indice, id_pantalla::mi_menu};
            a.g().entrada_seleccionada.clear();
        } else {
            a.g().entrada_seleccionada = clave_de_entrada(e);
        }
        a.ir_a(id_pantalla::quitar_menu);
    }
}

void control_mi_menu::dibujar_nutrientes(lienzo& l) const {
    using namespace disposicion_mi_menu;
    if (nutrientes.entradas == 0) return;
    // Fija sobre las filas, que pasan por debajo al desplazarse.
    l.rectangulo(banda_izquierda, banda_arriba, banda_derecha, 640, paleta::blanco,
                 opacidad::completa);
    l.linea(banda_izquierda, banda_arriba, banda_derecha, banda_arriba, paleta::acento,
            opacidad::completa);
    // The split may be missing; then all three columns show only their grams.
    const auto reparto = reparto_de(nutrientes);
    const struct {
        const char* nombre;
        double gramos;
        std::optional<double> parte;
    } columnas[] = {
        {"Proteínas", nutrientes.proteinas,
         reparto ? std::optional(reparto->proteinas) : std::nullopt},
        {"Grasas", nutrientes.grasas, reparto ? std::optional(reparto->grasas) : std::nullopt},
        {"Carbohidratos", nutrientes.carbohidratos,
         reparto ? std::optional(reparto->carbohidratos) : std::nullopt},
    };
    double x = nutriente_x;
    for (const auto& c : columnas) {
        l.texto("fnt_letras", c.nombre, x, nombre_nutriente_y, alineacion_h::izquierda,
                alineacion_v::centro, paleta::texto_suave);
        // "39 g · 21 %": los gramos y su parte de la energía de los tres.
        std::string cifras = texto_gramos(c.gramos);
        // Each share is rounded on its own, so the three may not add up to 100: 33.4, 33.3 and
        // 33.3 are shown as 33 three times.
        if (c.parte) cifras += " · " + texto_numero(std::round(*c.parte)) + " %";
        l.texto("fnt_letras", cifras, x, cifras_nutriente_y, alineacion_h::izquierda,
                alineacion_v::centro, paleta::texto);
        x += entre_nutrientes;
    }
    const std::string sin = texto_sin_nutrientes(nutrientes.sin_nutrientes);
    if (!sin.empty())
        l.texto("fnt_letras", sin + ": solo cuentan sus kcal", nutriente_x, sin_nutrientes_y,
                alineacion_h::izquierda, alineacion_v::centro, paleta::texto_suave);
}

}  // namespace salud
