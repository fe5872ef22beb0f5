// La lista de comidas (rm_menu_diario): una fila `let_1` por comida de lista_comidas,
// 78 más abajo cada una, y la barra del diario con `volver_entrada`. Todas las filas
// llevan a la misma lista de categorías: la comida elegida no se guarda en ningún sitio.
#pragma once

#include "app/control_app.h"

namespace salud {

namespace disposicion_comidas {
inline constexpr double fila_x = 60;
inline constexpr double primera_fila_y = 206;  // el subrayado de la primera fila
inline constexpr double entre_filas = 78;
inline constexpr double texto_sobre_fila = 40;
}  // namespace disposicion_comidas

class controlador_menu_diario : public con_app<control> {
  public:
    explicit controlador_menu_diario(app& a);
    void dibujar(app& a, lienzo& l) override;
};

}  // namespace salud
