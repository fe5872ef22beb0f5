#include <gtest/gtest.h>

#include "pruebas/arnes.h"

using salud::prueba::arnes;

TEST(Motor, ArrancaEnLaPantallaDeEntrada) {
    arnes h;
    EXPECT_EQ(h.pantalla(), "rm_preportada");
    h.tocar("entrar");
    EXPECT_EQ(h.pantalla(), "rm_portada");
}
