// La gráfica de barras apiladas: su rejilla de números, la geometría que sale de la
// rejilla y del rectángulo (valor de arriba, divisiones, franja de leyenda, columna de
// rótulos, líneas, marcas y barras) y el dibujo de esa geometría en un lienzo.
// No guarda nada entre llamadas ni lee el diario: todo sale de lo que se le da.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "plataforma/plataforma.h"

namespace salud {

// Tabla de W columnas por H filas: la fila 0 lleva los rótulos de las columnas, la
// columna 0 los nombres de las series y el resto los valores (serie s, columna c).
class rejilla_grafica {
  public:
    rejilla_grafica() = default;
    rejilla_grafica(int columnas, int filas);

    int columnas() const { return columnas_; }
    int filas() const { return filas_; }
    // Fuera de la tabla vale 0 y no se escribe nada.
    double en(int columna, int fila) const;
    void poner(int columna, int fila, double valor);

  private:
    int columnas_ = 0;
    int filas_ = 0;
    std::vector<double> valores_;
};

struct texto_grafica {
    std::string texto;
    double x = 0;
    double y = 0;
};

struct segmento_grafica {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
};

struct geometria_grafica {
    double graph_maxy = 0;  // valor de la línea de arriba
    int graph_maj = 0;      // divisiones entre líneas
    double paso = 0;        // valor entre dos líneas
    double ancho_leyenda = 0;
    double ancho_rotulos = 0;  // columna de los rótulos de valor
    // Rectángulo del trazado.
    double izquierda = 0;
    double arriba = 0;
    double derecha = 0;
    double abajo = 0;
    double ancho_columna = 0;
    std::vector<segmento_grafica> lineas;        // de la de arriba a la de abajo
    std::vector<texto_grafica> rotulos_valor;    // alineados a la derecha, centrados en y
    std::vector<segmento_grafica> marcas;        // bajo el eje, una más que columnas
    std::vector<texto_grafica> rotulos_columna;  // centrados en x y en y
    segmento_grafica eje;
    std::vector<segmento_grafica> barras;  // por columna, de la serie 1 hacia arriba
};

// Divisiones que caben en el alto del área (una cada 70 más o menos).
int divisiones(double arriba, double abajo);

// La escala del eje de valores: un paso redondo (1, 2 o 5 × 10^n, nunca menos de 1, así
// que los rótulos no llevan decimales), el más pequeño con el que `mayor` cabe en
// `maximo_divisiones`; de 2 a 7 divisiones, es decir, de 3 a 8 rótulos contando el 0.
struct escala_grafica {
    double arriba = 0;  // divisiones × paso, el valor de la línea de arriba
    int divisiones = 0;
    double paso = 0;
};
escala_grafica escala_redonda(double mayor, int maximo_divisiones);

geometria_grafica calcular_grafica(lienzo& l, std::string_view fuente, double x1, double y1,
                                   double x2, double y2, const rejilla_grafica& rejilla);

// Dibuja la gráfica en negro (líneas y marcas a media opacidad) con barras naranjas.
void draw_graph_bar(lienzo& l, std::string_view fuente, double x1, double y1, double x2, double y2,
                    const rejilla_grafica& rejilla);
// La misma gráfica con una línea verde que une, columna a columna, los valores de
// `objetivo` (uno por columna; el objetivo acumulado del mes). La escala llega también
// a la línea. La última serie de la rejilla debe estar a 0: se usa para la escala.
void dibujar_grafica_con_objetivo(lienzo& l, std::string_view fuente, double x1, double y1,
                                  double x2, double y2, const rejilla_grafica& rejilla,
                                  const std::vector<double>& objetivo);

}  // namespace salud
