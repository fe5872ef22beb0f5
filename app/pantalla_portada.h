// Menú principal (rm_portada) con su controlador. Es el punto de reinicio: cada entrada
// vuelve a iniciar el estado y a cargar el catálogo de plantas. No programa el
// recordatorio: eso es del arranque (app/pantalla_preportada.h).
#pragma once

#include "app/control_app.h"

namespace salud {

class controlador_portada : public con_app<control> {
  public:
    explicit controlador_portada(app& a);
    void paso(app& a) override;
    void dibujar(app& a, lienzo& l) override;
};

}  // namespace salud
