// Los bytes de base.ini en una carpeta: lectura, sustitución atómica, identidad, copia
// aparte que no pisa y temporales que no se quedan.
#include "programas/almacen_archivo.h"

#include <gtest/gtest.h>

#include "pruebas/diario/ayuda_diario.h"

namespace {

using prueba_diario::carpeta_temporal;
using prueba_diario::leer_archivo;

std::vector<std::string> nombres_en(const std::filesystem::path& carpeta) {
    std::vector<std::string> n;
    for (const auto& e : std::filesystem::directory_iterator(carpeta)) n.push_back(e.path().filename());
    std::sort(n.begin(), n.end());
    return n;
}

TEST(AlmacenArchivo, EscribeLeeYCambiaDeIdentidadEnCadaEscritura) {
    carpeta_temporal c;
    salud::almacen_archivo a(c.ruta / "sub" / "carpeta");
    EXPECT_FALSE(a.leer());
    EXPECT_FALSE(a.identidad().existe);

    ASSERT_TRUE(a.escribir("[2026-3-7]\nmenu=5,\n"));
    EXPECT_EQ(a.leer(), "[2026-3-7]\nmenu=5,\n");
    EXPECT_EQ(leer_archivo(c.ruta / "sub" / "carpeta" / "base.ini"), "[2026-3-7]\nmenu=5,\n");
    const auto primera = a.identidad();
    EXPECT_TRUE(primera.existe);
    EXPECT_EQ(primera.tamano, 19u);
    EXPECT_GT(primera.modificado_ns, 0);
    EXPECT_EQ(a.identidad(), primera) << "sin cambios, la misma identidad";

    // Mismo tamaño: la identidad cambia igual, porque cada escritura es un archivo nuevo.
    ASSERT_TRUE(a.escribir("[2026-3-7]\nmenu=6,\n"));
    EXPECT_NE(a.identidad(), primera);
    EXPECT_EQ(a.leer(), "[2026-3-7]\nmenu=6,\n");
    ASSERT_TRUE(a.escribir(""));
    EXPECT_EQ(a.leer(), "");
    EXPECT_EQ(nombres_en(c.ruta / "sub" / "carpeta"), std::vector<std::string>{"base.ini"});
}

TEST(AlmacenArchivo, LaCopiaAparteSeEscribeSoloSiNoExiste) {
    carpeta_temporal c;
    salud::almacen_archivo a(c.ruta);
    ASSERT_TRUE(a.escribir("actual"));
    EXPECT_TRUE(a.apartar_copia("corrupto-20261223", "primera"));
    EXPECT_FALSE(a.apartar_copia("corrupto-20261223", "segunda"));
    EXPECT_EQ(leer_archivo(c.ruta / "base.ini.corrupto-20261223"), "primera");
    EXPECT_EQ(a.leer(), "actual");
    EXPECT_FALSE(a.apartar_copia("../fuera", "x"));
    EXPECT_FALSE(a.apartar_copia("", "x"));
    EXPECT_EQ(nombres_en(c.ruta), (std::vector<std::string>{"base.ini", "base.ini.corrupto-20261223"}));
}

TEST(AlmacenArchivo, BorraLosTemporalesQueDejoUnaEscrituraInterrumpida) {
    carpeta_temporal c;
    prueba_diario::escribir_archivo(c.ruta / "base.ini", "bueno");
    prueba_diario::escribir_archivo(c.ruta / "base.ini.tmp-a1b2c3", "a medias");
    prueba_diario::escribir_archivo(c.ruta / "otro.txt", "ajeno");
    salud::almacen_archivo a(c.ruta);
    EXPECT_EQ(a.leer(), "bueno");
    EXPECT_EQ(nombres_en(c.ruta), (std::vector<std::string>{"base.ini", "otro.txt"}));
}

TEST(AlmacenArchivo, UnaCarpetaImposibleNoEscribeNiRompe) {
    carpeta_temporal c;
    prueba_diario::escribir_archivo(c.ruta / "archivo", "no soy carpeta");
    salud::almacen_archivo a(c.ruta / "archivo");
    EXPECT_FALSE(a.escribir("x"));
    EXPECT_FALSE(a.apartar_copia("copia", "x"));
    EXPECT_FALSE(a.leer());
    EXPECT_EQ(leer_archivo(c.ruta / "archivo"), "no soy carpeta");
}

}  // namespace
