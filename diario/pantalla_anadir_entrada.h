// El centro del diario (rm_anadir_entrada): calendario, añadir entrada y estadísticas,
// la barra del diario con `volver`, y el aviso semanal `alerta`, que parpadea mientras
// la semana de hoy no llega a cuatro raciones de alguno de los dos grupos. No enseña
// ningún total; lo que lee del diario es solo el recorrido de la semana.
#pragma once

#include "diario/semana.h"
#include "ui/control.h"

namespace salud {

namespace disposicion_centro {
inline constexpr double botones_x = 330;
inline constexpr double primer_boton_y = 236;
inline constexpr double entre_botones = 124;
inline constexpr double alerta_x = 820;
inline constexpr double alerta_y = 200;
inline constexpr double velocidad_parpadeo = 0.05;
}  // namespace disposicion_centro

class controlador_anadir_entrada : public control {
public:
    explicit controlador_anadir_entrada(app& a);
    void dibujar(app& a, lienzo& l) override;

    cuenta_semana cuenta;
};

}  // namespace salud
