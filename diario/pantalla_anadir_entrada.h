// El centro del diario (rm_anadir_entrada): calendario, añadir entrada, estadísticas y
// copia de seguridad, la barra del diario con `volver`, y el aviso semanal `alerta`, que
// parpadea mientras la semana de hoy no llega a cuatro raciones de alguno de los dos
// grupos. Abajo, un recordatorio pequeño que se puede cerrar, cuando el diario tiene al
// menos 30 días y ninguna copia de los últimos 30 (ni se cerró en ese tiempo). No enseña
// más total que el de la tarjeta del día (diario/tarjeta_hoy.h), que lleva también al
// peso y al perfil; lo demás que lee del diario es el recorrido de la semana y, para el
// recordatorio, cuántos días tiene.
#pragma once

#include <optional>

#include "app/control_app.h"
#include "diario/semana.h"

namespace salud {

namespace disposicion_centro {
inline constexpr double botones_x = 330;
inline constexpr double primer_boton_y = 196;
inline constexpr double entre_botones = 96;
inline constexpr double alerta_x = 820;
inline constexpr double alerta_y = 200;
inline constexpr double velocidad_parpadeo = 0.05;
// El recordatorio de copia: una banda a lo ancho del panel, bajo los botones.
inline constexpr double recordatorio_x1 = 40;
inline constexpr double recordatorio_x2 = 956;
inline constexpr double recordatorio_y1 = 552;
inline constexpr double recordatorio_y2 = 610;
inline constexpr double cerrar_ancho = 70;  // la zona de la "×", a la derecha
inline constexpr int dias_recordatorio = 30;
}  // namespace disposicion_centro

// Si toca recordar una copia: al menos 30 días con platos, y ni copia ni recordatorio
// cerrado en los últimos 30 días.
bool toca_recordar_copia(int dias_con_platos, std::optional<fecha> ultima_copia,
                         std::optional<fecha> cerrado, fecha hoy);

class controlador_anadir_entrada : public con_app<control> {
  public:
    explicit controlador_anadir_entrada(app& a);
    void dibujar(app& a, lienzo& l) override;

    cuenta_semana cuenta;
};

}  // namespace salud
