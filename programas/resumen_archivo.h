// `salud --resumen [AAAA-MM-DD]`: el resumen del día (diario/resumen_peso.h) de hoy o de
// esa fecha, leído del base.ini de la carpeta de datos, en la salida estándar. Solo lee:
// nunca escribe base.ini. Sus estados de salida son los de la exportación.
#pragma once

#include <optional>
#include <ostream>
#include <string_view>

#include "plataforma/fecha.h"
#include "programas/almacen_archivo.h"
#include "programas/exportar_archivo.h"

namespace salud {

resultado_exportar resumir_dia(almacen_archivo& diario, std::optional<std::string_view> dia,
                               fecha hoy, std::ostream& estandar);

}  // namespace salud
