// El resumen de un día para la línea de órdenes (`salud --resumen`): lo consumido, el
// objetivo, el peso, la tendencia, el ritmo y los dos gastos, como líneas `clave: valor`
// con punto decimal y "-" donde no hay dato. Solo lee los bytes que recibe.
#pragma once

#include <string>
#include <string_view>

#include "plataforma/fecha.h"

namespace salud {

std::string resumen_del_dia(std::string_view contenido_base_ini, fecha dia);

}  // namespace salud
