// La puntuación del test de hábitos y sus textos, sin pantalla: series de respuestas
// de principio a fin.
#include <gtest/gtest.h>

#include <string>

#include "salud/test_salud.h"

namespace salud {
namespace {

TEST(TestSalud, PuntuacionYResultadoPorSerieDeRespuestas) {
    struct caso {
        const char* respuestas;  // s = sí, n = no, por orden
        int puntos;
        const char* resultado;
    };
    const caso casos[] = {
        {"nnnnnnn", 0, "Resultado : Muy Malo"},
        {"ssnnnnn", 0, "Resultado : Muy Malo"},  // los dos primeros síes no puntúan
        {"nnsnnnn", 1, "Resultado : Malo"},
        {"snnnnns", 1, "Resultado : Malo"},
        {"nnssnnn", 2, "Resultado : Aceptable"},
        {"ssnssns", 3, "Resultado : Bueno"},
        {"nnssssn", 4, "Resultado : Muy Bueno"},
        {"sssssss", 5, "Resultado : Muy Bueno"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.respuestas);
        posicion_test p;
        int vistas = 0;
        for (const char* r = c.respuestas; *r; ++r) {
            EXPECT_FALSE(test_terminado(p));
            p = responder(p, *r == 's');
            EXPECT_EQ(p.pregunta_actual, ++vistas);
        }
        EXPECT_TRUE(test_terminado(p));
        EXPECT_EQ(p.respuesta_si, c.puntos);
        EXPECT_EQ(texto_cumple(p.respuesta_si),
                  "Cumple " + std::to_string(c.puntos) + " items del test de salud");
        EXPECT_EQ(linea_resultado(p.respuesta_si), c.resultado);
    }
}

TEST(TestSalud, TerminadoNoTomaMasRespuestas) {
    const posicion_test fin{7, 3};
    EXPECT_EQ(responder(fin, true), fin);
    EXPECT_EQ(responder(fin, false), fin);
}

TEST(TestSalud, LineaDeResultadoFueraDeRangoTomaElExtremo) {
    EXPECT_EQ(linea_resultado(-1), "Resultado : Muy Malo");
    EXPECT_EQ(linea_resultado(9), "Resultado : Muy Bueno");
}

}  // namespace
}  // namespace salud
