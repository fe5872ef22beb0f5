#include "diario/pantalla_ficha_producto.h"

#include "app/app.h"
#include "app/pantallas.h"
#include "diario/barra_diario.h"
#include "diario/base_entradas.h"
#include "diario/cabecera_diario.h"
#include "ui/boton.h"
#include "ui/fuentes.h"

namespace salud {

void dibujar_lineas_ficha(lienzo& l, const std::vector<linea_ficha>& lineas) {
    using namespace disposicion_ficha;
    for (const auto& linea : lineas) {
        double x = izquierda_x;
        double y = primera_linea_y + entre_lineas * (linea.fila - 1);
        if (linea.columna == columna_ficha::derecha) x = derecha_x;
        if (linea.columna == columna_ficha::pie) y = nota_y;
        if (linea.columna == columna_ficha::izquierda && linea.fila == 0) {
            y = nombre_y;
            l.imagen("spr_underline", 0, x, y + 22);
        }
        l.texto(linea.fuente, linea.texto, x, y, alineacion_h::izquierda, alineacion_v::centro,
                fuente(linea.fuente).tinta);
    }
}

void preparar_ficha_producto(app& a) { a.crear<control_producto>(a); }

control_producto::control_producto(app& a) : control("control_producto") {
    using namespace disposicion_ficha;
    profundidad = capa::fondo;
    crear_barra_diario(a, variante_barra::completa, boton_actual::menu);
    crear_volver(a, "volver_producto", "rm_menu_platos");
    a.crear<boton>("bot_anadir_menu", "spr_boton_grande", boton_x, boton_y,
                   [this](app& x) {
                       const fecha dia = x.g().seleccionada();
                       x.g().calorias = x.diario().anadir_plato(dia, x.g().plato_seleccionado);
                       // La cuenta sube solo si el plato llegó a guardarse.
                       if (x.diario().guardado()) ++ya_lo_tengo;
                   },
                   "Añadir al menú");
    const auto& des = a.g().des_platos;
    const int plato = a.g().plato_seleccionado;
    if (plato >= 0 && std::size_t(plato) < des.size())
        campos = leer_plato(des[std::size_t(plato)]);
    ya_lo_tengo = a.diario().contar_plato(a.g().seleccionada(), plato);
    crear_cabecera_diario(a, "Ficha del plato");
}

void control_producto::dibujar(app&, lienzo& l) {
    l.imagen("spr_fondo_entradas", 0, 0, 0);
    dibujar_lineas_ficha(l, lineas_ficha(campos, ya_lo_tengo, true));
}

}  // namespace salud
