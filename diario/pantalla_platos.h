// La lista de platos de una categoría (rm_menu_platos): los platos cuyo campo 4 es
// categoria_selecionada, en orden de índice, en una lista_desplazable; un toque en una
// fila elige el plato (globales::plato) y abre su ficha. La máscara con la cabecera va encima.
#pragma once

#include <string>
#include <vector>

#include "app/control_app.h"
#include "ui/lista_desplazable.h"

namespace salud {

// La altura base del contenido de cada categoría: height = base + 54 por plato.
double altura_base_platos(int categoria);

inline constexpr miembro_lista lista_platos{.inicio = 100,
                                            .paso = 74,
                                            .caja = {20, 20, 70, 126},
                                            .regla = regla_limite::contenido,
                                            // el nombre y su subrayado
                                            .visible_izquierda = 40,
                                            .visible_derecha = 640};

// El nombre y su subrayado caen dentro de la caja de toque de la fila (de 70 a 126 bajo
// su parte de arriba): tocar el nombre lo elige.
namespace disposicion_filas {
inline constexpr double subrayado_x = 60;
inline constexpr double subrayado_y = 104;
inline constexpr double nombre_y = 86;
}  // namespace disposicion_filas

class controlador_menu_platos : public con_app<control> {
  public:
    explicit controlador_menu_platos(app& a);
    void paso(app& a) override;
    void dibujar(app& a, lienzo& l) override;

    std::vector<int> filas;               // índices de plato del catálogo
    std::vector<int> propios;             // números de los platos propios, en las filas que siguen
    std::vector<bool> propios_con_aviso;  // los que tienen un valor que no vale
    lista_desplazable lista;

  private:
    std::vector<std::string> nombres_;  // partidos una vez, no en cada fotograma
};

}  // namespace salud
