/*
 * Hands reminders and the permission request over to the page.
 */
#include "programas/web/notificador_web.h"

#include <string>

#include "programas/web/puente.h"

namespace salud::web {

void notificador_web::programar(const fecha_hora& cuando, std::string_view titulo,
                                std::string_view cuerpo, std::string_view carga) {
    // A string_view need not end in a null character, which the page's char* parameters without a
    // length rely on, hence the copies.
    const std::string t(titulo);
    const std::string c(cuerpo);
    const std::string p(carga);
    js_programar(cuando.dia.ano, cuando.dia.mes, cuando.dia.dia, cuando.hora, cuando.minuto,
                 cuando.segundo, t.c_str(), c.c_str(), p.c_str());
}

void notificador_web::pedir_permiso() {
    js_pedir_permiso();
}

}  // namespace salud::web
