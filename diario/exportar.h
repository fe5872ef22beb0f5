// Exportación del diario entero a CSV (UTF-8 con marca de orden de bytes, RFC 4180):
// una fila por día con platos, ordenadas por fecha. Solo lee los bytes que recibe;
// no abre ni escribe base.ini.
#pragma once

#include <string>
#include <string_view>

namespace salud {

// Cabecera "fecha,platos,calorias,peso" y una fila por día con entradas en el menú o con
// una pesada (el peso en kg con punto, vacío si ese día no hay): los
// nombres de los platos del catálogo y de los propios, y las calorías añadidas a mano con
// su nombre (o "Calorías añadidas") y sus kcal entre paréntesis. Sin diario (""), solo la
// cabecera.
std::string exportar_csv(std::string_view contenido_base_ini);
// Un campo como lo pide RFC 4180: entre comillas si lleva coma, comillas o salto de línea.
std::string campo_csv(std::string_view valor);

}  // namespace salud
