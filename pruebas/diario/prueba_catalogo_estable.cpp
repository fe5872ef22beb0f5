// Un índice del catálogo guardado en un día no cambia nunca de significado: un día guardado
// con los valores de antes de corregir tres platos conserva su total y, al quitarlos,
// resta lo que sumaron; y lo nuevo que se añade es el plato corregido, con otro índice.
// Cómo lee los índices nuevos una versión anterior está en prueba_formato_compatible.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "diario/base_entradas.h"
#include "diario/busqueda.h"
#include "diario/platos.h"
#include "plataforma/ini.h"
#include "plataforma/numero.h"
#include "programas/prueba/arnes.h"
#include "programas/prueba/prueba.h"

namespace {

using salud::fecha;
using salud::prueba::arnes;

const fecha hoy{2026, 12, 23};

// El día tal como lo guardó la aplicación antes de que se corrigieran la ensalada mixta
// (150), las berenjenas con miel (135) y la tostada con tomate (95): 175 + 265 + 150 kcal.
const std::string dia_de_antes = "[2026-12-23]\nmenu=150,135,95,\ncalorias=590\n";

struct antes_de_corregir {
    int indice;
    const char* nombre;
    double kcal;
};
const antes_de_corregir platos_de_antes[] = {
    {150, "Ensalada mixta (plato)", 175},
    {135, "Berenjenas fritas con miel (ración)", 265},
    {95, "Tostada con tomate y aceite (unidad)", 150},
};

std::string calorias_guardadas(const std::string& bytes) {
    const auto doc = salud::documento_ini::leer(bytes);
    const auto* s = doc.seccion(salud::ini_fecha(hoy));
    const std::string* v = s ? s->valor("calorias") : nullptr;
    return v ? *v : "?";
}

TEST(CatalogoEstable, UnDiaDeAntesConservaSuTotalYQuitarRestaLoQueSumo) {
    salud::prueba::almacen_memoria memoria;
    memoria.contenido = dia_de_antes;
    salud::base_entradas diario(memoria);
    EXPECT_EQ(diario.leer_calorias_dia(hoy), 590);
    const auto entradas = diario.leer_entradas_dia(hoy);
    ASSERT_EQ(entradas.size(), 3u);
    double suma = 0;
    for (std::size_t i = 0; i < entradas.size(); ++i) {
        EXPECT_EQ(entradas[i].indice, platos_de_antes[i].indice);
        EXPECT_EQ(entradas[i].calorias, platos_de_antes[i].kcal);
        EXPECT_EQ(salud::nombre_de_entrada(entradas[i]), platos_de_antes[i].nombre);
        suma += entradas[i].calorias;
    }
    EXPECT_EQ(suma, 590) << "el total es la suma de lo que se ve";

    // Quitar cada uno resta sus kcal de antes, hasta cero y nunca por debajo.
    double total = 590;
    for (const auto& p : platos_de_antes) {
        SCOPED_TRACE(p.nombre);
        total -= p.kcal;
        EXPECT_EQ(diario.quitar_plato(hoy, p.indice), total);
        EXPECT_EQ(calorias_guardadas(memoria.contenido.value_or("")), salud::texto_numero(total));
    }
    EXPECT_EQ(total, 0);
    EXPECT_FALSE(diario.dia_con_menu(hoy));
}

TEST(CatalogoEstable, ElMenuDelDiaEnsenaElPlatoDeAntesYAlQuitarloRestaSusKcal) {
    auto datos = std::make_unique<salud::prueba::almacen_memoria>();
    datos->contenido = dia_de_antes;
    auto* memoria = datos.get();
    arnes h(salud::fecha_hora{hoy, 10, 0, 0}, salud::configuracion{}, std::move(datos));
    h.llegar("rm_mi_menu");
    for (const auto& p : platos_de_antes) EXPECT_TRUE(h.dibujo_texto(p.nombre)) << p.nombre;
    EXPECT_FALSE(h.dibujo_texto("Tostada con tomate y aceite (media barra)"));
    const auto* fila = h.trazo_de_texto("Ensalada mixta (plato)");
    ASSERT_NE(fila, nullptr);
    h.tocar_fila(*fila);
    ASSERT_EQ(h.pantalla(), "rm_quitar_menu");
    EXPECT_TRUE(h.dibujo_texto("Calorías: 175 kcal"));
    ASSERT_TRUE(h.tocar("bot_quitar_menu"));
    ASSERT_EQ(h.pantalla(), "rm_mi_menu");
    EXPECT_EQ(calorias_guardadas(memoria->contenido.value_or("")), "415");
}

// Lo que se ofrece hoy es el plato corregido: en su categoría, en su sitio, y en la
// búsqueda; el de antes no sale en ninguna lista.
TEST(CatalogoEstable, LasListasYLaBusquedaOfrecenElCorregido) {
    const auto& registros = salud::registros_platos();
    const auto buscables = salud::platos_buscables(registros, {});
    for (const auto& p : platos_de_antes) {
        SCOPED_TRACE(p.nombre);
        const auto nuevo = salud::platos_incorporados()[std::size_t(p.indice)].sustituido_por;
        ASSERT_TRUE(nuevo);
        const int categoria = *salud::platos_incorporados()[std::size_t(p.indice)].categoria;
        const auto lista = salud::platos_de_categoria(registros, categoria);
        EXPECT_EQ(std::count(lista.begin(), lista.end(), p.indice), 0);
        EXPECT_EQ(std::count(lista.begin(), lista.end(), *nuevo), 1);
        int con_indice_viejo = 0, con_indice_nuevo = 0;
        for (const std::size_t i : salud::buscar(buscables, p.nombre)) {
            if (buscables[i].propio) continue;
            con_indice_viejo += buscables[i].indice == p.indice;
            con_indice_nuevo += buscables[i].indice == *nuevo;
        }
        EXPECT_EQ(con_indice_viejo, 0);
        // La tostada cambia de nombre («media barra»): el nombre de antes ya no la encuentra.
        if (salud::platos_incorporados()[std::size_t(*nuevo)].nombre == p.nombre) {
            EXPECT_EQ(con_indice_nuevo, 1);
        }
    }
}

TEST(CatalogoEstable, AnadirHoyGuardaElIndiceNuevoYSusKcal) {
    salud::prueba::almacen_memoria memoria;
    memoria.contenido = dia_de_antes;
    salud::base_entradas diario(memoria);
    EXPECT_EQ(diario.anadir_plato(hoy, 256), 890);
    EXPECT_EQ(memoria.contenido.value_or(""), "[2026-12-23]\nmenu=150,135,95,256,\ncalorias=890\n");
    EXPECT_EQ(diario.contar_plato(hoy, 150), 1) << "el de antes y el corregido no son el mismo";
    EXPECT_EQ(diario.contar_plato(hoy, 256), 1);
    EXPECT_EQ(diario.quitar_plato(hoy, 150), 715);
    EXPECT_EQ(diario.quitar_plato(hoy, 256), 415);
}

}  // namespace
