/*
 * Shows the current week's servings of two food groups beside the recommended amount. The
 * constructor counts the week and works out its first and last day; dibujar reads those stored
 * values and does no counting.
 */
#include "diario/pantalla_alerta.h"

#include "app/app.h"
#include "app/pantallas.h"
#include "diario/barra_diario.h"
#include "plataforma/numero.h"
#include "ui/boton.h"
#include "ui/paleta.h"
#include "ui/texto.h"

namespace salud {

void preparar_alerta(app& a) {
    a.crear<control_alerta>(a);
}

control_alerta::control_alerta(app& a) : con_app("control_alerta") {
    profundidad = capa::fondo;
    crear_barra_diario(a);
    crear_volver(a, "volver", id_pantalla::anadir_entrada);
    const fecha hoy = a.hoy();
    // Counted once, on creation: a later change to the diary does not show until the control is
    // created again.
    cuenta = contar_semana(a.g(), hoy, lector_menu_de(a.diario()));
    // The entries of arr_semana are used as day offsets from today: index 1 leads to the Sunday
    // and index 7 to the Saturday.
    domingo = sumar_dias(hoy, a.g().arr_semana[1]);
    sabado = sumar_dias(hoy, a.g().arr_semana[7]);
}

void control_alerta::dibujar(app&, lienzo& l) {
    using namespace disposicion_alerta;
    l.imagen("spr_fondo_entradas", 0, 0, 0);
    l.imagen("spr_titulo_alerta", 0, 0, 0);
    dibujar_titulo(l, "fnt_planta_titulo", "Tu semana", 40, 47, alineacion_h::izquierda,
                   alineacion_v::centro, paleta::blanco);
    const auto dia_mes = [](fecha f) { return texto_numero(f.dia) + "/" + texto_numero(f.mes); };
    l.texto("fnt_letras", "Del domingo " + dia_mes(domingo) + " al sábado " + dia_mes(sabado), 956,
            47, alineacion_h::derecha, alineacion_v::centro, paleta::blanco);
    // The blocks come from this table, so a new row adds another block below without touching the
    // drawing loop.
    const struct {
        const char* titulo;
        int consumido;
    } bloques[] = {{"Arroz, pasta, legumbres y patatas", cuenta.cereales},
                   {"Pescado y marisco", cuenta.pesacados}};
    // y is the title line of the block and the other heights hang from it: the blocks start at 170
    // and 170 + 184 = 354.
    double y = primer_bloque_y;
    for (const auto& b : bloques) {
        const auto texto = [&](std::string_view t, double x, double yy) {
            l.texto("fnt_categorias", t, x, yy, alineacion_h::izquierda, alineacion_v::centro,
                    paleta::texto);
        };
        texto(b.titulo, izquierda_x, y);
        l.imagen("spr_underline", 0, izquierda_x, y + 22);
        texto("Recomendado", izquierda_x, y + 66);
        texto("4 raciones", izquierda_x, y + 106);
        texto("Consumido", derecha_x, y + 66);
        texto(texto_numero(b.consumido), derecha_x, y + 106);
        y += entre_bloques;
    }
}

}  // namespace salud
