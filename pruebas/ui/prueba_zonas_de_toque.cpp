// Zonas de toque para el dedo: las flechas de mes responden un poco fuera de su imagen
// (74 de lado, 45 px CSS en un teléfono de 844 × 390) y los botones de dolencia llenan
// los 50 que hay entre uno y otro, sin pisar al vecino. Nada de eso se ve: la imagen y
// su sitio no cambian.
#include <gtest/gtest.h>

#include <string>

#include "programas/prueba/arnes.h"
#include "ui/manifiesto.h"

using salud::prueba::arnes;

namespace {

// La imagen del control tal como la da el manifiesto en su posición.
salud::rectangulo imagen_de(const salud::control& c) {
    const auto* info = salud::manifiesto::incorporado().buscar(c.sprite);
    const double izq = c.x - info->origen_x;
    const double arr = c.y - info->origen_y;
    return {izq, arr, izq + info->ancho, arr + info->alto};
}

TEST(ZonasDeToque, FlechasDeMesRespondenHasta7FueraDeSuImagen) {
    const struct {
        const char* boton;
        const char* pantalla;
        const char* flecha;
        int paso;
    } casos[] = {
        {"bot_ver_entrada", "rm_calendario", "calen_izquierda", -1},
        {"bot_ver_entrada", "rm_calendario", "calen_derecha", +1},
        {"bot_estadisticas", "rm_estadisticas", "bot_izq_filtro", -1},
        {"bot_estadisticas", "rm_estadisticas", "bot_der_filtro", +1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.flecha);
        for (const double fuera : {5.0, 8.0}) {
            arnes h;
            h.llegar("rm_anadir_entrada");
            ASSERT_TRUE(h.tocar(c.boton));
            ASSERT_EQ(h.pantalla(), c.pantalla);
            h.fotogramas(6);
            const auto* f = h.control_llamado(c.flecha);
            ASSERT_NE(f, nullptr);
            const salud::rectangulo img = imagen_de(*f);
            const salud::rectangulo z = f->zona();
            EXPECT_GE(z.derecha - z.izquierda, 72);
            EXPECT_GE(z.abajo - z.arriba, 72);
            const int mes = h.g().mes_actual_calen;
            // Por fuera del lado exterior de la flecha, a media altura.
            const double x = c.paso < 0 ? img.izquierda - fuera : img.derecha + fuera;
            const double media_altura = (img.arriba + img.abajo) / 2;
            h.tocar_en(x, media_altura);
            const int esperado = fuera < 7 ? (mes + c.paso + 11) % 12 + 1 : mes;
            EXPECT_EQ(h.g().mes_actual_calen, esperado) << fuera << " fuera";
        }
    }
}

TEST(ZonasDeToque, BotonesDeDolenciaLlenanLos50EntreUnoYOtro) {
    const struct {
        const char* que;
        const char* boton;
        bool debajo;  // tocar por debajo de la imagen (si no, por encima)
        double fuera;
        int categoria;  // la que se abre
    } casos[] = {
        {"2 por debajo del primero", "categoria_0", true, 2, 0},
        {"2 por encima del segundo", "categoria_1", false, 2, 1},
        {"4 por encima del segundo es del primero", "categoria_1", false, 4, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        arnes h;
        h.llegar("rm_portada_plantas");
        ASSERT_TRUE(h.tocar("bot_categorias"));
        ASSERT_EQ(h.pantalla(), "rm_menu");
        h.fotogramas(2);
        const auto* b = h.control_llamado(c.boton);
        ASSERT_NE(b, nullptr);
        const salud::rectangulo img = imagen_de(*b);
        const double y = c.debajo ? img.abajo + c.fuera : img.arriba - c.fuera;
        const double en_medio = (img.izquierda + img.derecha) / 2;
        h.tocar_en(en_medio, y);
        ASSERT_EQ(h.pantalla(), "rm_menu_categorias");
        EXPECT_EQ(h.g().categoria_mostrar, c.categoria);
    }
}

}  // namespace
