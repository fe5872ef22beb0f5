// El test de hábitos de salud sin pantalla: la regla de puntuación, el fin del test y
// los textos del resultado. Funciones sueltas sobre la posición y la puntuación, que
// viven en `globales`; no dibujan nada ni guardan nada.
#pragma once

#include <string>
#include <string_view>

namespace salud {

inline constexpr int preguntas_test = 7;

struct posicion_test {
    int pregunta_actual = 0;  // 0 a 6; 7 cuando ya están todas respondidas
    int respuesta_si = 0;     // síes que puntúan, 0 a 5
    friend bool operator==(const posicion_test&, const posicion_test&) = default;
};

bool test_terminado(const posicion_test& p);

// Un sí solo puntúa desde la tercera pregunta. Con el test terminado no se toma
// ninguna respuesta: la posición no pasa nunca de 7.
posicion_test responder(posicion_test p, bool si);

// "Cumple 3 ítems del test de salud" ("1 ítem" en singular).
std::string texto_cumple(int respuesta_si);
// "Resultado: muy malo" … "Resultado: muy bueno".
std::string_view linea_resultado(int respuesta_si);
// Una línea de consejo para cada resultado: los hábitos que mejorar y la invitación a
// preguntar al farmacéutico o al médico.
std::string_view consejo_resultado(int respuesta_si);

}  // namespace salud
