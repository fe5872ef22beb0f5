// El perfil y las pesadas dentro de base.ini, y lo que se deduce de ellos para un día: el
// último peso, la tendencia, el ritmo, el gasto aprendido del diario y el objetivo. El
// perfil vive en la sección [perfil]; el peso de cada día, como `peso=72.4` en la sección
// del día, junto a su menú. Lee y escribe a través de base_entradas y nada más; las
// cuentas son de diario/objetivo.h y diario/peso.h.
#pragma once

#include <optional>
#include <vector>

#include "diario/objetivo.h"
#include "diario/perfil.h"
#include "diario/peso.h"

namespace salud {

class base_entradas;

perfil leer_perfil(base_entradas& d);
bool guardar_perfil(base_entradas& d, const perfil& p);

// Todas las pesadas, ordenadas por fecha (una por día).
std::vector<pesada> leer_pesadas(base_entradas& d);
std::optional<double> pesada_del_dia(base_entradas& d, fecha f);
// Anota el peso del día (sustituye el que hubiera); sin valor, lo borra. false si no se
// guardó.
bool anotar_peso(base_entradas& d, fecha f, std::optional<double> kg);

// Los días con algo anotado de los 28 anteriores a `dia`, con sus calorías.
std::vector<ingesta_dia> ingestas_antes_de(base_entradas& d, fecha dia);

// Dónde está quien lleva el diario en el día `dia`, con las pesadas hasta ese día.
struct situacion_peso {
    perfil datos;
    std::vector<pesada> pesadas;  // hasta `dia`
    std::optional<pesada> ultima;
    std::optional<double> tendencia;
    estimacion_gasto estimacion;
    objetivo_diario objetivo;
};
situacion_peso situacion_en(base_entradas& d, fecha dia);

// El objetivo de calorías de cada día de [desde, desde + dias), si lo hay: con la
// tendencia de la última pesada hasta ese día (antes de la primera, la primera) y, si se
// eligió, el gasto aprendido hasta ese día. Recorre las pesadas una sola vez.
std::vector<std::optional<double>> objetivos_por_dia(base_entradas& d, fecha desde, int dias);
std::optional<double> objetivo_del_dia(base_entradas& d, fecha dia);

}  // namespace salud
