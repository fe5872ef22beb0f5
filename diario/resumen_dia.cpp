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
    const double p = 4 * n.proteinas, g = 9 * n.grasas, h = 4 * n.carbohidratos;
    const double total = p + g + h;
    if (total <= 0) return std::nullopt;
    return reparto_energia{100 * p / total, 100 * g / total, 100 * h / total};
}

std::string texto_nutriente(std::string_view nombre, double gramos,
                            std::optional<double> porcentaje) {
    std::string t = std::string(nombre) + ": " + texto_numero(std::round(gramos * 10) / 10) + " g";
    if (porcentaje) t += " (" + texto_numero(std::round(*porcentaje)) + " %)";
    return t;
}

std::string texto_sin_nutrientes(int n) {
    if (n <= 0) return {};
    return texto_numero(n) + (n == 1 ? " entrada sin nutrientes" : " entradas sin nutrientes");
}

namespace {

// Qué hace "la misma" entrada reciente: el plato, no su cantidad.
std::string clave_reciente(const entrada_menu& e) {
    if (e.tipo == tipo_entrada::rapida) return "r:" + texto_numero(e.calorias) + ":" + e.nombre;
    return clave_de_racion(e);
}

// La entrada como se ofrece: una ración del plato, con lo que tiene una ración.
entrada_menu una_racion(const entrada_menu& e) {
    if (!tiene_cantidad(e)) return e;
    entrada_menu r = e;
    const double factor = factor_de(cantidad_de_entrada(e), nombre_de_entrada(e));
    r.cantidad = 1;
    r.gramos = false;
    if (e.tipo == tipo_entrada::catalogo) return *entrada_con_cantidad(e.indice, {});
    // De un plato propio solo se sabe lo que sumó esa cantidad: se deshace la cuenta.
    const nutrientes n = escalar(nutrientes_de_entrada(e), factor > 0 ? 1 / factor : 1);
    r.calorias = n.kcal;
    r.proteinas = n.proteinas ? texto_numero(*n.proteinas) : std::string();
    r.grasas = n.grasas ? texto_numero(*n.grasas) : std::string();
    r.carbohidratos = n.carbohidratos ? texto_numero(*n.carbohidratos) : std::string();
    return r;
}

}  // namespace

std::vector<entrada_menu> recientes(const std::vector<std::vector<entrada_menu>>& dias_del_mas_nuevo,
                                    std::size_t cuantas, const oferta_reciente& ofrecer) {
    std::vector<entrada_menu> lista;
    std::set<std::string> vistas;
    for (const auto& dia : dias_del_mas_nuevo) {
        for (auto it = dia.rbegin(); it != dia.rend(); ++it) {
            if (lista.size() >= cuantas) return lista;
            // Lo que ya se miró no se vuelve a ofrecer, aunque entonces no se ofreciera.
            if (!vistas.insert(clave_reciente(*it)).second) continue;
            const entrada_menu racion = una_racion(*it);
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

plan_copia planear_copia(const std::vector<entrada_menu>& origen) {
    plan_copia p;
    p.entradas = origen;
    for (const entrada_menu& e : origen) p.kcal += e.calorias;
    p.kcal = leer_numero(texto_numero(p.kcal));
    return p;
}

std::string texto_plan_copia(const plan_copia& p, std::string_view dia_origen) {
    if (p.cuantas() == 0) return "El " + std::string(dia_origen) + " no tiene nada que copiar.";
    const std::string entradas =
        p.cuantas() == 1 ? "1 entrada" : texto_numero(p.cuantas()) + " entradas";
    return "Se añadirán " + entradas + " (" + texto_numero(p.kcal) + " kcal) del " +
           std::string(dia_origen) + ".";
}

}  // namespace salud
