// La tarjeta de una entrada del menú del día (rm_quitar_menu): como la ficha, sin la nota
// al pie, con bot_quitar_menu, que quita la primera vez que está la entrada. Si quedan
// más, la tarjeta vuelve a empezar y cuenta otra vez en el diario; si no, se vuelve al
// menú del día. Un plato (no unas calorías añadidas) lleva además el selector de cantidad
// y bot_cambiar_cantidad, que cambia la cantidad de esa entrada y vuelve al menú.
#pragma once

#include <optional>

#include "app/control_app.h"
#include "diario/entrada_menu.h"
#include "diario/ficha_plato.h"
#include "diario/porciones.h"

namespace salud {

class selector_cantidad;

namespace disposicion_quitar {
inline constexpr double cambiar_x = 830;
}  // namespace disposicion_quitar

class control_quitar : public con_app<control> {
  public:
    explicit control_quitar(app& a);
    void dibujar(app& a, lienzo& l) override;

    campos_ficha campos;
    int ya_lo_tengo = 0;                  // entradas iguales a esta en el menú del día
    cantidad en_menu;                     // lo que hay de su plato, en raciones o gramos
    std::optional<entrada_menu> entrada;  // la que se ve, tal como está guardada

    // La entrada con la cantidad elegida; nada si no vale o no es un plato.
    std::optional<entrada_menu> entrada_elegida() const;

  private:
    void cambiar_cantidad(app& a);
    selector_cantidad* selector_ = nullptr;
    std::string aviso_;
};

}  // namespace salud
