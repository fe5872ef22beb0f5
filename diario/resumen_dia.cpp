/*
 * Turns lists of menu entries into totals, averages, recent dishes and short texts, keeping no
 * state between calls. sumar_nutrientes is the base: media_del_mes runs it on each day of the
 * month, and reparto_de splits the energy of such a total. The main recientes pulls days from a
 * callback until it has enough entries, and its vector overload just wraps a list in that
 * callback. planear_copia gathers what a copy would add and texto_plan_copia words it.
 */
#include "diario/resumen_dia.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "diario/porciones.h"
#include "plataforma/numero.h"

namespace salud {

nutrientes_dia sumar_nutrientes(const std::vector<entrada_menu>& entradas) {
    nutrientes_dia d;
    for (const entrada_menu& e : entradas) {
        const nutrientes n = nutrientes_de_entrada(e);
        d.kcal += n.kcal;
        ++d.entradas;
        // An entry lacking even one nutrient gives none of its grams, though its kcal are already
        // added: 200 kcal with just 10 g of proteinas adds 200 to kcal and 1 to sin_nutrientes.
        if (!n.proteinas || !n.grasas || !n.carbohidratos) {
            ++d.sin_nutrientes;
            continue;
        }
        d.proteinas += *n.proteinas;
        d.grasas += *n.grasas;
        d.carbohidratos += *n.carbohidratos;
    }
    return d;
}

std::optional<reparto_energia> reparto_de(const nutrientes_dia& n) {
    // The shares come from the grams, not from n.kcal: 10 g of each gives 40, 90 and 40, 170 in
    // all, so about 23.5, 52.9 and 23.5 %. Without grams the total is 0 and the division is
    // avoided.
    const double p = 4 * n.proteinas, g = 9 * n.grasas, h = 4 * n.carbohidratos;
    const double total = p + g + h;
    if (total <= 0) return std::nullopt;
    return reparto_energia{100 * p / total, 100 * g / total, 100 * h / total};
}

std::string texto_gramos(double gramos) {
    return texto_corto(std::round(gramos * 10) / 10) + " g";
}

std::string texto_nutriente(std::string_view nombre, double gramos,
                            std::optional<double> porcentaje) {
    std::string t = std::string(nombre) + ": " + texto_gramos(gramos);
    if (porcentaje) t += " (" + texto_numero(std::round(*porcentaje)) + " %)";
    return t;
}

std::string texto_sin_nutrientes(int n) {
    if (n <= 0) return {};
    return texto_numero(n) + (n == 1 ? " entrada sin nutrientes" : " entradas sin nutrientes");
}

nutrientes_mes media_del_mes(const entradas_de_dia& leer, int ano, int mes) {
    nutrientes_mes m;
    for (int d = 1; d <= dias_del_mes(ano, mes); ++d) {
        const nutrientes_dia n = sumar_nutrientes(leer({ano, mes, d}));
        // Added before the skip so that days left out of the mean still count here. An empty day
        // is skipped too, since 0 equals 0.
        m.sin_nutrientes += n.sin_nutrientes;
        // Un día de solo calorías añadidas no dice cuánta proteína hubo: contarlo como
        // 0 g bajaría la media de los días que sí se saben.
        if (n.entradas == n.sin_nutrientes) continue;
        ++m.dias;
        m.proteinas += n.proteinas;
        m.grasas += n.grasas;
        m.carbohidratos += n.carbohidratos;
    }
    if (m.dias > 0) {
        m.proteinas /= m.dias;
        m.grasas /= m.dias;
        m.carbohidratos /= m.dias;
    }
    return m;
}

namespace {

// Qué hace "la misma" entrada reciente: el plato, no su cantidad.
std::string clave_reciente(const entrada_menu& e) {
    // The "r:" prefix keeps added calories apart from dish keys such as "184" or "p3" in the same
    // set.
    if (e.tipo == tipo_entrada::rapida) return "r:" + texto_numero(e.calorias) + ":" + e.nombre;
    return clave_de_racion(e);
}

}  // namespace

std::vector<entrada_menu> recientes(const dia_siguiente& siguiente, std::size_t cuantas,
                                    const oferta_reciente& ofrecer) {
    std::vector<entrada_menu> lista;
    std::set<std::string> vistas;
    while (lista.size() < cuantas) {
        const std::optional<std::vector<entrada_menu>> dia = siguiente();
        if (!dia) break;
        for (auto it = dia->rbegin(); it != dia->rend(); ++it) {
            // Checked again inside the day, so a long menu cannot exceed cuantas and ofrecer is
            // not called for entries that would not fit.
            if (lista.size() >= cuantas) return lista;
            // Lo que ya se miró no se vuelve a ofrecer, aunque entonces no se ofreciera.
            if (!vistas.insert(clave_reciente(*it)).second) continue;
            const entrada_menu racion = una_racion_de(*it);
            const auto oferta = ofrecer ? ofrecer(racion) : std::optional(racion);
            if (!oferta) continue;
            // Dos que se ofrecen igual (un plato corregido y el que lo sustituye) salen una vez.
            if (oferta->tipo != racion.tipo || oferta->indice != racion.indice)
                if (!vistas.insert(clave_reciente(*oferta)).second) continue;
            lista.push_back(*oferta);
        }
    }
    return lista;
}

std::vector<entrada_menu> recientes(
    const std::vector<std::vector<entrada_menu>>& dias_del_mas_nuevo, std::size_t cuantas,
    const oferta_reciente& ofrecer) {
    // The lambda advances i by reference; that holds because the call below ends before this frame
    // does.
    std::size_t i = 0;
    return recientes(
        [&]() -> std::optional<std::vector<entrada_menu>> {
            if (i == dias_del_mas_nuevo.size()) return std::nullopt;
            return dias_del_mas_nuevo[i++];
        },
        cuantas, ofrecer);
}

plan_copia planear_copia(const std::vector<entrada_menu>& origen) {
    plan_copia p;
    p.entradas = origen;
    for (const entrada_menu& e : origen) p.kcal += e.calorias;
    // Passing the sum through its text and back makes kcal match the figure texto_plan_copia
    // prints, without leftover digits from adding doubles.
    p.kcal = leer_numero(texto_numero(p.kcal));
    return p;
}

std::string texto_plan_copia(const plan_copia& p, std::string_view dia_origen) {
    if (p.cuantas() == 0) return "El " + std::string(dia_origen) + " no tiene nada que copiar.";
    const std::string entradas = p.cuantas() == 1
                                     ? "Se añadirá 1 entrada"
                                     : "Se añadirán " + texto_numero(p.cuantas()) + " entradas";
    return entradas + " (" + texto_numero(p.kcal) + " kcal) del " + std::string(dia_origen) + ".";
}

}  // namespace salud
