#include "diario/ficha_plato.h"

#include "plataforma/numero.h"

namespace salud {

std::vector<linea_ficha> lineas_ficha(const plato& c, int ya_lo_tengo, bool con_nota) {
    using enum columna_ficha;
    std::vector<linea_ficha> l{
        {"fnt_categorias", c.nombre, izquierda, 0},
        {"fnt_categorias", "Calorías: " + c.calorias + " kcal", izquierda, 1},
        {"fnt_categorias", "En tu menú: " + texto_numero(ya_lo_tengo), izquierda, 3},
        {"fnt_letras", "Proteínas: " + c.proteinas + " g", derecha, 1},
        {"fnt_letras", "Grasas: " + c.grasas + " g", derecha, 2},
        {"fnt_letras", "Carbohidratos: " + c.carbohidratos + " g", derecha, 3},
    };
    if (con_nota) l.push_back({"fnt_calen_mini", std::string(nota_raciones), pie, 0});
    return l;
}

}  // namespace salud
