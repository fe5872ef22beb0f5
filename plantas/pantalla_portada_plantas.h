// Portada de la guía de plantas (rm_portada_plantas): tres botones de entrada, la
// cabecera con sus botones (carrusel, dolencias, cómo usar la guía) y la barra lateral.
#pragma once

#include "ui/control.h"

namespace salud {

class controlador_portada_plantas : public control {
public:
    explicit controlador_portada_plantas(app& a);
    void dibujar(app& a, lienzo& l) override;
};

}  // namespace salud
