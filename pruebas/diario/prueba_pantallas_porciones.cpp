// Cantidades, nutrientes del día, recientes y copiar un día a través del bucle de
// fotogramas: lo que se toca, lo que se ve y lo que queda guardado.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/pantallas.h"
#include "diario/base_entradas.h"
#include "diario/pantalla_mi_menu.h"
#include "diario/porciones.h"
#include "plataforma/numero.h"
#include "programas/prueba/arnes.h"
#include "programas/prueba/prueba.h"
#include "ui/semantica.h"

namespace {

using salud::fecha;
using salud::id_pantalla;
using salud::prueba::arnes;
using salud::prueba::tipo_trazo;

// This has to be the day the harness clock starts on. A harness built without arguments saves
// under [2026-12-23], and the tests that bring their own storage pass the same date by hand.
const fecha hoy{2026, 12, 23};
const fecha ayer{2026, 12, 22};
constexpr int merluza = 183;  // 150 kcal, 26 g de proteínas, 5 de grasas, 0 de carbohidratos
// This dish is measured in grams, with 100 g as one ration, so 50 g gives 75 kcal and 150 g gives
// 225.
constexpr int pechuga = 5;    // "(100 g)": 150 kcal

// Takes the first text drawn in the big orange font, so it depends on drawing order and on a frame
// having been drawn since the last change. The fallback word makes a comparison fail with a
// readable message when no such text was drawn.
std::string total_en_cabecera(const arnes& h) {
    for (const auto& t : h.dibujado())
        if (t.tipo == tipo_trazo::texto && t.nombre == "fnt_naranja_big") return t.texto;
    return "(ninguno)";
}

// Reads the saved text, not the diary in memory, so it shows what was really written. It expects
// menu= right after the section heading and returns the rest of that line:
// "[2026-12-23]\nmenu=20,\n" gives "20,". A missing section gives its own text, which keeps it
// apart from a day whose menu is empty.
std::string menu_de(arnes& h, const std::string& dia) {
    const std::string ini = h.base_ini().value_or("");
    const std::string cabeza = "[" + dia + "]\nmenu=";
    const auto i = ini.find(cabeza);
    if (i == std::string::npos) return "(sin sección)";
    const auto desde = i + cabeza.size();
    return ini.substr(desde, ini.find('\n', desde) - desde);
}

// The result is dereferenced without a check, so the quantity must be one the dish accepts. {1.5}
// means rations, while {150, true} means grams.
salud::entrada_menu con_cantidad(int plato, salud::cantidad c) {
    return *salud::entrada_con_cantidad(plato, c);
}

TEST(ficha_con_cantidad, mas_y_menos_cambian_lo_que_se_ve_y_lo_que_se_anade) {
    arnes h;
    h.llegar("rm_ficha_producto");  // la merluza a la plancha
    h.fotograma();
    EXPECT_TRUE(h.dibujo_texto("Ración: 1"));
    ASSERT_TRUE(h.tocar("bot_porcion_mas"));
    h.fotograma();
    EXPECT_TRUE(h.dibujo_texto("Ración: 1½"));
    EXPECT_TRUE(h.dibujo_texto("Calorías: 225 kcal"));
    EXPECT_TRUE(h.dibujo_texto("Proteínas: 39 g"));
    EXPECT_TRUE(h.dibujo_texto("Grasas: 7.5 g"));
    ASSERT_TRUE(h.tocar("bot_anadir_menu"));
    h.fotograma();
    EXPECT_EQ(total_en_cabecera(h), "225");
    EXPECT_TRUE(h.dibujo_texto("En tu menú: 1½"));
    // The saved entry holds dish, quantity, kcal, proteins, fats and carbohydrates, already
    // multiplied: 26 × 1.5 = 39 and 5 × 1.5 = 7.50. Whole numbers are written without decimals,
    // the others with two.
    EXPECT_EQ(menu_de(h, "2026-12-23"), "c183:1.50:225:39:7.50:0,");

    // Abajo hasta ½ y no más; una ración más: 2 en el menú.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(h.tocar("bot_porcion_menos"));
    h.fotograma();
    EXPECT_TRUE(h.dibujo_texto("Ración: ½"));
    ASSERT_TRUE(h.tocar("bot_anadir_menu"));
    h.fotograma();
    // The second addition joins the first: 1½ + ½ = 2 rations, and 225 + 75 = 300 kcal.
    EXPECT_EQ(total_en_cabecera(h), "300");
    EXPECT_TRUE(h.dibujo_texto("En tu menú: 2"));
    // Six steps of ½ from ½ would reach 3½, yet 3 is expected, so this also checks the upper
    // limit. The kcal follow: 3 × 150 = 450.
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(h.tocar("bot_porcion_mas"));
    h.fotograma();
    EXPECT_TRUE(h.dibujo_texto("Ración: 3"));
    EXPECT_TRUE(h.dibujo_texto("Calorías: 450 kcal"));
}

// Para un lector de pantalla: la ración es un botón de número que suben y bajan los dos
// botones y cada paso dice la cantidad nueva; los gramos, un campo con su nombre.
TEST(ficha_con_cantidad, la_racion_es_un_ajuste_y_los_gramos_un_campo) {
    // Returns a copy, so the node found before a touch can still be compared after the screen is
    // described again. When no node has that control it returns one with the role ninguno, which
    // lets a test assert that something is absent.
    const auto nodo = [](const salud::vista_semantica& v, std::string_view control) {
        for (const auto& n : v.nodos)
            if (n.control == control) return n;
        salud::nodo_semantico ninguno;
        ninguno.papel = salud::rol::ninguno;
        return ninguno;
    };
    arnes h;
    h.llegar("rm_ficha_producto");  // la merluza a la plancha
    const auto antes = nodo(h.describir(), "selector_cantidad");
    EXPECT_EQ(antes.papel, salud::rol::ajuste);
    EXPECT_EQ(antes.etiqueta, "Ración");
    EXPECT_EQ(antes.valor, "1");
    EXPECT_EQ(antes.subir, "bot_porcion_mas");
    EXPECT_EQ(antes.bajar, "bot_porcion_menos");
    ASSERT_TRUE(h.tocar("bot_porcion_mas"));
    const salud::vista_semantica& v = h.describir();
    EXPECT_EQ(nodo(v, "selector_cantidad").valor, "1½");
    EXPECT_EQ(v.anuncio, "Ración: 1½");

    arnes p;
    p.llegar("rm_menu_platos");
    // The dish is chosen before going to its screen, which opens with whatever is set here. The
    // third value is the screen it was opened from, where the back button returns.
    p.g().plato = {salud::tipo_plato::catalogo, pechuga, id_pantalla::menu_platos};
    p.a().ir_a(id_pantalla::ficha_producto);
    const salud::vista_semantica& g = p.describir();
    EXPECT_EQ(nodo(g, "selector_cantidad").papel, salud::rol::ninguno);
    const auto campo = nodo(g, "campo_gramos");
    EXPECT_EQ(campo.papel, salud::rol::campo);
    EXPECT_EQ(campo.etiqueta, "Gramos (de 10 a 2.000)");
    EXPECT_EQ(campo.valor, "100");
    EXPECT_EQ(campo.teclado, "decimal");
}

TEST(ficha_con_cantidad, un_plato_en_gramos_lleva_el_campo_y_no_anade_lo_que_no_vale) {
    arnes h;
    h.llegar("rm_menu_platos");
    h.g().plato = {salud::tipo_plato::catalogo, pechuga, id_pantalla::menu_platos};
    h.a().ir_a(id_pantalla::ficha_producto);
    h.fotograma();
    EXPECT_EQ(h.control_llamado("bot_porcion_mas"), nullptr);
    EXPECT_TRUE(h.dibujo_texto("Cantidad: 100 g"));
    ASSERT_TRUE(h.tocar("campo_gramos"));
    // Three deletions empty the "100" the field starts with, so the 5 typed next stands alone and
    // falls below the minimum of 10.
    for (int i = 0; i < 3; ++i) h.retroceso();
    h.escribir("5");
    h.fotograma();
    EXPECT_TRUE(h.dibujo_texto("Cantidad: de 10 a 2.000 g"));
    ASSERT_TRUE(h.tocar("bot_anadir_menu"));
    h.fotograma();
    EXPECT_EQ(menu_de(h, "2026-12-23"), "(sin sección)") << "5 g no se añaden";
    ASSERT_TRUE(h.tocar("campo_gramos"));
    // The field still holds the rejected 5, so typing 0 makes it 50. That is half of 100 g: 75
    // kcal.
    h.escribir("0");
    h.fotograma();
    EXPECT_TRUE(h.dibujo_texto("Calorías: 75 kcal"));
    ASSERT_TRUE(h.tocar("bot_anadir_menu"));
    h.fotograma();
    EXPECT_EQ(total_en_cabecera(h), "75");
    EXPECT_TRUE(h.dibujo_texto("En tu menú: ½"));
    // The file keeps the grams, with their g, although the screen shows the same amount as ½. The
    // nutrients are halved too: 30 to 15 and 3.2 to 1.60.
    EXPECT_EQ(menu_de(h, "2026-12-23"), "c5:50g:75:15:1.60:0,");
}

TEST(menu_con_cantidad, la_fila_dice_la_cantidad_y_su_tarjeta_la_cambia_o_la_quita) {
    arnes h;
    h.llegar("rm_portada");
    // Dish 20 goes in first, so it is entry 0 when its kcal are read back below. Added without a
    // quantity, it is saved as a bare number.
    h.a().diario().anadir_plato(hoy, 20);
    h.a().diario().anadir_entrada(hoy, con_cantidad(merluza, {1.5}));
    h.llegar("rm_mi_menu");
    h.fotograma();
    h.tocar_texto("Merluza a la plancha (ración) ×1½ · 225 kcal");
    ASSERT_EQ(h.pantalla(), "rm_quitar_menu");
    h.fotograma();
    EXPECT_TRUE(h.dibujo_texto("Ración: 1½"));
    EXPECT_TRUE(h.dibujo_texto("Calorías: 225 kcal"));
    ASSERT_TRUE(h.tocar("bot_porcion_mas"));
    // Changing replaces the entry in its place instead of adding another: the hake goes from 1½ to
    // 2 rations and counts 300 kcal, not 225 + 300.
    ASSERT_TRUE(h.tocar("bot_cambiar_cantidad"));
    ASSERT_EQ(h.pantalla(), "rm_mi_menu");
    h.fotograma();
    // The kcal of dish 20 are read from the diary, so the expected totals don't depend on its
    // catalogue value.
    const double bebida = h.a().diario().leer_entradas_dia(hoy)[0].calorias;
    EXPECT_EQ(total_en_cabecera(h), salud::texto_numero(bebida + 300));
    EXPECT_EQ(menu_de(h, "2026-12-23"), "20,c183:2:300:52:10:0,");

    // Quitarla resta lo que sumó.
    h.tocar_texto("Merluza a la plancha (ración) ×2 · 300 kcal");
    ASSERT_EQ(h.pantalla(), "rm_quitar_menu");
    ASSERT_TRUE(h.tocar("bot_quitar_menu"));
    ASSERT_EQ(h.pantalla(), "rm_mi_menu");
    h.fotograma();
    EXPECT_EQ(total_en_cabecera(h), salud::texto_numero(bebida));
    EXPECT_EQ(menu_de(h, "2026-12-23"), "20,");
}

TEST(menu_con_cantidad, los_nutrientes_del_dia_y_las_entradas_que_no_los_tienen) {
    arnes h;
    h.llegar("rm_mi_menu");
    h.fotograma();
    EXPECT_FALSE(h.dibujo_texto("Proteínas")) << "un día sin nada no enseña nutrientes";
    h.a().diario().anadir_entrada(hoy, con_cantidad(merluza, {1.5}));  // 39, 7.5 y 0 g
    h.a().diario().anadir_plato(hoy, pechuga);                         // 30, 3.2 y 0 g
    // Only kcal are set here, which is what makes this the one entry counted as lacking nutrients.
    salud::entrada_menu bar;
    bar.tipo = salud::tipo_entrada::rapida;
    bar.calorias = 650;
    h.a().diario().anadir_entrada(hoy, bar);
    h.a().ir_a(id_pantalla::mi_menu);
    h.fotograma();
    // 69 g de proteínas (276 kcal) y 10.7 de grasas (96.3 kcal): 74 % y 26 %.
    EXPECT_TRUE(h.dibujo_texto("69 g · 74 %"));
    EXPECT_TRUE(h.dibujo_texto("10.7 g · 26 %"));
    EXPECT_TRUE(h.dibujo_texto("0 g · 0 %"));
    EXPECT_TRUE(h.dibujo_texto("1 entrada sin nutrientes: solo cuentan sus kcal"));
}

TEST(recientes, las_categorias_empiezan_por_recientes) {
    arnes h;
    h.llegar("rm_menu_diario_categorias");
    std::vector<std::string> filas;
    for (const auto& n : h.describir().nodos)
        if (n.control == "bot_recientes" || n.control == "let_2") filas.push_back(n.etiqueta);
    ASSERT_EQ(filas.size(), 10u);
    EXPECT_EQ(filas[0], "Recientes") << "la primera que se lee";
    const auto* recientes = h.control_llamado("bot_recientes");
    for (const auto* c : h.a().controles())
        if (c->nombre == "let_2") {
            // Either condition is enough, because the rows may sit in more than one column: a
            // category beside recents has a larger x, and one below it a larger y.
            EXPECT_TRUE(c->y > recientes->y || c->x > recientes->x) << "arriba a la izquierda";
        }
}

TEST(recientes, la_fila_de_las_categorias_abre_los_recientes_y_cada_uno_su_ficha) {
    arnes h;
    h.llegar("rm_portada");
    h.a().diario().anadir_plato(ayer, pechuga);
    // Two rations are saved on purpose: the sheet opened from recents must start at 1 again, while
    // its menu line still says 2.
    h.a().diario().anadir_entrada(hoy, con_cantidad(merluza, {2}));
    salud::entrada_menu bar;
    bar.tipo = salud::tipo_entrada::rapida;
    bar.calorias = 650;
    bar.nombre = "Menú del bar";
    h.a().diario().anadir_entrada(hoy, bar);
    h.llegar("rm_recientes");
    h.fotograma();
    h.tocar_texto("Merluza a la plancha (ración)");
    ASSERT_EQ(h.pantalla(), "rm_ficha_producto");
    EXPECT_EQ(h.g().plato,
              (salud::plato_elegido{salud::tipo_plato::catalogo, merluza, id_pantalla::recientes}));
    h.fotograma();
    EXPECT_TRUE(h.dibujo_texto("Ración: 1")) << "la ficha empieza en una ración";
    EXPECT_TRUE(h.dibujo_texto("En tu menú: 2"));
    ASSERT_TRUE(h.tocar("volver_producto"));
    ASSERT_EQ(h.pantalla(), "rm_recientes");
    h.fotograma();
    h.tocar_texto("Menú del bar · 650 kcal");
    ASSERT_EQ(h.pantalla(), "rm_anadir_calorias");
    // Nothing is typed before adding, so the form must arrive filled in from the chosen recent
    // entry. The count below uses the key of the original, so the new entry has to match it.
    ASSERT_TRUE(h.tocar("bot_anadir_calorias"));
    EXPECT_EQ(h.pantalla(), "rm_mi_menu");
    EXPECT_EQ(h.a().diario().contar_entrada(hoy, salud::clave_de_entrada(bar)), 2);
}

TEST(copiar_dia, el_calendario_elige_el_origen_sin_cambiar_el_dia_y_la_copia_suma) {
    arnes h;
    h.llegar("rm_portada");
    h.a().diario().anadir_plato({2026, 12, 21}, merluza);
    // 150 g of chicken are 225 kcal, which with the 150 of the hake make the 375 announced before
    // copying.
    h.a().diario().anadir_entrada({2026, 12, 21}, con_cantidad(pechuga, {150, true}));
    h.a().diario().anadir_plato(hoy, 20);
    const std::string origen = menu_de(h, "2026-12-21");
    h.llegar("rm_mi_menu");
    ASSERT_TRUE(h.tocar("bot_copiar_dia"));
    ASSERT_EQ(h.pantalla(), "rm_calendario");
    h.fotogramas(8);
    salud::control* dia21 = nullptr;
    // The day buttons share one name, so the 21st is found by its accessible label and touched at
    // the centre of its area, not by name.
    for (salud::control* c : h.a().controles())
        if (c->nombre == "calen_dia" && c->etiqueta_accesible.starts_with("21 de")) dia21 = c;
    ASSERT_NE(dia21, nullptr);
    const auto z = dia21->zona();
    h.tocar_en((z.izquierda + z.derecha) / 2, (z.arriba + z.abajo) / 2);
    ASSERT_EQ(h.pantalla(), "rm_copiar_dia");
    EXPECT_EQ(h.g().seleccionada(), hoy) << "elegir el origen no cambia el día";
    h.fotograma();
    EXPECT_TRUE(h.dibujo_texto("Se añadirán 2 entradas (375 kcal) del 21 de diciembre de 2026."));
    const double antes = h.a().diario().leer_calorias_dia(hoy);
    // This button has the same name as the one in the menu, but here it makes the copy, whereas
    // there it opens the calendar.
    ASSERT_TRUE(h.tocar("bot_copiar_dia"));
    ASSERT_EQ(h.pantalla(), "rm_mi_menu");
    h.fotograma();
    EXPECT_EQ(total_en_cabecera(h), salud::texto_numero(antes + 375));
    // The copied entries go after those already there. Since each saved entry ends in a comma, the
    // expected line is a plain concatenation.
    EXPECT_EQ(menu_de(h, "2026-12-23"), "20," + origen);
    EXPECT_EQ(menu_de(h, "2026-12-21"), origen) << "el origen no cambia";

    // Volver del calendario de elegir lleva al menú, y el calendario de siempre no elige.
    ASSERT_TRUE(h.tocar("bot_copiar_dia"));
    ASSERT_TRUE(h.tocar("volver_entrada"));
    EXPECT_EQ(h.pantalla(), "rm_mi_menu");
    // Opened directly this time, right after a visit made to choose a day: the same back button
    // must now lead elsewhere, so the choosing mode can't linger.
    h.a().ir_a(id_pantalla::calendario);
    h.fotogramas(8);
    ASSERT_TRUE(h.tocar("volver_entrada"));
    EXPECT_EQ(h.pantalla(), "rm_anadir_entrada");
}

TEST(copiar_dia, repetir_ayer_y_un_guardado_que_falla_se_dice_y_no_cambia_nada) {
    auto memoria = std::make_unique<salud::prueba::almacen_memoria>();
    // The harness takes ownership of the storage, so this plain pointer is kept to inspect it and
    // make it fail. It is valid only while the harness keeps that storage alive.
    auto* m = memoria.get();
    arnes h({{2026, 12, 23}, 10, 0, 0}, {}, std::move(memoria));
    h.llegar("rm_portada");
    h.a().diario().anadir_plato(ayer, merluza);
    h.llegar("rm_mi_menu");
    ASSERT_TRUE(h.tocar("bot_repetir_ayer"));
    ASSERT_EQ(h.pantalla(), "rm_copiar_dia");
    h.fotograma();
    EXPECT_TRUE(h.dibujo_texto("Se añadirá 1 entrada (150 kcal) del 22 de diciembre de 2026."));
    const auto guardado = m->contenido;
    m->falla_escritura = true;
    ASSERT_TRUE(h.tocar("bot_copiar_dia"));
    h.fotograma();
    EXPECT_EQ(h.pantalla(), "rm_copiar_dia");
    EXPECT_TRUE(h.dibujo_texto("No se ha podido copiar: el menú del día sigue como estaba."));
    EXPECT_TRUE(h.dibujo_texto("No se ha podido guardar el diario"));
    EXPECT_EQ(m->contenido, guardado);
    m->falla_escritura = false;
    ASSERT_TRUE(h.tocar("bot_copiar_dia"));
    EXPECT_EQ(h.pantalla(), "rm_mi_menu");
    // A single hake after the failed attempt and the retry shows that the failure left no entry
    // behind in memory either.
    EXPECT_EQ(h.a().diario().leer_menu_dia(hoy), std::vector<int>{merluza});
    EXPECT_EQ(h.a().diario().leer_menu_dia(ayer), std::vector<int>{merluza});
}

// Se copia lo que el otro día tiene al tocar «Copiar»: si otra pestaña le añadió algo,
// se copia también y es un éxito; si lo vació, no se vuelve al menú como si se copiara.
TEST(copiar_dia, lo_que_el_origen_tiene_al_tocar_y_nunca_un_exito_sin_copiar_nada) {
    for (const bool vaciado : {false, true}) {
        SCOPED_TRACE(vaciado ? "vaciado por fuera" : "con una entrada más");
        auto memoria = std::make_unique<salud::prueba::almacen_memoria>();
        auto* m = memoria.get();
        arnes h({{2026, 12, 23}, 10, 0, 0}, {}, std::move(memoria));
        h.llegar("rm_portada");
        h.a().diario().anadir_plato(ayer, merluza);
        h.llegar("rm_mi_menu");
        ASSERT_TRUE(h.tocar("bot_repetir_ayer"));
        ASSERT_EQ(h.pantalla(), "rm_copiar_dia");
        h.fotograma();
        const std::string antes = *m->contenido;
        const std::string dia = "[2026-12-22]\nmenu=183,\ncalorias=150\n";
        // The replacement below relies on this exact section text, so the test stops here if the
        // saved format differs.
        ASSERT_NE(antes.find(dia), std::string::npos) << antes;
        m->contenido = antes.substr(0, antes.find(dia)) +
                       (vaciado ? "[2026-12-22]\nmenu=\ncalorias=0\n"
                                : "[2026-12-22]\nmenu=183,25,\ncalorias=236\n") +
                       antes.substr(antes.find(dia) + dia.size());
        // The contents were swapped by hand, without going through a write, so the generation is
        // raised by hand too, to stand for a change made from elsewhere.
        ++m->generacion;
        ASSERT_TRUE(h.tocar("bot_copiar_dia"));
        h.fotograma();
        if (vaciado) {
            EXPECT_EQ(h.pantalla(), "rm_copiar_dia");
            EXPECT_TRUE(h.dibujo_texto("El 22 de diciembre de 2026 ya no tiene nada que copiar."));
            EXPECT_TRUE(h.a().diario().leer_entradas_dia(hoy).empty());
        } else {
            EXPECT_EQ(h.pantalla(), "rm_mi_menu");
            EXPECT_EQ(h.a().diario().leer_menu_dia(hoy), (std::vector<int>{merluza, 25}));
        }
    }
}

}  // namespace
