/*
 * Parses and formats weights, smooths weighings into a daily trend, fits a rate of change and
 * derives energy expenditure from it and the logged intake. The trend functions share one walker,
 * which starts at an index chosen by primera_necesaria and hands each day to a callback. They need
 * the weighings sorted by date, whereas the slope and the expenditure filter by date and accept
 * any order. Nothing is kept between calls.
 */
#include "diario/peso.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace salud {

namespace {

// Días desde el 1970-1-1 (calendario gregoriano proléptico).
long numero_de_dia(fecha f) {
    // January and February count as months of the year before, so a leap day falls at the end of
    // the shifted year and needs no special case.
    const long a = f.ano - (f.mes <= 2 ? 1 : 0);
    // Integer division truncates towards zero; taking off 399 first makes it round down for
    // negative years, so year -1 falls in era -1 and ano_era stays within 0 to 399.
    const long era = (a >= 0 ? a : a - 399) / 400;
    const long ano_era = a - era * 400;
    // Days since 1 March: that day gives 2 / 5 = 0, and 1 April gives (153 + 2) / 5 = 31.
    const long dia_ano = (153L * (f.mes + (f.mes > 2 ? -3 : 9)) + 2) / 5 + f.dia - 1;
    const long dia_era = ano_era * 365 + ano_era / 4 - ano_era / 100 + dia_ano;
    // 400 Gregorian years have 146097 days, and 719468 moves the origin from 1 March of year 0 to
    // 1 January 1970.
    return era * 146097 + dia_era - 719468;
}

std::string con_coma(std::string s) {
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

}  // namespace

std::optional<double> numero_decimal(std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    if (t.empty() || t.size() > 12) return std::nullopt;
    double entero = 0, fraccion = 0, escala = 1;
    bool separador = false, cifras = false;
    // "72,4" builds entero = 72, then escala = 0.1 and fraccion = 0.4. Signs are refused, so the
    // result is never negative.
    for (const char c : t) {
        if (c == ',' || c == '.') {
            if (separador) return std::nullopt;
            separador = true;
        } else if (c >= '0' && c <= '9') {
            cifras = true;
            if (separador) {
                escala /= 10;
                fraccion += (c - '0') * escala;
            } else {
                entero = entero * 10 + (c - '0');
            }
        } else {
            return std::nullopt;
        }
    }
    // ",5" and "5," are accepted, but a lone separator has no digits and is not a number.
    if (!cifras) return std::nullopt;
    return entero + fraccion;
}

std::optional<double> leer_peso(std::string_view t) {
    const auto v = numero_decimal(t);
    // The limits are checked before rounding, so 19.996 is refused although it would round to 20.
    if (!v || *v < peso_minimo || *v > peso_maximo) return std::nullopt;
    return std::round(*v * 100) / 100;
}

std::string texto_peso_ini(double kg) {
    char texto[32];
    // + 0.0: un -0 redondeado se escribe "0".
    std::snprintf(texto, sizeof texto, "%.2f", std::round(kg * 100) / 100 + 0.0);
    // Removing zeros stops at the decimal point, which protects the zeros of the whole part:
    // "70.00" becomes "70." and then "70".
    std::string s = texto;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

std::string texto_peso(double kg) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%.1f", kg);
    return con_coma(texto);
}

std::string texto_cambio_semanal(double kg_semana) {
    char texto[32];
    // The sign is chosen from the rounded value, the one that is shown: -0.04 rounds to zero and
    // appears as "0,0" without a minus.
    const double redondeado = std::round(kg_semana * 10) / 10;
    std::snprintf(texto, sizeof texto, "%.1f", std::abs(redondeado));
    const std::string signo = redondeado < 0 ? "\u2212" : redondeado > 0 ? "+" : "";
    return signo + con_coma(texto) + " kg/semana";
}

int dias_entre(fecha desde, fecha hasta) {
    return int(numero_de_dia(hasta) - numero_de_dia(desde));
}

namespace {

// La pesada desde la que hay que empezar para saber la tendencia a partir de `desde`: la
// última que no pasa de `desde` menos dias_memoria_tendencia días (o la primera). Lo de
// antes cuenta menos de 0,9^400 (< 1e-18) en la tendencia de `desde`: ni una cifra.
std::size_t primera_necesaria(const std::vector<pesada>& pesadas, fecha desde) {
    const fecha corte = sumar_dias(desde, -dias_memoria_tendencia);
    const auto tras = std::upper_bound(pesadas.begin(), pesadas.end(), corte,
                                       [](fecha f, const pesada& p) { return f < p.dia; });
    // Starting on a real weighing at or before the cut, and not on the cut itself, keeps both ends
    // of a gap that spans it, so the interpolated days come out the same.
    return tras == pesadas.begin() ? 0 : std::size_t(tras - pesadas.begin()) - 1;
}

// Recorre la tendencia día a día desde la pesada `inicio` y llama a `dia(fecha, valor)` en
// cada uno. Cada fecha se pasa a número de día una sola vez y solo los huecos calculan
// fechas: con una pesada al día no se convierte ninguna fecha más.
template <typename F>
void recorrer_tendencia(const std::vector<pesada>& pesadas, std::size_t inicio, F&& dia) {
    // The trend has no past at its starting point, so it begins at that weighing's own value.
    double valor = pesadas[inicio].kg;
    dia(pesadas[inicio].dia, valor);
    long anterior = numero_de_dia(pesadas[inicio].dia);
    for (std::size_t i = inicio + 1; i < pesadas.size(); ++i) {
        const pesada& a = pesadas[i - 1];
        const pesada& b = pesadas[i];
        const long actual = numero_de_dia(b.dia);
        const int hueco = int(actual - anterior);
        anterior = actual;
        // Two weighings on one date give a gap of 0; the loop is then skipped and nothing is
        // divided by zero.
        for (int d = 1; d <= hueco; ++d) {
            // With 70 kg and then 73 kg three days later, the days count as 71, 72 and 73, and a
            // trend starting at 70 moves to 70.1, 70.29 and 70.561.
            const double ese_dia = a.kg + (b.kg - a.kg) * d / hueco;
            valor += suavizado_tendencia * (ese_dia - valor);
            dia(d == hueco ? b.dia : sumar_dias(a.dia, d), valor);
        }
    }
}

}  // namespace

std::vector<pesada> tendencia_peso(const std::vector<pesada>& pesadas) {
    if (pesadas.empty()) return {};
    return tendencia_peso(pesadas, pesadas.front().dia);
}

std::vector<pesada> tendencia_peso(const std::vector<pesada>& pesadas, fecha desde) {
    std::vector<pesada> t;
    if (pesadas.empty() || pesadas.back().dia < desde) return t;
    const fecha primero = std::max(desde, pesadas.front().dia);
    // Both end days are in the series, hence the + 1.
    t.reserve(std::size_t(dias_entre(primero, pesadas.back().dia) + 1));
    recorrer_tendencia(pesadas, primera_necesaria(pesadas, primero), [&](fecha f, double kg) {
        // The walk begins earlier so that the trend has settled by `primero`; those lead-in days
        // are not part of the result.
        if (!(f < primero)) t.push_back({f, kg});
    });
    return t;
}

std::optional<double> tendencia_actual(const std::vector<pesada>& pesadas) {
    if (pesadas.empty()) return std::nullopt;
    double ultimo = 0;
    // The walk ends on the last weighing, so the last value the callback keeps is the current
    // trend.
    recorrer_tendencia(pesadas, primera_necesaria(pesadas, pesadas.back().dia),
                       [&](fecha, double kg) { ultimo = kg; });
    return ultimo;
}

std::optional<double> pendiente_peso(const std::vector<pesada>& pesadas, fecha desde, fecha hasta) {
    // Desde el primer día de la ventana: los números se quedan pequeños.
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    int primero = 0, ultimo = 0;
    bool alguna = false;
    for (const pesada& p : pesadas) {
        if (p.dia < desde || p.dia > hasta) continue;
        const int x = dias_entre(desde, p.dia);
        if (!alguna) primero = ultimo = x;
        // Minimum and maximum are tracked because the list may come in any order.
        primero = std::min(primero, x);
        ultimo = std::max(ultimo, x);
        alguna = true;
        n += 1;
        sx += x;
        sy += p.kg;
        sxx += double(x) * x;
        sxy += x * p.kg;
    }
    if (!alguna || ultimo - primero < dias_entre_pesadas_minimos) return std::nullopt;
    // For 72 kg on day 0 and 71 kg on day 10: n = 2, sx = 10, sy = 143, sxx = 100, sxy = 710. Then
    // d = 100 and the slope is (1420 - 1430) / 100 = -0.1 kg a day.
    const double d = n * sxx - sx * sx;
    if (d <= 0) return std::nullopt;
    return (n * sxy - sx * sy) / d;
}

estimacion_gasto estimar_gasto(const std::vector<ingesta_dia>& ingestas,
                               const std::vector<pesada>& pesadas, fecha dia) {
    estimacion_gasto e;
    // The window includes `dia` itself, so going back 27 days makes 28.
    const fecha inicio_peso = sumar_dias(dia, -(dias_ventana - 1));
    e.kg_dia = pendiente_peso(pesadas, inicio_peso, dia);
    for (const pesada& p : pesadas)
        if (p.dia >= inicio_peso && p.dia <= dia) ++e.pesadas;
    const fecha inicio_ingesta = sumar_dias(dia, -dias_ventana);
    double suma = 0;
    for (const ingesta_dia& i : ingestas) {
        // This window is half open: it starts 28 days back and stops the day before `dia`, so a
        // day still being logged does not lower the mean.
        if (i.dia < inicio_ingesta || i.dia >= dia) continue;
        ++e.dias_con_ingesta;
        suma += i.kcal;
    }
    if (e.dias_con_ingesta > 0) e.ingesta_media = suma / e.dias_con_ingesta;
    // Weight lost is energy spent beyond what was eaten: a mean of 2000 kcal at -0.1 kg a day
    // gives 2000 + 770 = 2770.
    if (e.kg_dia && e.dias_con_ingesta >= dias_con_ingesta_minimos)
        e.kcal = e.ingesta_media - *e.kg_dia * kcal_por_kg;
    return e;
}

std::optional<fecha> fecha_prevista(double desde, double meta, double kg_dia, fecha hoy) {
    const double falta = meta - desde;
    if (std::abs(falta) < 0.05) return hoy;
    // A rate of zero is ruled out before the division below, and equal signs make its quotient
    // positive.
    if (kg_dia == 0 || (falta > 0) != (kg_dia > 0)) return std::nullopt;
    const double dias = std::ceil(falta / kg_dia);
    // The limit is applied before the conversion to int, so a tiny rate cannot produce a number of
    // days that int cannot hold.
    if (dias > 5 * 366) return std::nullopt;
    return sumar_dias(hoy, int(dias));
}

}  // namespace salud
