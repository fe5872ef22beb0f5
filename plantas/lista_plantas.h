// Lo común a las dos listas de plantas (pantalla_menu_abc.h y pantalla_menu_categorias.h):
// una lista desplazable de nombres; una fila abre la ficha de la planta recordando de qué
// lista se vino. No elige qué plantas van ni crea la cabecera: eso es de cada pantalla.
#pragma once

#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/lista_desplazable.h"

namespace salud {

class lista_plantas : public control {
public:
    lista_plantas(app& a, std::string nombre, const miembro_lista& m, std::vector<int> filas,
                  int listado);
    void paso(app& a) override;
    void dibujar(app& a, lienzo& l) override;

    const std::vector<int>& filas() const { return filas_; }
    lista_desplazable lista;

private:
    std::vector<int> filas_;
    int listado_;
};

}  // namespace salud
