/*
 * Does calendar arithmetic by turning dates into a count of days and back, which lets std::chrono
 * handle month lengths and leap years. No time zone or clock change is taken into account.
 */
#include "plataforma/fecha.h"

#include <chrono>

namespace salud {

namespace {
std::chrono::sys_days a_dias(fecha f) {
    return std::chrono::sys_days{std::chrono::year{f.ano} / std::chrono::month{unsigned(f.mes)} /
                                 std::chrono::day{unsigned(f.dia)}};
}
fecha de_dias(std::chrono::sys_days d) {
    const std::chrono::year_month_day ymd{d};
    return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))};
}
}  // namespace

bool es_bisiesto(int ano) {
    return std::chrono::year{ano}.is_leap();
}

int dias_del_mes(int ano, int mes) {
    static constexpr int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Month 0 or 13 yields 0 days, so es_fecha_valida rejects any day in it.
    if (mes < 1 || mes > 12) return 0;
    return mes == 2 && es_bisiesto(ano) ? 29 : dias[mes - 1];
}

bool es_fecha_valida(int ano, int mes, int dia) {
    return dia >= 1 && dia <= dias_del_mes(ano, mes);
}

fecha sumar_dias(fecha f, int dias) {
    return de_dias(a_dias(f) + std::chrono::days{dias});
}

fecha_hora sumar_horas(fecha_hora f, int horas) {
    const long total = long(f.hora) + horas;
    long dias = total / 24;
    long resto = total % 24;
    // Division truncates towards zero, so a negative remainder borrows a day: hour 1 minus 3 gives
    // -2, which becomes hour 22 of the previous day.
    if (resto < 0) {
        resto += 24;
        dias -= 1;
    }
    f.dia = sumar_dias(f.dia, int(dias));
    f.hora = int(resto);
    return f;
}

long segundos_entre(const fecha_hora& desde, const fecha_hora& hasta) {
    const auto en_segundos = [](const fecha_hora& f) {
        return long((a_dias(f.dia) - std::chrono::sys_days{}).count()) * 86400 +
               long(f.hora) * 3600 + long(f.minuto) * 60 + long(f.segundo);
    };
    // Negative when hasta comes before desde.
    return en_segundos(hasta) - en_segundos(desde);
}

int dia_semana(fecha f) {
    // Counts from Sunday = 0 to Saturday = 6.
    return int(std::chrono::weekday{a_dias(f)}.c_encoding());
}

}  // namespace salud
