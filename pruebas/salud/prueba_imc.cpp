// El índice de masa corporal como funciones sueltas: el valor con su texto y su clase,
// y los límites de cada clase.
#include <gtest/gtest.h>

#include <cstdlib>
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
        EXPECT_EQ(clase_imc_mostrado(imc), c.clase);
    }
}

// Las parejas enteras (de 50 a 259 cm y de 1 a 399 kg) cuyo índice, redondeado para
// enseñarlo, cae justo en un límite de la leyenda: la clase es la del número que se ve.
TEST(Imc, ParejasEnElLimiteTomanLaClaseDelNumeroQueSeVe) {
    struct caso {
        int altura;
        int peso;
        const char* texto;
        const char* clase;
    };
    const caso casos[] = {
        {160, 64, "25", "Sobrepeso"},
        {80, 16, "25", "Sobrepeso"},
        {220, 121, "25", "Sobrepeso"},
        {151, 57, "25.00", "Sobrepeso"},
        {198, 98, "25.00", "Sobrepeso"},
        {199, 99, "25.00", "Sobrepeso"},
        {201, 101, "25.00", "Sobrepeso"},
        {202, 102, "25.00", "Sobrepeso"},
        {249, 155, "25.00", "Sobrepeso"},
        {253, 160, "25.00", "Sobrepeso"},
        {87, 14, "18.50", "Peso normal"},
        {93, 16, "18.50", "Peso normal"},
        {174, 56, "18.50", "Peso normal"},
        {186, 64, "18.50", "Peso normal"},
        {229, 97, "18.50", "Peso normal"},
        {156, 73, "30.00", "Obesidad"},
        {247, 183, "30.00", "Obesidad"},
        {249, 186, "30.00", "Obesidad"},
        {251, 189, "30.00", "Obesidad"},
        {253, 192, "30.00", "Obesidad"},
        // Al lado de un límite, cada uno en su clase.
        {160, 63, "24.61", "Peso normal"},
        {174, 55, "18.17", "Bajo peso"},
        {156, 72, "29.59", "Sobrepeso"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.altura) + " cm, " + std::to_string(c.peso) + " kg");
        const double imc = indice_masa_corporal(c.altura, c.peso);
        EXPECT_EQ(texto_imc(imc), c.texto);
        EXPECT_EQ(clase_imc_mostrado(imc), c.clase);
    }
}

// Todas las parejas enteras, contra una cuenta hecha solo con enteros: el texto es el
// índice exacto peso·10000/altura² redondeado a centésimas (sin decimales si es
// entero), y la clase que se ve es la de la leyenda aplicada a ese texto.
TEST(Imc, ElTextoYLaClaseConcuerdanConLaCuentaExactaEnTodaLaTabla) {
    for (long altura = 50; altura <= 259; ++altura) {
        for (long peso = 1; peso <= 399; ++peso) {
            const double imc = indice_masa_corporal(double(altura), double(peso));
            const std::string t = texto_imc(imc);
            const long q = altura * altura;
            const long n = peso * 1000000;  // el índice en centésimas es n / q
            const bool entero = (peso * 10000) % q == 0;
            long centesimas = 0;
            if (entero) {
                ASSERT_EQ(t.find('.'), std::string::npos) << t;
                centesimas = std::stol(t) * 100;
            } else {
                const auto punto = t.find('.');
                ASSERT_TRUE(punto != std::string::npos && t.size() == punto + 3) << t;
                centesimas = std::stol(t.substr(0, punto)) * 100 + std::stol(t.substr(punto + 1));
            }
            // |centésimas/100 - n/(100 q)| <= 1/200, es decir |2·centésimas·q - 2n| <= q.
            ASSERT_LE(std::labs(2 * centesimas * q - 2 * n), q)
                << altura << "/" << peso << " " << t;
            const char* clase = centesimas < 1850   ? "Bajo peso"
                                : centesimas < 2500 ? "Peso normal"
                                : centesimas < 3000 ? "Sobrepeso"
                                                    : "Obesidad";
            ASSERT_EQ(clase_imc_mostrado(imc), clase) << altura << "/" << peso << " " << t;
        }
    }
}

TEST(Imc, LimitesDeLasClases) {
    struct caso {
        double imc;
        const char* clase;
    };
    const caso casos[] = {
        {18.499, "Bajo peso"}, {18.5, "Peso normal"}, {24.999, "Peso normal"}, {25, "Sobrepeso"},
        {29.999, "Sobrepeso"}, {30, "Obesidad"},      {-40, "Bajo peso"},      {400, "Obesidad"},
    };
    for (const auto& c : casos) EXPECT_EQ(clase_imc(c.imc), c.clase) << c.imc;
}

}  // namespace
}  // namespace salud
