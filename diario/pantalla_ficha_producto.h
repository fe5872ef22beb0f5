// La ficha de un plato (rm_ficha_producto): el plato elegido (globales::plato) con sus calorías
// y nutrientes tal como están en el catálogo, cuántas veces está ya en el menú del día
// elegido y el botón bot_anadir_menu, que lo añade una vez más en cada toque. La cuenta
// se lee del diario al entrar; después la lleva la ficha.
// También el dibujo de las líneas de una ficha, que comparte la tarjeta de quitar.
#pragma once

#include <optional>
#include <vector>

#include "app/control_app.h"
#include "diario/entrada_menu.h"
#include "diario/ficha_plato.h"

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
inline constexpr double propio_boton_x = 300;
inline constexpr double cambiar_x = 700;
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

    campos_ficha campos;
    int ya_lo_tengo = 0;
    std::optional<plato_propio> propio;  // la ficha es de un plato propio
    bool confirmar_borrado = false;

  private:
    control* anadir_ = nullptr;
    control* tamano_ = nullptr;  // solo en la ficha de un plato del catálogo
    bool falta_ = false;         // el plato propio elegido ya no existe
};

}  // namespace salud
