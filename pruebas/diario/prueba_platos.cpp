// El cargador del catálogo, los platos de una categoría y el índice de una categoría
// por su nombre.
#include <gtest/gtest.h>

#include "app/globales.h"
#include "diario/base_entradas.h"
#include "diario/platos.h"
#include "plataforma/cadenas.h"
#include "pruebas/diario/ayuda_diario.h"

namespace {

TEST(Platos, CargaLosRegistrosIncorporadosSustituyendoLoQueHabia) {
    salud::globales g;
    g.des_platos = {"viejo,", "otro,"};
    salud::platos(g);
    ASSERT_EQ(g.des_platos.size(), 256u);
    EXPECT_EQ(g.des_platos, salud::registros_platos());
    const auto kcal = prueba_diario::kcal_de_datos();
    for (std::size_t i = 0; i < g.des_platos.size(); ++i) {
        const auto campos = salud::string_explode(g.des_platos[i], ',');
        ASSERT_EQ(campos.size(), 8u) << i;
        EXPECT_EQ(salud::calorias_plato(int(i)), kcal[i]) << i;
    }
    salud::platos(g);
    EXPECT_EQ(g.des_platos.size(), 256u);
}

TEST(Platos, CaloriasSoloDeIndicesDelCatalogo) {
    for (int i : {-1, 256, 1000}) EXPECT_FALSE(salud::calorias_plato(i)) << i;
    EXPECT_TRUE(salud::calorias_plato(0));
    EXPECT_TRUE(salud::calorias_plato(255));
}

TEST(Platos, PlatosDeCadaCategoria) {
    const struct {
        int categoria;
        int primero, ultimo;
    } tramos[] = {{7, 0, 4},     {0, 5, 19},    {1, 20, 29},   {2, 30, 64},  {5, 65, 105},
                  {3, 106, 171}, {8, 172, 181}, {4, 182, 235}, {6, 236, 255}};
    const auto& registros = salud::registros_platos();
    for (const auto& t : tramos) {
        std::vector<int> esperado;
        for (int i = t.primero; i <= t.ultimo; ++i) esperado.push_back(i);
        EXPECT_EQ(salud::platos_de_categoria(registros, t.categoria), esperado) << t.categoria;
    }
    EXPECT_TRUE(salud::platos_de_categoria(registros, 9).empty());
    EXPECT_TRUE(salud::platos_de_categoria({}, 3).empty());
    // Cuenta el campo 4 de la lista que recibe, no del catálogo incorporado.
    EXPECT_EQ(
        salud::platos_de_categoria({"x,a,1,0,3,0,0,0,", "x,b,1,0,2,0,0,0,", "x,c,1,0,3,0,0,0,"}, 3),
        (std::vector<int>{0, 2}));
}

TEST(Platos, IndiceDeCategoriaPorSuNombre) {
    const std::pair<const char*, int> casos[] = {
        {"Aceite y derivados", 7},
        {"Pescado y marisco", 4},
        {"Cereales y derivados", 5},
        {"Frutas y verduras", 3},
        {"Productos lácteos", 6},
        {"Bebidas", 1},
        {"Otros", 8},
        {"Aves y pollo", 0},
        {"Carne", 2},
        {"carne", -1},
        {"", -1},
        {"Productos lacteos", -1},
    };
    for (const auto& [nombre, indice] : casos)
        EXPECT_EQ(salud::indice_categoria(nombre), indice) << nombre;
    // Cada nombre de lista_categorias lleva a los platos cuyo campo 0 es ese nombre.
    salud::globales g;
    salud::iniciar_estado(g, {2026, 3, 7});
    salud::platos(g);
    for (const auto& nombre : *g.lista_categorias) {
        for (int p : salud::platos_de_categoria(g.des_platos, salud::indice_categoria(nombre)))
            EXPECT_EQ(salud::string_explode(g.des_platos[std::size_t(p)], ',')[0], nombre);
    }
}

}  // namespace
