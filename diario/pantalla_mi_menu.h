// El menú del día elegido (rm_mi_menu): una fila por entrada del menú guardado, en su
// orden, también las repetidas (platos del catálogo, propios y calorías añadidas), con el
// icono de quitar; un toque en una fila elige el plato (o entrada_seleccionada)
// y abre la tarjeta para quitarlo. Abajo, «Añadir calorías». Lee el diario al entrar.
#pragma once

#include <string>
#include <vector>

#include "app/control_app.h"
#include "diario/entrada_menu.h"
#include "ui/lista_desplazable.h"

namespace salud {

namespace disposicion_mi_menu {
inline constexpr double icono_x = 70;
inline constexpr double icono_y = 86;  // a la altura del nombre
inline constexpr double nombre_x = 130;
inline constexpr double anadir_x = 830;
inline constexpr double anadir_y = 590;
}  // namespace disposicion_mi_menu

inline constexpr miembro_lista lista_mi_menu{.inicio = 100,
                                             .paso = 74,
                                             .caja = {60, 20, 70, 126},
                                             .altura_base = 300,
                                             .regla = regla_limite::contenido,
                                             .visible_izquierda = 40,
                                             .visible_derecha = 640};

class control_mi_menu : public con_app<control> {
  public:
    explicit control_mi_menu(app& a);
    void paso(app& a) override;
    void dibujar(app& a, lienzo& l) override;

    std::vector<entrada_menu> filas;  // en el orden del menú
    lista_desplazable lista;

  private:
    std::vector<std::string> nombres_;
};

}  // namespace salud
