/*
 * A form that adds a calorie amount, with an optional name, to the selected day's menu. The
 * constructor builds the fields and wires both the button and the end of the name field to anadir.
 * That method validates, saves, checks that the entry is really there and then changes screen; on
 * failure it leaves a message in error, which dibujar shows.
 */
#include "diario/pantalla_anadir_calorias.h"

#include <utility>

#include "app/app.h"
#include "app/pantallas.h"
#include "diario/barra_diario.h"
#include "diario/base_entradas.h"
#include "diario/cabecera_diario.h"
#include "plataforma/numero.h"
#include "ui/boton.h"
#include "ui/paleta.h"
#include "ui/texto.h"

namespace salud {

void preparar_anadir_calorias(app& a) {
    a.crear<control_anadir_calorias>(a);
}

control_anadir_calorias::control_anadir_calorias(app& a) : con_app("control_anadir_calorias") {
    using namespace disposicion_calorias;
    profundidad = capa::fondo;
    crear_barra_diario(a, variante_barra::completa, boton_actual::menu);
    crear_volver(a, "volver_calorias", a.g().volver_formulario);
    crear_cabecera_diario(a, "Añadir calorías");
    kcal = &a.crear<campo_texto>(a, "campo_kcal", campo_kcal, "p. ej. 650",
                                 variante_campo::numerico, 8);
    nombre = &a.crear<campo_texto>(a, "campo_nombre", campo_nombre, "p. ej. Menú del bar",
                                   variante_campo::texto, largo_maximo_nombre);
    kcal->declarar(rol::campo, "Calorías (kcal)");
    nombre->declarar(rol::campo, "Nombre (si quieres)");
    // Unas calorías añadidas recientes empiezan con lo que tenían.
    if (const auto sugerida = std::exchange(a.g().rapida_sugerida, std::nullopt)) {
        // The suggestion was taken out of the shared state with exchange, so the next time the
        // form opens it does not come back.
        kcal->poner(texto_con_coma(sugerida->first));
        nombre->poner(sugerida->second);
    }
    // Finishing the amount moves on to the name, and finishing the name submits, just like the
    // button.
    kcal->al_terminar = [this](motor&) { nombre->enfocar(); };
    nombre->al_terminar = [this, &a](motor&) { anadir(a); };
    a.crear<boton>(
        "bot_anadir_calorias", "spr_boton_grande", boton_x, boton_y,
        [this, &a](motor&) { anadir(a); }, "Añadir");
}

void control_anadir_calorias::anadir(app& a) {
    const auto v = kcal->numero();
    // The empty case is tested first, because the comparisons dereference v.
    if (!v || *v < kcal_rapidas_min || *v > kcal_rapidas_max) {
        error = "Escribe cuántas calorías: de 1 a 5000 kcal.";
        return;
    }
    entrada_menu e;
    e.tipo = tipo_entrada::rapida;
    e.calorias = *v;
    e.nombre = limpiar_nombre(nombre->texto());
    const fecha dia = a.g().seleccionada();
    // anadir_entrada gives back the day's calories, not whether it saved, so the entry is counted
    // before and after. Looking for its presence would not do: if an identical one was already
    // there, 1 must become 2.
    const int antes = a.diario().contar_entrada(dia, clave_de_entrada(e));
    // The shared total takes the returned value before the check, on the failure path too.
    a.g().calorias = a.diario().anadir_entrada(dia, e);
    if (a.diario().contar_entrada(dia, clave_de_entrada(e)) <= antes) {
        error = "No se ha podido guardar: el menú del día sigue como estaba.";
        return;
    }
    // Announced once the save is confirmed. The comma goes in with the name, so an unnamed entry
    // ends at kcal.
    a.anunciar(anuncio_con_total("Añadido al menú: " + texto_numero(*v) + " kcal" +
                                     (e.nombre.empty() ? "" : ", " + e.nombre),
                                 a.g().calorias));
    a.ir_a(id_pantalla::mi_menu);
}

void control_anadir_calorias::dibujar(app&, lienzo& l) {
    using namespace disposicion_calorias;
    l.imagen("spr_fondo_entradas", 0, 0, 0);
    l.texto("fnt_letras", "Calorías (kcal)", campo_kcal.izquierda, rotulo_y,
            alineacion_h::izquierda, alineacion_v::centro, paleta::texto);
    l.texto("fnt_letras", "Nombre (si quieres)", campo_nombre.izquierda, rotulo_y,
            alineacion_h::izquierda, alineacion_v::centro, paleta::texto);
    // The hint and the error share one position, so just one of them is drawn.
    if (error.empty())
        l.texto("fnt_letras",
                "Para lo que no está en la lista: sus calorías se suman al total del día.",
                campo_kcal.izquierda, mensaje_y, alineacion_h::izquierda, alineacion_v::centro,
                paleta::texto_suave);
    else
        dibujar_aviso(l, "fnt_letras", error, campo_kcal.izquierda, mensaje_y,
                      alineacion_h::izquierda, alineacion_v::centro, paleta::aviso);
}

}  // namespace salud
