// Colores con nombre del aspecto de la aplicación (ver docs/aspecto.md) y el contraste
// entre dos colores.
#pragma once

#include "plataforma/plataforma.h"

namespace salud::paleta {

inline constexpr color acento{172, 202, 45};        // verde del diario
inline constexpr color acento_oscuro{96, 122, 17};  // lleva texto blanco encima: 4,5:1
inline constexpr color naranja{218, 105, 15};       // cifras grandes (3:1 sobre blanco y crema)
inline constexpr color naranja_texto{190, 82, 0};   // el mismo tono en texto pequeño: 4,5:1
inline constexpr color texto{51, 51, 51};
inline constexpr color texto_suave{110, 110, 110};
inline constexpr color negro{0, 0, 0};
inline constexpr color blanco{255, 255, 255};
inline constexpr color fondo{244, 247, 238};
inline constexpr color guia{47, 122, 74};          // verde de la guía; blanco encima: 4,5:1
inline constexpr color guia_claro{140, 192, 132};  // aros y filetes de la guía
inline constexpr color guia_oscuro{37, 107, 62};   // texto verde sobre blanco
inline constexpr color borde{220, 229, 203};       // borde de paneles y recuadros
inline constexpr color columna{233, 239, 221};     // fondo de la barra lateral
inline constexpr color barra_grafica{255, 160, 64};
inline constexpr color aviso{178, 42, 32};  // banda de «no se ha podido guardar»
inline constexpr color aviso_oscuro{130, 26, 18};

// Razón de contraste entre dos colores, como la define WCAG 2: de 1 a 21.
double razon_contraste(color a, color b);
// El mismo tono mezclado con negro lo justo para llegar a `razon` sobre `fondo`;
// el color tal cual si ya llega.
color oscurecer_hasta(color c, color fondo, double razon);

}  // namespace salud::paleta
