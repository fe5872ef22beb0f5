/*
 * Draws a uniform integer with min and max both included; min must not exceed max.
 */
#include "programas/web/azar_web.h"

namespace salud::web {

int azar_web::entero(int min, int max) {
    return std::uniform_int_distribution<int>(min, max)(fuente_);
}

}  // namespace salud::web
