// Exportación del diario entero a CSV (UTF-8 con marca de orden de bytes, RFC 4180):
// una fila por día con platos, ordenadas por fecha. Solo lee los bytes que recibe;
// no abre ni escribe base.ini.
#pragma once

#include <string>
#include <string_view>

namespace salud {

// Cabecera "fecha,platos,calorias,proteinas,grasas,carbohidratos,peso" y una fila por día
// cuyo menú tiene entradas o que tiene una pesada: los nombres de los platos del catálogo y
// de los propios (con su cantidad y sus kcal entre paréntesis si no es una ración), las
// calorías añadidas a mano con su nombre (o "Calorías añadidas") y sus kcal entre
// paréntesis, el total, los gramos de cada nutriente de las entradas que los tienen
// (diario/resumen_dia.h), vacíos si ninguna los tiene, y el peso en kg con punto, vacío si
// ese día no hay. Sin diario (""), solo la cabecera.
std::string exportar_csv(std::string_view contenido_base_ini);
// Un campo seguro para una hoja de cálculo: los caracteres de control, salvo el
// tabulador, pasan a espacios; si empieza por =, +, -, @, tabulador o retorno de carro lleva un
// apóstrofo delante, para que no se ejecute como fórmula; y, como pide RFC 4180, va entre comillas
// si lleva coma o comillas.
std::string campo_csv(std::string_view valor);

}  // namespace salud
