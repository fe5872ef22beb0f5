// Cada paso del recorrido de capturas, sin pantalla: llega a la pantalla que su nombre
// dice y sin fallos del arnés. Así un paso roto se ve también en `make test`.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "pruebas/capturas/recorrido.h"

namespace salud::prueba {
namespace {

TEST(recorrido_capturas, cada_paso_llega_a_su_pantalla) {
    for (const auto& paso : recorrido()) {
        SCOPED_TRACE(std::string(paso.archivo));
        arnes h;
        paso.hacer(h);
        ASSERT_FALSE(testing::Test::HasFailure());
        EXPECT_EQ(h.pantalla(), pantalla_del_paso(paso.archivo));
        EXPECT_FALSE(h.dibujado().empty());
    }
}

TEST(recorrido_capturas, nombres_unicos_y_validos_como_archivo) {
    std::set<std::string_view> vistos;
    for (const auto& paso : recorrido()) {
        EXPECT_TRUE(vistos.insert(paso.archivo).second) << paso.archivo;
        EXPECT_TRUE(paso.archivo.starts_with("rm_")) << paso.archivo;
        EXPECT_EQ(paso.archivo.find('/'), std::string_view::npos) << paso.archivo;
    }
}

TEST(recorrido_capturas, pantalla_del_paso_quita_el_sufijo) {
    EXPECT_EQ(pantalla_del_paso("rm_planta-larga"), "rm_planta");
    EXPECT_EQ(pantalla_del_paso("rm_portada"), "rm_portada");
}

}  // namespace
}  // namespace salud::prueba
