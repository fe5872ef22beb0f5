// Un mes frente al objetivo, para el calendario y las estadísticas: la marca de cada día
// (en el objetivo, de más, de menos), cuántos días de cada, y el objetivo acumulado que
// dibuja la gráfica. Solo cuentan los días con algo anotado y ya acabados (antes de hoy)
// que tienen objetivo. No lee el diario: recibe lo leído.
#pragma once

#include <optional>
#include <vector>

#include "diario/calendario.h"
#include "diario/objetivo.h"

namespace salud {

// El objetivo de cada día del mes, del 1 al último (objetivos_por_dia).
using objetivos_mes = std::vector<std::optional<double>>;

std::optional<marca_objetivo> marca_del_dia(const lectura_dia& d, std::optional<double> objetivo,
                                            fecha dia, fecha hoy);

struct cuenta_objetivo {
    int en_objetivo = 0;
    int por_encima = 0;
    int por_debajo = 0;
    int total() const { return en_objetivo + por_encima + por_debajo; }
};
cuenta_objetivo contar_objetivo(const std::vector<lectura_dia>& dias, const objetivos_mes& o,
                                int ano, int mes, fecha hoy);

// Por día del mes (índice 0 el día 1), la suma de los objetivos de los días con algo
// anotado hasta ese día: lo que las barras de calorías acumuladas deberían alcanzar.
std::vector<double> objetivo_acumulado(const std::vector<lectura_dia>& dias,
                                       const objetivos_mes& o);

// Texto corto de la marca: «en el objetivo», «de más», «de menos».
const char* texto_marca(marca_objetivo m);

}  // namespace salud
