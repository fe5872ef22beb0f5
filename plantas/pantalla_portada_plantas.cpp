/*
 * Builds the entrance to the plant guide: a column of entry buttons, a header with its own buttons
 * and the guide bar. The constructor creates the controls and gives each its destination; after
 * that the controller only paints the background, the image and the notice.
 */
#include "plantas/pantalla_portada_plantas.h"

#include "app/app.h"
#include "app/pantallas.h"
#include "plantas/barra_guia.h"
#include "ui/boton.h"
#include "ui/paleta.h"
#include "ui/texto.h"

namespace salud {

using namespace disposicion_portada_plantas;

void preparar_portada_plantas(app& a) {
    a.crear<controlador_portada_plantas>(a);
}

controlador_portada_plantas::controlador_portada_plantas(app& a)
    : con_app("controlador_portada_plantas") {
    profundidad = capa::fondo;
    // The first entry captures the app because it must write to its globals, so the app has to
    // outlive that button. The others only navigate and use the motor they are handed.
    crear_columna_botones(a, "spr_boton_guia", entradas_x, primera_entrada_y, entre_entradas,
                          {
                              {"bot_peso", "Control de peso",
                               [&a](motor&) {
                                   // Category 0 is set before navigating, because the list screen
                                   // picks its records and title from it while being built.
                                   a.g().categoria_mostrar = 0;
                                   a.ir_a(id_pantalla::menu_categorias);
                               }},
                              {"bot_plantas_abc", "Plantas de la A a la Z",
                               [](motor& x) { x.ir_a(id_pantalla::menu_abc); }},
                              {"bot_plantas_categoria", "Plantas por dolencia",
                               [](motor& x) { x.ir_a(id_pantalla::menu); }},
                          });
    a.crear<cabecera_guia>("mascara6", titulo_guia, "", true);
    struct cabecera {
        const char* nombre;
        const char* etiqueta;
        id_pantalla destino;
        double x;
    };
    // Here carrusel_x is the layout constant 632, not the carousel function of the same name.
    const cabecera botones[] = {
        {"boton_abc", "Carrusel", id_pantalla::menu2, carrusel_x},
        {"boton_problemas", "Dolencias", id_pantalla::menu, dolencias_x},
        {"cabecera_portada", "Ayuda", id_pantalla::guia, ayuda_x},
    };
    for (const auto& c : botones) {
        // The destination is captured by value: the table is local and ends with the constructor,
        // while the callback runs later.
        auto& b = a.crear<boton>(
            c.nombre, "spr_boton_cabecera_guia", c.x, cabecera_y,
            [d = c.destino](motor& x) { x.ir_a(d); }, c.etiqueta);
        b.profundidad = capa::cabecera;  // creado tras la cabecera, encima de ella
        b.fuente_etiqueta = "fnt_menu_cat";
    }
    crear_volver(a, "vovler_portada_plantas", id_pantalla::portada);
    crear_barra_guia(a);
}

void controlador_portada_plantas::dibujar(app&, lienzo& l) {
    // The background goes first, or it would cover the image and the notice.
    l.imagen("spr_fondo_entradas", 0, 0, 0);
    l.imagen("spr_plantas", 0, imagen_x, imagen_y);
    dibujar_partido(l, "fnt_descripcion",
                    "Plantas que se venden en farmacias y herbolarios, su uso tradicional y sus "
                    "precauciones. Consulte siempre a su farmacéutico.",
                    aviso_x, aviso_y, ancho_aviso, interlineado_aviso, alineacion_h::centro,
                    paleta::texto);
}

}  // namespace salud
