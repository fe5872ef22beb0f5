#include "programas/web/notificador_web.h"

#include <emscripten.h>

#include <string>

namespace salud::web {

namespace {
// clang-format off
EM_JS(void, js_programar,
      (int ano, int mes, int dia, int hora, int minuto, int segundo, const char* titulo,
       const char* cuerpo, const char* carga),
      {
          const cuando = new Date(ano, mes - 1, dia, hora, minuto, segundo).getTime();
          Module.salud.avisos.programar(cuando, UTF8ToString(titulo), UTF8ToString(cuerpo),
                                        UTF8ToString(carga));
      });
// clang-format on
// clang-format off
EM_JS(void, js_pedir_permiso, (), { Module.salud.avisos.pedir_permiso(); });
// clang-format on
}  // namespace

void notificador_web::programar(const fecha_hora& cuando, std::string_view titulo,
                                std::string_view cuerpo, std::string_view carga) {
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
