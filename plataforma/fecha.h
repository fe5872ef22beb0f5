// Aritmética de calendario: días del mes, validez, sumar días u horas, día de la semana.
// Propia, sin zonas horarias ni formato, para que funcione igual en WebAssembly.
#pragma once

#include <compare>

namespace salud {

struct fecha {
    int ano = 1970;
    int mes = 1;
    int dia = 1;
    friend bool operator==(const fecha&, const fecha&) = default;
    friend auto operator<=>(const fecha&, const fecha&) = default;
};

struct fecha_hora {
    fecha dia;
    int hora = 0;
    int minuto = 0;
    int segundo = 0;
    friend bool operator==(const fecha_hora&, const fecha_hora&) = default;
};

bool es_bisiesto(int ano);
int dias_del_mes(int ano, int mes);  // 0 para un mes fuera de 1..12
bool es_fecha_valida(int ano, int mes, int dia);
fecha sumar_dias(fecha f, int dias);
fecha_hora sumar_horas(fecha_hora f, int horas);
// Segundos de reloj de pared de `desde` a `hasta`, sin zonas horarias ni cambios de hora.
long segundos_entre(const fecha_hora& desde, const fecha_hora& hasta);
int dia_semana(fecha f);  // 0 domingo .. 6 sábado

}  // namespace salud
