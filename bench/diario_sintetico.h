// Un diario de prueba para las mediciones: `dias` días seguidos que acaban el 31 de
// diciembre de 2026, tres platos por día, tal como lo escribiría el diario.
#pragma once

#include <string>

#include "diario/base_entradas.h"
#include "plataforma/fecha.h"

namespace salud::bench {

inline constexpr fecha ultimo_dia_sintetico{2026, 12, 31};

inline std::string diario_de(int dias) {
    std::string bytes;
    for (int i = dias - 1; i >= 0; --i) {
        const int p = i % 250;
        bytes += "[" + ini_fecha(sumar_dias(ultimo_dia_sintetico, -i)) +
                 "]\nmenu=" + std::to_string(p) + "," + std::to_string(p + 3) + "," +
                 std::to_string(p + 5) + ",\ncalorias=" + std::to_string(300 + i % 700) + "\n";
    }
    return bytes;
}

}  // namespace salud::bench
