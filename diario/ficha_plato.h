// Las líneas de la ficha de un plato y de la tarjeta para quitarlo: qué texto, en qué
// fuente y en qué sitio de la ficha. Los campos salen tal como están en el catálogo
// (0.6 se ve 0.6). No dibuja ni lee el diario: la pantalla le da la cuenta.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "diario/entrada_menu.h"

namespace salud {

// Lo que se ve de un plato (los campos del mismo nombre de plato, en platos.h). Vacíos si
// el registro no los tiene.
struct campos_ficha {
    std::string nombre;
    std::string calorias;
    std::string proteinas;
    std::string grasa;
    std::string carbohidratos;
};

campos_ficha campos_de_registro(std::string_view registro);
// De un plato propio, o de una entrada propia o rápida del día: los nutrientes que no se
// saben quedan vacíos, y su línea no sale.
campos_ficha campos_de_plato_propio(const plato_propio& p);
campos_ficha campos_de_entrada(const entrada_menu& e);

enum class columna_ficha { izquierda, derecha, pie };

struct linea_ficha {
    std::string fuente;
    std::string texto;
    columna_ficha columna = columna_ficha::izquierda;
    int fila = 0;  // 0 el nombre; 1 y 3 son las alturas de calorías y de la cuenta
};

inline constexpr std::string_view nota_raciones =
    "Las calorías están calculadas según raciones estándar";

// con_nota: la ficha del plato lleva la nota al pie; la de quitar, no.
std::vector<linea_ficha> lineas_ficha(const campos_ficha& c, int ya_lo_tengo, bool con_nota);
// Lo mismo con lo que ya hay en el menú dicho como cantidad ("1½", "250 g").
std::vector<linea_ficha> lineas_ficha(const campos_ficha& c, std::string_view en_tu_menu,
                                      bool con_nota);
// Los campos de lo que se añadiría: los de la ración escalados, con números cortos.
campos_ficha campos_escalados(const campos_ficha& racion, const entrada_menu& e);

}  // namespace salud
