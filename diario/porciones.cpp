/*
 * Handles portions of a dish. A cantidad is in rations or in grams; factor_de turns either into a
 * multiple of one ration, and escalar applies that multiple to the nutrients. Grams need the
 * dish's name, because the weight of one ration is read from its ending. An entry with a quantity
 * stores figures already multiplied by it, so going back to one ration means dividing, or looking
 * the dish up again if it is in the catalogue.
 */
#include "diario/porciones.h"

#include <algorithm>
#include <cmath>

#include "diario/platos.h"
#include "plataforma/numero.h"

namespace salud {

namespace {

std::optional<double> opcional(std::string_view texto) {
    if (texto.empty()) return std::nullopt;
    return leer_numero(texto);
}

std::string texto_opcional(const std::optional<double>& v) {
    return v ? texto_numero(*v) : std::string();
}

// Lo que se guarda: redondeado como el texto de número, para que releerlo dé lo mismo.
double redondeado(double v) {
    return leer_numero(texto_numero(v));
}

// An unknown nutrient stays unknown when scaled; it does not become 0.
std::optional<double> por(const std::optional<double>& v, double factor) {
    if (!v) return std::nullopt;
    return redondeado(*v * factor);
}

const plato* del_catalogo(int indice) {
    const auto& p = platos_incorporados();
    if (indice < 0 || std::size_t(indice) >= p.size()) return nullptr;
    return &p[std::size_t(indice)];
}

}  // namespace

std::optional<double> gramos_del_nombre(std::string_view nombre) {
    // El último paréntesis del nombre, si es "(N g)" con N en cifras.
    const std::size_t abre = nombre.rfind('(');
    if (abre == std::string_view::npos || !nombre.ends_with(" g)")) return std::nullopt;
    // For "Arroz (150 g)" the size is 13 and `abre` is 6, so three characters are taken from
    // position 7: "150". The ending has no opening parenthesis, so `abre` lies before it and the
    // length cannot drop below zero.
    const std::string_view cifras = nombre.substr(abre + 1, nombre.size() - abre - 4);
    if (cifras.empty() || cifras.size() > 4) return std::nullopt;
    double v = 0;
    for (const char c : cifras) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    // factor_de divides by this value, so a weight of 0 counts as no weight.
    if (v <= 0) return std::nullopt;
    return v;
}

cantidad cantidad_inicial(std::string_view nombre) {
    // A name with a weight starts in grams at exactly one ration.
    if (const auto g = gramos_del_nombre(nombre)) return {*g, true};
    return {};
}

cantidad cantidad_de_entrada(const entrada_menu& e) {
    if (e.tipo == tipo_entrada::rapida) return {};
    return {e.cantidad, e.gramos};
}

double factor_de(const cantidad& c, std::string_view nombre) {
    if (!c.gramos) return c.valor;
    const auto base = gramos_del_nombre(nombre);
    // With 150 g to the ration, 300 g gives 2. A name without a weight gives 0, which con_cantidad
    // treats as not possible.
    return base ? c.valor / *base : 0;
}

cantidad cantidad_vecina(const cantidad& c, int sentido) {
    if (c.gramos) {
        // Primero a la decena, luego de 10 en 10: 155 baja a 150 y sube a 160.
        const double decena = sentido > 0 ? std::floor(c.valor / paso_gramos) + 1
                                          : std::ceil(c.valor / paso_gramos) - 1;
        // Adding or taking one after rounding also moves a value already on a ten: 150 goes to 160
        // or 140. The clamp keeps the result within the limits of cantidad_valida.
        return {std::clamp(decena * paso_gramos, gramos_min, gramos_max), true};
    }
    // The strict comparisons step off the current value and work for one that lies between two
    // options, provided that the list is in ascending order. At either end `c` comes back
    // unchanged.
    if (sentido > 0) {
        for (const double r : raciones_posibles)
            if (r > c.valor) return {r, false};
    } else {
        for (auto it = raciones_posibles.rbegin(); it != raciones_posibles.rend(); ++it)
            if (*it < c.valor) return {*it, false};
    }
    return c;
}

bool cantidad_valida(const cantidad& c) {
    if (c.gramos) return c.valor >= gramos_min && c.valor <= gramos_max;
    // Rations must equal a listed option exactly; a sum from sumar_cantidades may therefore not be
    // valid as a choice.
    return std::find(raciones_posibles.begin(), raciones_posibles.end(), c.valor) !=
           raciones_posibles.end();
}

std::string texto_cantidad(const cantidad& c) {
    if (c.gramos) return texto_numero(c.valor) + " g";
    const double entera = std::floor(c.valor);
    // 0.5 has an exact binary form, so the equality is reliable: 0.5 gives "½" and 1.5 gives "1½".
    if (c.valor - entera == 0.5) return (entera > 0 ? texto_numero(entera) : std::string()) + "½";
    return texto_numero(c.valor);
}

nutrientes escalar(const nutrientes& n, double factor) {
    return {redondeado(n.kcal * factor), por(n.proteinas, factor), por(n.grasas, factor),
            por(n.carbohidratos, factor)};
}

nutrientes nutrientes_de_plato(const plato& p) {
    return {leer_numero(p.calorias), opcional(p.proteinas), opcional(p.grasas),
            opcional(p.carbohidratos)};
}

nutrientes nutrientes_de_entrada(const entrada_menu& e) {
    // At one ration, the catalogue's figures take precedence over the calories stored in the
    // entry.
    if (e.tipo == tipo_entrada::catalogo && !tiene_cantidad(e)) {
        // El catálogo no cambia mientras corre el programa: sus números se leen una vez y
        // no en cada entrada de cada día que se suma.
        static const std::vector<nutrientes> catalogo = [] {
            std::vector<nutrientes> v;
            for (const plato& p : platos_incorporados()) v.push_back(nutrientes_de_plato(p));
            return v;
        }();
        if (e.indice >= 0 && std::size_t(e.indice) < catalogo.size())
            return catalogo[std::size_t(e.indice)];
        // An index outside the catalogue still counts with its stored calories, and its other
        // nutrients are unknown.
        return nutrientes{e.calorias, {}, {}, {}};
    }
    // These figures already include the entry's quantity, so multiplying them by it again would
    // count it twice.
    return {e.calorias, opcional(e.proteinas), opcional(e.grasas), opcional(e.carbohidratos)};
}

namespace {

std::optional<entrada_menu> con_cantidad(entrada_menu e, const nutrientes& racion,
                                         std::string_view nombre, const cantidad& c) {
    if (!cantidad_valida(c)) return std::nullopt;
    const double factor = factor_de(c, nombre);
    // Catches grams asked of a dish whose name gives no weight.
    if (factor <= 0) return std::nullopt;
    // Una ración entera se guarda como siempre.
    if (factor == 1) return e;
    // `racion` has to be the figures for one ration, because the factor is applied to them
    // directly. The quantity is stored next to the results so that una_racion_de can undo the
    // scaling.
    const nutrientes n = escalar(racion, factor);
    e.calorias = n.kcal;
    e.proteinas = texto_opcional(n.proteinas);
    e.grasas = texto_opcional(n.grasas);
    e.carbohidratos = texto_opcional(n.carbohidratos);
    e.cantidad = c.valor;
    e.gramos = c.gramos;
    return e;
}

}  // namespace

std::optional<entrada_menu> entrada_con_cantidad(int indice, const cantidad& c) {
    const plato* p = del_catalogo(indice);
    const auto kcal = calorias_plato(indice);
    if (!p || !kcal) return std::nullopt;
    entrada_menu e;
    e.indice = indice;
    e.calorias = *kcal;
    // The entry passed in carries no nutrient texts. At one ration it is returned like that, and
    // nutrientes_de_entrada finds them through the index.
    return con_cantidad(e, nutrientes_de_plato(*p), p->nombre, c);
}

std::optional<entrada_menu> entrada_con_cantidad(const entrada_menu& una_racion,
                                                 const cantidad& c) {
    if (una_racion.tipo != tipo_entrada::propio) return std::nullopt;
    entrada_menu e = una_racion;
    // The quantity is reset but the figures are not divided, so the caller must pass an entry that
    // already holds one ration, such as the result of una_racion_de.
    e.cantidad = 1;
    e.gramos = false;
    return con_cantidad(e, nutrientes_de_entrada(e), e.nombre, c);
}

entrada_menu una_racion_de(const entrada_menu& e) {
    if (!tiene_cantidad(e)) return e;
    if (e.tipo == tipo_entrada::catalogo) {
        // A catalogue dish is rebuilt from its index, which avoids the rounding that dividing
        // stored figures would bring.
        if (auto r = entrada_con_cantidad(e.indice, {})) return *r;
        return e;
    }
    const double factor = factor_de(cantidad_de_entrada(e), e.nombre);
    // 300 kcal stored for 1.5 rations gives 300 / 1.5 = 200. If the factor cannot be known, the
    // figures stay as they are.
    const nutrientes n = escalar(nutrientes_de_entrada(e), factor > 0 ? 1 / factor : 1);
    entrada_menu r = e;
    r.cantidad = 1;
    r.gramos = false;
    r.calorias = n.kcal;
    r.proteinas = texto_opcional(n.proteinas);
    r.grasas = texto_opcional(n.grasas);
    r.carbohidratos = texto_opcional(n.carbohidratos);
    return r;
}

std::string texto_corto(double v) {
    std::string t = texto_numero(v);
    // Without this return the loop would eat the zeros of a whole number and turn "100" into "1".
    if (t.find('.') == std::string::npos) return t;
    while (t.ends_with('0')) t.pop_back();
    if (t.ends_with('.')) t.pop_back();
    return t;
}

// For a catalogue dish the key leaves out the quantity, so entries of different sizes are added
// together in en_el_menu.
std::string clave_de_racion(const entrada_menu& e) {
    switch (e.tipo) {
        case tipo_entrada::catalogo:
            return std::to_string(e.indice);
        case tipo_entrada::propio:
            return clave_de_plato_propio(e.indice);
        case tipo_entrada::rapida:
            return clave_de_entrada(e);
    }
    return {};
}

cantidad en_el_menu(const std::vector<entrada_menu>& menu, std::string_view clave_racion,
                    std::string_view nombre) {
    // The total starts from 0 rations. For a dish of 150 g, entries of 150 g and 75 g add up to
    // 1.5.
    cantidad total{0, false};
    for (const entrada_menu& e : menu)
        if (clave_de_racion(e) == clave_racion)
            total = sumar_cantidades(total, cantidad_de_entrada(e), nombre);
    return sumar_cantidades(total, {0, false}, nombre);
}

cantidad sumar_cantidades(const cantidad& a, const cantidad& b, std::string_view nombre) {
    // Both sides become rations before adding, so grams and rations can be mixed; the result is in
    // rations even if both came in grams.
    return {redondeado(factor_de(a, nombre) + factor_de(b, nombre)), false};
}

std::string texto_fila_menu(const entrada_menu& e) {
    std::string t = nombre_de_entrada(e);
    const std::string kcal = texto_numero(e.calorias) + " kcal";
    if (e.tipo == tipo_entrada::rapida) return t + " · " + kcal;
    // One ration shows only the name. Other quantities add the amount, after "×" for rations or
    // "·" for grams, and the calories.
    if (!tiene_cantidad(e)) return t;
    const cantidad c = cantidad_de_entrada(e);
    return t + (c.gramos ? " · " : " ×") + texto_cantidad(c) + " · " + kcal;
}

}  // namespace salud
