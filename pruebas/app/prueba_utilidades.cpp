// Funciones sencillas de la base: fechas, texto de número, dirección de farmacias,
// partición de texto en líneas.
#include <gtest/gtest.h>

#include "app/farmacias.h"
#include "plataforma/fecha.h"
#include "plataforma/numero.h"
#include "programas/prueba/prueba.h"
#include "ui/texto.h"

using namespace salud;

// The February cases cover the branches of the Gregorian rule: 2028 divides by 4, 1900 by 100 but
// not by 400, and 2000 by 400. Month 13 must give 0 days, and the arithmetic must cross month and
// year ends in both directions.
TEST(Fechas, CalendarioYAritmetica) {
    EXPECT_EQ(dias_del_mes(2026, 2), 28);
    EXPECT_EQ(dias_del_mes(2028, 2), 29);
    EXPECT_EQ(dias_del_mes(1900, 2), 28);
    EXPECT_EQ(dias_del_mes(2000, 2), 29);
    EXPECT_EQ(dias_del_mes(2026, 4), 30);
    EXPECT_EQ(dias_del_mes(2026, 13), 0);
    EXPECT_FALSE(es_fecha_valida(2026, 2, 29));
    EXPECT_FALSE(es_fecha_valida(2026, 1, 0));
    EXPECT_TRUE(es_fecha_valida(2026, 12, 31));
    EXPECT_EQ(sumar_dias({2026, 1, 1}, -4), (fecha{2025, 12, 28}));
    EXPECT_EQ(sumar_dias({2028, 2, 28}, 1), (fecha{2028, 2, 29}));
    EXPECT_EQ(dia_semana({2026, 1, 1}), 4);    // jueves
    EXPECT_EQ(dia_semana({2026, 12, 27}), 0);  // domingo
    EXPECT_EQ(sumar_horas({{2026, 12, 31}, 23, 59, 0}, 1), (fecha_hora{{2027, 1, 1}, 0, 59, 0}));
}

TEST(TextoNumero, EnterosSinDecimalesYLosDemasConDos) {
    // Whole values go without decimals and the rest are rounded to two, so 23.4375 ends as 23.44
    // and 18.5 gains a zero. Negative zero must lose its sign, and 1e308 uses exponent form
    // instead of hundreds of digits.
    const std::pair<double, const char*> casos[] = {
        {25, "25"},      {0, "0"},          {-0.0, "0"},           {23.4375, "23.44"},
        {18.5, "18.50"}, {-12, "-12"},      {1234567, "1234567"},  {0.005, "0.01"},
        {29.9, "29.90"}, {1e308, "1e+308"}, {-2.5e20, "-2.5e+20"},
    };
    for (const auto& [v, t] : casos) EXPECT_EQ(texto_numero(v), t) << v;
}

// El hexadecimal se lee como lo leía strtod en las versiones de antes (0x1A es 26).
TEST(TextoNumero, LoQueNoEsNumeroValeCero) {
    // The whole text has to be a number, apart from spaces around it: 12abc is 0, not 12. One
    // comma works as the decimal point, while a second one spoils the text. Infinities, NaN and
    // values too big for a double, such as 1e400, also fall to 0.
    const std::pair<const char*, double> casos[] = {
        {"123", 123}, {" 45 ", 45},      {"-7", -7},   {"2.5", 2.5},       {"abc", 0}, {"", 0},
        {"12abc", 0}, {"inf", 0},        {"nan", 0},   {"1200,5", 1200.5}, {"+4", 4},  {".5", 0.5},
        {"5.", 5},    {"1e+308", 1e308}, {"0x1A", 26}, {"-inf", 0},        {"NAN", 0}, {"1e400", 0},
        {",", 0},     {"1,2,3", 0},      {"1 000", 0}, {"1e", 0},
    };
    for (const auto& [t, v] : casos) EXPECT_EQ(leer_numero(t), v) << t;
}

TEST(Farmacias, SoloHttpOHttpsConUnHostSencillo) {
    // A null second member means the setting must be refused. A lone final slash is accepted but
    // must not end up doubled before geodc.php. Port 99999 is over the 65535 limit.
    const std::pair<const char*, const char*> casos[] = {
        {"https://farmacias.example", "https://farmacias.example/geodc.php"},
        {"http://localhost:8080", "http://localhost:8080/geodc.php"},
        {"https://farmacias.example/", "https://farmacias.example/geodc.php"},
        {"", nullptr},
        {"ftp://farmacias.example", nullptr},
        {"javascript:alert(1)", nullptr},
        {"https://", nullptr},
        {"https://usuario@host.example", nullptr},
        {"https://host.example/otra/ruta", nullptr},
        {"https://host.example:99999", nullptr},
        {"https://host example", nullptr},
        {"https://host.example?x=1", nullptr},
        {"file:///etc/passwd", nullptr},
    };
    for (const auto& [ajuste, esperado] : casos) {
        const auto d = direccion_farmacias(ajuste);
        if (esperado) {
            // ASSERT leaves the test when there is no address, so the next line never dereferences
            // an empty optional.
            ASSERT_TRUE(d.has_value()) << ajuste;
            EXPECT_EQ(*d, esperado);
        } else {
            EXPECT_FALSE(d.has_value()) << ajuste;
        }
    }
}

TEST(Texto, PartirPorAnchura) {
    prueba::lienzo_grabador l;
    // fnt_descripcion mide 20 de alto: cada carácter, 10 de ancho.
    const std::string f = "fnt_descripcion";
    EXPECT_TRUE(partir_lineas(l, f, "", 100).empty());
    EXPECT_EQ(alto_partido(l, f, "", 100, 30), 0);
    // Seven characters at 10 each make 70, exactly the width allowed, so the limit is inclusive;
    // adding "tres" would need 120.
    EXPECT_EQ(partir_lineas(l, f, "uno dos tres", 70),
              (std::vector<std::string>{"uno dos", "tres"}));
    // Una palabra más ancha que la línea queda sola.
    EXPECT_EQ(partir_lineas(l, f, "a larguisima b", 50),
              (std::vector<std::string>{"a", "larguisima", "b"}));
    // Two lines times the separation of 30 give 60; the font's own height of 20 plays no part.
    EXPECT_EQ(alto_partido(l, f, "uno dos tres", 70, 30), 60);
    // Los acentos cuentan como un carácter.
    EXPECT_EQ(partir_lineas(l, f, "piña ñu", 70), (std::vector<std::string>{"piña ñu"}));
}

// Las mismas líneas que el partido voraz, lo más parejas posible.
TEST(Texto, PartirEquilibrado) {
    prueba::lienzo_grabador l;
    const std::string f = "fnt_descripcion";  // 10 de ancho por carácter
    struct caso {
        const char* texto;
        double ancho;
        std::vector<std::string> voraz;
        std::vector<std::string> equilibrado;
    };
    // In the first case the greedy split leaves 26 and 5 characters, while the balanced one gives
    // 14 and 17: still two lines, and both within the 27 that fit in 270.
    const caso casos[] = {
        {"Cumple 4 ítems del test de salud",
         270,
         {"Cumple 4 ítems del test de", "salud"},
         {"Cumple 4 ítems", "del test de salud"}},
        {"uno dos tres cuatro cinco seis",
         200,
         {"uno dos tres cuatro", "cinco seis"},
         {"uno dos tres", "cuatro cinco seis"}},
        {"una sola línea", 300, {"una sola línea"}, {"una sola línea"}},
        {"", 100, {}, {}},
        {"a larguisima b", 50, {"a", "larguisima", "b"}, {"a", "larguisima", "b"}},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(partir_lineas(l, f, c.texto, c.ancho), c.voraz) << c.texto;
        const auto e = partir_equilibrado(l, f, c.texto, c.ancho);
        EXPECT_EQ(e, c.equilibrado) << c.texto;
        for (const auto& linea : e) {
            // A single word wider than the limit, such as "larguisima" at 100 against 50, cannot
            // be split and may stick out, so only lines with a space are measured.
            if (linea.find(' ') != std::string::npos) {
                EXPECT_LE(l.medir(f, linea), c.ancho);
            }
        }
    }
}
