// La lista de categorías (rm_menu_diario_categorias): primero la fila «Recientes»
// (`bot_recientes`, arriba a la izquierda), que abre rm_recientes, y detrás una fila
// `let_2` por nombre de lista_categorias; cinco filas en la columna izquierda y cinco en
// la derecha, 78 más abajo cada una, y la barra del diario con `volver_menu1`. La fila
// no tiene manejadores de puntero: mira el puntero en cada fotograma. Su recuadro
// dibujado entero cuenta para el toque, también el margen que rodea al texto: un dedo
// que toca el recuadro lo elige.
// Debajo, el campo para buscar un plato (tocarlo abre rm_buscar con el teclado ya
// abierto) y los botones para añadir calorías a mano y para crear un plato propio.
#pragma once

#include <string>

#include "app/control_app.h"

namespace salud {

namespace disposicion_categorias {
inline constexpr double columna_izquierda_x = 80;
inline constexpr double columna_derecha_x = 560;
inline constexpr double primera_fila_y = 206;
inline constexpr double entre_filas = 78;
inline constexpr int filas_izquierda = 5;
// La caja de toque, desde la posición de la fila.
inline constexpr double caja_arriba = 40;
inline constexpr double caja_abajo = 20;
inline constexpr double margen_recuadro = 20;
inline constexpr double texto_sobre_fila = 25;
// Bajo las filas, el buscador y «Añadir calorías»; en el hueco que deja la columna
// derecha, «Nuevo plato».
inline constexpr rectangulo campo_buscar{60, 566, 620, 622};
inline constexpr double calorias_x = 800;
inline constexpr double calorias_y = 594;
// «Nuevo plato», a la derecha de la última fila de la columna derecha.
inline constexpr double nuevo_x = 830;
inline constexpr double nuevo_y = 514;
}  // namespace disposicion_categorias

// El número de la fila «Recientes», que no es ninguna categoría.
inline constexpr int categoria_recientes = -1;

// «Añadir calorías» abajo a la derecha; el formulario vuelve a `volver`.
void crear_accesos_diario(app& a, id_pantalla volver);

class controlador_menu_diario_categorias : public con_app<control> {
  public:
    explicit controlador_menu_diario_categorias(app& a);
    void dibujar(app& a, lienzo& l) override;
};

}  // namespace salud
