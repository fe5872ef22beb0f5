/*
 * Goes through the days of a month once, in order, and fills the totals, the extremes, the day
 * list and the chart grid in that same pass.
 */
#include "diario/estadisticas.h"

#include "plataforma/numero.h"

namespace salud {

std::string texto_fecha_dia(int dia, int mes) {
    return fecha_en_texto(dia, mes);
}

estadisticas_mes refrescar_estadisticas(const lector_dias& lector, int ano, int mes) {
    estadisticas_mes e;
    const int n = dias_del_mes(ano, mes);
    // The extra column lets day d use column d directly.
    e.data = rejilla_grafica(n + 1, 5);
    for (int d = 1; d <= n; ++d) e.data.poner(d, 0, d);
    // Comparaciones estrictas y días en orden: en un empate gana el día más temprano.
    for (int d = 1; d <= n; ++d) {
        const lectura_dia dia = lector({ano, mes, d});
        if (!dia.con_menu) continue;
        const double v = dia.calorias;
        e.total_calorias += v;
        e.data.poner(d, 1, e.total_calorias);
        e.dias.push_back({d, v, e.total_calorias});
        if (v > e.calorias_max) {
            e.calorias_max = v;
            e.calorias_max_fecha = texto_fecha_dia(d, mes);
        }
        // A day with a menu but 0 kcal is listed, yet cannot be the minimum.
        if (v < e.calorias_min && v > 0) {
            e.calorias_min = v;
            e.calorias_min_fecha = texto_fecha_dia(d, mes);
        }
    }
    return e;
}

double minimo_a_mostrar(const estadisticas_mes& e) {
    // Equality is exact because calorias_min starts as tope_minimo itself.
    return e.calorias_min == tope_minimo ? 0 : e.calorias_min;
}

}  // namespace salud
