// El mes del calendario: qué días se recorren y en qué casilla cae cada uno, dónde se
// dibujan su número y su línea de calorías, y lo que el diario guarda de cada día.
// Lee el diario y nunca escribe; no crea controles ni dibuja: eso es de la pantalla
// (diario/pantalla_calendario.h).
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "plataforma/fecha.h"
#include "plataforma/plataforma.h"

namespace salud {

// Nombres de los meses, de 1 a 12, con un espacio delante y otro detrás.
inline constexpr std::array<std::string_view, 13> monthlist{
    "",        " Enero ",  " Febrero ",    " Marzo ",   " Abril ",     " Mayo ",      " Junio ",
    " Julio ", " Agosto ", " Septiembre ", " Octubre ", " Noviembre ", " Diciembre ",
};
std::string_view nombre_mes(int mes);  // "" fuera de 1..12

// Las casillas no siguen los días de la semana: el día d va en la columna d mod 7 y
// la fila d div 7, así que la columna 0 de la fila 0 queda siempre vacía.
struct casilla_mes {
    int dia = 0;
    int columna = 0;
    int fila = 0;
};

struct recorrido_mes {
    int filas = 0;  // filas recorridas, también las que no llevan ningún día
    std::vector<casilla_mes> casillas;
};

recorrido_mes recorrer_mes(int ano, int mes);

// Rejilla en unidades de pantalla.
inline constexpr double paso_columna = 140;
inline constexpr double paso_fila = 85;
inline constexpr double calendario_x(int columna) {
    return paso_columna * columna;
}
inline constexpr double calendario_y(int fila) {
    return 100 + paso_fila * fila;
}
// El número y la línea de calorías van centrados en esta x.
inline constexpr double centro_texto_x(int columna) {
    return paso_columna * columna + 65;
}
inline constexpr double arriba_numero_y(int fila) {
    return 85 + paso_fila * fila;
}
inline constexpr double linea_calorias_y(int fila) {
    return 158 + paso_fila * fila;
}
// Ancho que puede ocupar la línea de calorías: el de la casilla (130) menos un margen.
inline constexpr double ancho_linea_calorias = 122;

// Lo que el calendario y las estadísticas leen de un día; `calorias` solo se lee
// cuando el día tiene platos.
struct lectura_dia {
    bool con_menu = false;
    double calorias = 0;
};
using lector_dias = std::function<lectura_dia(fecha)>;

// Sirve cualquier diario con dia_con_menu y leer_calorias_dia: el de la aplicación o
// el de referencia de las mediciones.
template <class diario>
lector_dias lector_de(diario& d) {
    return [&d](fecha f) {
        lectura_dia l;
        l.con_menu = d.dia_con_menu(f);
        if (l.con_menu) l.calorias = d.leer_calorias_dia(f);
        return l;
    };
}

// El mes sin blancos y en minúscula ("diciembre"), y la fecha "5 de diciembre".
std::string mes_en_minusculas(int mes);
std::string fecha_en_texto(int dia, int mes);
// El total del día y " kcal", o "0 kcal" si no tiene platos. Con letra de 20, el rótulo
// «Calorías:» ya no cabe en la casilla; lo dice la etiqueta.
std::string linea_calorias(const lectura_dia& d);
// Lo que la casilla dice a un lector de pantalla: "5 de diciembre: 955 calorías".
std::string etiqueta_dia(int dia, int mes, const lectura_dia& d);
// La misma línea en la forma más larga que cabe en `ancho`: "1850 kcal", luego "1850",
// la cifra sin decimales y, si nada de eso cabe (un total editado a mano), la cifra en
// notación corta ("1.23e+14").
std::string linea_calorias_que_cabe(lienzo& l, std::string_view fuente, const lectura_dia& d,
                                    double ancho);

// Mes anterior (-1) o siguiente (+1), cruzando el cambio de año.
void paso_mes(int& mes, int& ano, int sentido);

}  // namespace salud
