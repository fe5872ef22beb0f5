/*
 * Places the days of a month in a seven-column grid and words the dates and calorie totals that go
 * with them. Month names come from monthlist through nombre_mes, lose their spaces and capital in
 * mes_en_minusculas, and reach the labels through fecha_en_texto. A day without dishes reads as 0,
 * and the functions keep no state.
 */
#include "diario/calendario.h"

#include <cmath>
#include <cstdio>

#include "plataforma/numero.h"

namespace salud {

std::string_view nombre_mes(int mes) {
    return mes >= 1 && mes <= 12 ? monthlist[std::size_t(mes)] : std::string_view();
}

recorrido_mes recorrer_mes(int ano, int mes) {
    recorrido_mes r;
    // With 28 days the division gives 4 rows, 0 to 3, yet day 28 falls in row 4, so the added row
    // is needed for it.
    const int n = dias_del_mes(ano, mes);
    // Se recorre una fila más de las necesarias: los meses de 29 a 31 días pasan por
    // una fila 5 vacía. Los días que no forman fecha (el 0, los que pasan de n) no van.
    r.filas = (n + 6) / 7 + 1;
    for (int fila = 0; fila < r.filas; ++fila)
        for (int columna = 0; columna < 7; ++columna) {
            const int d = 7 * fila + columna;
            if (es_fecha_valida(ano, mes, d)) r.casillas.push_back({d, columna, fila});
        }
    return r;
}

std::string mes_en_minusculas(int mes) {
    std::string_view n = nombre_mes(mes);
    while (n.starts_with(' ')) n.remove_prefix(1);
    while (n.ends_with(' ')) n.remove_suffix(1);
    std::string s(n);
    if (!s.empty() && s[0] >= 'A' && s[0] <= 'Z') s[0] = char(s[0] - 'A' + 'a');
    return s;
}

std::string fecha_en_texto(int dia, int mes) {
    return texto_numero(dia) + " de " + mes_en_minusculas(mes);
}

std::string linea_calorias(const lectura_dia& d) {
    return texto_numero(d.con_menu ? d.calorias : 0) + " kcal";
}

std::string etiqueta_dia(int dia, int mes, const lectura_dia& d) {
    const double v = d.con_menu ? d.calorias : 0;
    return fecha_en_texto(dia, mes) + ": " + texto_numero(v) + (v == 1 ? " caloría" : " calorías");
}

std::string linea_calorias_que_cabe(lienzo& l, std::string_view fuente, const lectura_dia& d,
                                    double ancho) {
    const double v = d.con_menu && std::isfinite(d.calorias) ? d.calorias : 0;
    const std::string cifra = texto_numero(v);
    char corta[32];
    std::snprintf(corta, sizeof corta, "%.3g", v);
    const std::string formas[] = {linea_calorias(d), cifra, texto_numero(std::round(v))};
    // The forms are tried in order and the first that fits wins; corta is returned unmeasured, as
    // the last resort.
    for (const auto& f : formas)
        if (l.medir(fuente, f) <= ancho) return f;
    return corta;
}

void paso_mes(int& mes, int& ano, int sentido) {
    // Zero counts as forward. Both values change by reference, so December 2026 becomes January
    // 2027.
    if (sentido < 0) {
        if (mes - 1 < 1) {
            --ano;
            mes = 12;
        } else {
            --mes;
        }
    } else {
        if (mes + 1 > 12) {
            ++ano;
            mes = 1;
        } else {
            ++mes;
        }
    }
}

}  // namespace salud
