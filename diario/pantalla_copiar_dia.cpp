/*
 * Copies the entries of one day onto the selected day. The constructor settles both dates and
 * plans the copy from what the origin holds, and dibujar shows that plan. The button, present only
 * when there is something to copy, calls copiar, which works from the two dates and not from the
 * plan. It returns to the menu once the copy is saved and has added entries; otherwise the screen
 * stays and error replaces the usual note.
 */
#include "diario/pantalla_copiar_dia.h"

#include "app/app.h"
#include "app/pantallas.h"
#include "diario/barra_diario.h"
#include "diario/base_entradas.h"
#include "diario/cabecera_diario.h"
#include "diario/copia_seguridad.h"
#include "diario/porciones.h"
#include "ui/boton.h"
#include "ui/paleta.h"

namespace salud {

std::string texto_dia(fecha f) {
    return texto_fecha(f);
}

void preparar_copiar_dia(app& a) {
    a.crear<control_copiar_dia>(a);
}

control_copiar_dia::control_copiar_dia(app& a) : con_app("control_copiar_dia") {
    using namespace disposicion_copiar_dia;
    profundidad = capa::fondo;
    destino = a.g().seleccionada();
    // With no day chosen, the origin is the day before the destination.
    origen = a.g().copiar_desde.value_or(sumar_dias(destino, -1));
    crear_barra_diario(a, variante_barra::completa, boton_actual::cesta);
    crear_volver(a, "volver_copiar_dia", id_pantalla::mi_menu);
    // When both dates match, nothing is read and the plan keeps its initial value; dibujar asks
    // for another day instead.
    if (origen != destino) plan = planear_copia(a.diario().leer_entradas_dia(origen));
    // The row texts are prepared once here, so that drawing does not have to build them on each
    // frame.
    for (const entrada_menu& e : plan.entradas) nombres_.push_back(texto_fila_menu(e));
    if (plan.cuantas() > 0)
        a.crear<boton>(
            "bot_copiar_dia", "spr_boton_grande", copiar_x, botones_y,
            [this, &a](motor&) { copiar(a); }, "Copiar");
    crear_cabecera_diario(a, "Copiar un día");
}

void control_copiar_dia::copiar(app& a) {
    // Must be counted before copying. If the day had 3 entries and still has 3 afterwards, nothing
    // was added.
    const std::size_t antes = a.diario().leer_entradas_dia(destino).size();
    a.g().calorias = a.diario().copiar_dia(origen, destino);
    // A failed save is checked before the count, so it gets its own message and is not mistaken
    // for an empty origin.
    if (!a.diario().guardado()) {
        error = "No se ha podido copiar: el menú del día sigue como estaba.";
        return;
    }
    // Se copia lo que el otro día tiene al tocar: si entretanto se vació (otra pestaña),
    // no se añadió nada y se dice, en vez de volver al menú como si se hubiera copiado.
    if (a.diario().leer_entradas_dia(destino).size() == antes) {
        error = "El " + texto_dia(origen) + " ya no tiene nada que copiar.";
        return;
    }
    // The chosen origin is forgotten only after success, so an error keeps the choice and the next
    // copy starts again from the day before.
    a.g().copiar_desde.reset();
    a.ir_a(id_pantalla::mi_menu);
}

void control_copiar_dia::dibujar(app&, lienzo& l) {
    using namespace disposicion_copiar_dia;
    l.imagen("spr_fondo_entradas", 0, 0, 0);
    const std::string titulo = origen == destino
                                   ? "Es el mismo día: elige otro para copiarlo."
                                   : "Del " + texto_dia(origen) + " al " + texto_dia(destino);
    l.texto("fnt_categorias", titulo, texto_x, titulo_y, alineacion_h::izquierda,
            alineacion_v::centro, paleta::texto);
    if (origen != destino)
        l.texto("fnt_letras", texto_plan_copia(plan, texto_dia(origen)), texto_x, plan_y,
                alineacion_h::izquierda, alineacion_v::centro, paleta::texto);
    double y = primera_entrada_y;
    // y is left one step below the last name drawn, which is where the count of the remaining ones
    // goes.
    for (std::size_t i = 0; i < nombres_.size() && int(i) < entradas_a_la_vista; ++i) {
        l.texto("fnt_letras", "· " + nombres_[i], texto_x + 20, y, alineacion_h::izquierda,
                alineacion_v::centro, paleta::texto_suave);
        y += entre_entradas;
    }
    if (int(nombres_.size()) > entradas_a_la_vista)
        l.texto("fnt_letras", "y " + std::to_string(nombres_.size() - entradas_a_la_vista) + " más",
                texto_x + 20, y, alineacion_h::izquierda, alineacion_v::centro,
                paleta::texto_suave);
    // The conditional yields a temporary string, and binding it to a const reference keeps it
    // alive until the end of the function.
    const std::string& m =
        error.empty()
            ? std::string(plan.cuantas() > 0
                              ? "Se añaden a lo que ya tiene el día; el otro día no cambia."
                              : "")
            : error;
    l.texto("fnt_letras", m, texto_x, mensaje_y, alineacion_h::izquierda, alineacion_v::centro,
            error.empty() ? paleta::texto_suave : paleta::aviso);
}

}  // namespace salud
