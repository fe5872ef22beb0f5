// Exportación del diario a CSV: filas por fecha, nombres con acentos y comillas,
// secciones que no son fechas y entradas que no son platos.
#include <gtest/gtest.h>

#include <initializer_list>

#include "diario/exportar.h"
#include "diario/platos.h"
#include "plataforma/numero.h"
#include "pruebas/diario/ayuda_diario.h"

namespace {

const std::string bom = "\xEF\xBB\xBF";
const std::string cabecera = bom + "fecha,platos,calorias,proteinas,grasas,carbohidratos,peso\r\n";

std::string nombre(int plato) {
    std::string r = salud::registros_platos()[std::size_t(plato)];
    r.erase(0, r.find(',') + 1);
    return r.substr(0, r.find(','));
}

// ",proteínas,grasas,carbohidratos" de esos platos del catálogo, una ración de cada uno.
std::string gramos(std::initializer_list<int> platos) {
    double p = 0, g = 0, c = 0;
    for (int i : platos) {
        const salud::plato pl = salud::leer_plato(salud::registros_platos()[std::size_t(i)]);
        p += salud::leer_numero(pl.proteinas);
        g += salud::leer_numero(pl.grasas);
        c += salud::leer_numero(pl.carbohidratos);
    }
    return "," + salud::texto_numero(p) + "," + salud::texto_numero(g) + "," +
           salud::texto_numero(c);
}
const std::string sin_gramos = ",,,";

// El primer plato cuyo nombre lleva una letra acentuada (UTF-8 de dos bytes).
int plato_con_acento() {
    for (int i = 0; i < 256; ++i)
        for (unsigned char c : nombre(i))
            if (c == 0xC3) return i;
    return -1;
}

TEST(Exportar, SinDiarioSoloLaCabecera) {
    EXPECT_EQ(salud::exportar_csv(""), cabecera);
}

TEST(Exportar, UnaFilaPorDiaConPlatosOrdenadaPorFecha) {
    const int acento = plato_con_acento();
    ASSERT_GE(acento, 0);
    const auto kcal = prueba_diario::kcal_de_datos();
    const std::string diario =
        "[2026-11-2]\nmenu=" + std::to_string(acento) +
        ",5,\ncalorias=" + salud::texto_numero(kcal[acento] + kcal[5]) +
        "\n"
        "[2026-3-7]\nmenu=12,abc,300,12,\ncalorias=23.444\n"
        "[2026-3-8]\nmenu=\ncalorias=0\n"       // vaciado: sin fila
        "[2026-03-09]\nmenu=5,\ncalorias=90\n"  // no es un nombre de ini_fecha
        "[notas]\nmenu=5,\n"                    // no es una fecha
        "[2026-2-30]\nmenu=5,\ncalorias=90\n"   // fecha imposible
        "[2025-12-31]\nmenu=5,\ncalorias=abc\n"
        "basura\n";
    const std::string esperado =
        cabecera + "2025-12-31," + nombre(5) + ",0" + gramos({5}) + ",\r\n" + "2026-03-07," +
        nombre(12) + "; " + nombre(12) + ",23.44" + gramos({12, 12}) + ",\r\n" + "2026-11-02," +
        nombre(acento) + "; " + nombre(5) + "," + salud::texto_numero(kcal[acento] + kcal[5]) +
        gramos({acento, 5}) + ",\r\n";
    EXPECT_EQ(salud::exportar_csv(diario), esperado);
}

TEST(Exportar, CamposConComasComillasOSaltosVanEntreComillas) {
    const std::pair<std::string, std::string> casos[] = {
        {"Pollo asado", "Pollo asado"},
        {"Piña; Café con leche", "Piña; Café con leche"},
        {"1,5", "\"1,5\""},
        {"Tortilla \"de la casa\"", "\"Tortilla \"\"de la casa\"\"\""},
        {"", ""},
    };
    for (const auto& [valor, campo] : casos) EXPECT_EQ(salud::campo_csv(valor), campo) << valor;
}

TEST(Exportar, NingunCampoEmpiezaComoUnaFormulaNiLlevaCaracteresDeControl) {
    const std::pair<std::string, std::string> casos[] = {
        {"=HYPERLINK(\"http://x\") (250 kcal)", "\"'=HYPERLINK(\"\"http://x\"\") (250 kcal)\""},
        {"+34 600", "'+34 600"},
        {"-5", "'-5"},
        {"@SUMA(A1)", "'@SUMA(A1)"},
        {"\tcmd", "'\tcmd"},
        {"\r=1+1", "' =1+1"},
        {"a=1", "a=1"},
        {"dos\nlíneas", "dos líneas"},
        {"fin\r", "fin "},
        {std::string("con\0nulo", 8), "con nulo"},
        {"borrar\x7f", "borrar "},
        {"tab\tdentro", "tab\tdentro"},
        {"=1,2", "\"'=1,2\""},
    };
    for (const auto& [valor, campo] : casos) EXPECT_EQ(salud::campo_csv(valor), campo) << valor;
    // Un nombre escrito por el usuario llega así a la tabla entera.
    const std::string csv =
        salud::exportar_csv("[2026-3-7]\nmenu=r:250:=HYPERLINK(\"http%3A//x\"),\ncalorias=250\n");
    EXPECT_EQ(csv, cabecera + "2026-03-07,\"'=HYPERLINK(\"\"http://x\"\") (250 kcal)\",250" +
                       sin_gramos + ",\r\n");
}

TEST(Exportar, LeeLosValoresComoElDiario) {
    // Un total entre comillas en el archivo es el valor sin ellas, como en el diario.
    EXPECT_EQ(salud::exportar_csv("[2026-3-7]\r\nmenu = 5,\r\ncalorias = \"90\"\r\n"),
              cabecera + "2026-03-07," + nombre(5) + ",90" + gramos({5}) + ",\r\n");
}

}  // namespace

namespace {

TEST(Exportar, NombraLosPlatosPropiosYLasCaloriasAnadidas) {
    const std::string diario =
        "[plato-propio-1]\nnombre=Tortilla, de la casa\ncalorias=350\ncategoria=8\n"
        "[2026-3-7]\nmenu=5,p1:350::::Tortilla%2C de la casa,r:250:Menú del bar,r:80.50:,\n"
        "calorias=" +
        salud::texto_numero(prueba_diario::kcal_de_datos()[5] + 350 + 250 + 80.5) +
        "\n"
        "[2026-3-8]\nmenu=r:100:,\ncalorias=100\n";
    EXPECT_EQ(
        salud::exportar_csv(diario),
        cabecera + "2026-03-07,\"" + nombre(5) +
            "; Tortilla, de la casa; Menú del bar (250 kcal); Calorías añadidas (80.50 kcal)\"," +
            salud::texto_numero(prueba_diario::kcal_de_datos()[5] + 680.5) + gramos({5}) + ",\r\n" +
            "2026-03-08,Calorías añadidas (100 kcal),100" + sin_gramos + ",\r\n");
}

// El peso del día en su última columna; un día con solo el peso también tiene fila.
TEST(Exportar, ElPesoVaEnSuColumna) {
    EXPECT_EQ(
        salud::exportar_csv("[2026-3-7]\nmenu=5,\ncalorias=90\npeso=72,4\n"
                            "[2026-3-8]\npeso=72.1\n[2026-3-9]\npeso=\n[2026-3-10]\npeso=mucho\n"),
        cabecera + "2026-03-07," + nombre(5) + ",90" + gramos({5}) + ",72.4\r\n" + "2026-03-08,,0" +
            sin_gramos + ",72.1\r\n");
}

TEST(Exportar, UnaCantidadVaConSuCantidadYSumaLoQueSumoAlAnadirla) {
    // 1½ raciones de merluza y 150 g de pechuga: los nutrientes que guardó cada entrada,
    // no los de una ración; el propio sin nutrientes no suma gramos.
    const std::string diario =
        "[2026-3-7]\nmenu=c183:1.50:225:39:7.50:0,c5:150g:225:45:4.80:0,p1:350::::Tortilla,\n"
        "calorias=800\n";
    EXPECT_EQ(salud::exportar_csv(diario),
              cabecera + "2026-03-07,\"" + nombre(183) + " (1½, 225 kcal); " + nombre(5) +
                  " (150 g, 225 kcal); Tortilla\",800,84,12.30,0,\r\n");
}

}  // namespace
