// El menú del día, la tarjeta para quitar y la alerta semanal a través del bucle de
// fotogramas, con fecha fija y un base.ini en una carpeta temporal.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "diario/base_entradas.h"
#include "diario/pantalla_mi_menu.h"
#include "programas/prueba/arnes.h"
#include "pruebas/diario/ayuda_diario.h"

namespace {

using salud::prueba::arnes;
using salud::prueba::tipo_trazo;
using salud::prueba::trazo;

// Calories indexed by dish number. Both the prepared files and the expected totals come from here,
// so the tests don't depend on particular figures.
const std::vector<double> kcal = prueba_diario::kcal_de_datos();

// Hoy, en el arnés: miércoles 23 de diciembre de 2026.
std::string seccion(const std::string& nombre, const std::vector<int>& menu) {
    // Each number carries its own comma, including the last: {5, 9} gives "5,9,".
    std::string m;
    double total = 0;
    for (const int p : menu) {
        m += std::to_string(p) + ",";
        total += kcal[std::size_t(p)];
    }
    // The total is cut to a whole number after adding, not dish by dish. The expected totals below
    // do the same; otherwise fractions could make them differ by one.
    return "[" + nombre + "]\nmenu=" + m + "\ncalorias=" + std::to_string(int(total)) + "\n";
}

// An ASSERT that fails here leaves this helper but not the test that called it. It also requires
// the function to return void.
void al_menu_del_dia(arnes& h) {
    h.llegar("rm_mi_menu");
    ASSERT_EQ(h.pantalla(), "rm_mi_menu");
    // A frame must run before looking at what was drawn, since the row and header checks read the
    // strokes of the screen.
    h.fotograma();
}

// Un punto dentro de la fila i, de arriba abajo, sin desplazar.
double y_fila(int i) {
    // The 98 places the point inside the row instead of on its upper edge. The result holds while
    // the list is at its starting position.
    return salud::lista_mi_menu.inicio + salud::lista_mi_menu.paso * i + 98;
}

// Nombres de las filas dibujadas: los textos a la derecha del icono de quitar.
std::vector<std::string> filas(const arnes& h) {
    // Rows are recognised by font and x together, so text in the same font elsewhere on the screen
    // is left out.
    std::vector<std::string> r;
    for (const auto& t : h.dibujado())
        if (t.tipo == tipo_trazo::texto && t.nombre == "fnt_categorias" &&
            t.x == salud::disposicion_mi_menu::nombre_x)
            r.push_back(t.texto);
    return r;
}

int iconos_quitar(const arnes& h) {
    int n = 0;
    for (const auto& t : h.dibujado())
        if (t.tipo == tipo_trazo::imagen && t.nombre == "spr_quitar_menu") ++n;
    return n;
}

std::string total_en_cabecera(const arnes& h) {
    // Returning a word when there is no total keeps a missing header from being confused with a
    // real "0".
    for (const auto& t : h.dibujado())
        if (t.tipo == tipo_trazo::texto && t.nombre == "fnt_naranja_big") return t.texto;
    return "(ninguno)";
}

std::string menu_guardado(arnes& h) {
    const std::string ini = h.base_ini().value_or("");
    // The search expects menu to be the first key right after the header, as seccion writes it.
    const auto i = ini.find("[2026-12-23]\nmenu=");
    if (i == std::string::npos) return "(sin sección)";
    const auto desde = i + std::string("[2026-12-23]\nmenu=").size();
    // The text is cut just before the line break, so the comma after the last dish is part of the
    // result.
    return ini.substr(desde, ini.find('\n', desde) - desde);
}

TEST(menu_del_dia, filas_en_el_orden_guardado_y_repetidas_por_separado) {
    arnes h;
    // The file is written before entering the screen. Yesterday's dish 20 is there to show that
    // other days don't add rows.
    h.datos().escribir(seccion("2026-12-23", {106, 5, 106, 236}) + seccion("2026-12-22", {20}));
    al_menu_del_dia(h);
    const auto nombres = filas(h);
    ASSERT_EQ(nombres.size(), 4u);
    EXPECT_EQ(nombres[0], nombres[2]);
    EXPECT_EQ(nombres[0], "Manzana (unidad)");
    EXPECT_EQ(nombres[1], "Pechuga de pollo a la plancha (100 g)");
    EXPECT_EQ(nombres[3], "Leche entera (vaso)");
    EXPECT_EQ(iconos_quitar(h), 4);
    // Un toque en la tercera fila elige su plato, también fuera del icono.
    constexpr double lejos_del_icono = 800;  // a la derecha de la fila
    // Rows count from 0, so index 2 is the third row: the second 106 in the list.
    const double tercera = y_fila(2);
    h.tocar_en(lejos_del_icono, tercera);
    EXPECT_EQ(h.pantalla(), "rm_quitar_menu");
    EXPECT_EQ(h.g().plato.numero, 106);
}

TEST(menu_del_dia, cesta_en_un_dia_sin_entrada_enseña_0_y_ninguna_fila) {
    arnes h;
    // Yesterday has two dishes and today has no section, so a total other than 0 would have to
    // come from the wrong day.
    h.datos().escribir(seccion("2026-12-22", {5, 5}));
    al_menu_del_dia(h);
    EXPECT_EQ(total_en_cabecera(h), "0");
    EXPECT_TRUE(filas(h).empty());
    EXPECT_EQ(iconos_quitar(h), 0);
    // Touching the place where the first row would be must do nothing when the list is empty.
    h.tocar_fila(salud::lista_mi_menu, 0);
    EXPECT_EQ(h.pantalla(), "rm_mi_menu");
}

TEST(menu_del_dia, arrastre_de_10_no_abre_ninguna_tarjeta) {
    // The distance of 10 is tried in both directions, because a check without the absolute value
    // would miss one of them.
    for (const double dy : {10.0, -10.0, 25.0}) {
        SCOPED_TRACE(dy);
        arnes h;
        h.datos().escribir(seccion("2026-12-23", {5, 9, 5}));
        al_menu_del_dia(h);
        // Row 1 exists, so a tap without movement would open its card; the movement is what has to
        // prevent it.
        h.pulsar(300, y_fila(1));
        h.mover(300, y_fila(1) + dy);
        h.soltar(300, y_fila(1) + dy);
        EXPECT_EQ(h.pantalla(), "rm_mi_menu");
    }
}

TEST(quitar, quita_la_primera_vez_y_la_tarjeta_vuelve_a_contar_del_diario) {
    arnes h;
    h.datos().escribir(seccion("2026-12-23", {5, 9, 5}));
    al_menu_del_dia(h);
    h.tocar_fila(salud::lista_mi_menu, 2);  // el segundo 5
    ASSERT_EQ(h.pantalla(), "rm_quitar_menu");
    EXPECT_EQ(h.g().plato.numero, 5);
    h.fotograma();
    EXPECT_TRUE(h.dibujo_texto("En tu menú: 2"));
    EXPECT_FALSE(h.dibujo_texto("Las calorías están calculadas según raciones estándar"));

    // Entre tanto, otro 5 llega al archivo por fuera: la tarjeta reiniciada lo cuenta.
    h.a().diario().anadir_plato({2026, 12, 23}, 5);
    // The dish is added straight to the diary, without touching the screen, and the menu becomes
    // 5,9,5,5.
    ASSERT_TRUE(h.tocar("bot_quitar_menu"));
    EXPECT_EQ(h.pantalla(), "rm_quitar_menu");
    // The first 5 goes, although the row touched was the second one: 5,9,5,5 becomes 9,5,5.
    EXPECT_EQ(menu_guardado(h), "9,5,5,");
    h.fotograma();
    // Three copies less one leaves 2. A card that merely subtracted from its earlier count would
    // show 1.
    EXPECT_TRUE(h.dibujo_texto("En tu menú: 2"));
    EXPECT_EQ(total_en_cabecera(h), std::to_string(int(kcal[9] + 2 * kcal[5])));

    ASSERT_TRUE(h.tocar("bot_quitar_menu"));
    EXPECT_EQ(menu_guardado(h), "9,5,");
    h.fotograma();
    EXPECT_TRUE(h.dibujo_texto("En tu menú: 1"));
    // The card stays open while copies remain. With the last one gone, control returns to the
    // day's list.
    ASSERT_TRUE(h.tocar("bot_quitar_menu"));
    EXPECT_EQ(menu_guardado(h), "9,");
    EXPECT_EQ(h.pantalla(), "rm_mi_menu");
    h.fotograma();
    ASSERT_EQ(filas(h).size(), 1u);
    EXPECT_EQ(total_en_cabecera(h), std::to_string(int(kcal[9])));
    // The remaining row has moved up to the first place and must select dish 9, not the one that
    // was there before.
    h.tocar_fila(salud::lista_mi_menu, 0);
    EXPECT_EQ(h.g().plato.numero, 9);
}

TEST(quitar, el_unico_plato_deja_el_dia_a_0_y_sin_filas) {
    arnes h;
    h.datos().escribir(seccion("2026-12-23", {183}));
    al_menu_del_dia(h);
    h.tocar_fila(salud::lista_mi_menu, 0);
    ASSERT_EQ(h.pantalla(), "rm_quitar_menu");
    ASSERT_TRUE(h.tocar("bot_quitar_menu"));
    EXPECT_EQ(h.pantalla(), "rm_mi_menu");
    h.fotograma();
    EXPECT_EQ(total_en_cabecera(h), "0");
    EXPECT_TRUE(filas(h).empty());
    const std::string ini = h.base_ini().value_or("");
    // The day's section is kept, with an empty menu and zero calories, instead of being deleted.
    EXPECT_NE(ini.find("[2026-12-23]\nmenu=\ncalorias=0\n"), std::string::npos) << ini;
}

TEST(quitar, si_el_plato_ya_no_esta_no_baja_el_total) {
    arnes h;
    h.datos().escribir(seccion("2026-12-23", {183, 5}));
    al_menu_del_dia(h);
    h.tocar_fila(salud::lista_mi_menu, 0);
    ASSERT_EQ(h.pantalla(), "rm_quitar_menu");
    // Alguien deja el día solo con el 5 mientras la tarjeta del 183 está abierta.
    h.datos().escribir(seccion("2026-12-23", {5}));
    // Entering the screen again makes the card count from the replaced file; the dish it was
    // opened for is still 183.
    h.a().ir_a("rm_quitar_menu");
    h.fotograma();
    EXPECT_TRUE(h.dibujo_texto("En tu menú: 0"));
    ASSERT_TRUE(h.tocar("bot_quitar_menu"));
    EXPECT_EQ(h.pantalla(), "rm_mi_menu");
    // With no copy to remove, the tap just closes the card. The 5 and its calories stay as they
    // were, so the total can't drop by the calories of 183.
    EXPECT_EQ(menu_guardado(h), "5,");
    EXPECT_NE(h.base_ini().value_or("").find("calorias=" + std::to_string(int(kcal[5]))),
              std::string::npos);
}

// Los dos valores dibujados bajo "Consumido", en orden.
std::vector<std::string> consumidos(const arnes& h) {
    // Each "Consumido" label is paired with the text at the same x and 40 lower, so the results
    // follow the order in which the labels are drawn.
    std::vector<std::string> r;
    for (const auto& rotulo : h.dibujado()) {
        if (rotulo.tipo != tipo_trazo::texto || rotulo.texto != "Consumido") continue;
        for (const auto& t : h.dibujado())
            if (t.tipo == tipo_trazo::texto && t.x == rotulo.x && t.y == rotulo.y + 40)
                r.push_back(t.texto);
    }
    return r;
}

// 66 arroz (grupo 1), 183 merluza (grupo 2), 106 manzana (ninguno).
std::vector<int> raciones(int arroz, int pescado) {
    // The 106 belongs to neither group. It must not change either count, and it keeps the menu
    // from being empty when both arguments are 0.
    std::vector<int> m{106};
    for (int i = 0; i < arroz; ++i) m.push_back(66);
    for (int i = 0; i < pescado; ++i) m.push_back(183);
    return m;
}

TEST(alerta, el_aviso_quieto_con_4_y_4_y_parpadeando_con_3_de_cualquiera) {
    struct caso {
        int arroz;
        int pescado;
        bool parpadea;
    };
    // The warning stays still when both groups reach 4; going over, as with 6 and 5, is also
    // enough. One group at 3 makes it blink even if the other has 4.
    for (const caso c : {caso{4, 4, false}, caso{6, 5, false}, caso{3, 4, true}, caso{4, 3, true},
                         caso{0, 0, true}}) {
        SCOPED_TRACE(testing::Message() << c.arroz << " y " << c.pescado);
        arnes h;
        // Repartidas en dos días de la semana: el lunes y el sábado siguiente a hoy.
        h.datos().escribir(seccion("2026-12-21", raciones(c.arroz, 0)) +
                           seccion("2026-12-26", raciones(0, c.pescado)));
        h.llegar("rm_anadir_entrada");
        std::vector<int> vistos;
        // 45 frames leave room for more than two changes at 20 each, so a blinking image is
        // certain to show its frame 1.
        for (int i = 0; i < 45; ++i) {
            h.fotograma();
            for (const auto& t : h.dibujado())
                if (t.tipo == tipo_trazo::imagen && t.nombre == "spr_alerta")
                    vistos.push_back(t.fotograma);
        }
        ASSERT_EQ(vistos.size(), 45u);
        const bool cambia = std::find(vistos.begin(), vistos.end(), 1) != vistos.end();
        EXPECT_EQ(cambia, c.parpadea);
        EXPECT_EQ(vistos.front(), 0);
        if (c.parpadea) {
            // Cada fotograma de la imagen dura 20 del programa.
            const auto primero_1 = std::find(vistos.begin(), vistos.end(), 1) - vistos.begin();
            // The margin of a few frames allows for those already spent before counting began and
            // for rounding in the accumulated advance.
            EXPECT_GE(primero_1, 18);
            EXPECT_LE(primero_1, 21);
        }
        ASSERT_TRUE(h.tocar("alerta"));
        ASSERT_EQ(h.pantalla(), "rm_alerta");
        h.fotograma();
        // The alert screen must agree with the warning: portions from both days are added, and the
        // apples don't appear in either figure.
        EXPECT_EQ(consumidos(h),
                  (std::vector<std::string>{std::to_string(c.arroz), std::to_string(c.pescado)}));
    }
}

TEST(alerta, el_aviso_no_hace_nada_al_pulsar_y_abre_la_alerta_al_soltar) {
    arnes h;
    h.llegar("rm_anadir_entrada");
    const salud::control* aviso = h.control_llamado("alerta");
    ASSERT_NE(aviso, nullptr);
    const double antes = aviso->fotograma;
    h.pulsar(aviso->x, aviso->y);
    EXPECT_EQ(h.pantalla(), "rm_anadir_entrada");
    // At 20 program frames per image frame the blink advances 0.05 each time; the extra thousandth
    // absorbs rounding.
    EXPECT_NEAR(aviso->fotograma, antes, 0.051);  // solo su parpadeo, ningún pulsado
    // The finger leaves the warning and comes back before release, and the press must still count.
    h.mover(100, 600);
    h.mover(aviso->x, aviso->y);
    EXPECT_EQ(h.pantalla(), "rm_anadir_entrada");
    h.soltar(aviso->x, aviso->y);
    EXPECT_EQ(h.pantalla(), "rm_alerta");
    h.fotograma();
    for (const char* t : {"Arroz, pasta, legumbres y patatas", "Pescado y marisco", "Recomendado",
                          "4 raciones", "Consumido"})
        EXPECT_TRUE(h.dibujo_texto(t)) << t;
    // No diary was written, so both groups show 0 instead of being left blank.
    EXPECT_EQ(consumidos(h), (std::vector<std::string>{"0", "0"}));
}

TEST(alerta, el_jueves_1_de_enero_lee_diciembre_con_el_ano_anterior) {
    arnes h({{2026, 1, 1}, 9, 0, 0});
    // The week runs from Sunday 28 December 2025 to Saturday 3 January 2026, giving 2 + 1 and 1 +
    // 0. The entry for 28 December 2026 would be picked up if the current year were used, and the
    // other two lie one day outside each end.
    h.datos().escribir(seccion("2025-12-28", raciones(2, 1)) +
                       seccion("2026-12-28", raciones(5, 5)) + seccion("2026-1-3", raciones(1, 0)) +
                       seccion("2025-12-27", raciones(4, 4)) + seccion("2026-1-4", raciones(4, 4)));
    h.llegar("rm_alerta");
    h.fotograma();
    EXPECT_EQ(consumidos(h), (std::vector<std::string>{"3", "1"}));
}

TEST(alerta, lo_de_otra_semana_no_cuenta_aunque_sea_el_dia_elegido) {
    arnes h;
    h.datos().escribir(seccion("2026-12-19", raciones(4, 4)) +
                       seccion("2026-12-27", raciones(4, 4)) +
                       seccion("2026-12-24", raciones(1, 2)));
    ASSERT_TRUE(h.tocar("entrar"));
    // The day is set after entering and before opening the next screen. Had the week followed the
    // chosen day, the 4 and 4 of the 27th would appear.
    h.g().dia = 27;  // el día elegido está en la semana siguiente
    ASSERT_TRUE(h.tocar("bot_gestionar_calorias"));
    ASSERT_TRUE(h.tocar("alerta"));
    h.fotograma();
    // Only the 24th falls in today's week, from the 20th to the 26th; the 19th and the 27th are
    // the days just outside it.
    EXPECT_EQ(consumidos(h), (std::vector<std::string>{"1", "2"}));
}

}  // namespace
