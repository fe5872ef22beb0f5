// Abre una dirección en otra pestaña con window.open(…, "noopener"), para que la página
// abierta no pueda tocar la de la aplicación. Comprueba otra vez que la dirección sea
// http o https (el núcleo ya la valida con direccion_farmacias) y no informa si el
// navegador la bloquea.
#pragma once

#include "plataforma/plataforma.h"

namespace salud::web {

class navegador_web : public navegador {
public:
    void abrir(std::string_view direccion) override;
};

}  // namespace salud::web
