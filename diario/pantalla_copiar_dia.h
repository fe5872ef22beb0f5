// La confirmación de copiar un día (rm_copiar_dia): dice qué día se copia en el elegido,
// cuántas entradas y cuántas kcal son, y las primeras de ellas. bot_copiar_dia las añade
// al día elegido con una sola operación del diario (base_entradas::copiar_dia) y vuelve
// al menú del día; si no se guarda, lo dice y se queda. El día de origen no cambia. Lee
// copiar_desde de globales, que pone el calendario o «Repetir ayer».
#pragma once

#include <string>

#include "app/control_app.h"
#include "diario/resumen_dia.h"
#include "plataforma/fecha.h"

namespace salud {

namespace disposicion_copiar_dia {
inline constexpr double texto_x = 60;
inline constexpr double titulo_y = 180;
inline constexpr double plan_y = 236;
inline constexpr double primera_entrada_y = 290;
inline constexpr double entre_entradas = 36;
inline constexpr int entradas_a_la_vista = 5;
inline constexpr double mensaje_y = 480;
inline constexpr double copiar_x = 498;
inline constexpr double botones_y = 570;
}  // namespace disposicion_copiar_dia

// "7 de marzo de 2026", como lo dicen las copias del diario.
std::string texto_dia(fecha f);

class control_copiar_dia : public con_app<control> {
  public:
    explicit control_copiar_dia(app& a);
    void dibujar(app& a, lienzo& l) override;

    fecha origen{};
    fecha destino{};
    plan_copia plan;
    std::string error;

  private:
    void copiar(app& a);
    std::vector<std::string> nombres_;
};

}  // namespace salud
