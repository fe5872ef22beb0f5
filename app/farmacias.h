// Dirección del buscador de farmacias a partir del ajuste `farmacias` (esquema y host).
// Solo http o https con un host sencillo y puerto opcional: cualquier otra cosa (rutas,
// usuarios, espacios, otros esquemas) no abre nada.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace salud {

std::optional<std::string> direccion_farmacias(std::string_view ajuste);

}  // namespace salud
