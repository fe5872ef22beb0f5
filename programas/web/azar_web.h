// Enteros uniformes con la entropía del navegador (crypto.getRandomValues, a través de
// std::random_device de Emscripten).
#pragma once

#include <random>

#include "plataforma/plataforma.h"

namespace salud::web {

class azar_web : public azar {
  public:
    int entero(int min, int max) override;

  private:
    std::random_device fuente_;
};

}  // namespace salud::web
