// Pantalla de arranque (rm_preportada) y menú principal (rm_portada) con su
// controlador. El menú principal es el punto de reinicio: cada entrada vuelve a
// iniciar el estado y a cargar el catálogo de plantas.
#pragma once

#include <array>
#include <string_view>

#include "ui/control.h"

namespace salud {

// Cuerpos del recordatorio, por índice.
inline constexpr std::array<std::string_view, 5> cuerpos_recordatorio{
    "No olvides registrar tu menú",
    "Ánimo, sigue controlando tu peso",
    "Continúa tu programa de control de peso",
    "Si tomas alguna planta medicinal, díselo a tu farmacéutico",
    "Pide consejo a tu farmacéutico para perder peso con salud",
};

class controlador_portada : public control {
public:
    explicit controlador_portada(app& a);
    void paso(app& a) override;
    void dibujar(app& a, lienzo& l) override;
};

}  // namespace salud
