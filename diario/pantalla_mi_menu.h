// El menú del día elegido (rm_mi_menu): una fila por entrada del menú guardado, en su
// orden, también las repetidas (platos del catálogo, propios y calorías añadidas), con el
// icono de quitar; un toque en una fila elige el plato (o entrada_seleccionada)
// y abre la tarjeta para quitarlo o cambiar su cantidad. Abajo, los nutrientes del día
// (gramos y parte de la energía, y cuántas entradas no los tienen); a la derecha,
// «Copiar de otro día», «Repetir ayer» y «Añadir calorías». Lee el diario al entrar.
#pragma once

#include <string>
#include <vector>

#include "app/control_app.h"
#include "diario/entrada_menu.h"
#include "diario/resumen_dia.h"
#include "ui/lista_desplazable.h"

namespace salud {

namespace disposicion_mi_menu {
inline constexpr double icono_x = 70;
inline constexpr double icono_y = 86;  // a la altura del nombre
inline constexpr double nombre_x = 130;
inline constexpr double anadir_x = 830;
inline constexpr double anadir_y = 590;
inline constexpr double copiar_y = 420;
inline constexpr double repetir_y = 505;
// Tras los tres botones, un panel fijo sobre las filas: una fila larga pasa por debajo al
// desplazarse en vez de cruzarse con ellos.
inline constexpr double panel_botones_izquierda = 682;
inline constexpr double panel_botones_derecha = 972;
inline constexpr double panel_botones_arriba = 380;
// La banda de los nutrientes, fija sobre las filas: tres columnas de nombre y cifras.
inline constexpr double banda_izquierda = 40;
inline constexpr double banda_derecha = 680;
inline constexpr double banda_arriba = 540;
inline constexpr double nutriente_x = 60;
inline constexpr double entre_nutrientes = 210;
inline constexpr double nombre_nutriente_y = 562;
inline constexpr double cifras_nutriente_y = 592;
inline constexpr double sin_nutrientes_y = 624;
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
    nutrientes_dia nutrientes;

  private:
    void dibujar_nutrientes(lienzo& l) const;
    std::vector<std::string> nombres_;
};

}  // namespace salud
