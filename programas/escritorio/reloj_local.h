// La fecha y la hora locales del equipo, para el núcleo. No guarda nada.
#pragma once

#include "plataforma/plataforma.h"

namespace salud::escritorio {

class reloj_local : public reloj {
  public:
    fecha_hora ahora() override;
};

}  // namespace salud::escritorio
