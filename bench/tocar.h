// Los toques con que una medición llega a su pantalla. Uno que no acierta dejaría medir
// otra pantalla: la medición se detiene con el motivo.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "programas/prueba/arnes.h"

namespace salud::bench {

inline void tocar(prueba::arnes& h, std::string_view nombre) {
    if (h.tocar(nombre)) return;
    std::fprintf(stderr, "medición: el toque en %s no ha acertado en %s\n",
                 std::string(nombre).c_str(), std::string(h.pantalla()).c_str());
    std::exit(1);
}

}  // namespace salud::bench
