// Las dos listas de plantas: la alfabética (rm_menu_abc, controller_obj) y la de una
// categoría de dolencias (rm_menu_categorias, draw_objetos_menu_cat2). Ambas son listas
// desplazables de filas de 54 con cajas de toque de 96; una fila abre la ficha de la
// planta recordando de qué lista se vino.
#pragma once

#include <vector>

#include "ui/control.h"
#include "ui/lista_desplazable.h"

namespace salud {

// Límite inferior fijo del desplazamiento de la lista de una categoría.
double limite_lista_categoria(int categoria);

inline constexpr miembro_lista lista_abc{.inicio = 130,
                                         .paso = 54,
                                         .caja = {0, 0, 0, 96},
                                         .altura_base = -200,
                                         .regla = regla_limite::contenido,
                                         .margen_extra = 280};
// Su límite fijo depende de la categoría (limite_lista_categoria); sin cabecera que tape.
inline constexpr miembro_lista lista_categoria{.inicio = 110,
                                               .paso = 54,
                                               .caja = {0, 0, 0, 96},
                                               .altura_base = -150,
                                               .regla = regla_limite::fijo,
                                               .banner_height = 0};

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

class controller_obj : public lista_plantas {
public:
    explicit controller_obj(app& a);
};

class draw_objetos_menu_cat2 : public lista_plantas {
public:
    explicit draw_objetos_menu_cat2(app& a);
};

}  // namespace salud
