// El resumen de un mes del diario: el total, el día con más calorías y el día con
// menos (por encima de 0), y la rejilla de la gráfica con los totales acumulados.
// Lee el diario a través de un lector_dias y nunca escribe; no dibuja nada: eso es de
// la pantalla (diario/pantalla_estadisticas.h).
#pragma once

#include <string>
#include <vector>

#include "diario/calendario.h"
#include "diario/grafica.h"

namespace salud {

inline constexpr std::string_view sin_actividad = "sin actividad";
// Cota de partida del mínimo: un día de tantas calorías o más no cuenta como mínimo.
inline constexpr double tope_minimo = 100000;

struct estadisticas_mes {
    double total_calorias = 0;
    double calorias_max = 0;
    std::string calorias_max_fecha{sin_actividad};
    double calorias_min = tope_minimo;
    std::string calorias_min_fecha{sin_actividad};
    // n + 1 columnas y 5 filas: fila 0 los días, fila 1 el total acumulado de los días
    // con platos (0 en los demás), filas 2 a 4 a 0.
    rejilla_grafica data;
    // Los días con platos, en orden, con sus calorías: la gráfica en palabras.
    struct dia_con_platos {
        int dia = 0;
        double calorias = 0;
        double acumuladas = 0;
    };
    std::vector<dia_con_platos> dias;
};

// "5  Marzo ": el número, un espacio y el nombre del mes con sus espacios.
// "17 de diciembre".
std::string texto_fecha_dia(int dia, int mes);

estadisticas_mes refrescar_estadisticas(const lector_dias& lector, int ano, int mes);

// El mínimo tal como se enseña: 0 si ningún día pasó de 0.
double minimo_a_mostrar(const estadisticas_mes& e);

}  // namespace salud
