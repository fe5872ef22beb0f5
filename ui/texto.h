// Maquetación de texto: partir en líneas por anchura y medir lo partido.
// Mide con el lienzo, así la misma regla vale en todos los backends.
#pragma once

#include <functional>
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
// Alto de lo partido: número de líneas por la separación. La separación crece con el
// tamaño del texto de la fuente (lienzo::crecimiento), aquí y al dibujar.
double alto_partido(lienzo& l, std::string_view fuente, std::string_view texto, double ancho,
                    double separacion);
// Dibuja el texto partido; devuelve su alto. x es el borde izquierdo, el centro o el
// derecho según la alineación; y la parte de arriba de la primera línea.
double dibujar_partido(lienzo& l, std::string_view fuente, std::string_view texto, double x,
                       double y, double ancho, double separacion, alineacion_h ah, color c);

// Con el texto grande, el mayor tamaño (lienzo::topar_escala) con que el bloque que mide
// `alto_a_escala` cabe en `alto`; queda topado hasta limitar(). Para los textos de un
// panel fijo que no se desplaza.
void topar_para_caber(lienzo& l, double alto, const std::function<double()>& alto_a_escala);

// Un lienzo que no dibuja nada y mide con otro: para saber cuánto ocupará un dibujo antes
// de hacerlo (a qué tamaño cabe).
class lienzo_solo_medidas final : public lienzo {
  public:
    explicit lienzo_solo_medidas(lienzo& real) : real_(real) {}
    void comenzar_fotograma() override {}
    void imagen(std::string_view, int, double, double) override {}
    void texto(std::string_view, std::string_view, double, double, alineacion_h, alineacion_v,
               color) override {}
    double medir(std::string_view f, std::string_view t) override { return real_.medir(f, t); }
    double alto_linea(std::string_view f) override { return real_.alto_linea(f); }
    void linea(double, double, double, double, color, opacidad) override {}
    void rectangulo(double, double, double, double, color, opacidad) override {}
    void contorno(double, double, double, double, double, color) override {}
    double crecimiento(std::string_view f) override { return real_.crecimiento(f); }

  private:
    lienzo& real_;
};

// Dibuja un error o un aviso de la pantalla y lo marca como tal: al aparecer, o al cambiar
// su texto, se anuncia a quien usa un lector de pantalla.
void dibujar_aviso(lienzo& l, std::string_view fuente, std::string_view texto, double x, double y,
                   alineacion_h ah, alineacion_v av, color c);
// Dibuja el título de la pantalla y lo marca como tal: la descripción accesible lo lee
// primero y el navegador lo anuncia al llegar. Una pantalla dibuja uno.
void dibujar_titulo(lienzo& l, std::string_view fuente, std::string_view texto, double x, double y,
                    alineacion_h ah, alineacion_v av, color c);

}  // namespace salud
