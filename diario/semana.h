// La semana de domingo a sábado que contiene el día de hoy (el del reloj, no el elegido
// en el diario) y lo que se ha comido en ella de los dos grupos que vigila la alerta:
// arroz, pasta, legumbres y patatas (bandera 1) y pescado y marisco (bandera 2).
// Solo lee: el diario le llega como una función que da el menú de una fecha.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "plataforma/fecha.h"

namespace salud {

struct globales;
class base_entradas;

inline constexpr int raciones_recomendadas = 4;

// Llena g.arr_semana: en la posición k (1 a 7), k - 1 - dia_de_semana días desde hoy.
void semana(globales& g, int dia_de_semana);

struct cuenta_semana {
    int cereales = 0;
    int pesacados = 0;
};

using lector_menu = std::function<std::vector<int>(fecha)>;
lector_menu lector_menu_de(base_entradas& diario);

// El recorrido de la semana: llena arr_semana con el día de la semana de `hoy` y
// cuenta cada entrada de cada día por la bandera de grupo (plato::grupo) de su registro en
// des_platos.
cuenta_semana contar_semana(globales& g, fecha hoy, const lector_menu& menu_de);

// El aviso parpadea mientras alguno de los dos grupos no llega a lo recomendado.
bool alerta_parpadea(const cuenta_semana& c);

// Bandera de grupo (plato::grupo) de un registro; 0 si no es un número o falta.
int bandera_grupo(const std::string& registro);

}  // namespace salud
