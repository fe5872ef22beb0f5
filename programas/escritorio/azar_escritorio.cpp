/*
 * Draws uniform integers from its own generator, both ends included.
 */
#include "programas/escritorio/azar_escritorio.h"

namespace salud::escritorio {

int azar_escritorio::entero(int min, int max) {
    return std::uniform_int_distribution<int>(min, max)(motor_);
}

}  // namespace salud::escritorio
