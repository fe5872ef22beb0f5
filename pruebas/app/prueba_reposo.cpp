// La calma del motor: pasos_en_calma() dice cuántos fotogramas sin entrada se verán igual
// (todos, en reposo), y el backend duerme ese tiempo y los adelanta sin dibujarlos. Si lo
// dijera en falso, una pantalla se quedaría a medias (un parpadeo parado, unas casillas
// que no llegan), así que se comprueba en todas las pantallas.
#include <gtest/gtest.h>

#include <algorithm>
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

bool mismos_trazos(const arnes& x, const arnes& y) {
    const auto& a = x.dibujado();
    const auto& b = y.dibujado();
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].nombre != b[i].nombre || a[i].texto != b[i].texto ||
            a[i].fotograma != b[i].fotograma || a[i].x != b[i].x || a[i].y != b[i].y)
            return false;
    return true;
}

// En todas las pantallas, con y sin menos movimiento: cada vez que el motor dice que los
// próximos n fotogramas se verán igual, ninguno de ellos dibuja nada; y adelantar esos n
// sin dibujarlos deja la aplicación igual que haberlos pasado uno a uno.
TEST(Reposo, EnCadaPantallaLaCalmaNoEscondeNadaQueCambie) {
    for (const bool reducido : {false, true}) {
        salud::configuracion c;
        c.movimiento_reducido = reducido;
        for (const auto& r : salud::prueba::rutas()) {
            SCOPED_TRACE(std::string(r.pantalla) + (reducido ? " (menos movimiento)" : ""));
            arnes h({{2026, 12, 23}, 10, 0, 0}, c);
            arnes g({{2026, 12, 23}, 10, 0, 0}, c);
            h.llegar(r.pantalla);
            g.llegar(r.pantalla);
            int calmas = 0;
            for (int f = 0; f < 240;) {
                const int n = h.a().pasos_en_calma();
                ASSERT_EQ(g.a().pasos_en_calma(), n);
                if (n == 0) {
                    h.fotograma();
                    g.fotograma();
                    ++f;
                    continue;
                }
                ++calmas;
                const int m = std::min(n, 150);
                const int antes = h.lienzo_.dibujados;
                h.fotogramas(m);
                EXPECT_EQ(h.lienzo_.dibujados, antes) << "en calma " << n << ", pero algo cambió";
                g.a().adelantar(m);
                h.fotograma();
                g.fotograma();
                EXPECT_TRUE(mismos_trazos(h, g)) << "adelantar no es lo mismo que esperar";
                f += m + 1;
            }
            // La de copias espera la novedad de la plataforma, que no es una entrada.
            if (r.pantalla != "rm_copia") {
                EXPECT_GT(calmas, 0) << "nunca está en calma";
            }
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
    // El parpadeo del interruptor: calma hasta el cambio, y el cambio se dibuja.
    {
        arnes h;
        h.llegar("rm_estadisticas");
        h.fotograma();
        const int n = h.a().pasos_en_calma();
        EXPECT_GT(n, 5);
        EXPECT_LT(n, salud::pasos_sin_fin);
        const int antes = h.lienzo_.dibujados;
        h.fotogramas(n + 2);
        EXPECT_GT(h.lienzo_.dibujados, antes);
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
