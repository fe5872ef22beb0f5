// La puntuación del test de hábitos y sus textos, sin pantalla: series de respuestas
// de principio a fin.
#include <gtest/gtest.h>

#include <string>

#include "salud/test_salud.h"

namespace salud {
namespace {

// Plays each string from a fresh posicion_test and checks the score and both texts after the last
// answer. Only yeses from the third question on count: "ssnssns" has five, the first two are
// dropped, and 3 points remain. Scores 4 and 5 share the same result line.
TEST(TestSalud, PuntuacionYResultadoPorSerieDeRespuestas) {
    struct caso {
        const char* respuestas;  // s = sí, n = no, por orden
        int puntos;
        const char* cumple;
        const char* resultado;
    };
    const caso casos[] = {
        {"nnnnnnn", 0, "Cumple 0 ítems del test de salud", "Resultado: muy malo"},
        // los dos primeros síes no puntúan
        {"ssnnnnn", 0, "Cumple 0 ítems del test de salud", "Resultado: muy malo"},
        {"nnsnnnn", 1, "Cumple 1 ítem del test de salud", "Resultado: malo"},
        {"snnnnns", 1, "Cumple 1 ítem del test de salud", "Resultado: malo"},
        {"nnssnnn", 2, "Cumple 2 ítems del test de salud", "Resultado: aceptable"},
        {"ssnssns", 3, "Cumple 3 ítems del test de salud", "Resultado: bueno"},
        {"nnssssn", 4, "Cumple 4 ítems del test de salud", "Resultado: muy bueno"},
        {"sssssss", 5, "Cumple 5 ítems del test de salud", "Resultado: muy bueno"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.respuestas);
        posicion_test p;
        int vistas = 0;
        for (const char* r = c.respuestas; *r; ++r) {
            // Checked before every answer, so a test that finished early would fail here and not
            // only in the final score.
            EXPECT_FALSE(test_terminado(p));
            p = responder(p, *r == 's');
            // The position advances by one on a no as well as on a yes.
            EXPECT_EQ(p.pregunta_actual, ++vistas);
        }
        EXPECT_TRUE(test_terminado(p));
        EXPECT_EQ(p.respuesta_si, c.puntos);
        EXPECT_EQ(texto_cumple(p.respuesta_si), c.cumple);
        EXPECT_EQ(linea_resultado(p.respuesta_si), c.resultado);
    }
}

TEST(TestSalud, TerminadoNoTomaMasRespuestas) {
    const posicion_test fin{7, 3};
    // Both answers are tried: neither may move the position or the score once seven have been
    // given.
    EXPECT_EQ(responder(fin, true), fin);
    EXPECT_EQ(responder(fin, false), fin);
}

TEST(TestSalud, LineaDeResultadoFueraDeRangoTomaElExtremo) {
    // Scores run from 0 to 5, so -1 must read like 0 and 9 like 5.
    EXPECT_EQ(linea_resultado(-1), "Resultado: muy malo");
    EXPECT_EQ(linea_resultado(9), "Resultado: muy bueno");
}

}  // namespace
}  // namespace salud
