// Colores con nombre del aspecto de la aplicación (ver docs/aspecto.md).
#pragma once

#include "plataforma/plataforma.h"

namespace salud::paleta {

inline constexpr color acento{172, 202, 45};      // verde del diario
inline constexpr color acento_oscuro{110, 140, 20};
inline constexpr color naranja{241, 130, 30};     // cifras del diario
inline constexpr color texto{51, 51, 51};
inline constexpr color texto_suave{110, 110, 110};
inline constexpr color negro{0, 0, 0};
inline constexpr color blanco{255, 255, 255};
inline constexpr color fondo{244, 247, 238};
inline constexpr color guia{58, 140, 86};         // verde de la guía de plantas
inline constexpr color barra_grafica{255, 160, 64};

}  // namespace salud::paleta
