// La ficha de un plato (rm_ficha_producto): el plato elegido (globales::plato) con sus
// calorías y nutrientes, cuánto hay ya en el menú del día elegido (en raciones, o en
// gramos), el selector de cantidad (½ a 3 raciones, o gramos) y el botón bot_anadir_menu,
// que añade esa cantidad en cada toque. Las kcal y los nutrientes que enseña son los de la
// cantidad elegida. Lo que hay en el menú se lee del diario al entrar; después lo lleva
// la ficha.
// También el dibujo de las líneas de una ficha, que comparte la tarjeta de quitar.
#pragma once

#include <optional>
#include <vector>

#include "app/control_app.h"
#include "diario/entrada_menu.h"
#include "diario/ficha_plato.h"
#include "diario/porciones.h"

namespace salud {

namespace disposicion_ficha {
inline constexpr double izquierda_x = 60;
inline constexpr double derecha_x = 560;
inline constexpr double nombre_y = 180;
inline constexpr double primera_linea_y = 262;
inline constexpr double entre_lineas = 44;
inline constexpr double nota_y = 604;
inline constexpr double boton_x = 498;
inline constexpr double boton_y = 480;
inline constexpr double tamano_x = 840;  // el botón "Aa", a la derecha del de añadir
// Con texto grande: el borde derecho del panel y el hueco sobre los botones.
inline constexpr double panel_derecha = 940;
inline constexpr double derecha_grande_x = 500;
inline constexpr double hueco_botones = 12;
inline constexpr double boton_maximo_y = nota_y - 10 - 48;  // los botones, sobre la nota
// Ficha de un plato propio: añadir a la izquierda, cambiar y borrar a la derecha.
// «−» y «+» (o el campo de gramos) van a la izquierda de añadir, en su fila.
inline constexpr double propio_boton_x = 470;
inline constexpr double cambiar_x = 820;
inline constexpr double cambiar_y = 470;
inline constexpr double borrar_y = 550;
}  // namespace disposicion_ficha

// A escala 1 cada línea va en su sitio fijo. Con texto grande las líneas se parten al
// ancho de su columna y bajan unas a otras; devuelve el borde de abajo de lo dibujado
// sin la nota (0 a escala 1).
double dibujar_lineas_ficha(lienzo& l, const std::vector<linea_ficha>& lineas, double escala = 1);

class control_producto : public con_app<control> {
  public:
    explicit control_producto(app& a);
    // Un plato propio borrado por fuera (otra pestaña, otro proceso) ya no tiene ficha: se
    // vuelve a la lista de la que se vino.
    void paso(app& a) override;
    void dibujar(app& a, lienzo& l) override;

    campos_ficha campos;                 // los de una ración
    int ya_lo_tengo = 0;                 // entradas del plato en el menú del día
    cantidad en_menu;                    // lo que suman, en raciones o en gramos
    std::optional<plato_propio> propio;  // la ficha es de un plato propio
    bool confirmar_borrado = false;

    // La entrada que añadiría el botón con la cantidad elegida; nada si no vale.
    std::optional<entrada_menu> entrada_elegida() const;

  private:
    class selector_cantidad* selector_ = nullptr;
    int plato_ = -1;
    control* anadir_ = nullptr;
    control* tamano_ = nullptr;  // solo en la ficha de un plato del catálogo
    bool falta_ = false;         // el plato propio elegido ya no existe
};

}  // namespace salud
