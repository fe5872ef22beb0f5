// La tarjeta para quitar un plato del menú del día (rm_quitar_menu): como la ficha, sin
// la nota al pie, con bot_quitar_menu, que quita la primera vez que está el plato. Si
// quedan más, la tarjeta vuelve a empezar y cuenta otra vez en el diario; si no, se
// vuelve al menú del día.
#pragma once

#include "app/control_app.h"
#include "diario/ficha_plato.h"

namespace salud {

class control_quitar : public con_app<control> {
  public:
    explicit control_quitar(app& a);
    void dibujar(app& a, lienzo& l) override;

    campos_ficha campos;
    int ya_lo_tengo = 0;
};

}  // namespace salud
