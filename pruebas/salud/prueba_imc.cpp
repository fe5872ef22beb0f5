// El índice de masa corporal como funciones sueltas: el valor con su texto y su clase,
// y los límites de cada clase.
#include <gtest/gtest.h>

#include <string>

#include "salud/imc.h"

namespace salud {
namespace {

TEST(Imc, ValorYClaseComoSeEnsenan) {
    struct caso {
        int altura;
        int peso;
        const char* texto;
        const char* clase;
    };
    const caso casos[] = {
        {160, 60, "23.44", "Peso normal"},
        {200, 73, "18.25", "Bajo peso"},
        {200, 74, "18.50", "Peso normal"},
        {200, 100, "25", "Sobrepeso"},
        {200, 120, "30", "Obesidad"},
        {170, 72, "24.91", "Peso normal"},
        {153, 70, "29.90", "Sobrepeso"},
        {160, 0, "0", "Bajo peso"},
        {160, -5, "-1.95", "Bajo peso"},
        // Altura 0: ni número ni clase, nunca "inf" ni "nan".
        {0, 60, "", ""},
        {0, 0, "", ""},
        {0, -3, "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.altura) + " cm, " + std::to_string(c.peso) + " kg");
        const double imc = indice_masa_corporal(c.altura, c.peso);
        EXPECT_EQ(texto_imc(imc), c.texto);
        EXPECT_EQ(clase_imc(imc), c.clase);
    }
}

TEST(Imc, LimitesDeLasClases) {
    struct caso {
        double imc;
        const char* clase;
    };
    const caso casos[] = {
        {18.499, "Bajo peso"}, {18.5, "Peso normal"}, {24.999, "Peso normal"},
        {25, "Sobrepeso"},     {29.999, "Sobrepeso"}, {30, "Obesidad"},
        {-40, "Bajo peso"},    {400, "Obesidad"},
    };
    for (const auto& c : casos) EXPECT_EQ(clase_imc(c.imc), c.clase) << c.imc;
}

}  // namespace
}  // namespace salud
