// El resumen de un día para la línea de órdenes (`salud --resumen`): lo consumido, el
// objetivo, el peso, la tendencia, el ritmo y los dos gastos, como líneas `clave: valor`
// con punto decimal y "-" donde no hay dato. Solo lee: el diario o los bytes que recibe.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plataforma/fecha.h"

namespace salud {

class base_entradas;

// Las claves del resumen en su orden, cada una con su valor ya escrito. Una clave nueva
// es una fila más de la lista.
using claves_resumen = std::vector<std::pair<std::string, std::string>>;
claves_resumen claves_del_resumen(base_entradas& diario, fecha dia);

// Las mismas claves, una por línea como `clave: valor`, leídas de los bytes de base.ini.
std::string resumen_del_dia(std::string_view contenido_base_ini, fecha dia);

}  // namespace salud
