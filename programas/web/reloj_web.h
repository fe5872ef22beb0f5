// Fecha y hora locales del navegador (Date), ya separadas en campos.
#pragma once

#include "plataforma/plataforma.h"

namespace salud::web {

class reloj_web : public reloj {
  public:
    fecha_hora ahora() override;
};

}  // namespace salud::web
