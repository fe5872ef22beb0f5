/*
 * Compares a month's days with their goals, counting the marks and adding up the goals. Both lists
 * are matched by position, with index 0 for day 1.
 */
#include "diario/objetivo_mes.h"

namespace salud {

std::optional<marca_objetivo> marca_del_dia(const lectura_dia& d, std::optional<double> objetivo,
                                            fecha dia, fecha hoy) {
    // Hoy aún se está anotando: no se juzga hasta que acabe.
    if (!d.con_menu || !objetivo || !(dia < hoy)) return std::nullopt;
    return comparar_con_objetivo(d.calorias, *objetivo);
}

cuenta_objetivo contar_objetivo(const std::vector<lectura_dia>& dias, const objetivos_mes& o,
                                int ano, int mes, fecha hoy) {
    cuenta_objetivo c;
    // It stops at the shorter list, and days without a mark add to no counter.
    for (std::size_t i = 0; i < dias.size() && i < o.size(); ++i) {
        const auto m = marca_del_dia(dias[i], o[i], {ano, mes, int(i) + 1}, hoy);
        if (!m) continue;
        if (*m == marca_objetivo::en_objetivo) ++c.en_objetivo;
        if (*m == marca_objetivo::por_encima) ++c.por_encima;
        if (*m == marca_objetivo::por_debajo) ++c.por_debajo;
    }
    return c;
}

std::vector<double> objetivo_acumulado(const std::vector<lectura_dia>& dias,
                                       const objetivos_mes& o) {
    std::vector<double> v;
    double suma = 0;
    for (std::size_t i = 0; i < dias.size(); ++i) {
        // A day without a menu or goal repeats the previous total: goals 2000, none, 2000 give
        // 2000, 2000, 4000. There is no date test here, so today counts once it has a menu.
        if (dias[i].con_menu && i < o.size() && o[i]) suma += *o[i];
        v.push_back(suma);
    }
    return v;
}

const char* texto_marca(marca_objetivo m) {
    switch (m) {
        case marca_objetivo::en_objetivo:
            return "en el objetivo";
        case marca_objetivo::por_encima:
            return "de más";
        case marca_objetivo::por_debajo:
            return "de menos";
    }
    // Reached if m holds none of the three values.
    return "";
}

}  // namespace salud
