// La pantalla de estadísticas por el bucle de fotogramas: el mes de hoy al entrar, el
// resumen que se ve, las flechas que rehacen el mes en el acto, el interruptor que
// parpadea y cambia de vista, la vista que se guarda entre visitas y la gráfica.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diario/pantalla_estadisticas.h"
#include "programas/prueba/arnes.h"
#include "ui/paleta.h"

namespace {

using salud::prueba::arnes;
using salud::prueba::tipo_trazo;

// Diciembre: días 1, 2 y 5 con 100, 200 y 300; el 3 vaciado. Noviembre sin nada.
// Enero de 2026: un día de 640.
const char* const diario_prueba =
    "[2026-12-1]\nmenu=5,\ncalorias=100\n"
    "[2026-12-2]\nmenu=5,7,\ncalorias=200\n"
    "[2026-12-3]\nmenu=\ncalorias=0\n"
    "[2026-12-5]\nmenu=9,\ncalorias=300\n"
    "[2026-1-14]\nmenu=9,\ncalorias=640\n";

// Takes the harness from its start to the statistics screen and runs one frame there, so the
// screen has been drawn when the test starts looking. That frame counts for the blinking switch:
// callers begin with one frame already elapsed. A failed ASSERT returns from this helper alone,
// and the calling test goes on to its own checks.
void entrar(arnes& h) {
    ASSERT_TRUE(h.tocar("entrar"));
    h.a().ir_a("rm_estadisticas");
    h.fotograma();
}

// To be called while the statistics screen is showing: the cast gives null when the control is
// missing or of another type, and the result is dereferenced at once.
salud::control_estadisticas& controlador(arnes& h) {
    return *dynamic_cast<salud::control_estadisticas*>(h.control_llamado("control_estadisticas"));
}

// Tells the two views apart by colour: one rectangle painted in the bar colour is enough to say
// that the graph is on show. It looks at what has been drawn, not at tocle.
bool hay_grafica(const arnes& h) {
    for (const auto& t : h.dibujado())
        if (t.tipo == tipo_trazo::rectangulo && t.c == salud::paleta::barra_grafica) return true;
    return false;
}

TEST(pantalla_estadisticas, entra_en_el_mes_de_hoy_con_su_resumen) {
    arnes h;
    h.datos().escribir(diario_prueba);
    ASSERT_TRUE(h.tocar("entrar"));
    // A month other than today's, set before going in, so that the 12 expected below has to come
    // from entering the screen.
    h.g().mes_actual_calen = 4;
    h.a().ir_a("rm_estadisticas");
    h.fotograma();
    EXPECT_EQ(h.g().mes_actual_calen, 12);
    EXPECT_EQ(h.g().ano_actual_calen, 2026);
    // The lowest day is the 1st with 100 kcal, not the 3rd, which was emptied and stands at 0, nor
    // the days without a section. The total is 100 + 200 + 300 = 600.
    const std::vector<std::string> esperados{
        "diciembre de 2026",
        "Día con más calorías",
        "5 de diciembre",
        "Calorías consumidas",
        "300 kcal",
        "Día con menos calorías",
        "1 de diciembre",
        "100 kcal",
        "Total del mes: 600 kcal",
    };
    for (const auto& t : esperados) EXPECT_TRUE(h.dibujo_texto(t)) << t;
    EXPECT_FALSE(hay_grafica(h));
    const auto& m = controlador(h).mes;
    // Row 1 holds the running total on days with food and 0 on the others: 100, then 100 + 200 =
    // 300, 0 for the emptied 3rd, 0 for the missing 4th, and 300 + 300 = 600 on the 5th. Column d
    // is day d, hence the d - 1 for this array.
    const double fila1[] = {100, 300, 0, 0, 600};
    for (int d = 1; d <= 5; ++d) EXPECT_EQ(m.data.en(d, 1), fila1[d - 1]) << d;
}

TEST(pantalla_estadisticas, las_flechas_rehacen_el_mes_en_el_acto_y_cruzan_el_ano) {
    arnes h;
    h.datos().escribir(diario_prueba);
    entrar(h);
    // No frame is run by hand between a tap and its checks, so the new month must be computed and
    // drawn within the tap itself.
    ASSERT_TRUE(h.tocar("bot_izq_filtro"));
    EXPECT_EQ(h.g().mes_actual_calen, 11);
    EXPECT_TRUE(h.dibujo_texto("noviembre de 2026"));
    EXPECT_TRUE(h.dibujo_texto("sin actividad"));
    EXPECT_TRUE(h.dibujo_texto("0 kcal"));
    EXPECT_TRUE(h.dibujo_texto("Total del mes: 0 kcal"));
    // Ten months back from November is January, still in 2026; the next tap to the left is the one
    // that has to change the year.
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(h.tocar("bot_izq_filtro"));
    EXPECT_EQ(h.g().mes_actual_calen, 1);
    EXPECT_TRUE(h.dibujo_texto("14 de enero"));
    EXPECT_TRUE(h.dibujo_texto("Total del mes: 640 kcal"));
    ASSERT_TRUE(h.tocar("bot_izq_filtro"));
    EXPECT_EQ(h.g().mes_actual_calen, 12);
    EXPECT_EQ(h.g().ano_actual_calen, 2025);
    EXPECT_TRUE(h.dibujo_texto("diciembre de 2025"));
    ASSERT_TRUE(h.tocar("bot_der_filtro"));
    ASSERT_TRUE(h.tocar("bot_der_filtro"));
    EXPECT_EQ(h.g().mes_actual_calen, 2);
    EXPECT_EQ(h.g().ano_actual_calen, 2026);
    // February 2026 has 28 days, and column 0 belongs to no day, which makes 29.
    EXPECT_EQ(controlador(h).mes.data.columnas(), 29);
}

TEST(pantalla_estadisticas, la_media_de_nutrientes_es_la_del_mes_que_se_ve) {
    // Diciembre: pechuga; pechuga y un cuarto de pollo asado; pollo al ajillo y 150 kcal
    // añadidas a mano, que no tienen nutrientes.
    arnes h;
    // The average divides by the three days with entries, not by the 31 of the month: 149 g of
    // protein / 3 = 49.67, shown as 50, and 54.4 g of fat / 3 = 18.13, shown as 18. The calories
    // typed in by hand add no grams and are reported as an entry without nutrients.
    h.datos().escribir(
        "[2026-12-1]\nmenu=5,\ncalorias=150\n"
        "[2026-12-2]\nmenu=5,7,\ncalorias=530\n"
        "[2026-12-5]\nmenu=9,r:150:,\ncalorias=570\n");
    entrar(h);
    const std::vector<std::string> esperados{
        "Media al día",
        "Proteínas: 50 g",  // (30 + 75 + 44) / 3
        "Grasas: 18 g",     // (3.2 + 25.2 + 26) / 3
        "Carbohidratos: 1 g", "1 entrada sin nutrientes",
    };
    for (const auto& t : esperados) EXPECT_TRUE(h.dibujo_texto(t)) << t;
    // November has no days to divide by, so the heading of the averages must not appear.
    ASSERT_TRUE(h.tocar("bot_izq_filtro"));
    EXPECT_FALSE(h.dibujo_texto("Media al día"));
}

TEST(pantalla_estadisticas, el_interruptor_parpadea_cada_quince_fotogramas) {
    arnes h;
    entrar(h);
    const salud::control* t = h.control_llamado("interruptor_vista");
    ASSERT_NE(t, nullptr);
    std::vector<int> vistos;
    // The frame is noted before advancing, so vistos[i] is what shows i frames after entering. 45
    // rounds are just enough to reach the third change, at i = 44: 45 / 15 % 2 = 1.
    for (int i = 0; i < 45; ++i) {
        vistos.push_back(t->fotograma_entero());
        h.fotograma();
    }
    // El de entrada ya contó uno: cambia a los 14, 29 y 44 fotogramas de aquí.
    for (int i = 0; i < 45; ++i) EXPECT_EQ(vistos[i], (i + 1) / 15 % 2) << i;
}

TEST(pantalla_estadisticas, el_interruptor_cambia_de_vista_al_soltar) {
    arnes h;
    h.datos().escribir(diario_prueba);
    entrar(h);
    salud::control* t = h.control_llamado("interruptor_vista");
    const salud::rectangulo z = t->zona();
    const double cx = (z.izquierda + z.derecha) / 2, cy = (z.arriba + z.abajo) / 2;
    // With the one from entering, these make 15 frames and the blink has reached frame 1. Without
    // that, the 0 seen while pressed could be the blink itself and would prove nothing.
    h.fotogramas(14);
    ASSERT_EQ(t->fotograma_entero(), 1);
    h.pulsar(cx, cy);
    EXPECT_EQ(t->fotograma_entero(), 0) << "pulsado: el de la vista de resumen";
    EXPECT_EQ(h.g().tocle, 0);
    h.soltar(cx, cy);
    // Pressing left the view alone; the release is what changes tocle. The month title stays in
    // the graph view, while the summary lines go.
    EXPECT_EQ(h.g().tocle, 1);
    EXPECT_EQ(t->fotograma_entero(), 1);
    EXPECT_TRUE(hay_grafica(h));
    EXPECT_FALSE(h.dibujo_texto("Día con más calorías"));
    EXPECT_TRUE(h.dibujo_texto("diciembre de 2026"));
    h.tocar_en(cx, cy);
    EXPECT_EQ(h.g().tocle, 0);
    EXPECT_TRUE(h.dibujo_texto("Día con más calorías"));
}

TEST(pantalla_estadisticas, la_vista_se_guarda_hasta_entrar_en_el_menu_principal) {
    arnes h;
    entrar(h);
    ASSERT_TRUE(h.tocar("interruptor_vista"));
    ASSERT_EQ(h.g().tocle, 1);
    ASSERT_TRUE(h.tocar("bot_calendario"));
    ASSERT_EQ(h.pantalla(), "rm_calendario");
    // Straight back without passing through the main menu, which would put tocle at 0, as the
    // second half checks.
    h.a().ir_a("rm_estadisticas");
    h.fotograma();
    EXPECT_EQ(h.g().tocle, 1);
    EXPECT_TRUE(hay_grafica(h));
    ASSERT_TRUE(h.tocar("bot_home"));
    ASSERT_EQ(h.pantalla(), "rm_portada");
    h.a().ir_a("rm_estadisticas");
    h.fotograma();
    EXPECT_EQ(h.g().tocle, 0);
    EXPECT_FALSE(hay_grafica(h));
}

TEST(pantalla_estadisticas, el_calendario_abre_en_el_mes_de_hoy_tras_cambiar_aqui) {
    arnes h;
    entrar(h);
    ASSERT_TRUE(h.tocar("bot_izq_filtro"));
    ASSERT_TRUE(h.tocar("bot_izq_filtro"));
    // Both screens share mes_actual_calen. Two taps take it from 12 to 10, and opening the
    // calendar must bring it back to 12, not keep the month left here.
    ASSERT_EQ(h.g().mes_actual_calen, 10);
    ASSERT_TRUE(h.tocar("bot_calendario"));
    ASSERT_EQ(h.pantalla(), "rm_calendario");
    EXPECT_EQ(h.g().mes_actual_calen, 12);
    EXPECT_TRUE(h.dibujo_texto(" Diciembre "));
}

TEST(pantalla_estadisticas, la_grafica_cabe_en_su_area_y_sus_rotulos_no_se_pisan) {
    arnes h;
    std::string bytes;
    // A full month, from 1540 kcal on the 1st to 2740 on the 31st, gives the graph as many columns
    // as a month can have, the tightest case for the labels.
    for (int d = 1; d <= 31; ++d)
        bytes += "[2026-12-" + std::to_string(d) +
                 "]\nmenu=5,\ncalorias=" + std::to_string(1500 + 40 * d) + "\n";
    h.datos().escribir(bytes);
    entrar(h);
    ASSERT_TRUE(h.tocar("interruptor_vista"));
    int barras = 0;
    // These point into the harness's list of strokes, so no frame may run until the comparison
    // below has finished.
    std::vector<const salud::prueba::trazo*> columnas;
    std::vector<std::string> valores;
    for (const auto& t : h.dibujado()) {
        if (t.tipo == tipo_trazo::rectangulo && t.c == salud::paleta::barra_grafica) {
            ++barras;
            EXPECT_GE(t.x, 50);
            EXPECT_LE(t.x2, 996);
            EXPECT_GE(t.y, 210);
            EXPECT_LE(t.y2, 520);
        }
        if (t.tipo == tipo_trazo::texto && t.nombre == "fnt_graph") {
            EXPECT_GE(t.y, 210);
            EXPECT_LE(t.y, 520);
            // Both kinds of label use the same font and differ in alignment: the centred ones mark
            // the days, the right-aligned ones are the values of the axis.
            if (t.ah == salud::alineacion_h::centro) columnas.push_back(&t);
            if (t.ah == salud::alineacion_h::derecha) valores.push_back(t.texto);
        }
    }
    EXPECT_EQ(barras, 31 * 4);
    ASSERT_EQ(columnas.size(), 31u);
    // Centred text reaches half its measured width to either side of x. Checking neighbours is
    // enough as long as the labels are drawn from left to right.
    for (std::size_t k = 1; k < columnas.size(); ++k) {
        const double fin_anterior =
            columnas[k - 1]->x + h.lienzo_.medir("fnt_graph", columnas[k - 1]->texto) / 2;
        const double inicio = columnas[k]->x - h.lienzo_.medir("fnt_graph", columnas[k]->texto) / 2;
        EXPECT_LT(fin_anterior, inicio) << columnas[k]->texto;
    }
    // El total acumulado del mes llega a 31·1500 + 40·496 = 66340: pasos de 10 000 hasta
    // 70 000, con el espacio de los miles que no parte la línea.
    const std::string e = "\u00A0000";
    EXPECT_EQ(valores, (std::vector<std::string>{"70" + e, "60" + e, "50" + e, "40" + e, "30" + e,
                                                 "20" + e, "10" + e, "0"}));
}

TEST(pantalla_estadisticas, volver_estadisticas_lleva_al_centro_del_diario) {
    arnes h;
    entrar(h);
    // These buttons are just looked up: tapping bot_home or bot_calendario would leave the screen
    // before the last check.
    for (const char* b : {"bot_home", "bot_cesta", "bot_menu", "bot_calendario"})
        EXPECT_NE(h.control_llamado(b), nullptr) << b;
    const salud::control* v = h.control_llamado("volver_estadisticas");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->x, 1066);
    EXPECT_EQ(v->y, 576);
    ASSERT_TRUE(h.tocar("volver_estadisticas"));
    EXPECT_EQ(h.pantalla(), "rm_anadir_entrada");
}

}  // namespace
