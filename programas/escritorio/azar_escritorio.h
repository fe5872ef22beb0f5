// Números al azar con semilla del sistema (std::random_device). Sin estado compartido:
// cada app tiene el suyo.
#pragma once

#include <random>

#include "plataforma/plataforma.h"

namespace salud::escritorio {

class azar_escritorio : public azar {
  public:
    int entero(int min, int max) override;

  private:
    std::mt19937 motor_{std::random_device{}()};
};

}  // namespace salud::escritorio
