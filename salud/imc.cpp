/*
 * Computes the body mass index and derives its class and text, which come back empty for a
 * non-finite index.
 */
#include "salud/imc.h"

#include <cmath>

#include "plataforma/numero.h"

namespace salud {

double indice_masa_corporal(double altura_cm, double peso_kg) {
    return peso_kg * 10000 / (altura_cm * altura_cm);
}

std::string_view clase_imc(double imc) {
    if (!std::isfinite(imc)) return {};
    if (imc < 18.5) return "Bajo peso";
    if (imc < 25) return "Peso normal";
    if (imc < 30) return "Sobrepeso";
    return "Obesidad";
}

std::string_view clase_imc_mostrado(double imc) {
    if (!std::isfinite(imc)) return {};
    // Goes through the displayed text and back: 18.496 shows as 18.50 and so counts as "Peso
    // normal".
    return clase_imc(leer_numero(texto_numero(imc)));
}

std::string texto_imc(double imc) {
    if (!std::isfinite(imc)) return {};
    return texto_numero(imc);
}

}  // namespace salud
