// El cargador del catálogo, los platos de una categoría y el índice de una categoría
// por su nombre.
#include <gtest/gtest.h>

#include "app/globales.h"
#include "diario/base_entradas.h"
#include "diario/platos.h"
#include "plataforma/cadenas.h"
#include "pruebas/diario/ayuda_diario.h"

namespace {

// The list starts with two stale records, so a loader that appended to them or left them in place
// would fail the size check and the comparison with registros_platos(). The expected calories come
// separately from kcal_de_datos() and are matched by position.
TEST(Platos, CargaLosRegistrosIncorporadosSustituyendoLoQueHabia) {
    salud::globales g;
    g.des_platos = {"viejo,", "otro,"};
    salud::platos(g);
    const auto kcal = prueba_diario::kcal_de_datos();
    // Stops here on a mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(g.des_platos.size(), kcal.size());
    ASSERT_GT(g.des_platos.size(), 256u);
    EXPECT_EQ(g.des_platos, salud::registros_platos());
    for (std::size_t i = 0; i < g.des_platos.size(); ++i) {
        const auto campos = salud::string_explode(g.des_platos[i], ',');
        // Ocho campos; nueve si está sustituido.
        ASSERT_TRUE(campos.size() == 8u || campos.size() == 9u) << i;
        EXPECT_EQ(salud::calorias_plato(int(i)), kcal[i]) << i;
    }
    // A second load has to leave the same number of records, not twice as many.
    salud::platos(g);
    EXPECT_EQ(g.des_platos.size(), kcal.size());
}

TEST(Platos, CaloriasSoloDeIndicesDelCatalogo) {
    const int n = int(salud::registros_platos().size());
    for (int i : {-1, n, 1000}) EXPECT_FALSE(salud::calorias_plato(i)) << i;
    // 0 and n - 1 are the ends of the valid range; 255 and 256 are the last index before the
    // corrections and the first correction. The check is that a value is present, not that it is
    // above zero.
    for (int i : {0, 255, 256, n - 1}) EXPECT_TRUE(salud::calorias_plato(i)) << i;
}

// Un índice guardado conserva lo que valía: los corregidos siguen con sus valores de antes
// y su corrección es otro índice.
TEST(Platos, LosCorregidosConservanSuIndiceYSusValores) {
    // The corrections fill 256 to 265 in the order of this table, while the old indices are
    // scattered. The name may change as well: 95 is a "(unidad)" of 150 kcal and its correction,
    // 258, a "(media barra)" of 240.
    const struct {
        int viejo;
        const char* nombre_viejo;
        double kcal_vieja;
        int nuevo;
        const char* nombre_nuevo;
        double kcal_nueva;
    } casos[] = {
        {150, "Ensalada mixta (plato)", 175, 256, "Ensalada mixta (plato)", 300},
        {135, "Berenjenas fritas con miel (ración)", 265, 257,
         "Berenjenas fritas con miel (ración)", 370},
        {95, "Tostada con tomate y aceite (unidad)", 150, 258,
         "Tostada con tomate y aceite (media barra)", 240},
        {132, "Cebolla (unidad)", 30, 259, "Cebolla (unidad)", 50},
        {133, "Pimiento rojo (unidad)", 35, 260, "Pimiento rojo (unidad)", 55},
        {207, "Mejillones al vapor (ración)", 100, 261, "Mejillones al vapor (ración)", 135},
        {56, "Flamenquín cordobés (unidad)", 500, 262, "Flamenquín cordobés (unidad)", 650},
        {16, "Pato a la naranja (ración)", 420, 263, "Pato a la naranja (ración)", 520},
        {137, "Judías verdes con jamón (plato)", 150, 264, "Judías verdes con jamón (plato)", 185},
        {235, "Salmonetes fritos (ración)", 230, 265, "Salmonetes fritos (ración)", 280},
    };
    const auto& p = salud::platos_incorporados();
    // 256 dishes plus the 10 corrections. It must stop on failure, since the loop indexes p
    // directly up to 265.
    ASSERT_EQ(p.size(), 266u);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre_viejo);
        EXPECT_EQ(p[std::size_t(c.viejo)].nombre, c.nombre_viejo);
        EXPECT_EQ(salud::calorias_plato(c.viejo), c.kcal_vieja);
        EXPECT_EQ(p[std::size_t(c.viejo)].sustituido_por, c.nuevo);
        EXPECT_EQ(p[std::size_t(c.nuevo)].nombre, c.nombre_nuevo);
        EXPECT_EQ(salud::calorias_plato(c.nuevo), c.kcal_nueva);
        // The correction has no substitute of its own, so one step from the old index reaches the
        // dish to show.
        EXPECT_FALSE(p[std::size_t(c.nuevo)].sustituido_por);
        // With the same category, the correction can take the old dish's place in that category's
        // listing.
        EXPECT_EQ(p[std::size_t(c.nuevo)].categoria, p[std::size_t(c.viejo)].categoria);
    }
    // El renombrado que solo aclara se queda en su sitio con sus kcal.
    EXPECT_EQ(p[22].nombre, "Café con leche sin azúcar (taza)");
    EXPECT_EQ(salud::calorias_plato(22), 70);
    EXPECT_FALSE(p[22].sustituido_por);
}

TEST(Platos, SeVen256SinLosSustituidosYElNuevoEnSuSitio) {
    const auto& registros = salud::registros_platos();
    // Hiding the 10 replaced dishes leaves 256 of the 266. A correction appears where its old dish
    // stood and is not repeated at its own index.
    const auto visibles = salud::platos_visibles(registros);
    ASSERT_EQ(visibles.size(), 256u);
    std::vector<int> esperado;
    for (int i = 0; i < 256; ++i) {
        const auto s = salud::platos_incorporados()[std::size_t(i)].sustituido_por;
        // Position 150 expects 256, its correction; position 22 has no substitute and expects 22.
        esperado.push_back(s.value_or(i));
    }
    EXPECT_EQ(visibles, esperado);
    // Cadenas, campos raros y sustitutos imposibles, con una lista hecha a mano.
    const struct {
        const char* que;
        // The ninth field, when present, is the index of the substitute within this same list.
        // Only a later, existing index counts, which also rules out cycles; a chain 0 to 1 to 2
        // shows just 2, in the first place.
        std::vector<std::string> des;
        std::vector<int> visibles;
    } casos[] = {
        {"sin sustituir", {"x,a,1,0,3,0,0,0,", "x,b,1,0,3,0,0,0,"}, {0, 1}},
        {"sustituido", {"x,a,1,0,3,0,0,0,2,", "x,b,1,0,3,0,0,0,", "x,a2,1,0,3,0,0,0,"}, {2, 1}},
        {"corrección de una corrección",
         {"x,a,1,0,3,0,0,0,1,", "x,a2,1,0,3,0,0,0,2,", "x,a3,1,0,3,0,0,0,"},
         {2}},
        {"hacia atrás o fuera: no sustituye",
         {"x,a,1,0,3,0,0,0,", "x,b,1,0,3,0,0,0,0,", "x,c,1,0,3,0,0,0,9,"},
         {0, 1, 2}},
        {"noveno campo que no es un índice", {"x,a,1,0,3,0,0,0,z,", "x,b,1,0,3,0,0,0,,"}, {0, 1}},
    };
    for (const auto& c : casos) EXPECT_EQ(salud::platos_visibles(c.des), c.visibles) << c.que;
}

TEST(Platos, PlatosDeCadaCategoria) {
    const struct {
        int categoria;
        // Both ends are included. The ranges follow file order, not category number, and cover 0
        // to 255 without gaps.
        int primero, ultimo;
    } tramos[] = {{7, 0, 4},     {0, 5, 19},    {1, 20, 29},   {2, 30, 64},  {5, 65, 105},
                  {3, 106, 171}, {8, 172, 181}, {4, 182, 235}, {6, 236, 255}};
    const auto& registros = salud::registros_platos();
    for (const auto& t : tramos) {
        // Los de su tramo del archivo, cada sustituido cambiado por el que lo sustituye.
        std::vector<int> esperado;
        for (int i = t.primero; i <= t.ultimo; ++i)
            esperado.push_back(
                salud::platos_incorporados()[std::size_t(i)].sustituido_por.value_or(i));
        // In category 4, for example, position 207 gives 261 and 235 gives 265, so the result is
        // in display order and not in ascending order of index.
        EXPECT_EQ(salud::platos_de_categoria(registros, t.categoria), esperado) << t.categoria;
    }
    EXPECT_TRUE(salud::platos_de_categoria(registros, 9).empty());
    EXPECT_TRUE(salud::platos_de_categoria({}, 3).empty());
    // Cuenta el campo 4 de la lista que recibe, no del catálogo incorporado.
    EXPECT_EQ(
        salud::platos_de_categoria({"x,a,1,0,3,0,0,0,", "x,b,1,0,2,0,0,0,", "x,c,1,0,3,0,0,0,"}, 3),
        (std::vector<int>{0, 2}));
}

// The match is exact, including capitals and accents: "carne" and "Productos lacteos" give -1, as
// the empty name does.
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
    // Both calls come before the loop, which dereferences g.lista_categorias and indexes
    // g.des_platos.
    salud::iniciar_estado(g, {2026, 3, 7});
    salud::platos(g);
    for (const auto& nombre : *g.lista_categorias) {
        // Links the two forms of a category in a record: the number used to select the dish and
        // the text in field 0.
        for (int p : salud::platos_de_categoria(g.des_platos, salud::indice_categoria(nombre)))
            EXPECT_EQ(salud::string_explode(g.des_platos[std::size_t(p)], ',')[0], nombre);
    }
}

}  // namespace
