// La calculadora de IMC, pantalla de datos (rm_test_imc): cuatro pasos para la altura
// y el peso, que viven en `globales`, y el botón que lleva al resultado. Cada entrada
// empieza en la altura del perfil y el último peso anotado (en cm y kg enteros) o, sin
// ellos, en 160 cm y 60 kg. No calcula nada: eso es de la pantalla de resultado.
#pragma once

#include <optional>
#include <utility>

#include "app/control_app.h"

namespace salud {

namespace disposicion_imc {
inline constexpr double centro_x = 498;
inline constexpr double fila_altura_y = 246;
inline constexpr double fila_peso_y = 400;
inline constexpr double etiqueta_sobre_fila = 72;  // de la fila a su rótulo, hacia arriba
inline constexpr double paso_dx = 190;             // del valor a cada paso
inline constexpr double boton_resultado_y = 540;
}  // namespace disposicion_imc

// Altura y peso con los que empieza la calculadora: los del perfil y la última pesada,
// redondeados; 160 y 60 para lo que falte.
std::pair<int, int> valores_iniciales_imc(double altura_perfil, std::optional<double> ultimo_peso);

class controlador_imc : public con_app<control> {
  public:
    explicit controlador_imc(app& a);
    void dibujar(app& a, lienzo& l) override;
};

}  // namespace salud
