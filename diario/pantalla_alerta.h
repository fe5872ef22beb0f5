// La alerta semanal (rm_alerta): lo recomendado (4 raciones) y lo comido en la semana
// de hoy de arroz, pasta, legumbres y patatas y de pescado y marisco, en dos bloques.
// No da ningún veredicto: comparar con 4 es cosa del aviso del centro del diario.
#pragma once

#include "app/control_app.h"
#include "diario/semana.h"

namespace salud {

namespace disposicion_alerta {
inline constexpr double izquierda_x = 60;
inline constexpr double derecha_x = 420;
inline constexpr double primer_bloque_y = 170;
inline constexpr double entre_bloques = 184;
}  // namespace disposicion_alerta

class control_alerta : public con_app<control> {
  public:
    explicit control_alerta(app& a);
    void dibujar(app& a, lienzo& l) override;

    cuenta_semana cuenta;
    fecha domingo;
    fecha sabado;
};

}  // namespace salud
