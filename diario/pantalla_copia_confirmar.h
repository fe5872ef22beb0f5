// Antes de recuperar una copia (rm_copia_confirmar): lo que guarda la copia elegida junto
// a lo que guarda el diario de ahora, qué pasa con las líneas que no se entienden, y
// "Recuperar esta copia" o "Cancelar". Recuperar aparta antes el diario de ahora; luego
// vuelve a rm_copia, que ofrece deshacerlo. La copia llega ya examinada en globales.
#pragma once

#include "app/control_app.h"
#include "diario/copia_seguridad.h"

namespace salud {

namespace disposicion_copia_confirmar {
inline constexpr double copia_x = 60;
inline constexpr double ahora_x = 520;
inline constexpr double titulos_y = 150;
inline constexpr double nombre_y = 186;
inline constexpr double primera_linea_y = 226;
inline constexpr double entre_lineas = 32;
inline constexpr double notas_y = 350;
inline constexpr double ancho_notas = 896;
inline constexpr double botones_y = 570;
inline constexpr double recuperar_x = 260;
inline constexpr double cancelar_x = 720;
}  // namespace disposicion_copia_confirmar

class controlador_copia_confirmar : public con_app<control> {
  public:
    explicit controlador_copia_confirmar(app& a);
    void dibujar(app& a, lienzo& l) override;

    examen_copia copia;
    resumen_diario ahora;
};

}  // namespace salud
