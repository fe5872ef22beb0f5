// La calculadora de IMC, pantalla de resultado (rm_imc_resultado): calcula el índice
// una vez al entrar, con la altura y el peso de `globales`, y lo enseña con su clase y
// la leyenda de las clases. El cálculo y los textos están en salud/imc.h.
#pragma once

#include "app/control_app.h"

namespace salud {

namespace disposicion_imc_resultado {
inline constexpr double centro_x = 498;
inline constexpr double fila_indice_y = 205;
inline constexpr double clase_y = 272;
inline constexpr double leyenda_y = 362;
inline constexpr double leyenda_paso = 50;
inline constexpr double leyenda_x = 330;  // borde izquierdo de las líneas de la leyenda
inline constexpr double consejo_y = 548;  // arriba del consejo, bajo la leyenda
inline constexpr double ancho_consejo = 900;
}  // namespace disposicion_imc_resultado

class controlador_imc_resultado : public con_app<control> {
  public:
    explicit controlador_imc_resultado(app& a);
    void dibujar(app& a, lienzo& l) override;

    const double resultado_imc;
};

}  // namespace salud
