// Lista de plantas de una categoría de dolencias (rm_menu_categorias,
// draw_objetos_menu_cat2): los registros de categoria_mostrar, con el título de la
// categoría en la cabecera y la vuelta al menú de dolencias. No decide qué hace una
// fila: eso es de lista_plantas.
#pragma once

#include "plantas/lista_plantas.h"

namespace salud {

class app;

// Límite inferior fijo del desplazamiento de la lista de una categoría.
double limite_lista_categoria(int categoria);

// Su límite fijo depende de la categoría (limite_lista_categoria); sin cabecera que tape.
inline constexpr miembro_lista lista_categoria{.inicio = 110,
                                               .paso = 54,
                                               .caja = {0, 0, 0, 96},
                                               .altura_base = -150,
                                               .regla = regla_limite::fijo,
                                               .banner_height = 0,
                                               .visible_arriba = 22,
                                               .visible_abajo = 74,
                                               .visible_izquierda = 60,
                                               .visible_derecha = 600};

class draw_objetos_menu_cat2 : public lista_plantas {
  public:
    explicit draw_objetos_menu_cat2(app& a);
};

}  // namespace salud
