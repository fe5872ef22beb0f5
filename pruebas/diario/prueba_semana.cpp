// La ventana de la semana (domingo a sábado alrededor de hoy), el recorrido que cuenta
// las raciones de los dos grupos, cuándo parpadea el aviso y las líneas de la ficha.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/globales.h"
#include "diario/ficha_plato.h"
#include "diario/platos.h"
#include "diario/semana.h"

namespace {

using salud::fecha;

TEST(semana, desplazamientos_de_cada_dia_de_la_semana) {
    // Row w is the weekday of today, with 0 for Sunday, and column k - 1 holds (k - 1) - w. On a
    // Thursday, w = 4, the row runs from -4 to 2 and its zero falls in position 5.
    const std::array<std::array<int, 7>, 7> esperados{{
        {0, 1, 2, 3, 4, 5, 6},
        {-1, 0, 1, 2, 3, 4, 5},
        {-2, -1, 0, 1, 2, 3, 4},
        {-3, -2, -1, 0, 1, 2, 3},
        {-4, -3, -2, -1, 0, 1, 2},
        {-5, -4, -3, -2, -1, 0, 1},
        {-6, -5, -4, -3, -2, -1, 0},
    }};
    for (int w = 0; w < 7; ++w) {
        salud::globales g;
        // A value that appears in no row, so that a position semana leaves unwritten fails the
        // comparison instead of passing for a 0. The checks cover positions 1 to 7.
        g.arr_semana.fill(99);
        salud::semana(g, w);
        for (int k = 1; k <= 7; ++k)
            EXPECT_EQ(g.arr_semana[std::size_t(k)], esperados[std::size_t(w)][std::size_t(k - 1)])
                << "día " << w << ", posición " << k;
        EXPECT_EQ(g.arr_semana[std::size_t(w + 1)], 0) << "hoy está en la posición w + 1";
    }
}

// Un diario de mentira: menús por fecha, y las fechas por las que se preguntó.
struct diario_falso {
    // Tests fill menus directly, then read preguntadas to see which dates the code under test
    // asked for and in what order.
    std::map<fecha, std::vector<int>> menus;
    std::vector<fecha> preguntadas;
    salud::lector_menu lector() {
        // The function captures this, so the diario_falso must stay alive and in place while the
        // reader is in use. Each query is noted before the search, so days without a menu are
        // recorded too; those return an empty list.
        return [this](fecha f) {
            preguntadas.push_back(f);
            const auto it = menus.find(f);
            return it == menus.end() ? std::vector<int>{} : it->second;
        };
    }
};

// The flags that decide which group a dish counts towards come from the catalogue, so platos has
// to fill the globals before contar_semana is called with them.
salud::globales con_catalogo() {
    salud::globales g;
    salud::platos(g);
    return g;
}

// Del catálogo: 66 arroz (bandera 1), 183 merluza (bandera 2), 106 manzana (0), 5 pollo (0).
TEST(recorrido_semana, ventana_del_jueves_1_de_enero_cruza_mes_y_ano) {
    // 1 January 2026 is a Thursday, so the window goes from four days before, 28 December 2025, to
    // two days after, 3 January. The other menus are decoys: matching by day and month alone would
    // add three cereals, and being off by one day at either end would add two fish.
    auto g = con_catalogo();
    diario_falso d;
    d.menus[{2025, 12, 28}] = {66, 66};
    d.menus[{2026, 12, 28}] = {66, 66, 66};  // mismo día y mes, otro año: no es esta semana
    d.menus[{2026, 1, 3}] = {183};
    d.menus[{2026, 1, 4}] = {183, 183};    // domingo siguiente
    d.menus[{2025, 12, 27}] = {183, 183};  // sábado anterior
    const auto c = salud::contar_semana(g, {2026, 1, 1}, d.lector());
    const std::vector<fecha> ventana{{2025, 12, 28}, {2025, 12, 29}, {2025, 12, 30}, {2025, 12, 31},
                                     {2026, 1, 1},   {2026, 1, 2},   {2026, 1, 3}};
    // Comparing the whole list checks the order as well, and that each of the seven days is asked
    // for exactly once.
    EXPECT_EQ(d.preguntadas, ventana);
    EXPECT_EQ(c.cereales, 2);
    EXPECT_EQ(c.pesacados, 1);
}

TEST(recorrido_semana, cuenta_cada_entrada_por_su_bandera) {
    struct caso {
        const char* que;
        std::vector<int> menu_del_martes;
        int cereales;
        int pesacados;
    };
    // In the mixed row, 66 appears twice and 183 three times, hence 2 and 3, wherever they sit
    // among dishes with flag 0. In the last row, the indices outside the catalogue are skipped and
    // the 66 behind them still counts.
    const caso casos[] = {
        {"nada", {}, 0, 0},
        {"repetidos cuentan dos veces", {66, 66, 183, 183}, 2, 2},
        {"bandera 0 no cuenta", {106, 5, 236}, 0, 0},
        {"mezcla", {106, 66, 5, 183, 66, 183, 183}, 2, 3},
        {"índices fuera del catálogo", {-1, 256, 9999, 66}, 1, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        auto g = con_catalogo();
        diario_falso d;
        // 22 December 2026 is the Tuesday of the week of the 23rd, the date passed below, so this
        // menu is always inside the window.
        d.menus[{2026, 12, 22}] = c.menu_del_martes;
        const auto r = salud::contar_semana(g, {2026, 12, 23}, d.lector());
        EXPECT_EQ(r.cereales, c.cereales);
        EXPECT_EQ(r.pesacados, c.pesacados);
    }
}

TEST(recorrido_semana, los_dias_despues_de_hoy_cuentan_y_los_de_otras_semanas_no) {
    auto g = con_catalogo();
    diario_falso d;
    // The 23rd is a Wednesday, so its week runs from the 20th to the 26th. Each neighbouring day
    // carries one dish of each group: letting both in would give 3 and 3 instead of 1 and 1.
    d.menus[{2026, 12, 19}] = {66, 183};  // sábado anterior
    d.menus[{2026, 12, 20}] = {66};       // domingo: primer día
    d.menus[{2026, 12, 26}] = {183};      // sábado: último día, después de hoy
    d.menus[{2026, 12, 27}] = {66, 183};  // domingo siguiente
    const auto c = salud::contar_semana(g, {2026, 12, 23}, d.lector());
    EXPECT_EQ(c.cereales, 1);
    EXPECT_EQ(c.pesacados, 1);
}

TEST(aviso_semanal, parpadea_mientras_algun_grupo_no_llega_a_cuatro) {
    struct caso {
        int cereales;
        int pesacados;
        bool parpadea;
    };
    // Each group needs its own four and a surplus in one doesn't make up for the other: 3 and 9
    // add up to twelve and still blink.
    const caso casos[] = {{4, 4, false}, {5, 9, false}, {3, 4, true}, {4, 3, true},
                          {3, 9, true},  {0, 0, true},  {9, 0, true}};
    for (const auto& c : casos)
        EXPECT_EQ(salud::alerta_parpadea({c.cereales, c.pesacados}), c.parpadea)
            << c.cereales << " y " << c.pesacados;
}

TEST(ficha_plato, lineas_con_sus_textos_fuentes_y_sitios) {
    using salud::columna_ficha;
    const auto campos = salud::campos_de_registro(
        "Cereales y derivados,Arroz blanco cocido (plato),250,1,5,5,0.6,56,");
    EXPECT_EQ(campos.nombre, "Arroz blanco cocido (plato)");
    // The 2 is the number shown after "En tu menú", and true asks for the note about standard
    // portions, the last of the seven lines.
    const auto lineas = salud::lineas_ficha(campos, 2, true);
    struct esperada {
        const char* fuente;
        const char* texto;
        columna_ficha columna;
        int fila;
    };
    // The order of the lines is checked too. The left column leaves row 2 empty, going from the
    // calories in row 1 to the menu count in row 3.
    const esperada esperadas[] = {
        {"fnt_categorias", "Arroz blanco cocido (plato)", columna_ficha::izquierda, 0},
        {"fnt_categorias", "Calorías: 250 kcal", columna_ficha::izquierda, 1},
        {"fnt_categorias", "En tu menú: 2", columna_ficha::izquierda, 3},
        {"fnt_letras", "Proteínas: 5 g", columna_ficha::derecha, 1},
        {"fnt_letras", "Grasas: 0.6 g", columna_ficha::derecha, 2},
        {"fnt_letras", "Carbohidratos: 56 g", columna_ficha::derecha, 3},
        {"fnt_calen_mini", "Las calorías están calculadas según raciones estándar",
         columna_ficha::pie, 0},
    };
    // This must stop the test on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(lineas.size(), std::size(esperadas));
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        SCOPED_TRACE(esperadas[i].texto);
        EXPECT_EQ(lineas[i].fuente, esperadas[i].fuente);
        EXPECT_EQ(lineas[i].texto, esperadas[i].texto);
        EXPECT_EQ(lineas[i].columna, esperadas[i].columna);
        EXPECT_EQ(lineas[i].fila, esperadas[i].fila);
    }
}

TEST(ficha_plato, la_de_quitar_no_lleva_nota_y_un_registro_corto_no_rompe_nada) {
    // Without the note, six of the seven lines remain, and none uses the font of the footer.
    const auto sin_nota =
        salud::lineas_ficha(salud::campos_de_registro("a,b,1,0,0,2,3,4,"), 1, false);
    ASSERT_EQ(sin_nota.size(), 6u);
    for (const auto& l : sin_nota) EXPECT_NE(l.fuente, "fnt_calen_mini");
    // A record that ends after the second field still gives its name, and the fields it lacks stay
    // as empty strings.
    const auto corto = salud::campos_de_registro("Otros,Agua");
    EXPECT_EQ(corto.nombre, "Agua");
    EXPECT_EQ(corto.calorias, "");
    EXPECT_EQ(corto.carbohidratos, "");
}

}  // namespace
