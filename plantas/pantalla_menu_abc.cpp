/*
 * Builds the alphabetical list: the records come from plantas_abc, lista_plantas receives them
 * with the lista_abc geometry, and the constructor adds the back button, header and guide bar.
 */
#include "plantas/pantalla_menu_abc.h"

#include "app/app.h"
#include "app/pantallas.h"
#include "plantas/barra_guia.h"
#include "plantas/catalogo_plantas.h"
#include "ui/boton.h"

namespace salud {

void preparar_menu_abc(app& a) {
    a.crear<controller_obj>(a);
}

controller_obj::controller_obj(app& a)
    : lista_plantas(a, "controller_obj", lista_abc, plantas_abc(a.g().des_plantas), 0) {
    crear_volver(a, "volver_abc", id_pantalla::portada_plantas);
    a.crear<cabecera_guia>("mascara3", titulo_guia, "por orden alfabético");
    crear_barra_guia(a);
}

}  // namespace salud
