// Exportación del diario entero a CSV (UTF-8 con marca de orden de bytes, RFC 4180):
// una fila por día con platos, ordenadas por fecha. Solo lee los bytes que recibe;
// no abre ni escribe base.ini.
#pragma once

#include <string>
#include <string_view>

namespace salud {

// Cabecera "fecha,platos,calorias" y una fila por día cuyo menú tiene entradas: los
// nombres de los platos del catálogo y de los propios, y las calorías añadidas a mano con
// su nombre (o "Calorías añadidas") y sus kcal entre paréntesis. Sin diario (""), solo la
// cabecera.
std::string exportar_csv(std::string_view contenido_base_ini);
// Un campo seguro para una hoja de cálculo: los caracteres de control, salvo el
// tabulador, pasan a espacios; si empieza por =, +, -, @, tabulador o retorno de carro lleva un
// apóstrofo delante, para que no se ejecute como fórmula; y, como pide RFC 4180, va entre comillas
// si lleva coma o comillas.
std::string campo_csv(std::string_view valor);

}  // namespace salud
