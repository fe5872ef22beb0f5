#include "salud/test_salud.h"

#include <algorithm>
#include <array>

namespace salud {

bool test_terminado(const posicion_test& p) {
    return p.pregunta_actual >= preguntas_test;
}

posicion_test responder(posicion_test p, bool si) {
    if (test_terminado(p)) return p;
    if (si && p.pregunta_actual > 1) ++p.respuesta_si;
    ++p.pregunta_actual;
    return p;
}

std::string texto_cumple(int respuesta_si) {
    return "Cumple " + std::to_string(respuesta_si) + (respuesta_si == 1 ? " ítem" : " ítems") +
           " del test de salud";
}

std::string_view linea_resultado(int respuesta_si) {
    static constexpr std::array<std::string_view, 6> lineas{
        "Resultado: muy malo", "Resultado: malo",      "Resultado: aceptable",
        "Resultado: bueno",    "Resultado: muy bueno", "Resultado: muy bueno",
    };
    // Solo se llega a 0..5; fuera de ahí, el extremo más cercano.
    return lineas[std::size_t(std::clamp(respuesta_si, 0, 5))];
}

}  // namespace salud
