// Añadir calorías a mano (rm_anadir_calorias): un número de kcal (de 1 a 5.000, con coma
// decimal si hace falta) y un nombre si se quiere, para una comida sin ficha (un menú del
// restaurante, lo que dice una etiqueta). «Añadir» lo pone en el menú del día elegido y
// abre ese menú; lo que no vale se dice en la pantalla y no se guarda nada.
#pragma once

#include <string>

#include "app/control_app.h"
#include "ui/campo_texto.h"

namespace salud {

namespace disposicion_calorias {
inline constexpr rectangulo campo_kcal{60, 190, 360, 246};
inline constexpr rectangulo campo_nombre{420, 190, 940, 246};
inline constexpr double rotulo_y = 165;
inline constexpr double mensaje_y = 300;
inline constexpr double boton_x = 498;
inline constexpr double boton_y = 420;
}  // namespace disposicion_calorias

class control_anadir_calorias : public con_app<control> {
  public:
    explicit control_anadir_calorias(app& a);
    void dibujar(app& a, lienzo& l) override;
    void anadir(app& a);

    campo_texto* kcal = nullptr;
    campo_texto* nombre = nullptr;
    std::string error;
};

}  // namespace salud
