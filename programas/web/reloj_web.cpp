/*
 * Builds the current local time from six integers, year first, seconds last.
 */
#include "programas/web/reloj_web.h"

#include "programas/web/puente.h"

namespace salud::web {

fecha_hora reloj_web::ahora() {
    int c[6] = {1970, 1, 1, 0, 0, 0};
    js_ahora(c);
    return {{c[0], c[1], c[2]}, c[3], c[4], c[5]};
}

}  // namespace salud::web
