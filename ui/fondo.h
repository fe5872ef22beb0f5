// Una imagen fija que no responde al puntero: fondos, bandas, la barra lateral.
#pragma once

#include <string>

#include "ui/control.h"

namespace salud {

class fondo : public control {
  public:
    explicit fondo(std::string spr, capa c = capa::fondo) : control("fondo") {
        sprite = std::move(spr);
        profundidad = c;
    }
};

}  // namespace salud
