// Pantalla de arranque (rm_preportada): el fondo con el lema y el botón «Entrar». Al
// prepararse programa el recordatorio de una hora después; al entrar pide permiso para
// avisar. No inicia el estado: eso lo hace el menú principal.
#pragma once

#include <array>
#include <string_view>

#include "app/control_app.h"

namespace salud {

// Cuerpos del recordatorio, por índice.
inline constexpr std::array<std::string_view, 5> cuerpos_recordatorio{
    "No olvides registrar tu menú",
    "Ánimo, sigue controlando tu peso",
    "Continúa tu programa de control de peso",
    "Si tomas alguna planta medicinal, díselo a tu farmacéutico",
    "Pide consejo a tu farmacéutico para perder peso con salud",
};

class controlador_preportada : public con_app<control> {
  public:
    explicit controlador_preportada(app& a);
    void dibujar(app& a, lienzo& l) override;
};

}  // namespace salud
