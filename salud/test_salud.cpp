/*
 * Holds the scoring rule and the result texts of the test. responder takes a position by value and
 * returns the next one, so the caller has to store it; the score it builds up then picks the
 * texts.
 */
#include "salud/test_salud.h"

#include <algorithm>
#include <array>

namespace salud {

// Uses >= so that a position beyond 7 also counts as finished.
bool test_terminado(const posicion_test& p) {
    return p.pregunta_actual >= preguntas_test;
}

posicion_test responder(posicion_test p, bool si) {
    if (test_terminado(p)) return p;
    // Positions count from 0, so > 1 means from the third question on, and the check must come
    // before the position advances. Seven yeses score at positions 2 to 6: 5 points.
    if (si && p.pregunta_actual > 1) ++p.respuesta_si;
    ++p.pregunta_actual;
    return p;
}

// Only 1 takes the singular: 0 gives "Cumple 0 ítems". The number is written as it comes, without
// the clamp the other two texts apply.
std::string texto_cumple(int respuesta_si) {
    return "Cumple " + std::to_string(respuesta_si) + (respuesta_si == 1 ? " ítem" : " ítems") +
           " del test de salud";
}

std::string_view linea_resultado(int respuesta_si) {
    // Indexed by score; 4 and 5 share a text. The views point to literals, so they stay valid
    // after returning.
    static constexpr std::array<std::string_view, 6> lineas{
        "Resultado: muy malo", "Resultado: malo",      "Resultado: aceptable",
        "Resultado: bueno",    "Resultado: muy bueno", "Resultado: muy bueno",
    };
    // Solo se llega a 0..5; fuera de ahí, el extremo más cercano.
    return lineas[std::size_t(std::clamp(respuesta_si, 0, 5))];
}

std::string_view consejo_resultado(int respuesta_si) {
    // Los hábitos que puntúan son los de las preguntas 3 a 7; el consejo nombra los que
    // quedan por mejorar y a quién preguntar, sin cambiar la puntuación.
    static constexpr std::array<std::string_view, 6> consejos{
        "Hay mucho que mejorar: evite el tabaco y el humo, limite el alcohol, muévase a diario "
        "y hágase revisiones. Su farmacéutico o su médico le ayudarán a empezar.",
        "Puede mejorar bastante: evite el humo, beba menos alcohol, haga ejercicio y hágase "
        "revisiones. Pida consejo a su farmacéutico o a su médico.",
        "Va por buen camino: revise qué le falta entre no fumar, limitar el alcohol, el "
        "ejercicio y las revisiones, y coméntelo con su farmacéutico o su médico.",
        "Buenos hábitos: mantenga el ejercicio, el poco alcohol y el aire sin humo, y no "
        "olvide sus revisiones. Su farmacéutico puede resolver sus dudas.",
        "Muy buenos hábitos: siga sin humo, con poco alcohol, con ejercicio y con sus "
        "revisiones. Ante cualquier duda, consulte a su farmacéutico o a su médico.",
        "Muy buenos hábitos: siga sin humo, con poco alcohol, con ejercicio y con sus "
        "revisiones. Ante cualquier duda, consulte a su farmacéutico o a su médico.",
    };
    // The clamp must match the size of the array: changing the maximum score means changing both
    // here and in linea_resultado.
    return consejos[std::size_t(std::clamp(respuesta_si, 0, 5))];
}

}  // namespace salud
