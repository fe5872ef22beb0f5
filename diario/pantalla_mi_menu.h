// El menú del día elegido (rm_mi_menu): una fila por entrada del menú guardado, en su
// orden, también las repetidas, con el icono de quitar; un toque en una fila elige
// plato_seleccionado y abre la tarjeta para quitarlo. Lee el diario al entrar y nada más.
#pragma once

#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/lista_desplazable.h"

namespace salud {

namespace disposicion_mi_menu {
inline constexpr double icono_x = 70;
inline constexpr double icono_y = 86;  // a la altura del nombre
inline constexpr double nombre_x = 130;
}  // namespace disposicion_mi_menu

inline constexpr miembro_lista lista_mi_menu{.inicio = 100,
                                             .paso = 74,
                                             .caja = {60, 20, 70, 126},
                                             .altura_base = 300,
                                             .regla = regla_limite::contenido,
                                             .visible_izquierda = 40,
                                             .visible_derecha = 640};

class control_mi_menu : public control {
public:
    explicit control_mi_menu(app& a);
    void paso(app& a) override;
    void dibujar(app& a, lienzo& l) override;

    std::vector<int> filas;  // índices de plato, en el orden del menú
    lista_desplazable lista;

private:
    std::vector<std::string> nombres_;
};

}  // namespace salud
