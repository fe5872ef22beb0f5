// Lista alfabética de plantas (rm_menu_abc, controller_obj): todos los registros vivos del
// catálogo por orden alfabético, con su cabecera y la barra de la guía. No decide qué
// hace una fila: eso es de lista_plantas.
#pragma once

#include "plantas/lista_plantas.h"

namespace salud {

class app;

inline constexpr miembro_lista lista_abc{.inicio = 130,
                                         .paso = 54,
                                         .caja = {0, 0, 0, 96},
                                         .altura_base = -200,
                                         .regla = regla_limite::contenido,
                                         .margen_extra = 280,
                                         // la píldora de 46 centrada a 48 de la fila
                                         .visible_arriba = 22,
                                         .visible_abajo = 74,
                                         .visible_izquierda = 60,
                                         .visible_derecha = 600};

class controller_obj : public lista_plantas {
  public:
    explicit controller_obj(app& a);
};

}  // namespace salud
