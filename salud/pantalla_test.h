// El test de hábitos de salud (rm_test): su controlador dibuja el fondo, la cabecera de
// la pregunta, el panel con la pregunta partida en líneas o el resultado, y quita los
// botones de respuesta en cuanto el test termina. La posición y la puntuación viven en
// `globales`, así que sobreviven a salir de la pantalla; la regla de puntuación está en
// salud/test_salud.h.
#pragma once

#include <string>
#include <vector>

#include "app/control_app.h"

namespace salud {

// Dónde está cada cosa: el panel se centra en el área a la izquierda de la barra.
namespace disposicion_test {
inline constexpr double centro_x = 498;
inline constexpr double centro_panel_y = 302;
inline constexpr double ancho_texto = 540;
inline constexpr double separacion = 60;
inline constexpr double alto_panel = 230;  // lo que el texto puede ocupar del panel verde
inline constexpr double botones_y = 530;
inline constexpr double botones_dx = 150;  // de centro_x al centro de cada botón
inline constexpr double consejo_y = 462;   // arriba del consejo, bajo el panel
inline constexpr double ancho_consejo = 860;
}  // namespace disposicion_test

class controlador_test : public con_app<control> {
  public:
    explicit controlador_test(app& a);
    void paso(app& a) override;
    void dibujar(app& a, lienzo& l) override;

  private:
    void dibujar_lineas(lienzo& l, const std::vector<std::string>& lineas) const;
    static double alto_lineas(lienzo& l, std::size_t n);
};

}  // namespace salud
