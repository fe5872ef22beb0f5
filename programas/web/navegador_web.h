// Abre una dirección en otra pestaña con window.open(…, "noopener"), para que la página
// abierta no pueda tocar la de la aplicación; geo: (los mapas de Android) va a la misma
// pestaña, que el sistema pasa a su aplicación de mapas sin dejar la página. Comprueba
// otra vez que la dirección sea http, https o geo (el núcleo solo da las suyas) y no
// informa si el navegador la bloquea.
#pragma once

#include "plataforma/plataforma.h"

namespace salud::web {

class navegador_web : public navegador {
  public:
    void abrir(std::string_view direccion) override;
};

}  // namespace salud::web
