// Índice de masa corporal: el cálculo, su clase y los textos que enseña la pantalla de
// resultado. Funciones sueltas, sin pantalla ni estado; no dibujan nada.
#pragma once

#include <string>
#include <string_view>

namespace salud {

// peso / (h × h) con h = altura / 100, en este orden. Con altura 0 no es un número
// finito (infinito o NaN); los textos de abajo lo tratan como «sin índice».
double indice_masa_corporal(double altura_cm, double peso_kg);

// "Bajo peso", "Peso normal", "Sobrepeso" u "Obesidad"; vacío si el índice no es finito.
std::string_view clase_imc(double imc);

// El índice en el texto de número por defecto ("23.44", "25"); vacío si no es finito,
// para no enseñar nunca "inf" ni "nan".
std::string texto_imc(double imc);

}  // namespace salud
