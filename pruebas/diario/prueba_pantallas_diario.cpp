// Las pantallas del diario a través del bucle de fotogramas, con fecha fija y un base.ini
// en una carpeta temporal: el camino de añadir un plato, las comidas y las categorías, la
// lista de platos, la barra lateral y la cabecera.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "diario/barra_diario.h"
#include "diario/base_entradas.h"
#include "diario/pantalla_platos.h"
#include "programas/almacen_archivo.h"
#include "programas/prueba/arnes.h"
#include "pruebas/diario/ayuda_diario.h"
#include "ui/paleta.h"

namespace {

using salud::prueba::arnes;
using salud::prueba::tipo_trazo;
using salud::prueba::trazo;

// ASSERT_ macros need a function that returns void, and on failure they leave only this helper.
// The calling test goes on, so tests check the screen again where the rest depends on it.
void al_diario(arnes& h) {
    h.llegar("rm_anadir_entrada");
    ASSERT_EQ(h.pantalla(), "rm_anadir_entrada");
}

// Toca un texto dibujado en el último fotograma, un poco dentro de su esquina.
void tocar_texto(arnes& h, const std::string& texto) {
    h.tocar_texto(texto);
}

// Goes through the meal list, since the categories open from a meal. Any of the five meals will
// do, so the default serves tests that don't care which one it is.
void a_categorias(arnes& h, const std::string& comida = "Desayuno") {
    al_diario(h);
    ASSERT_TRUE(h.tocar("bot_anadir_entrada"));
    // The text is looked up among what the last frame drew, so the meal list needs a frame of its
    // own before one of its rows can be touched.
    h.fotograma();
    tocar_texto(h, comida);
    ASSERT_EQ(h.pantalla(), "rm_menu_diario_categorias");
    h.fotograma();
}

// Chains a_categorias and a touch on the category name, then runs one more frame, so the caller
// finds the dish list already drawn and can read or touch its rows.
void a_platos(arnes& h, const std::string& categoria) {
    a_categorias(h);
    tocar_texto(h, categoria);
    ASSERT_EQ(h.pantalla(), "rm_menu_platos");
    h.fotograma();
}

// Centro de la caja de toque de la fila i de una lista del diario, sin desplazar.
double y_fila(int i) {
    // Rows start at 100 and are 74 apart, and the touch box of a row runs from 70 to 126 below its
    // start, so its centre is at 98. Row 1 gives 100 + 74 + 98 = 272.
    return 100 + 74 * i + 98;
}

// Returns the first match in drawing order, or nullptr when nothing was drawn in that font. Tests
// use it with fnt_naranja_big to read the day's total from the header.
const trazo* texto_en_fuente(const arnes& h, const std::string& fuente) {
    for (const auto& t : h.dibujado())
        if (t.tipo == tipo_trazo::texto && t.nombre == fuente) return &t;
    return nullptr;
}

// The -1 for a sprite that was not drawn differs from frames 0 and 1, so a test expecting 0 also
// proves that the button is on screen.
int fotograma_de(const arnes& h, const std::string& sprite) {
    for (const auto& t : h.dibujado())
        if (t.tipo == tipo_trazo::imagen && t.nombre == sprite) return t.fotograma;
    return -1;
}

// Campo 1 (el nombre) de cada línea de datos/platos.txt, leído sin el código que se prueba;
// si la línea lleva noveno campo (sustituida), el nombre de la línea que la sustituye.
std::vector<std::string> nombres_de_datos() {
    // All the records are read before any name is resolved, because the ninth field is a position
    // in this same list and may point to a line further down.
    std::vector<std::vector<std::string>> registros;
    std::istringstream lineas(
        prueba_diario::leer_archivo(SALUD_DIR_DATOS "/platos.txt").value_or(""));
    std::string linea;
    while (std::getline(lineas, linea)) {
        std::vector<std::string> campos;
        // Reading up to each comma yields no field after a trailing comma, so a line that ends in
        // its eighth comma still has eight fields and doesn't count as replaced.
        std::istringstream partes(linea);
        std::string campo;
        while (std::getline(partes, campo, ',')) campos.push_back(campo);
        registros.push_back(campos);
    }
    std::vector<std::string> r;
    // Each record is copied on purpose: the inner loop overwrites it with its replacement, and
    // repeats while that one is replaced too. The result keeps one name per line, so a dish number
    // still works as an index.
    for (auto campos : registros) {
        while (campos.size() > 8) campos = registros.at(std::stoul(campos[8]));
        r.push_back(campos.at(1));
    }
    return r;
}

// Calories by dish number, loaded once before the tests run. The expected totals come from here
// and not from what the screens report.
const std::vector<double> kcal = prueba_diario::kcal_de_datos();

TEST(camino_del_diario, anadir_un_plato_dos_veces_desde_desayuno_y_pescado) {
    arnes h;
    a_platos(h, "Pescado y marisco");
    // The category index is not its row on screen; the table in
    // cada_nombre_elige_su_indice_y_sus_platos_en_orden pairs each name with its index.
    EXPECT_EQ(h.g().categoria_selecionada, 4);
    h.tocar_fila(salud::lista_platos, 2);
    ASSERT_EQ(h.pantalla(), "rm_ficha_producto");
    EXPECT_EQ(h.g().plato.numero, 184);  // el tercero de 182 a 235
    h.fotograma();
    EXPECT_TRUE(h.dibujo_texto("En tu menú: 0"));
    ASSERT_TRUE(h.tocar("bot_anadir_menu"));
    ASSERT_TRUE(h.tocar("bot_anadir_menu"));
    EXPECT_EQ(h.pantalla(), "rm_ficha_producto");
    EXPECT_TRUE(h.dibujo_texto("En tu menú: 2"));
    // The sum is made with decimals and cut at the end. With 100.6 kcal a dish, two give 201,
    // while cutting first would give 200.
    const std::string doble = std::to_string(int(2 * kcal[184]));
    const trazo* total = texto_en_fuente(h, "fnt_naranja_big");
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->texto, doble);
    const auto ini = h.base_ini().value_or("");
    EXPECT_NE(ini.find("[2026-12-23]"), std::string::npos) << ini;
    // The menu repeats the number once per helping and ends in a comma. Looking for the newline
    // too makes sure there isn't a third one.
    EXPECT_NE(ini.find("menu=184,184,\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("calorias=" + doble + "\n"), std::string::npos) << ini;
}

TEST(camino_del_diario, lo_anadido_sigue_en_el_menu_del_dia_tras_cerrar_el_programa) {
    // Declared outside the inner block so that the folder outlives the first harness and the
    // second one opens the same base.ini.
    prueba_diario::carpeta_temporal carpeta;
    {
        arnes h({{2026, 12, 23}, 10, 0, 0}, {},
                std::make_unique<salud::almacen_archivo>(carpeta.ruta));
        a_platos(h, "Frutas y verduras");
        h.tocar_fila(salud::lista_platos, 0);
        ASSERT_TRUE(h.tocar("bot_anadir_menu"));
    }
    // The first harness is already destroyed here, so what this one shows can only come from the
    // folder. The hour changes but the date doesn't, so the same day's section is read.
    arnes h({{2026, 12, 23}, 20, 0, 0}, {}, std::make_unique<salud::almacen_archivo>(carpeta.ruta));
    al_diario(h);
    ASSERT_TRUE(h.tocar("bot_cesta"));
    ASSERT_EQ(h.pantalla(), "rm_mi_menu");
    h.fotograma();
    EXPECT_TRUE(h.dibujo_texto("Manzana (unidad)"));
    // 106 is the first record of "Frutas y verduras", the one that row 0 selects.
    EXPECT_EQ(texto_en_fuente(h, "fnt_naranja_big")->texto, std::to_string(int(kcal[106])));
}

// La ficha del tercer plato de pescado (184), sobre un almacén en memoria.
salud::prueba::almacen_memoria* a_ficha_184(std::unique_ptr<arnes>& h) {
    auto datos = std::make_unique<salud::prueba::almacen_memoria>();
    // The raw pointer is taken before ownership moves into the harness. It lets the test make
    // writes fail or change the contents, and is valid only while the harness in h lives.
    auto* m = datos.get();
    h = std::make_unique<arnes>(salud::fecha_hora{{2026, 12, 23}, 10, 0, 0}, salud::configuracion{},
                                std::move(datos));
    // This function returns a value, so it can't use ASSERT_ itself; the caller has to check that
    // the dish card really opened.
    a_platos(*h, "Pescado y marisco");
    h->tocar_fila(salud::lista_platos, 2);
    h->fotograma();
    return m;
}

// Recognises the band by its colour alone: any rectangle painted in the warning colour counts,
// wherever it is.
bool banda_de_aviso(const arnes& h) {
    return std::any_of(h.dibujado().begin(), h.dibujado().end(), [](const trazo& t) {
        return t.tipo == tipo_trazo::rectangulo && t.c == salud::paleta::aviso;
    });
}

TEST(camino_del_diario, un_guardado_que_falla_se_ve_y_nada_cuenta_lo_que_no_se_guardo) {
    std::unique_ptr<arnes> h;
    auto* m = a_ficha_184(h);
    ASSERT_EQ(h->pantalla(), "rm_ficha_producto");
    ASSERT_TRUE(h->tocar("bot_anadir_menu"));
    EXPECT_TRUE(h->dibujo_texto("En tu menú: 1"));
    EXPECT_FALSE(h->dibujo_texto("No se ha podido guardar el diario"));
    EXPECT_FALSE(banda_de_aviso(*h));
    // Copy of the stored bytes with one helping saved. Every later failed attempt is compared with
    // it, so even a partial write would show.
    const auto guardado = m->contenido;

    m->falla_escritura = true;
    m->motivo_fallo = "la carpeta del diario es de solo lectura";
    // Two failed touches in a row: if the count were kept in memory and not taken back, the card
    // would show 2 or 3 instead of 1.
    ASSERT_TRUE(h->tocar("bot_anadir_menu"));
    ASSERT_TRUE(h->tocar("bot_anadir_menu"));
    h->fotograma();
    EXPECT_EQ(h->pantalla(), "rm_ficha_producto");
    EXPECT_TRUE(h->dibujo_texto("En tu menú: 1")) << "la cuenta no sube";
    EXPECT_TRUE(h->dibujo_texto("No se ha podido guardar el diario"));
    // El motivo y lo que se puede hacer, entero en las dos líneas de la banda.
    std::string motivo;
    // Joins the lines drawn in fnt_menu from y = 546 down, with a space between them, to rebuild
    // the sentence that was split to fit. The reason given to the store starts in lower case and
    // the band shows it with a capital.
    for (const trazo& t : h->dibujado())
        if (t.tipo == tipo_trazo::texto && t.nombre == "fnt_menu" && t.y >= 546)
            motivo += (motivo.empty() ? "" : " ") + t.texto;
    EXPECT_EQ(motivo,
              "La carpeta del diario es de solo lectura; vuelve a intentarlo y, si sigue, guarda "
              "una copia del diario.");
    EXPECT_TRUE(banda_de_aviso(*h));
    // The header total must also stay at one helping, not only the count on the card.
    EXPECT_EQ(texto_en_fuente(*h, "fnt_naranja_big")->texto, std::to_string(int(kcal[184])));
    EXPECT_EQ(m->contenido, guardado);

    // Quitar tampoco finge: la tarjeta se queda con su cuenta.
    ASSERT_TRUE(h->tocar("bot_cesta"));
    ASSERT_EQ(h->pantalla(), "rm_mi_menu");
    h->fotograma();
    tocar_texto(*h, nombres_de_datos()[184]);
    ASSERT_EQ(h->pantalla(), "rm_quitar_menu");
    // A removal that fails stays on rm_quitar_menu with its count, while the one that works,
    // further down, goes back to rm_mi_menu. The screen itself tells the two results apart.
    ASSERT_TRUE(h->tocar("bot_quitar_menu"));
    h->fotograma();
    EXPECT_EQ(h->pantalla(), "rm_quitar_menu");
    EXPECT_TRUE(h->dibujo_texto("En tu menú: 1"));
    EXPECT_TRUE(h->dibujo_texto("No se ha podido guardar el diario"));
    EXPECT_EQ(m->contenido, guardado);

    // Fuera del diario, el fallo se sigue viendo; cuando se guarda, la banda se va.
    ASSERT_TRUE(h->tocar("bot_home"));
    h->fotograma();
    EXPECT_TRUE(h->dibujo_texto("No se ha podido guardar el diario")) << h->pantalla();
    // Letting writes work again doesn't clear the band by itself here: the test goes back to the
    // dish and makes a change that does get saved before expecting it gone.
    m->falla_escritura = false;
    ASSERT_TRUE(h->tocar("bot_gestionar_calorias"));
    ASSERT_TRUE(h->tocar("bot_cesta"));
    h->fotograma();
    tocar_texto(*h, nombres_de_datos()[184]);
    ASSERT_TRUE(h->tocar("bot_quitar_menu"));
    h->fotograma();
    EXPECT_EQ(h->pantalla(), "rm_mi_menu");
    EXPECT_FALSE(h->dibujo_texto("No se ha podido guardar el diario"));
    EXPECT_FALSE(banda_de_aviso(*h));
}

TEST(camino_del_diario, un_cambio_hecho_por_fuera_se_ve_en_el_fotograma_siguiente) {
    std::unique_ptr<arnes> h;
    auto* m = a_ficha_184(h);
    ASSERT_TRUE(h->tocar("bot_anadir_menu"));
    EXPECT_TRUE(h->dibujo_texto("En tu menú: 1"));
    // Otro proceso (u otra pestaña) deja el plato tres veces.
    m->contenido =
        "[2026-12-23]\nmenu=184,184,184,\ncalorias=" + std::to_string(int(3 * kcal[184])) + "\n";
    // The generation goes up together with the new bytes, which is how the store shows that its
    // contents changed. No button is touched afterwards, so the next frame alone has to bring the
    // new count and total.
    ++m->generacion;
    h->fotograma();
    EXPECT_EQ(h->pantalla(), "rm_ficha_producto");
    EXPECT_TRUE(h->dibujo_texto("En tu menú: 3"));
    EXPECT_EQ(texto_en_fuente(*h, "fnt_naranja_big")->texto, std::to_string(int(3 * kcal[184])));
}

TEST(comidas, todas_llevan_a_la_misma_lista_y_ninguna_se_guarda) {
    std::vector<std::string> categorias_vistas;
    for (const char* comida : {"Desayuno", "Media mañana", "Comida", "Merienda", "Cena"}) {
        SCOPED_TRACE(comida);
        // A new harness for each meal, so nothing chosen with the previous one can influence the
        // list.
        arnes h;
        a_categorias(h, comida);
        // It asks whether the file exists at all, which is stricter than looking for an empty
        // menu.
        EXPECT_FALSE(h.base_ini().has_value()) << "elegir comida no escribe nada";
        EXPECT_EQ(h.g().categoria_selecionada, 0);
        EXPECT_EQ(h.g().plato.numero, 0);
        EXPECT_EQ(h.g().calorias, 0);
        std::string vistas;
        // The drawn names become a single string in drawing order, so one comparison covers both
        // which categories appear and their order. The bar keeps "ab", "c" from matching "a",
        // "bc".
        for (const auto& t : h.dibujado())
            if (t.tipo == tipo_trazo::texto && t.nombre == "fnt_categorias")
                vistas += t.texto + "|";
        categorias_vistas.push_back(vistas);
    }
    for (const auto& v : categorias_vistas) EXPECT_EQ(v, categorias_vistas.front());
}

TEST(comidas, filas_78_apart_con_el_texto_40_por_encima_del_subrayado) {
    arnes h;
    al_diario(h);
    ASSERT_TRUE(h.tocar("bot_anadir_entrada"));
    h.fotograma();
    // Underlines are kept in drawing order, and the check relies on the i-th one belonging to the
    // i-th meal. The five rows span 4 * 78 = 312 from first to last.
    std::vector<const trazo*> rayas;
    for (const auto& t : h.dibujado())
        if (t.tipo == tipo_trazo::imagen && t.nombre == "spr_underline") rayas.push_back(&t);
    const char* const comidas[] = {"Desayuno", "Media mañana", "Comida", "Merienda", "Cena"};
    // It must stop here if one is missing, because the loop indexes five underlines.
    ASSERT_EQ(rayas.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        const trazo* t = h.trazo_de_texto(comidas[i]);
        ASSERT_NE(t, nullptr) << comidas[i];
        EXPECT_EQ(t->nombre, "fnt_calen_blanco");
        EXPECT_EQ(t->y, rayas[i]->y - 40);
        EXPECT_EQ(t->x, rayas[i]->x);
        if (i > 0) {
            EXPECT_EQ(rayas[i]->y - rayas[i - 1]->y, 78);
        }
    }
}

TEST(categorias, cada_nombre_elige_su_indice_y_sus_platos_en_orden) {
    struct caso {
        const char* nombre;
        int indice;
        // Position of the first dish in datos/platos.txt, counting from 0. Together with the
        // number of dishes it gives the block: 182 and 54 cover records 182 to 235.
        int primero;
        int platos;
    };
    // In the order of the screen, not of the index. Sorted by first record, the nine blocks follow
    // one another without gaps from 0 to 255, so changing the size of one shifts those after it.
    const caso casos[] = {
        {"Aceite y derivados", 7, 0, 5},
        {"Pescado y marisco", 4, 182, 54},
        {"Cereales y derivados", 5, 65, 41},
        {"Frutas y verduras", 3, 106, 66},
        {"Productos lácteos", 6, 236, 20},
        {"Bebidas", 1, 20, 10},
        {"Otros", 8, 172, 10},
        {"Aves y pollo", 0, 5, 15},
        {"Carne", 2, 30, 35},
    };
    const auto nombres = nombres_de_datos();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        arnes h;
        a_platos(h, c.nombre);
        EXPECT_EQ(h.g().categoria_selecionada, c.indice);
        // Los nombres de las filas, en orden, son los registros primero..primero+platos-1
        // (la descripción las lleva todas; dibujadas, solo las que se ven).
        std::vector<std::string> filas;
        for (const auto& n : h.describir().nodos)
            if (n.papel == salud::rol::fila) filas.push_back(n.etiqueta);
        // The count is checked first because the loop below indexes the rows; a shorter list would
        // be read past its end.
        ASSERT_EQ(int(filas.size()), c.platos);
        for (int i = 0; i < c.platos; ++i)
            EXPECT_EQ(filas[std::size_t(i)], nombres[std::size_t(c.primero + i)]);
    }
}

TEST(categorias, todo_el_recuadro_dibujado_cuenta_y_sus_bordes_dentro) {
    // "Pescado y marisco": 17 caracteres, 13 de ancho cada uno en el lienzo de prueba.
    const double ancho = 17 * 13;
    struct caso {
        const char* que;
        // Measured from the left edge of the text. The text is 17 * 13 = 221 wide and the box adds
        // 20 on each side, so from -20 to 241 opens the list, both included, and -21 and 242
        // don't.
        double dx;
        double dy;  // desde la posición de la fila (25 por debajo de lo alto del texto)
        bool abre;
    };
    const caso casos[] = {
        {"en medio", 100, -10, true},
        {"borde izquierdo", 0, 0, true},
        {"borde derecho", ancho, 0, true},
        {"borde de arriba", 50, -40, true},
        {"borde de abajo", 50, 20, true},
        {"margen izquierdo del recuadro", -10, -10, true},
        {"margen derecho del recuadro", ancho + 10, -10, true},
        {"borde izquierdo del recuadro", -20, 0, true},
        {"borde derecho del recuadro", ancho + 20, 0, true},
        {"a la izquierda del recuadro", -21, -10, false},
        {"a la derecha del recuadro", ancho + 21, -10, false},
        {"encima de la caja", 50, -41, false},
        {"debajo de la caja", 50, 21, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        arnes h;
        a_categorias(h);
        const trazo* t = h.trazo_de_texto("Pescado y marisco");
        ASSERT_NE(t, nullptr);
        const double x = t->x;
        // Vertical offsets start 25 below the top of the text, so the box, from -40 to 20, goes
        // from 15 above that top to 45 below it.
        const double y = t->y + 25;
        h.tocar_en(x + c.dx, y + c.dy);
        EXPECT_EQ(h.pantalla(), c.abre ? "rm_menu_platos" : "rm_menu_diario_categorias");
    }
}

TEST(categorias, suelta_sobre_el_nombre_vale_aunque_la_pulsacion_empezara_fuera) {
    arnes h;
    a_categorias(h);
    const trazo* t = h.trazo_de_texto("Carne");
    ASSERT_NE(t, nullptr);
    // The press lands away from the names, and moving onto one with the button held must not open
    // anything: the release is what chooses.
    h.pulsar(700, 600);
    h.mover(t->x + 10, t->y + 10);
    EXPECT_EQ(h.pantalla(), "rm_menu_diario_categorias");
    h.soltar(t->x + 10, t->y + 10);
    EXPECT_EQ(h.pantalla(), "rm_menu_platos");
    EXPECT_EQ(h.g().categoria_selecionada, 2);
}

TEST(categorias, la_suelta_que_abre_la_lista_no_elige_tambien_una_categoria) {
    // La fila de comida y la de "Aceite y derivados" quedan una sobre otra.
    arnes h;
    al_diario(h);
    ASSERT_TRUE(h.tocar("bot_anadir_entrada"));
    h.fotograma();
    const trazo* t = h.trazo_de_texto("Desayuno");
    ASSERT_NE(t, nullptr);
    // -1 belongs to no category. Zero wouldn't do, since it is both the starting value and the
    // index of "Aves y pollo", and a wrong write of 0 would go unnoticed.
    h.g().categoria_selecionada = -1;
    // Un punto de «Desayuno» que en la pantalla que abre cae sobre «Aceite y derivados».
    const double x_solapada = 120;
    const double y_solapada = t->y + 14;
    h.tocar_en(x_solapada, y_solapada);
    EXPECT_EQ(h.pantalla(), "rm_menu_diario_categorias");
    // La fila de categoría ve la misma suelta, pero su cambio de pantalla pierde el
    // fotograma: tampoco escribe en globales.
    EXPECT_EQ(h.g().categoria_selecionada, -1);
    // Two more frames without touching anything, in case the same release were to act late on the
    // screen that has just opened.
    h.fotogramas(2);
    EXPECT_EQ(h.pantalla(), "rm_menu_diario_categorias");
    // Lo mismo tocando el centro de cada fila de comida.
    for (std::size_t fila = 0; fila < 5; ++fila) {
        arnes k;
        al_diario(k);
        ASSERT_TRUE(k.tocar("bot_anadir_entrada"));
        k.fotograma();
        std::vector<salud::rectangulo> zonas;
        // The meal rows are the controls called let_1. Their zones are copied before touching,
        // because the touch changes the screen.
        for (const auto* c : k.a().controles())
            if (c->nombre == "let_1") zonas.push_back(c->zona());
        ASSERT_EQ(zonas.size(), 5u);
        const auto z = zonas[fila];
        k.g().categoria_selecionada = -1;
        k.tocar_en(z);
        EXPECT_EQ(k.pantalla(), "rm_menu_diario_categorias") << fila;
        EXPECT_EQ(k.g().categoria_selecionada, -1) << fila;
    }
}

TEST(lista_de_platos, toque_elige_y_arrastre_de_10_no) {
    struct caso {
        double dy;
        bool abre;
    };
    // The limit is 10 in both directions: 9 is still a touch and 10 is already a drag.
    for (const caso c : {caso{0, true}, caso{9, true}, caso{-9, true}, caso{10, false},
                         caso{-10, false}, caso{40, false}}) {
        SCOPED_TRACE(c.dy);
        arnes h;
        a_platos(h, "Aceite y derivados");  // cinco platos: la lista no se mueve
        // Row 1 has its centre at 272 and its box from 244 to 300. Moving 10 ends at 262 or 282,
        // still inside, so what rules it out is the distance travelled and not the place of
        // release.
        h.pulsar(300, y_fila(1));
        h.mover(300, y_fila(1) + c.dy);
        h.soltar(300, y_fila(1) + c.dy);
        EXPECT_EQ(h.pantalla(), c.abre ? "rm_ficha_producto" : "rm_menu_platos");
        if (c.abre) {
            // Row 1 is used and not row 0 because the dish number starts at 0, and choosing dish 0
            // would look the same as choosing nothing.
            EXPECT_EQ(h.g().plato.numero, 1);
        }
    }
}

TEST(lista_de_platos, suelta_entre_dos_cajas_no_elige_nada) {
    arnes h;
    a_platos(h, "Aceite y derivados");
    const salud::miembro_lista& m = salud::lista_platos;
    const double x = h.x_filas(m);
    const double borde_segunda_fila = m.inicio + m.paso + m.caja.arriba;  // el borde mismo: fuera
    // With the figures the barra_lateral test uses for the rows, the first box ends at 226 and the
    // second starts at 244, so the middle of the gap is 235.
    const double hueco = (m.inicio + m.caja.abajo + borde_segunda_fila) / 2;  // entre las dos cajas
    h.tocar_en(x, borde_segunda_fila);
    EXPECT_EQ(h.pantalla(), "rm_menu_platos");
    h.tocar_en(x, hueco);
    EXPECT_EQ(h.pantalla(), "rm_menu_platos");
}

TEST(lista_de_platos, una_categoria_corta_no_se_desplaza_y_una_larga_si) {
    struct caso {
        const char* categoria;
        bool se_mueve;
    };
    for (const caso c : {caso{"Aceite y derivados", false}, caso{"Frutas y verduras", true}}) {
        SCOPED_TRACE(c.categoria);
        arnes h;
        a_platos(h, c.categoria);
        h.arrastrar(300, 560, 400, 8);
        h.fotogramas(3);
        if (c.se_mueve) {
            // The offset goes negative as the list moves up. Only a minimum distance is asked for,
            // not an exact position.
            EXPECT_LT(h.g().offset, -100);
        } else {
            EXPECT_EQ(h.g().offset, 0);
        }
    }
}

TEST(lista_de_platos, el_deslizamiento_se_para_en_el_limite_de_la_categoria) {
    // Frutas y verduras, 66 filas: con base 1350 la última quedaría medio fuera de la
    // pantalla; la base sube a 1400, y la caja de la última fila acaba justo en el borde.
    arnes h;
    a_platos(h, "Frutas y verduras");
    // Six long drags push further than the category allows, and the 200 frames that follow give
    // the slide time to stop, so the value read is the limit.
    for (int i = 0; i < 6; ++i) h.arrastrar(300, 600, 150, 3);
    h.fotogramas(200);
    // 640 - 72 - (1400 + 3564) = -4396. On the next line, 100 - 4396 + 4810 + 126 = 640, the
    // bottom of the screen; with a base of 1350 the box would end at 690.
    EXPECT_EQ(h.g().offset, 640 - 72 - (1400 + 66 * 54));
    EXPECT_EQ(100 + h.g().offset + 65 * 74 + 126, 640);
}

TEST(barra_lateral, boton_de_la_barra_gana_a_la_fila_que_queda_debajo) {
    struct caso {
        const char* boton;
        const char* destino;
    };
    for (const caso c : {caso{"bot_cesta", "rm_mi_menu"}, caso{"bot_menu", "rm_menu_diario"}}) {
        SCOPED_TRACE(c.boton);
        arnes h;
        a_platos(h, "Frutas y verduras");
        const salud::control* b = h.control_llamado(c.boton);
        ASSERT_NE(b, nullptr);
        // El centro del botón cae también en la caja de alguna fila.
        const double y = (b->zona().arriba + b->zona().abajo) / 2;
        // Checks that some row really lies at the height of the button. Without that overlap the
        // test would pass even if the bar had no priority over the list.
        bool en_fila = false;
        for (int i = 0; i < 66; ++i)
            en_fila = en_fila || (y > 100 + 74 * i + 70 && y < 100 + 74 * i + 126);
        ASSERT_TRUE(en_fila);
        ASSERT_TRUE(h.tocar(c.boton));
        EXPECT_EQ(h.pantalla(), c.destino);
    }
}

TEST(barra_lateral, que_botones_lleva_cada_pantalla_y_cual_marca) {
    struct caso {
        const char* pantalla;
        const char* actual;  // "" ninguno
    };
    const caso casos[] = {
        {"rm_anadir_entrada", "bot_home"}, {"rm_alerta", ""},
        {"rm_menu_diario", "bot_menu"},    {"rm_menu_diario_categorias", "bot_menu"},
        {"rm_menu_platos", "bot_menu"},    {"rm_ficha_producto", "bot_menu"},
        {"rm_mi_menu", "bot_cesta"},       {"rm_quitar_menu", "bot_cesta"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pantalla);
        arnes h;
        ASSERT_TRUE(h.tocar("entrar"));
        // Leaves dish 5 both in the day's menu and as the chosen dish, so the dish card and the
        // removal screen, entered directly, have one to work with.
        h.a().diario().anadir_plato({2026, 12, 23}, 5);
        h.g().plato = {salud::tipo_plato::catalogo, 5};
        // The change of screen is complete after the next frame, which is why the screen is
        // checked after it and not straight away.
        h.a().ir_a(c.pantalla);
        h.fotograma();
        ASSERT_EQ(h.pantalla(), c.pantalla);
        const auto* vuelta = salud::prueba::boton_volver_de(c.pantalla);
        ASSERT_NE(vuelta, nullptr);
        const std::string_view volver = vuelta->boton;
        for (const std::string_view b : std::initializer_list<std::string_view>{
                 "bot_home", "bot_cesta", "bot_menu", "bot_calendario", volver})
            EXPECT_NE(h.control_llamado(b), nullptr) << b;
        for (const char* b : {"bot_home", "bot_cesta", "bot_menu"}) {
            const std::string spr = std::string("spr_") + b;
            // Frame 1 marks the current section and 0 the rest. On rm_alerta no name matches, so
            // all three must be at 0.
            EXPECT_EQ(fotograma_de(h, spr), std::string(b) == c.actual ? 1 : 0) << b;
        }
        EXPECT_EQ(fotograma_de(h, "spr_bot_calendario"), 0);
        const salud::control* v = h.control_llamado(volver);
        EXPECT_EQ(v->x, 1066);
        // 64 + 128 * 4 = 576, the fifth place in a column with steps of 128. The back button
        // changes its name with the screen but not its position.
        EXPECT_EQ(v->y, 64 + 128 * 4);
    }
}

TEST(barra_lateral, destinos_de_los_botones_y_de_volver) {
    struct caso {
        std::string_view desde;
        std::string_view boton;
        std::string_view llega;
    };
    // A vector and not an array, because the back button of every screen with the bar is added
    // below from the table.
    std::vector<caso> casos = {
        {"rm_menu_platos", "bot_home", "rm_portada"},
        {"rm_alerta", "bot_cesta", "rm_mi_menu"},
        {"rm_mi_menu", "bot_menu", "rm_menu_diario"},
    };
    // Y el de volver de cada pantalla con la barra, de la tabla de botones de volver.
    for (const char* p :
         {"rm_anadir_entrada", "rm_alerta", "rm_menu_diario", "rm_menu_diario_categorias",
          "rm_menu_platos", "rm_ficha_producto", "rm_mi_menu", "rm_quitar_menu"}) {
        const auto* v = salud::prueba::boton_volver_de(p);
        ASSERT_NE(v, nullptr) << p;
        casos.push_back({p, v->boton, v->destino});
    }
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.desde) + " " + std::string(c.boton));
        arnes h;
        ASSERT_TRUE(h.tocar("entrar"));
        h.a().diario().anadir_plato({2026, 12, 23}, 5);
        h.g().plato = {salud::tipo_plato::catalogo, 5};
        h.a().ir_a(c.desde);
        h.fotograma();
        ASSERT_TRUE(h.tocar(c.boton));
        EXPECT_EQ(h.pantalla(), c.llega);
    }
}

TEST(barra_lateral, cesta_y_cubiertos_leen_el_total_del_dia_elegido) {
    arnes h;
    ASSERT_TRUE(h.tocar("entrar"));
    h.a().diario().anadir_plato({2026, 12, 20}, 66);
    h.a().diario().anadir_plato({2026, 12, 20}, 183);
    // The two dishes are added with their decimals and cut once, as the header does.
    const std::string total = std::to_string(int(kcal[66] + kcal[183]));
    // Only the day changes; month and year keep the harness's starting date, so the chosen day is
    // the 20th, where the dishes were added, and not the 23rd.
    h.g().dia = 20;
    for (const char* b : {"bot_cesta", "bot_menu"}) {
        SCOPED_TRACE(b);
        h.a().ir_a("rm_alerta");
        h.fotograma();
        // A false total is put in before each button, so the right figure can only appear if the
        // button reads the chosen day's total again.
        h.g().calorias = 12345;
        ASSERT_TRUE(h.tocar(b));
        h.fotograma();
        EXPECT_EQ(texto_en_fuente(h, "fnt_naranja_big")->texto, total);
    }
}

TEST(barra_lateral, pulsar_y_salir_deja_el_fotograma_1_y_soltar_en_otro_lo_dispara) {
    arnes h;
    al_diario(h);
    const salud::control* cesta = h.control_llamado("bot_cesta");
    const salud::control* menu = h.control_llamado("bot_menu");
    // The basket keeps frame 1 although the pointer has left it, and the release acts on the
    // button under it, not on the one where the press began.
    h.pulsar(cesta->x, cesta->y);
    h.mover(500, 600);
    h.mover(menu->x, menu->y);
    EXPECT_EQ(fotograma_de(h, "spr_bot_cesta"), 1);
    h.soltar(menu->x, menu->y);
    EXPECT_EQ(h.pantalla(), "rm_menu_diario");
}

TEST(barra_lateral, el_calendario_se_marca_solo_mientras_esta_pulsado_y_enseña_el_dia) {
    // A single-figure day shows that the number is drawn as "7", with no leading zero.
    arnes h({{2026, 12, 7}, 10, 0, 0});
    al_diario(h);
    const salud::control* cal = h.control_llamado("bot_calendario");
    ASSERT_NE(cal, nullptr);
    h.fotograma();
    const trazo* dia = h.trazo_de_texto("7");
    ASSERT_NE(dia, nullptr);
    EXPECT_EQ(dia->nombre, "fnt_categorias");
    EXPECT_EQ(dia->c, salud::paleta::acento);
    EXPECT_EQ(dia->x, cal->x);
    EXPECT_EQ(dia->y, cal->y - salud::dia_sobre_calendario);
    EXPECT_EQ(dia->ah, salud::alineacion_h::centro);
    h.pulsar(cal->x, cal->y);
    EXPECT_EQ(fotograma_de(h, "spr_bot_calendario"), 1);
    h.mover(500, 600);
    // Unlike the basket, the calendar goes back to frame 0 when the pointer leaves it. Coming back
    // with the button still held and releasing there opens it all the same.
    EXPECT_EQ(fotograma_de(h, "spr_bot_calendario"), 0);
    h.mover(cal->x, cal->y);
    h.soltar(cal->x, cal->y);
    EXPECT_EQ(h.pantalla(), "rm_calendario");
}

TEST(cabecera, total_y_fecha_desde_globales_sin_leer_el_archivo) {
    arnes h;
    // El archivo dice otra cosa de ese día: la cabecera no lo mira. (Escrito antes de
    // empezar: un cambio hecho por fuera con la pantalla abierta sí pone el total
    // guardado, ver un_cambio_hecho_por_fuera_se_ve_en_el_fotograma_siguiente.)
    h.datos().escribir("[2025-3-7]\nmenu=5,\ncalorias=150\n");
    ASSERT_TRUE(h.tocar("entrar"));
    // The same date as the section written above, whose total is 150. If the header read the file
    // it would show that figure and not 1234.
    h.g().dia = 7;
    h.g().mes = 3;
    h.g().ano = 2025;
    h.g().calorias = 1234;
    h.a().ir_a("rm_menu_diario");
    h.fotograma();
    h.fotograma();
    const trazo* total = texto_en_fuente(h, "fnt_naranja_big");
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->texto, "1234");
    EXPECT_EQ(total->ah, salud::alineacion_h::centro);
    std::vector<std::string> fecha;
    std::vector<double> xs;
    // Day, month and year are three separate texts. Their drawing order gives the values, and the
    // x positions check that they also read from left to right, after the total.
    for (const auto& t : h.dibujado())
        if (t.tipo == tipo_trazo::texto && t.nombre == "fnt_naranja_peq") {
            fecha.push_back(t.texto);
            xs.push_back(t.x);
        }
    EXPECT_EQ(fecha, (std::vector<std::string>{"7", "3", "2025"}));
    ASSERT_EQ(xs.size(), 3u);
    EXPECT_LT(xs[0], xs[1]);
    EXPECT_LT(xs[1], xs[2]);
    EXPECT_GT(xs[0], total->x);
}

TEST(cabecera, boton_anadir_entrada_pone_el_total_guardado_o_0) {
    struct caso {
        const char* ini;
        const char* total;
    };
    // The three cases are no saved day, today saved, and only the day before saved; the last must
    // give 0 and not borrow another day's 150.
    const caso casos[] = {{"", "0"},
                          {"[2026-12-23]\nmenu=5,5,\ncalorias=300\n", "300"},
                          {"[2026-12-22]\nmenu=5,\ncalorias=150\n", "0"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ini);
        arnes h;
        if (*c.ini) h.datos().escribir(c.ini);
        al_diario(h);
        // An old value that must be replaced in every case, also when there is nothing saved for
        // the day and the result is 0.
        h.g().calorias = 999;
        ASSERT_TRUE(h.tocar("bot_anadir_entrada"));
        h.fotograma();
        EXPECT_EQ(texto_en_fuente(h, "fnt_naranja_big")->texto, c.total);
    }
}

}  // namespace
