#include "diario/pantalla_quitar_menu.h"

#include "app/app.h"
#include "app/pantallas.h"
#include "diario/barra_diario.h"
#include "diario/base_entradas.h"
#include "diario/cabecera_diario.h"
#include "diario/pantalla_ficha_producto.h"
#include "ui/boton.h"

namespace salud {

void preparar_quitar_menu(app& a) {
    a.crear<control_quitar>(a);
}

control_quitar::control_quitar(app& a) : con_app("control_quitar") {
    using namespace disposicion_ficha;
    profundidad = capa::fondo;
    crear_barra_diario(a, variante_barra::completa, boton_actual::cesta);
    crear_volver(a, "volver_quitar", id_pantalla::mi_menu);
    a.crear<boton>(
        "bot_quitar_menu", "spr_boton_grande", boton_x, boton_y,
        [this, &a](motor&) {
            // Si el plato ya no está (el archivo cambió por fuera), no se quita
            // nada: el total no debe bajar por un plato que no se comió.
            if (ya_lo_tengo > 0) {
                const fecha dia = a.g().seleccionada();
                const std::string& clave = a.g().entrada_seleccionada;
                a.g().calorias = clave.empty() ? a.diario().quitar_plato(dia, a.g().plato.numero)
                                               : a.diario().quitar_entrada(dia, clave);
                // Lo que no llegó a guardarse sigue en el menú: la tarjeta se queda.
                if (!a.diario().guardado()) return;
                a.anunciar(anuncio_con_total("Quitado del menú: " + campos.nombre, a.g().calorias));
            }
            --ya_lo_tengo;
            a.ir_a(ya_lo_tengo <= 0 ? id_pantalla::mi_menu : id_pantalla::quitar_menu);
        },
        "Quitar del menú");
    const std::string& clave = a.g().entrada_seleccionada;
    if (!clave.empty()) {
        // Lo que el día guardó de ella, aunque el plato propio ya no exista.
        for (const entrada_menu& e : a.diario().leer_entradas_dia(a.g().seleccionada())) {
            if (clave_de_entrada(e) != clave) continue;
            campos = campos_de_entrada(e);
            break;
        }
        ya_lo_tengo = a.diario().contar_entrada(a.g().seleccionada(), clave);
    } else {
        const auto& des = a.g().des_platos;
        const int plato = a.g().plato.numero;
        if (plato >= 0 && std::size_t(plato) < des.size())
            campos = campos_de_registro(des[std::size_t(plato)]);
        ya_lo_tengo = a.diario().contar_plato(a.g().seleccionada(), plato);
    }
    crear_cabecera_diario(a, "Quitar del menú");
}

void control_quitar::dibujar(app&, lienzo& l) {
    l.imagen("spr_fondo_entradas", 0, 0, 0);
    dibujar_lineas_ficha(l, lineas_ficha(campos, ya_lo_tengo, false));
}

}  // namespace salud
