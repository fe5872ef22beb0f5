/*
 * Turns a catalogue record, an own dish or a menu entry into text fields, and those fields into
 * the placed lines of a card. The sources meet in campos_ficha, where an empty nutrient means it
 * is not known and lineas_ficha leaves its line out. Catalogue entries pass through
 * campos_escalados on the way, so their figures match the amount.
 */
#include "diario/ficha_plato.h"

#include "diario/base_entradas.h"
#include "diario/platos.h"
#include "diario/porciones.h"
#include "plataforma/numero.h"

namespace salud {

campos_ficha campos_de_registro(std::string_view registro) {
    const plato p = leer_plato(registro);
    return {p.nombre, p.calorias, p.proteinas, p.grasas, p.carbohidratos};
}

campos_ficha campos_de_plato_propio(const plato_propio& p) {
    // Goes through the entry a day would store, so the card shows the same figures.
    return campos_de_entrada(entrada_de_plato_propio(p));
}

campos_ficha campos_de_entrada(const entrada_menu& e) {
    if (e.tipo == tipo_entrada::catalogo) {
        const auto& p = platos_incorporados();
        if (e.indice < 0 || std::size_t(e.indice) >= p.size()) return {};
        const plato& c = p[std::size_t(e.indice)];
        // The catalogue holds one portion, hence the scaling. Other entries already store the
        // figures of their amount.
        return campos_escalados({c.nombre, c.calorias, c.proteinas, c.grasas, c.carbohidratos}, e);
    }
    return {nombre_de_entrada(e), texto_numero(e.calorias), e.proteinas, e.grasas, e.carbohidratos};
}

std::vector<linea_ficha> lineas_ficha(const campos_ficha& c, int ya_lo_tengo, bool con_nota) {
    return lineas_ficha(c, texto_numero(ya_lo_tengo), con_nota);
}

campos_ficha campos_escalados(const campos_ficha& racion, const entrada_menu& e) {
    // One portion keeps its texts untouched, with no reformatting.
    if (!tiene_cantidad(e)) return racion;
    // From here only the name comes from racion; the figures come from e, so both must describe
    // the same dish.
    const nutrientes n = nutrientes_de_entrada(e);
    const auto texto = [](const std::optional<double>& v) {
        return v ? texto_corto(*v) : std::string();
    };
    return {racion.nombre, texto_corto(n.kcal), texto(n.proteinas), texto(n.grasas),
            texto(n.carbohidratos)};
}

std::vector<linea_ficha> lineas_ficha(const campos_ficha& c, std::string_view en_tu_menu,
                                      bool con_nota) {
    using enum columna_ficha;
    std::vector<linea_ficha> l{
        {"fnt_categorias", c.nombre, izquierda, 0},
        {"fnt_categorias", "Calorías: " + c.calorias + " kcal", izquierda, 1},
        {"fnt_categorias", "En tu menú: " + std::string(en_tu_menu), izquierda, 3},
    };
    // Un nutriente que no se sabe (plato propio, calorías añadidas) no tiene línea.
    if (!c.proteinas.empty())
        l.push_back({"fnt_letras", "Proteínas: " + c.proteinas + " g", derecha, 1});
    if (!c.grasa.empty()) l.push_back({"fnt_letras", "Grasas: " + c.grasa + " g", derecha, 2});
    if (!c.carbohidratos.empty())
        l.push_back({"fnt_letras", "Carbohidratos: " + c.carbohidratos + " g", derecha, 3});
    if (con_nota) l.push_back({"fnt_calen_mini", std::string(nota_raciones), pie, 0});
    return l;
}

}  // namespace salud
