// Un diario de prueba para las mediciones: `dias` días seguidos que acaban el 31 de
// diciembre de 2026, tres platos por día, tal como lo escribiría el diario; y el mismo
// con perfil y una pesada al día.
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

// El mismo diario con una pesada cada día (de 90 kg a 70 kg a lo largo de los días, con un
// vaivén diario de hasta un kilo) y un perfil completo que quiere perder medio kilo a la
// semana.
inline std::string diario_con_pesadas_de(int dias) {
    std::string bytes =
        "[perfil]\nsexo=mujer\nnacimiento=1980-05-14\naltura=165\nactividad=2\n"
        "objetivo=perder\nritmo=0.5\npeso_objetivo=65\n";
    for (int i = dias - 1; i >= 0; --i) {
        const int p = i % 250;
        const int gramos = 70000 + 20000 * i / dias + (i * 37) % 11 * 100 - 500;
        bytes += "[" + ini_fecha(sumar_dias(ultimo_dia_sintetico, -i)) +
                 "]\nmenu=" + std::to_string(p) + "," + std::to_string(p + 3) + "," +
                 std::to_string(p + 5) + ",\ncalorias=" + std::to_string(300 + i % 700) +
                 "\npeso=" + std::to_string(gramos / 1000) + "." +
                 std::to_string(gramos % 1000 / 100) + "\n";
    }
    return bytes;
}

}  // namespace salud::bench
