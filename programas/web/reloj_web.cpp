#include "programas/web/reloj_web.h"

#include <emscripten.h>

namespace salud::web {

namespace {
// clang-format off
EM_JS(void, js_ahora, (int* campos), {
    const d = new Date();
    const v = [d.getFullYear(), d.getMonth() + 1, d.getDate(), d.getHours(), d.getMinutes(),
               d.getSeconds()];
    for (let i = 0; i < 6; i++) HEAP32[(campos >> 2) + i] = v[i];
});
// clang-format on
}  // namespace

fecha_hora reloj_web::ahora() {
    int c[6] = {1970, 1, 1, 0, 0, 0};
    js_ahora(c);
    return {{c[0], c[1], c[2]}, c[3], c[4], c[5]};
}

}  // namespace salud::web
