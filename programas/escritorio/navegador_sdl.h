// Abre una dirección en el navegador del sistema con SDL_OpenURL. No comprueba la
// dirección (eso lo hace el núcleo) ni informa si no se abre.
#pragma once

#include "plataforma/plataforma.h"

namespace salud::escritorio {

class navegador_sdl : public navegador {
  public:
    void abrir(std::string_view direccion) override;
};

}  // namespace salud::escritorio
