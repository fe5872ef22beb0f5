// El peso: leer y escribir una pesada, la tendencia que quita los vaivenes de cada día,
// el ritmo de cambio (pendiente de mínimos cuadrados) y el gasto que se deduce del
// diario. Funciones sueltas sobre listas de pesadas e ingestas; no leen base.ini ni
// dibujan nada.
//
// La tendencia es una media exponencial del 10 % al día: cada día se acerca un 10 % al
// peso de ese día; los días sin pesada toman el valor que une en línea recta las pesadas
// de antes y de después. Así una pesada suelta no mueve la tendencia más de un 10 % de lo
// que se aparta, y un hueco de vacaciones no la hace saltar.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plataforma/fecha.h"

namespace salud {

struct pesada {
    fecha dia;
    double kg = 0;
    friend bool operator==(const pesada&, const pesada&) = default;
};

// Un día con ingesta anotada y sus calorías. Los días sin nada anotado no van en la lista.
struct ingesta_dia {
    fecha dia;
    double kcal = 0;
};

inline constexpr double peso_minimo = 20;
inline constexpr double peso_maximo = 400;
inline constexpr double suavizado_tendencia = 0.10;
// Lo que la tendencia recuerda: una pesada de hace 400 días cuenta 0,9^400 (< 1e-18).
inline constexpr int dias_memoria_tendencia = 400;
inline constexpr double kcal_por_kg = 7700;
// Ventana del ritmo y del gasto, y lo mínimo que necesita.
inline constexpr int dias_ventana = 28;
inline constexpr int dias_con_ingesta_minimos = 14;
inline constexpr int dias_entre_pesadas_minimos = 10;

// Un número con coma o punto decimal ("72,4", "72.4", "72"); nada si no lo es.
std::optional<double> numero_decimal(std::string_view texto);
// Un peso de persona (20 a 400 kg) con coma o punto; nada si no lo es.
std::optional<double> leer_peso(std::string_view texto);
// Como se guarda: punto y como mucho dos decimales, sin ceros de más ("72.4", "72").
std::string texto_peso_ini(double kg);
// Como se enseña: coma y un decimal ("72,4").
std::string texto_peso(double kg);
// "−0,4 kg/semana", "+0,2 kg/semana", "0,0 kg/semana" (con el signo menos tipográfico).
std::string texto_cambio_semanal(double kg_semana);

// Días de `desde` a `hasta` (negativo si `hasta` va antes).
int dias_entre(fecha desde, fecha hasta);

// La tendencia de cada día, de la primera pesada a la última, con las pesadas ordenadas
// por fecha y una por día. Sin pesadas, vacía.
std::vector<pesada> tendencia_peso(const std::vector<pesada>& pesadas);
// La misma serie, solo desde `desde` (o desde la primera pesada, si es después). Para
// ello recorre como mucho dias_memoria_tendencia días de antes: lo anterior ya no cambia
// la tendencia, así que una gráfica de un año en un diario de veinte no recorre veinte.
std::vector<pesada> tendencia_peso(const std::vector<pesada>& pesadas, fecha desde);
// La tendencia del último día de la serie; con una sola pesada, esa pesada.
std::optional<double> tendencia_actual(const std::vector<pesada>& pesadas);

// Pendiente de mínimos cuadrados (kg al día) de las pesadas de [desde, hasta]; nada si
// no hay dos pesadas separadas al menos dias_entre_pesadas_minimos días.
std::optional<double> pendiente_peso(const std::vector<pesada>& pesadas, fecha desde, fecha hasta);

// El ritmo y el gasto que enseñan las pantallas para el día `dia`: las pesadas de los 28
// días que acaban en `dia` y las ingestas de los 28 días anteriores a `dia` (el día de
// hoy aún se está anotando).
struct estimacion_gasto {
    std::optional<double> kg_dia;  // ritmo del peso; nada con muy pocas pesadas
    int dias_con_ingesta = 0;
    double ingesta_media = 0;
    int pesadas = 0;
    std::optional<double> kcal;  // el gasto; nada si falta algo de lo de arriba
};
estimacion_gasto estimar_gasto(const std::vector<ingesta_dia>& ingestas,
                               const std::vector<pesada>& pesadas, fecha dia);

// Cuándo se llega a `meta` desde `desde` al ritmo `kg_dia`; nada si ese ritmo no lleva
// hacia la meta o tardaría más de cinco años.
std::optional<fecha> fecha_prevista(double desde, double meta, double kg_dia, fecha hoy);

}  // namespace salud
