// Dirección del buscador de farmacias a partir del ajuste `farmacias` (esquema y host).
// Solo http o https con un host sencillo y puerto opcional: cualquier otra cosa (rutas,
// usuarios, espacios, otros esquemas) no abre nada. Sin ajuste, una búsqueda de
// farmacias en los mapas del sistema, hecha solo de partes fijas.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "plataforma/plataforma.h"

namespace salud {

std::optional<std::string> direccion_farmacias(std::string_view ajuste);

// Android: la aplicación de mapas (geo:); iOS: Mapas de Apple; si no, OpenStreetMap.
std::string_view busqueda_mapa_farmacias(sistema_mapas s);

// Lo que abre el botón de farmacias: el buscador configurado si lo hay y es válido; sin
// ajuste, la búsqueda en los mapas; con un ajuste que no vale, nada.
std::optional<std::string> destino_farmacias(const configuracion& c);

}  // namespace salud
