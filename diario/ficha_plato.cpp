#include "diario/ficha_plato.h"

#include "plataforma/cadenas.h"
#include "plataforma/numero.h"

namespace salud {

campos_ficha campos_de_registro(std::string_view registro) {
    const auto f = string_explode(registro, ',');
    const auto campo = [&](std::size_t i) { return i < f.size() ? f[i] : std::string(); };
    return {campo(1), campo(2), campo(5), campo(6), campo(7)};
}

std::vector<linea_ficha> lineas_ficha(const campos_ficha& c, int ya_lo_tengo, bool con_nota) {
    using enum columna_ficha;
    std::vector<linea_ficha> l{
        {"fnt_categorias", c.nombre, izquierda, 0},
        {"fnt_categorias", "Calorías: " + c.calorias + " kcal", izquierda, 1},
        {"fnt_categorias", "En tu menú: " + texto_numero(ya_lo_tengo), izquierda, 3},
        {"fnt_letras", "Proteínas: " + c.proteinas + " g", derecha, 1},
        {"fnt_letras", "Grasas: " + c.grasa + " g", derecha, 2},
        {"fnt_letras", "Carbohidratos: " + c.carbohidratos + " g", derecha, 3},
    };
    if (con_nota) l.push_back({"fnt_calen_mini", std::string(nota_raciones), pie, 0});
    return l;
}

}  // namespace salud
