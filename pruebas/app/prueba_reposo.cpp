// El reposo del motor: en_reposo() dice que un fotograma sin entrada no cambiaría nada, y
// el backend duerme hasta la próxima entrada. Si lo dice en falso, una pantalla se
// quedaría a medias (un parpadeo parado, unas casillas que no llegan), así que se
// comprueba en todas las pantallas: tras decirlo, 150 fotogramas quietos no dibujan nada.
#include <gtest/gtest.h>

#include <string>

#include "app/app.h"
#include "programas/prueba/arnes.h"

using salud::prueba::arnes;

namespace {

// Fotogramas quietos hasta el reposo; -1 si no llega en `tope`.
int hasta_el_reposo(arnes& h, int tope) {
    for (int i = 0; i < tope; ++i) {
        if (h.a().en_reposo()) return i;
        h.fotograma();
    }
    return h.a().en_reposo() ? tope : -1;
}

TEST(Reposo, EnCadaPantallaElReposoNoEscondeNadaQueCambie) {
    for (const bool reducido : {false, true}) {
        salud::configuracion c;
        c.movimiento_reducido = reducido;
        for (const auto& r : salud::prueba::rutas()) {
            SCOPED_TRACE(std::string(r.pantalla) + (reducido ? " (menos movimiento)" : ""));
            arnes h({{2026, 12, 23}, 10, 0, 0}, c);
            h.llegar(r.pantalla);
            const int n = hasta_el_reposo(h, 200);
            if (n < 0) {
                // La de copias espera la novedad de la plataforma, que no es una entrada.
                if (r.pantalla == "rm_copia") continue;
                // Las demás que esperan siempre algo (un parpadeo) dibujan de vez en cuando.
                const int antes = h.lienzo_.dibujados;
                h.fotogramas(150);
                EXPECT_GT(h.lienzo_.dibujados, antes) << "no reposa y no cambia nunca";
                continue;
            }
            const int antes = h.lienzo_.dibujados;
            h.fotogramas(150);
            EXPECT_EQ(h.lienzo_.dibujados, antes) << "en reposo, pero algo ha cambiado";
            EXPECT_TRUE(h.a().en_reposo());
        }
    }
}

TEST(Reposo, QueEsperaCadaCosa) {
    // El menú principal, quieto, reposa enseguida.
    {
        arnes h;
        h.fotogramas(2);
        EXPECT_TRUE(h.a().en_reposo());
    }
    // El calendario espera sus casillas y luego reposa.
    {
        arnes h;
        h.llegar("rm_calendario");
        EXPECT_FALSE(h.a().en_reposo());
        EXPECT_GE(hasta_el_reposo(h, 20), 1);
        EXPECT_NE(h.control_llamado("calen_dia"), nullptr);
    }
    // El interruptor de las estadísticas parpadea; con menos movimiento, no.
    for (const bool reducido : {false, true}) {
        salud::configuracion c;
        c.movimiento_reducido = reducido;
        arnes h({{2026, 12, 23}, 10, 0, 0}, c);
        h.llegar("rm_estadisticas");
        EXPECT_EQ(hasta_el_reposo(h, 200) >= 0, reducido) << reducido;
    }
    // Un campo de texto con el foco tiene cursor que parpadea.
    {
        arnes h;
        h.llegar("rm_buscar");
        EXPECT_EQ(hasta_el_reposo(h, 200), -1);
    }
    // Un lanzamiento de la lista sigue solo hasta el límite, y allí reposa.
    {
        arnes h;
        h.llegar("rm_menu_abc");
        h.fotograma();
        h.pulsar(500, 500);
        h.mover(500, 470);
        h.soltar(500, 440);
        EXPECT_FALSE(h.a().en_reposo());
        const double al_soltar = h.g().offset;
        const int n = hasta_el_reposo(h, 400);
        EXPECT_GT(n, 10);
        EXPECT_LT(h.g().offset, al_soltar - 300);
    }
}

}  // namespace
