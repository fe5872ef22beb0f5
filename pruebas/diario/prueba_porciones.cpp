// Cantidades de un plato, nutrientes del día, recientes y copiar un día: las cuentas
// solas, en tablas, y las operaciones del diario que las guardan.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "diario/base_entradas.h"
#include "diario/pantalla_recientes.h"
#include "diario/porciones.h"
#include "diario/resumen_dia.h"
#include "plataforma/numero.h"
#include "programas/prueba/prueba.h"

namespace {

using salud::cantidad;
using salud::entrada_menu;
using salud::fecha;
using salud::tipo_entrada;

// Del catálogo (datos/platos.txt): kcal, proteínas, grasas, carbohidratos.
constexpr int merluza = 183;  // Merluza a la plancha (ración): 150, 26, 5, 0
// The grams in the name are the base for amounts in grams: 150 g of this dish is a factor of 1.5.
constexpr int pechuga = 5;    // Pechuga de pollo a la plancha (100 g): 150, 30, 3.2, 0
// Here the base is 40 g, so 30 g is a factor of 0.75.
constexpr int patatas = 89;   // Patatas fritas de bolsa (40 g): 215, 2.5, 14, 20
constexpr int cerveza = 25;   // Cerveza (caña): 86, 0.6, 0, 6.4

const fecha dia{2026, 3, 7};
// It has to be earlier than dia, because the recents checks depend on which day is newer.
const fecha ayer{2026, 3, 6};

// Sets calories and an optional name but no nutrients, so the daily sums count it among the
// entries without them.
entrada_menu rapida(double kcal, std::string nombre = {}) {
    entrada_menu e;
    e.tipo = tipo_entrada::rapida;
    e.calorias = kcal;
    e.nombre = std::move(nombre);
    return e;
}

// Dereferences the result without checking it, so the index must exist and the amount must be one
// that is offered for that dish. The default amount is one portion, written as the plain index.
entrada_menu del_catalogo(int indice, cantidad c = {}) {
    return *salud::entrada_con_cantidad(indice, c);
}

// Nutrients arrive as text so that an empty one can mean "unknown" instead of zero: with h empty,
// carbohidratos stays unset.
entrada_menu propia(int numero, double kcal, std::string p, std::string g, std::string h) {
    salud::plato_propio x;
    x.numero = numero;
    x.nombre = "Tortilla de mi madre";
    x.calorias = kcal;
    if (!p.empty()) x.proteinas = salud::leer_numero(p);
    if (!g.empty()) x.grasas = salud::leer_numero(g);
    if (!h.empty()) x.carbohidratos = salud::leer_numero(h);
    return salud::entrada_de_plato_propio(x);
}

// Portions multiply the catalogue values; grams are first divided by the grams in the name. For 30
// g of patatas, 30 / 40 = 0.75, so 215 kcal becomes 161.25 and 20 g of carbohydrates becomes 15.
TEST(Porciones, CadaCantidadEscalaKcalYNutrientesYSeGuardaComoSeLee) {
    struct caso {
        int plato;
        // A second value of true makes the number grams; without it the number is portions.
        cantidad c;
        double kcal;
        double proteinas, grasas, carbohidratos;
        std::string campo;  // "" : la ración de siempre, su índice
        std::string texto;
    };
    const std::vector<caso> casos{
        {merluza, {0.5}, 75, 13, 2.5, 0, "c183:0.50:75:13:2.50:0", "½"},
        {merluza, {1}, 150, 26, 5, 0, "183", "1"},
        {merluza, {1.5}, 225, 39, 7.5, 0, "c183:1.50:225:39:7.50:0", "1½"},
        {merluza, {2}, 300, 52, 10, 0, "c183:2:300:52:10:0", "2"},
        {merluza, {3}, 450, 78, 15, 0, "c183:3:450:78:15:0", "3"},
        {pechuga, {150, true}, 225, 45, 4.8, 0, "c5:150g:225:45:4.80:0", "150 g"},
        {pechuga, {100, true}, 150, 30, 3.2, 0, "5", "100 g"},
        {pechuga, {10, true}, 15, 3, 0.32, 0, "c5:10g:15:3:0.32:0", "10 g"},
        {patatas, {30, true}, 161.25, 1.88, 10.5, 15, "c89:30g:161.25:1.88:10.50:15", "30 g"},
        {patatas, {2000, true}, 10750, 125, 700, 1000, "c89:2000g:10750:125:700:1000", "2000 g"},
    };
    for (const caso& k : casos) {
        SCOPED_TRACE(k.texto + " del plato " + std::to_string(k.plato));
        const auto e = salud::entrada_con_cantidad(k.plato, k.c);
        ASSERT_TRUE(e);
        const salud::nutrientes n = salud::nutrientes_de_entrada(*e);
        EXPECT_DOUBLE_EQ(n.kcal, k.kcal);
        // The table gives nutrients to two decimals (2.5 × 0.75 = 1.875 is listed as 1.88), hence
        // the tolerance of half a hundredth. The calories above are compared without that margin.
        EXPECT_NEAR(*n.proteinas, k.proteinas, 0.005);
        EXPECT_NEAR(*n.grasas, k.grasas, 0.005);
        EXPECT_NEAR(*n.carbohidratos, k.carbohidratos, 0.005);
        // One portion, or exactly the grams in the name, collapses to the plain index: 100 g of
        // pechuga is written "5" and not with a "c" prefix.
        EXPECT_EQ(salud::campo_de_entrada(*e), k.campo.empty() ? std::to_string(k.plato) : k.campo);
        // Writing and reading back must give an equal entry, so nothing is lost in the stored
        // text.
        EXPECT_EQ(salud::entrada_de_campo(salud::campo_de_entrada(*e)), e);
        EXPECT_EQ(salud::texto_cantidad(k.c), k.texto);
    }
}

TEST(Porciones, CantidadesQueNoSeOfrecenNoDanEntrada) {
    // The portions accepted in this file are 0.5, 1, 1.5, 2 and 3; values between or above them
    // are refused, not rounded.
    EXPECT_FALSE(salud::entrada_con_cantidad(merluza, {0.75}));
    EXPECT_FALSE(salud::entrada_con_cantidad(merluza, {4}));
    EXPECT_FALSE(salud::entrada_con_cantidad(merluza, {150, true}));  // su nombre no dice gramos
    // Grams run from 10 to 2000, both accepted in the table of the previous test; 5 and 2010 fall
    // just outside.
    EXPECT_FALSE(salud::entrada_con_cantidad(pechuga, {5, true}));
    EXPECT_FALSE(salud::entrada_con_cantidad(pechuga, {2010, true}));
    EXPECT_FALSE(salud::entrada_con_cantidad(9999, {1}));
}

// Los campos con cantidad siguen la gramática de las demás entradas: números como los
// escribe texto_numero (dos decimales como mucho), kcal de 0 a 100.000, número de plato
// sin ceros delante y %XX completos. Lo que no, no es un campo nuestro: no cuenta.
TEST(Porciones, LosCamposConCantidadSiguenLaGramaticaDeLasEntradas) {
    // The parts are dish number, amount, kcal, proteins, fats and carbohydrates, separated by
    // colons; "q" entries add a name at the end. A "g" after the amount means grams. Dish number 0
    // is valid after "c" but not after "q", and an amount of zero is refused in spite of having
    // valid digits.
    const std::pair<const char*, bool> casos[] = {
        {"c183:1.50:225:39:7.50:0", true},
        {"c183:0.50:75:::", true},  // nutrientes que no se saben
        {"c5:150g:225:45:4.80:0", true},
        {"c0:2:180:0:20:0", true},
        {"c183:1.50:100000.01:39:7.50:0", false},
        {"c183:1.50:225.001:39:7.50:0", false},
        {"c183:1.500:225:39:7.50:0", false},
        {"c183:0:0:0:0:0", false},
        {"c183:-1:225:39:7.50:0", false},
        {"c183:1.50:225:-1:7.50:0", false},
        {"c183:1.50:225:39:7.50", false},
        {"c0183:1.50:225:39:7.50:0", false},
        {"c99999:1.50:225:39:7.50:0", false},
        {"c183:1.50:1e3:39:7.50:0", false},
        {"q3:0.50:175:6:10.25::Tortilla", true},
        {"q3:0.50:175:6:10.25::Tortilla%2C frita", true},
        {"q0:0.50:175:6:10.25::Tortilla", false},
        {"q3:0.50:175:6:10.25::", false},
        {"q3:0.50:175:6:10.25::Tortilla%00", false},
        {"q3:0.50:175:6:10.25::Tortilla%2", false},
        {"q3:0.50:100001:::Tortilla", false},
    };
    for (const auto& [campo, vale] : casos) {
        const auto e = salud::entrada_de_campo(campo);
        EXPECT_EQ(e.has_value(), vale) << campo;
        if (e) {
            // The text must come back identical, since the diary's count, change and remove
            // operations are given an entry by its campo. Nutrients left empty also stay empty,
            // even for a catalogue dish whose values are known.
            EXPECT_EQ(salud::campo_de_entrada(*e), campo) << "se vuelve a escribir igual";
        }
    }
}

TEST(Porciones, LaEscalaDeLaFichaYLosGramosDelNombre) {
    struct caso {
        cantidad desde;
        int sentido;
        cantidad hasta;
    };
    // Portions move along the offered scale, so the step after 2 is 3. Grams move to the next
    // multiple of ten in the given direction: 155 goes to 150 or 160. At either end of a scale the
    // amount stays where it is.
    const std::vector<caso> casos{
        {{1}, +1, {1.5}},
        {{1.5}, +1, {2}},
        {{3}, +1, {3}},
        {{1}, -1, {0.5}},
        {{0.5}, -1, {0.5}},
        {{100, true}, +1, {110, true}},
        {{155, true}, -1, {150, true}},
        {{155, true}, +1, {160, true}},
        {{10, true}, -1, {10, true}},
        {{2000, true}, +1, {2000, true}},
    };
    for (const caso& k : casos) {
        SCOPED_TRACE(salud::texto_cantidad(k.desde));
        EXPECT_EQ(salud::cantidad_vecina(k.desde, k.sentido), k.hasta);
    }
    EXPECT_EQ(salud::gramos_del_nombre("Pechuga de pollo a la plancha (100 g)"), 100);
    EXPECT_EQ(salud::gramos_del_nombre("Patatas fritas de bolsa (40 g)"), 40);
    EXPECT_EQ(salud::gramos_del_nombre("Merluza a la plancha (ración)"), std::nullopt);
    // A number in the brackets is not enough: the unit has to be grams, so millilitres give no
    // value.
    EXPECT_EQ(salud::gramos_del_nombre("Zumo (200 ml)"), std::nullopt);
    // The starting amount is the name's own grams when it has them, and otherwise one portion.
    EXPECT_EQ(salud::cantidad_inicial("Mantequilla (10 g)"), (cantidad{10, true}));
    EXPECT_EQ(salud::cantidad_inicial("Cerveza (caña)"), cantidad{});
}

TEST(Porciones, UnPlatoPropioConCantidadLlevaSuNombreYSusNutrientes) {
    // The carbohydrates are unknown here, and halving must keep them unknown: 350, 12 and 20.50
    // become 175, 6 and 10.25, followed by an empty part before the name.
    const entrada_menu una = propia(3, 350, "12", "20.50", "");
    const auto media = salud::entrada_con_cantidad(una, {0.5});
    ASSERT_TRUE(media);
    EXPECT_EQ(salud::campo_de_entrada(*media), "q3:0.50:175:6:10.25::Tortilla de mi madre");
    EXPECT_EQ(salud::entrada_de_campo(salud::campo_de_entrada(*media)), media);
    // An amount of one gives back the same entry, in its ordinary form without an amount.
    EXPECT_EQ(salud::entrada_con_cantidad(una, {1}), una);
}

// The amount and the calories are shown when the entry differs from one portion; a plain dish
// shows its name alone. A quick entry without a name gets a fixed label and its calories.
TEST(Porciones, LaFilaDelMenuDiceCantidadYKcal) {
    EXPECT_EQ(salud::texto_fila_menu(del_catalogo(merluza, {1.5})),
              "Merluza a la plancha (ración) ×1½ · 225 kcal");
    EXPECT_EQ(salud::texto_fila_menu(del_catalogo(merluza)), "Merluza a la plancha (ración)");
    EXPECT_EQ(salud::texto_fila_menu(del_catalogo(pechuga, {150, true})),
              "Pechuga de pollo a la plancha (100 g) · 150 g · 225 kcal");
    EXPECT_EQ(salud::texto_fila_menu(rapida(80)), "Calorías añadidas · 80 kcal");
}

TEST(Porciones, EnElMenuCuentaRacionesTambienDeLosGramos) {
    const std::vector<entrada_menu> menu{del_catalogo(merluza), del_catalogo(merluza, {1.5}),
                                         del_catalogo(pechuga, {150, true}), del_catalogo(pechuga),
                                         del_catalogo(cerveza, {0.5})};
    // The second argument is the campo of one portion, yet entries with an amount count too: 1 +
    // 1.5 = 2.5.
    EXPECT_EQ(salud::en_el_menu(menu, "183", "Merluza a la plancha (ración)"), cantidad{2.5});
    // Grams are turned into portions through the name: 150 / 100 = 1.5, plus the plain one, makes
    // 2.5.
    EXPECT_EQ(salud::en_el_menu(menu, "5", "Pechuga de pollo a la plancha (100 g)"), cantidad{2.5});
    EXPECT_EQ(salud::en_el_menu(menu, "0", "Aceite de oliva (cucharada)"), cantidad{0});
}

// --- Nutrientes del día ---------------------------------------------------------------

TEST(NutrientesDia, SumaLasEntradasConNutrientesYCuentaLasQueNoLosTienen) {
    struct caso {
        std::string nombre;
        std::vector<entrada_menu> menu;
        salud::nutrientes_dia esperado;
    };
    // Expected values are kcal, proteins, fats, carbohydrates, entries without nutrients and total
    // entries. One missing nutrient leaves the whole entry out of the three nutrient sums but not
    // out of the calories: in the third case the first own dish adds 350 kcal, and the proteins
    // are 26 + 1 = 27, without its 12.
    const std::vector<caso> casos{
        {"vacío", {}, {}},
        {"catálogo y cantidades",
         {del_catalogo(merluza), del_catalogo(merluza, {1.5}), del_catalogo(cerveza)},
         {461, 65.6, 12.5, 6.4, 0, 3}},
        {"con calorías añadidas y un propio sin carbohidratos",
         {del_catalogo(merluza), rapida(250, "Bar"), propia(1, 350, "12", "20.50", ""),
          propia(2, 100, "1", "2", "3")},
         {850, 27, 7, 3, 2, 4}},
        {"solo entradas sin nutrientes", {rapida(80), rapida(120)}, {200, 0, 0, 0, 2, 2}},
    };
    for (const caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        const salud::nutrientes_dia n = salud::sumar_nutrientes(k.menu);
        EXPECT_DOUBLE_EQ(n.kcal, k.esperado.kcal);
        EXPECT_NEAR(n.proteinas, k.esperado.proteinas, 1e-9);
        EXPECT_NEAR(n.grasas, k.esperado.grasas, 1e-9);
        EXPECT_NEAR(n.carbohidratos, k.esperado.carbohidratos, 1e-9);
        EXPECT_EQ(n.sin_nutrientes, k.esperado.sin_nutrientes);
        EXPECT_EQ(n.entradas, k.esperado.entradas);
    }
}

TEST(NutrientesDia, ElRepartoDeLaEnergiaSumaCienYFaltaSinNutrientes) {
    // The calories passed in are 0 because the shares come from the nutrients alone, at 4, 9 and 4
    // kcal per gram: 25 × 4, 10 × 9 and 50 × 4, 390 in total.
    const auto r = salud::reparto_de({0, 25, 10, 50, 0, 1});  // 100, 90 y 200 kcal
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->proteinas, 100.0 / 390 * 100, 1e-9);
    EXPECT_NEAR(r->grasas, 90.0 / 390 * 100, 1e-9);
    EXPECT_NEAR(r->carbohidratos + r->proteinas + r->grasas, 100, 1e-9);
    // Calories without nutrients give no split at all, which also avoids dividing by a zero total.
    EXPECT_FALSE(salud::reparto_de({300, 0, 0, 0, 2, 2}));
    // Grams are shown with at most one decimal, so 25.04 becomes 25, and the share is rounded to a
    // whole number: 25.64 becomes 26.
    EXPECT_EQ(salud::texto_nutriente("Proteínas", 25.04, r->proteinas), "Proteínas: 25 g (26 %)");
    // Without a share the brackets are left out.
    EXPECT_EQ(salud::texto_nutriente("Grasas", 7.45, std::nullopt), "Grasas: 7.5 g");
    EXPECT_EQ(salud::texto_sin_nutrientes(1), "1 entrada sin nutrientes");
    EXPECT_EQ(salud::texto_sin_nutrientes(3), "3 entradas sin nutrientes");
    // Zero gives an empty text, not a line saying that there are none.
    EXPECT_EQ(salud::texto_sin_nutrientes(0), "");
}

TEST(NutrientesDia, LaMediaDelMesCuentaSoloLosDiasQueSabenSusNutrientes) {
    // Marzo: el 2, merluza y 1½ de merluza (65 g de proteínas); el 9, cerveza y una caloría
    // añadida; el 20, solo calorías añadidas, que no bajan la media; el 31, el último día,
    // sí cuenta. El 1 de abril es del mes siguiente.
    const std::map<fecha, std::vector<entrada_menu>> diario{
        {{2026, 3, 2}, {del_catalogo(merluza), del_catalogo(merluza, {1.5})}},
        {{2026, 3, 9}, {del_catalogo(cerveza), rapida(300)}},
        {{2026, 3, 20}, {rapida(500), rapida(200, "Bar")}},
        {{2026, 3, 31}, {del_catalogo(patatas)}},
        {{2026, 4, 1}, {del_catalogo(merluza, {3})}},
    };
    // A date that is not in the map reads as an empty day, so the average can ask for any day of
    // the month.
    const auto leer = [&diario](fecha f) {
        const auto i = diario.find(f);
        return i == diario.end() ? std::vector<entrada_menu>{} : i->second;
    };
    const salud::nutrientes_mes m = salud::media_del_mes(leer, 2026, 3);
    EXPECT_EQ(m.dias, 3);
    // Three days share the sum: 26 + 39 on the 2nd, 0.6 on the 9th and 2.5 on the 31st. The 9th
    // counts because one of its two entries has nutrients.
    EXPECT_NEAR(m.proteinas, (65 + 0.6 + 2.5) / 3, 1e-9);
    EXPECT_NEAR(m.grasas, (12.5 + 0 + 14) / 3, 1e-9);
    EXPECT_NEAR(m.carbohidratos, (0 + 6.4 + 20) / 3, 1e-9);
    // One entry on the 9th and two on the 20th: a day left out of the average still adds its
    // entries to this count.
    EXPECT_EQ(m.sin_nutrientes, 3);
    const salud::nutrientes_mes abril = salud::media_del_mes(leer, 2026, 4);
    EXPECT_EQ(abril.dias, 1);
    EXPECT_NEAR(abril.proteinas, 78, 1e-9);
    // A month without entries gives zero days instead of failing on the division.
    EXPECT_EQ(salud::media_del_mes(leer, 2026, 2).dias, 0);
}

// --- Recientes -----------------------------------------------------------------------

std::vector<std::string> claves(const std::vector<entrada_menu>& l) {
    std::vector<std::string> c;
    // Using campo makes both the identity and the order of the entries visible in a comparison.
    for (const auto& e : l) c.push_back(salud::campo_de_entrada(e));
    return c;
}

TEST(Recientes, LasUltimasDistintasPrimeroYCadaPlatoComoUnaRacion) {
    using v = std::vector<std::string>;
    // Days go from newest to oldest, but within a day the last entry is the newest, so each list
    // is walked backwards. Yesterday therefore gives Casa, a repeated Bar, the tortilla and the
    // beer.
    const std::vector<std::vector<entrada_menu>> dias{
        {del_catalogo(merluza), rapida(250, "Bar"), del_catalogo(merluza, {1.5})},  // hoy
        {del_catalogo(cerveza), propia(3, 350, "12", "20.50", ""), rapida(250, "Bar"),
         rapida(250, "Casa")},  // ayer
    };
    // The 1½ portions of merluza come out as "183", which then absorbs the plain merluza. Quick
    // entries with equal calories and different names stay separate.
    EXPECT_EQ(claves(salud::recientes(dias)),
              (v{"183", "r:250:Bar", "r:250:Casa", "p3:350:12:20.50::Tortilla de mi madre", "25"}));
    EXPECT_EQ(claves(salud::recientes(dias, 2)), (v{"183", "r:250:Bar"}));
    EXPECT_TRUE(salud::recientes({}).empty());

    // Lo que no se ofrece no sale, y lo que se ofrece en su lugar sale una vez.
    const salud::oferta_reciente sin_propios_y_cerveza_por_merluza =
        [](const entrada_menu& e) -> std::optional<entrada_menu> {
        // An empty result drops the entry from the list.
        if (e.tipo == tipo_entrada::propio) return std::nullopt;
        // Duplicates are judged after this replacement: the beer turns into merluza, which is
        // already listed, and so adds nothing.
        if (e.tipo == tipo_entrada::catalogo && e.indice == cerveza) return del_catalogo(merluza);
        return e;
    };
    EXPECT_EQ(claves(salud::recientes(dias, 10, sin_propios_y_cerveza_por_merluza)),
              (v{"183", "r:250:Bar", "r:250:Casa"}));
}

TEST(Recientes, OnceDistintasDejanFueraLaMasVieja) {
    std::vector<std::vector<entrada_menu>> dias;
    for (int i = 0; i < 11; ++i) dias.push_back({del_catalogo(i)});  // el 0 es el más nuevo
    const auto l = salud::recientes(dias);
    // Without an explicit limit the list stops at ten, so index 10, the oldest, is the one
    // dropped.
    ASSERT_EQ(l.size(), 10u);
    EXPECT_EQ(l.front().indice, 0);
    EXPECT_EQ(l.back().indice, 9);
}

// Recientes leídos del diario, como los lee la pantalla.
std::vector<entrada_menu> recientes_de(salud::base_entradas& d) {
    std::vector<std::vector<entrada_menu>> dias;
    // The dates are passed on in the order dias_con_entradas() gives them; recientes() treats the
    // first as the newest.
    for (const fecha& f : d.dias_con_entradas()) dias.push_back(d.leer_entradas_dia(f));
    return salud::recientes(dias);
}

TEST(Recientes, SiguenAlDiarioTrasAnadirQuitarYRecuperar) {
    salud::prueba::almacen_memoria m;
    salud::base_entradas d(m);
    d.anadir_plato(ayer, cerveza);
    d.anadir_entrada(dia, del_catalogo(merluza, {1.5}));
    EXPECT_EQ(claves(recientes_de(d)), (std::vector<std::string>{"183", "25"}));
    // Keeps the file as it is now, with merluza on dia, to be used below both as a backup and as
    // an outside change.
    const std::string antes = *m.contenido;

    // Removal needs the campo of the 1½ portions; the recents list shows the same dish as "183",
    // which is a different text.
    d.quitar_entrada(dia, salud::campo_de_entrada(del_catalogo(merluza, {1.5})));
    EXPECT_EQ(claves(recientes_de(d)), (std::vector<std::string>{"25"}));
    d.anadir_entrada(dia, rapida(90, "Fruta"));
    EXPECT_EQ(claves(recientes_de(d)), (std::vector<std::string>{"r:90:Fruta", "25"}));

    // Recuperar una copia trae sus recientes, que salen del diario, y deshacerla los de
    // ahora: no hay otro archivo que recuperar.
    const auto r = d.recuperar(antes, salud::fecha_hora{dia, 12, 0, 0});
    ASSERT_TRUE(r.hecha);
    EXPECT_EQ(claves(recientes_de(d)), (std::vector<std::string>{"183", "25"}));
    // Undo takes the result of the recovery it reverses, and the quick entry comes back with it.
    ASSERT_TRUE(d.deshacer(r, salud::fecha_hora{dia, 12, 5, 0}).hecha);
    EXPECT_EQ(claves(recientes_de(d)), (std::vector<std::string>{"r:90:Fruta", "25"}));
    // Y un archivo cambiado por fuera (otra pestaña), igual.
    m.contenido = antes;
    // The generation goes up along with the contents, as it does when the diary itself writes.
    ++m.generacion;
    EXPECT_EQ(claves(recientes_de(d)), (std::vector<std::string>{"183", "25"}));
}

TEST(Recientes, LosPlatosDeHaceMesesSalenAunqueLosUltimosDiasRepitanLoMismo) {
    // Cuarenta días de merluza y, antes, la cerveza y las patatas: hay que mirar más allá
    // de los días de la primera tanda, y el orden sigue siendo el del diario.
    salud::prueba::almacen_memoria m;
    salud::base_entradas d(m);
    d.anadir_plato(salud::sumar_dias(dia, -42), patatas);
    d.anadir_plato(salud::sumar_dias(dia, -41), cerveza);
    // Patatas is also on the older day, so it must appear once, placed by this later use and ahead
    // of the beer added just before it.
    d.anadir_plato(salud::sumar_dias(dia, -41), patatas);
    // Goes from the oldest day to dia, leaving one repeated dish on the 41 newest days.
    for (int i = 40; i >= 0; --i) d.anadir_plato(salud::sumar_dias(dia, -i), merluza);
    EXPECT_EQ(claves(salud::recientes_del_diario(d)),
              (std::vector<std::string>{std::to_string(merluza), std::to_string(patatas),
                                        std::to_string(cerveza)}));
}

TEST(Recientes, UnPlatoCorregidoSeOfreceComoElQueLoSustituyeYUnPropioBorradoNo) {
    salud::prueba::almacen_memoria m;
    salud::base_entradas d(m);
    salud::plato_propio p;
    p.nombre = "Tortilla";
    p.calorias = 300;
    // The number is assigned on creation and has to be stored in p before an entry is built from
    // it; the first one is 1, as the "p1" below shows.
    p.numero = d.crear_plato_propio(p);
    d.anadir_entrada(ayer, salud::entrada_de_plato_propio(p));
    d.anadir_plato(ayer, 256);  // la ensalada mixta corregida
    d.anadir_plato(dia, 150);   // la de antes, que la 256 sustituye
    d.anadir_entrada(dia, del_catalogo(merluza, {2}));
    // From newest to oldest: two portions of merluza become 183, 150 becomes 256, the 256 of
    // yesterday is then a duplicate, and the own dish comes last.
    EXPECT_EQ(claves(salud::recientes_del_diario(d)),
              (std::vector<std::string>{"183", "256", "p1:300::::Tortilla"}));
    ASSERT_TRUE(d.borrar_plato_propio(p.numero));
    EXPECT_EQ(claves(salud::recientes_del_diario(d)), (std::vector<std::string>{"183", "256"}));
}

// --- Guardar cantidades, cambiarlas y quitarlas ----------------------------------------

TEST(PorcionesEnElDiario, AnadirCambiarYQuitarSumanYRestanLoQueSeAnadio) {
    salud::prueba::almacen_memoria m;
    salud::base_entradas d(m);
    // Each operation returns the day's new total and not the amount added: 225, then 450, then
    // 600.
    EXPECT_DOUBLE_EQ(d.anadir_entrada(dia, del_catalogo(merluza, {1.5})), 225);
    EXPECT_DOUBLE_EQ(d.anadir_entrada(dia, del_catalogo(pechuga, {150, true})), 450);
    EXPECT_DOUBLE_EQ(d.anadir_plato(dia, merluza), 600);
    const std::string campo = salud::campo_de_entrada(del_catalogo(merluza, {1.5}));
    // The count is by exact campo, so the plain merluza of the same day is not included.
    EXPECT_EQ(d.contar_entrada(dia, campo), 1);

    // De 1½ a 3 raciones: el campo cambia en su sitio y el total sube 225.
    EXPECT_DOUBLE_EQ(d.cambiar_entrada(dia, campo, del_catalogo(merluza, {3})), 825);
    const auto menu = d.leer_entradas_dia(dia);
    ASSERT_EQ(menu.size(), 3u);
    // The changed entry keeps its first position and is not moved to the end.
    EXPECT_EQ(menu[0], del_catalogo(merluza, {3}));
    // A una ración: se escribe como siempre, con su índice.
    const std::string tres = salud::campo_de_entrada(del_catalogo(merluza, {3}));
    // 825 - 450 + 150 = 525.
    EXPECT_DOUBLE_EQ(d.cambiar_entrada(dia, tres, del_catalogo(merluza)), 525);
    // Only entries written as a plain index appear in this list: the 150 g of pechuga is still in
    // the day but not here.
    EXPECT_EQ(d.leer_menu_dia(dia), (std::vector<int>{merluza, merluza}));
    // Otro plato no entra por una cantidad cambiada.
    EXPECT_DOUBLE_EQ(d.cambiar_entrada(dia, "183", del_catalogo(cerveza)), 525);

    EXPECT_DOUBLE_EQ(
        d.quitar_entrada(dia, salud::campo_de_entrada(del_catalogo(pechuga, {150, true}))), 300);
    // Two plain merluzas remain, and one is removed per call: 300, 150, 0.
    EXPECT_DOUBLE_EQ(d.quitar_plato(dia, merluza), 150);
    EXPECT_DOUBLE_EQ(d.quitar_plato(dia, merluza), 0);
    EXPECT_TRUE(d.leer_entradas_dia(dia).empty());
}

// --- Copiar un día ----------------------------------------------------------------------

TEST(CopiarDia, AnadeLasEntradasDelOrigenSinCambiarloEnUnaEscrituraConCerrojo) {
    salud::prueba::almacen_memoria m;
    salud::base_entradas d(m);
    d.anadir_plato(ayer, merluza);
    d.anadir_entrada(ayer, del_catalogo(pechuga, {150, true}));
    d.anadir_entrada(ayer, rapida(250, "Bar"));
    d.anadir_plato(dia, cerveza);
    const auto origen = d.leer_entradas_dia(ayer);
    const double total_origen = d.leer_calorias_dia(ayer);

    // The plan is worked out from the entries alone, before anything is written: 150 + 225 + 250 =
    // 625 kcal.
    const salud::plan_copia plan = salud::planear_copia(origen);
    EXPECT_EQ(plan.cuantas(), 3);
    EXPECT_DOUBLE_EQ(plan.kcal, 625);
    EXPECT_EQ(salud::texto_plan_copia(plan, "6 de marzo"),
              "Se añadirán 3 entradas (625 kcal) del 6 de marzo.");

    // The store's generation serves as a write counter: copying three entries must raise it by
    // one, not by three.
    const auto escrituras = m.generacion;
    EXPECT_DOUBLE_EQ(d.copiar_dia(ayer, dia), 86 + 625);
    EXPECT_EQ(m.generacion, escrituras + 1);
    EXPECT_EQ(m.escrituras_sin_cerrojo, 0);
    EXPECT_TRUE(d.guardado());
    auto esperado = std::vector<entrada_menu>{del_catalogo(cerveza)};
    // Copied entries go after those already in the target day, in their original order.
    esperado.insert(esperado.end(), origen.begin(), origen.end());
    EXPECT_EQ(d.leer_entradas_dia(dia), esperado);
    EXPECT_EQ(d.leer_entradas_dia(ayer), origen);
    EXPECT_DOUBLE_EQ(d.leer_calorias_dia(ayer), total_origen);

    // Un día vacío o el mismo día no escriben nada.
    EXPECT_DOUBLE_EQ(d.copiar_dia({2026, 1, 1}, dia), 711);
    EXPECT_DOUBLE_EQ(d.copiar_dia(dia, dia), 711);
    EXPECT_EQ(m.generacion, escrituras + 1);
    EXPECT_EQ(salud::texto_plan_copia(salud::planear_copia({}), "1 de enero"),
              "El 1 de enero no tiene nada que copiar.");
}

// Un archivo que acabó a medias (la última entrada cortada, sin coma) o editado a mano
// (sin total): copiar y cambiar la cantidad no pegan nada a la cortada y, sin total,
// parten de la suma de las entradas, como añadir y quitar.
TEST(CopiarDia, UnDiaCortadoOSinTotalSeCopiaYSeCambiaComoAlAnadir) {
    salud::prueba::almacen_memoria m;
    m.contenido =
        "[2026-3-6]\nmenu=183,p1:3\ncalorias=150\n"
        "[2026-3-7]\nmenu=c183:1.50:225:39:7.50:0,25,r:2\n";
    salud::base_entradas d(m);
    const auto origen = d.leer_entradas_dia(ayer);
    // The target has no stored total, so it is built from its complete entries, 225 + 86, plus the
    // 150 copied. The cut "p1:3" and "r:2" add nothing.
    EXPECT_DOUBLE_EQ(d.copiar_dia(ayer, dia), 225 + 86 + 150);
    const std::string copiado = *m.contenido;
    // Rewriting drops the cut "r:2" from the target and ends the last entry with a comma, so a
    // later addition cannot run into it.
    EXPECT_NE(copiado.find("[2026-3-7]\nmenu=c183:1.50:225:39:7.50:0,25,183,\ncalorias=461\n"),
              std::string::npos)
        << copiado;
    EXPECT_EQ(d.leer_entradas_dia(ayer), origen) << "el origen significa lo mismo";

    m.contenido = "[2026-3-7]\nmenu=c183:1.50:225:39:7.50:0,25,r:2\n";
    // The total comes from the entries after the change: 300 + 86 = 386.
    EXPECT_DOUBLE_EQ(d.cambiar_entrada(dia, "c183:1.50:225:39:7.50:0", del_catalogo(merluza, {2})),
                     386);
    EXPECT_NE(m.contenido->find("menu=c183:2:300:52:10:0,25,\ncalorias=386\n"), std::string::npos)
        << *m.contenido;
}

TEST(CopiarDia, SiNoSePuedeGuardarNadaCambiaYQuedaElAviso) {
    for (const bool falla_cerrojo : {false, true}) {
        SCOPED_TRACE(falla_cerrojo ? "sin cerrojo" : "sin escritura");
        salud::prueba::almacen_memoria m;
        salud::base_entradas d(m);
        d.anadir_plato(ayer, merluza);
        d.anadir_plato(dia, cerveza);
        // Taken after both additions and before the failure is switched on, so it holds the last
        // state that was saved.
        const std::string antes = *m.contenido;
        (falla_cerrojo ? m.falla_cerrojo : m.falla_escritura) = true;
        // On failure the returned total is the one still stored, the 86 of the beer, and not the
        // 236 the copy would have given.
        EXPECT_DOUBLE_EQ(d.copiar_dia(ayer, dia), 86);
        EXPECT_FALSE(d.guardado());
        EXPECT_EQ(d.aviso().titulo, "No se ha podido guardar el diario");
        EXPECT_EQ(*m.contenido, antes);
        // Reading the day again must not show the failed copy either, so no unsaved entries are
        // left in the diary's own state.
        EXPECT_EQ(d.leer_entradas_dia(dia), std::vector<entrada_menu>{del_catalogo(cerveza)});
    }
}

}  // namespace
