// Maquetación de texto: partir en líneas por anchura y medir lo partido.
// Mide con el lienzo, así la misma regla vale en todos los backends.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "plataforma/plataforma.h"

namespace salud {

// Parte entre palabras de modo que ninguna línea pase de `ancho`; una palabra más
// ancha que `ancho` queda sola en su línea. Un texto vacío no da ninguna línea.
std::vector<std::string> partir_lineas(lienzo& l, std::string_view fuente, std::string_view texto,
                                       double ancho);
// Como partir_lineas, con las mismas líneas pero lo más parejas posible: el ancho más
// estrecho que no añade ninguna línea. Así la última no queda con una palabra sola.
std::vector<std::string> partir_equilibrado(lienzo& l, std::string_view fuente,
                                            std::string_view texto, double ancho);
// Alto de lo partido: número de líneas por la separación.
double alto_partido(lienzo& l, std::string_view fuente, std::string_view texto, double ancho,
                    double separacion);
// Dibuja el texto partido; devuelve su alto. x es el borde izquierdo, el centro o el
// derecho según la alineación; y la parte de arriba de la primera línea.
double dibujar_partido(lienzo& l, std::string_view fuente, std::string_view texto, double x,
                       double y, double ancho, double separacion, alineacion_h ah, color c);

// Dibuja un error o un aviso de la pantalla y lo marca como tal: al aparecer, o al cambiar
// su texto, se anuncia a quien usa un lector de pantalla.
void dibujar_aviso(lienzo& l, std::string_view fuente, std::string_view texto, double x, double y,
                   alineacion_h ah, alineacion_v av, color c);
// Dibuja el título de la pantalla y lo marca como tal: la descripción accesible lo lee
// primero y el navegador lo anuncia al llegar. Una pantalla dibuja uno.
void dibujar_titulo(lienzo& l, std::string_view fuente, std::string_view texto, double x, double y,
                    alineacion_h ah, alineacion_v av, color c);

}  // namespace salud
