// Desplazar sin arrastrar: la rueda y el panel táctil mueven cada lista y el texto de la
// planta; los botones de subir y bajar aparecen solo si hay algo que desplazar, mueven
// tres filas y su toque no elige la fila de debajo.
#include <gtest/gtest.h>

#include "app/app.h"
#include "diario/base_entradas.h"
#include "programas/prueba/arnes.h"
#include "ui/botones_lista.h"

namespace salud::prueba {
namespace {

TEST(Rueda, MueveCadaListaYElTextoDeLaPlantaDentroDeSusLimites) {
    for (const char* pantalla : {"rm_menu_abc", "rm_planta", "rm_menu_platos", "rm_menu"}) {
        SCOPED_TRACE(pantalla);
        arnes h;
        h.llegar(pantalla);
        h.fotograma();
        ASSERT_EQ(h.g().offset, 0);
        h.rueda(54);
        EXPECT_EQ(h.g().offset, -54) << "una muesca, una fila";
        h.fotogramas(3);
        EXPECT_EQ(h.g().offset, -54) << "sin deslizamiento tras la rueda";
        h.rueda(-200);
        EXPECT_EQ(h.g().offset, 0) << "no pasa del principio";
        for (int i = 0; i < 200; ++i) h.rueda(100);
        const double fondo = h.g().offset;
        EXPECT_LT(fondo, 0);
        h.rueda(100);
        EXPECT_EQ(h.g().offset, fondo) << "ni del final";
    }
}

TEST(BotonesLista, SoloConAlgoQueDesplazarYSinElegirLaFilaDeDebajo) {
    arnes h;
    h.llegar("rm_menu_abc");
    h.fotogramas(2);
    const control* subir = h.control_llamado("bot_lista_subir");
    const control* bajar = h.control_llamado("bot_lista_bajar");
    ASSERT_NE(subir, nullptr);
    ASSERT_NE(bajar, nullptr);
    EXPECT_TRUE(subir->visible);
    // Tres filas por toque, y de vuelta arriba; la pantalla no cambia.
    ASSERT_TRUE(h.tocar("bot_lista_bajar"));
    EXPECT_EQ(h.g().offset, -162);
    EXPECT_EQ(h.pantalla(), "rm_menu_abc") << "el toque no abrió la planta de debajo";
    ASSERT_TRUE(h.tocar("bot_lista_bajar"));
    EXPECT_EQ(h.g().offset, -324);
    ASSERT_TRUE(h.tocar("bot_lista_subir"));
    EXPECT_EQ(h.g().offset, -162);
    const vista_semantica& v = h.describir();
    EXPECT_NE(v.buscar("Subir la lista", rol::boton), nullptr);
    EXPECT_NE(v.buscar("Bajar la lista", rol::boton), nullptr);

    // Una lista que cabe (el menú del día con un plato) no los enseña ni los lee.
    arnes corta;
    ASSERT_TRUE(corta.tocar("entrar"));
    corta.a().diario().anadir_plato(corta.a().hoy(), 183);
    corta.llegar("rm_mi_menu");
    corta.fotogramas(2);
    const control* oculto = corta.control_llamado("bot_lista_bajar");
    ASSERT_NE(oculto, nullptr);
    EXPECT_FALSE(oculto->visible);
    EXPECT_EQ(oculto->zona(), rectangulo{}) << "ni se toca";
    EXPECT_EQ(corta.describir().buscar("Bajar la lista"), nullptr);
}

TEST(BotonesLista, LaAyudaLosEnsenaSoloConElTextoGrandeYSinPisarElTexto) {
    arnes h;
    h.llegar("rm_guia");
    h.fotogramas(2);
    EXPECT_FALSE(h.control_llamado("bot_lista_bajar")->visible) << "a su tamaño cabe";
    ASSERT_TRUE(h.tocar("bot_texto_grande"));
    h.fotogramas(2);
    const control* bajar = h.control_llamado("bot_lista_bajar");
    ASSERT_TRUE(bajar->visible);
    const rectangulo z = bajar->zona();
    for (const trazo& t : h.dibujado()) {
        if (t.tipo != tipo_trazo::texto || t.nombre.find("descripcion") == std::string::npos)
            continue;
        EXPECT_LT(t.x + h.lienzo_.medir(t.nombre, t.texto), z.izquierda) << t.texto;
    }
}

}  // namespace
}  // namespace salud::prueba
