// Cada paso del recorrido de capturas, sin pantalla: llega a la pantalla que su nombre
// dice y sin fallos del arnés. Así un paso roto se ve también en `make test`.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "pruebas/capturas/recorrido.h"

namespace salud::prueba {
namespace {

class paso_de_recorrido : public testing::TestWithParam<std::size_t> {};

TEST_P(paso_de_recorrido, llega_a_su_pantalla_y_dibuja) {
    const auto& paso = recorrido()[GetParam()];
    arnes h;
    paso.hacer(h);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(h.pantalla(), pantalla_del_paso(paso));
    EXPECT_FALSE(h.dibujado().empty());
}

std::string nombre_del_paso(const testing::TestParamInfo<std::size_t>& info) {
    std::string n(recorrido()[info.param].archivo);
    for (char& c : n)
        if (c == '-') c = '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(capturas, paso_de_recorrido,
                         testing::Range<std::size_t>(0, recorrido().size()), nombre_del_paso);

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
