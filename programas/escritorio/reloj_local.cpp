/*
 * Converts the system clock to local time, shifting tm's years since 1900 and zero-based months to
 * calendar numbers.
 */
#include "programas/escritorio/reloj_local.h"

#include <ctime>

namespace salud::escritorio {

fecha_hora reloj_local::ahora() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return {{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday},
            local.tm_hour,
            local.tm_min,
            local.tm_sec};
}

}  // namespace salud::escritorio
