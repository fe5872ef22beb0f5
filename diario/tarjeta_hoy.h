// La tarjeta del día elegido en el centro del diario: lo comido frente al objetivo (con
// la barra del objetivo y «quedan N» o «N de más») o, sin perfil, una invitación a
// ponerlo; y los botones «Tu peso» y «Tu perfil». Lee el total y el objetivo al crearse;
// no escribe nada.
#pragma once

#include <optional>

#include "app/control_app.h"

namespace salud {

namespace disposicion_tarjeta_hoy {
inline constexpr double x1 = 640;
inline constexpr double x2 = 970;
inline constexpr double y1 = 292;
inline constexpr double y2 = 540;
inline constexpr double margen = 18;
inline constexpr double botones_y = 500;
}  // namespace disposicion_tarjeta_hoy

class tarjeta_hoy : public con_app<control> {
  public:
    explicit tarjeta_hoy(app& a);
    void dibujar(app& a, lienzo& l) override;

    double consumido = 0;
    std::optional<double> objetivo;
    bool es_hoy = true;
};

// La crea con sus dos botones.
void crear_tarjeta_hoy(app& a);

}  // namespace salud
