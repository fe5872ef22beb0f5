// Lo comido frente al objetivo del día, dibujado: una barra que se llena con el naranja
// de las cifras del diario hasta el objetivo y se vuelve roja al pasarlo en más del
// 10 %. La usan la cabecera del diario y la tarjeta de hoy del centro. Solo dibuja.
#pragma once

#include <string>

#include "plataforma/plataforma.h"

namespace salud {

struct rectangulo;

// Sobre fondo verde (la cabecera) o sobre blanco (una tarjeta).
enum class fondo_barra { verde, blanco };

void dibujar_barra_objetivo(lienzo& l, double x1, double y1, double x2, double y2, double consumido,
                            double objetivo, fondo_barra fondo);

// «Total del día: 1600 de 2130 calorías, quedan 530», para leerlo de una vez.
std::string descripcion_objetivo(double consumido, double objetivo);

}  // namespace salud
