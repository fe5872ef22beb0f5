// Índice de masa corporal: el cálculo, su clase y los textos que enseña la pantalla de
// resultado. Funciones sueltas, sin pantalla ni estado; no dibujan nada.
#pragma once

#include <string>
#include <string_view>

namespace salud {

// peso · 10000 / (altura · altura): con números enteros de centímetros y kilos las dos
// multiplicaciones son exactas y la división redondea una sola vez, así 160 cm y 64 kg
// dan 25 justo. Con altura 0 no es un número finito (infinito o NaN); los textos de
// abajo lo tratan como «sin índice».
double indice_masa_corporal(double altura_cm, double peso_kg);

// "Bajo peso", "Peso normal", "Sobrepeso" u "Obesidad"; vacío si el índice no es finito.
std::string_view clase_imc(double imc);
// La clase del índice tal como se enseña, redondeado a dos decimales: 24.9989 se ve
// "25.00" y es "Sobrepeso", como dice la leyenda del 25.
std::string_view clase_imc_mostrado(double imc);

// El índice en el texto de número por defecto ("23.44", "25"); vacío si no es finito,
// para no enseñar nunca "inf" ni "nan".
std::string texto_imc(double imc);

}  // namespace salud
