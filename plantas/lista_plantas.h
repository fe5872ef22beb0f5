// Lo común a las dos listas de plantas (pantalla_menu_abc.h y pantalla_menu_categorias.h):
// una lista desplazable de nombres; una fila abre la ficha de la planta recordando de qué
// lista se vino. No elige qué plantas van ni crea la cabecera: eso es de cada pantalla.
#pragma once

#include <string>
#include <vector>

#include "app/control_app.h"
#include "ui/lista_desplazable.h"

namespace salud {

// Las filas, centradas en fila_x, y la barra de desplazamiento a su derecha.
namespace disposicion_lista_plantas {
inline constexpr double fila_x = 330;      // desde el borde izquierdo de la vista
inline constexpr double centro_fila = 48;  // bajo la parte de arriba de la fila
inline constexpr double barra_x = 640;
inline constexpr double barra_y = 150;
}  // namespace disposicion_lista_plantas

class lista_plantas : public con_app<control> {
  public:
    lista_plantas(app& a, std::string nombre, const miembro_lista& m, std::vector<int> filas,
                  int listado);
    void paso(app& a) override;
    void dibujar(app& a, lienzo& l) override;

    const std::vector<int>& filas() const { return filas_; }
    lista_desplazable lista;

  private:
    std::vector<int> filas_;
    int listado_;
};

}  // namespace salud
