// La calculadora de IMC a través del bucle de fotogramas: los pasos, el resultado con
// su texto exacto, la altura 0, la vuelta a 160 y 60 y el arranque desde el perfil y el
// último peso.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "diario/registro_peso.h"
#include "programas/prueba/arnes.h"

using salud::prueba::arnes;

namespace {

// Without a saved profile or weight the calculator starts at 160 and 60, the values that poner
// counts from.
void en_calculadora(arnes& h) {
    h.llegar("rm_test_imc");
    ASSERT_EQ(h.pantalla(), "rm_test_imc");
}

// Zero repetitions tap nothing, so the control's name does not matter in that case.
void tocar_veces(arnes& h, const char* control, int veces) {
    for (int i = 0; i < veces; ++i) ASSERT_TRUE(h.tocar(control));
}

// Lleva los pasos de 160 y 60 a la altura y el peso pedidos.
void poner(arnes& h, int altura, int peso) {
    // Each tap changes the value by one, so the difference is the number of taps: a height of 0
    // takes 160 taps on altura_menos. An equal value picks the minus button but taps it zero
    // times.
    const int da = altura - 160;
    const int dp = peso - 60;
    tocar_veces(h, da > 0 ? "altura_mas" : "altura_menos", std::abs(da));
    tocar_veces(h, dp > 0 ? "peso_mas" : "peso_menos", std::abs(dp));
}

// The full set of classes, so that a test can check that the expected one is drawn and the other
// three are not.
const char* const clases[] = {"Bajo peso", "Peso normal", "Sobrepeso", "Obesidad"};

TEST(CalculadoraImc, ResultadoConSuTextoExacto) {
    struct caso {
        int altura;
        int peso;
        const char* numero;  // "" = ningún número
        const char* clase;   // "" = ninguna clase
    };
    // The text has two decimals unless the index is whole: 74 kg at 200 cm gives "18.50", but 100
    // kg gives "25". The steps may go below zero: -2 kg at 160 cm is -0.78125, shown as "-0.78".
    const caso casos[] = {
        {160, 60, "23.44", "Peso normal"}, {200, 73, "18.25", "Bajo peso"},
        {200, 74, "18.50", "Peso normal"}, {200, 100, "25", "Sobrepeso"},
        {200, 120, "30", "Obesidad"},      {170, 72, "24.91", "Peso normal"},
        {153, 70, "29.90", "Sobrepeso"},   {160, 0, "0", "Bajo peso"},
        {160, -2, "-0.78", "Bajo peso"},   {0, 60, "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.altura) + " cm, " + std::to_string(c.peso) + " kg");
        // Each case needs a new harness, because poner assumes that the screen still shows 160 and
        // 60.
        arnes h;
        en_calculadora(h);
        poner(h, c.altura, c.peso);
        h.fotograma();
        // Los valores se ven entre sus pasos, en la fuente de cifras grande.
        for (const int v : {c.altura, c.peso}) {
            const auto* t = h.trazo_de_texto(std::to_string(v));
            ASSERT_NE(t, nullptr) << v;
            EXPECT_EQ(t->nombre, "fnt_naranja_big");
        }
        ASSERT_TRUE(h.tocar("bot_ver_resultado"));
        ASSERT_EQ(h.pantalla(), "rm_imc_resultado");
        h.fotograma();
        const auto textos = h.textos();
        const auto* rotulo = h.trazo_de_texto("Tu IMC:");
        ASSERT_NE(rotulo, nullptr);
        // An empty expected number marks height 0. The label is still required there, but there is
        // no number to look for.
        if (*c.numero) {
            const auto* n = h.trazo_de_texto(c.numero);
            ASSERT_NE(n, nullptr);
            EXPECT_EQ(n->nombre, "fnt_resultado");
            EXPECT_EQ(n->y, rotulo->y);  // en la misma fila, a su derecha
            EXPECT_GT(n->x, rotulo->x);
        }
        // Whole texts are counted, so a legend line such as "Bajo peso = menos de 18.5" does not
        // count as the class "Bajo peso". The comparison goes through std::string to compare
        // contents instead of pointers. At height 0 all four counts must be 0.
        for (const char* clase : clases)
            EXPECT_EQ(std::count(textos.begin(), textos.end(), clase),
                      clase == std::string(c.clase) ? 1 : 0)
                << clase;
        // With height 0 a plain division would give infinity, or NaN for 0/0, and the formatted
        // text would show it. All the texts on the screen are searched, not just the result.
        for (const auto& t : textos) {
            EXPECT_EQ(t.find("inf"), std::string::npos) << t;
            EXPECT_EQ(t.find("nan"), std::string::npos) << t;
        }
        // La leyenda, siempre igual, alineada a la izquierda una línea bajo otra.
        const char* const leyenda[] = {"Bajo peso = menos de 18.5", "Peso normal = 18.5 - 24.9",
                                       "Sobrepeso = 25 - 29.9", "Obesidad = IMC de 30 o más"};
        // Starting from 0 lets the first line pass with any positive y. Each later line must then
        // be strictly below the one before.
        double y_anterior = 0;
        for (const char* linea : leyenda) {
            const auto* t = h.trazo_de_texto(linea);
            ASSERT_NE(t, nullptr) << linea;
            EXPECT_EQ(t->nombre, "fnt_letras");
            EXPECT_EQ(t->ah, salud::alineacion_h::izquierda);
            EXPECT_GT(t->y, y_anterior);
            y_anterior = t->y;
        }
        // Debajo, el consejo: a quién no sirve el IMC y a quién preguntar, en un párrafo.
        const auto& d = h.describir();
        // The description must hold the advice as a single text with the text role, whatever way
        // the paragraph is split when drawn.
        const auto* consejo = d.buscar(
            "El IMC es orientativo en adultos; no sirve en el embarazo, en niños ni en "
            "deportistas. Si está fuera de 18,5–24,9, coméntelo con su médico o farmacéutico.",
            salud::rol::texto);
        EXPECT_NE(consejo, nullptr);
        // The loop above has checked that the legend goes downwards, so its fourth line is the
        // lowest and being below it means being below the whole legend.
        const auto* ultima = h.trazo_de_texto(leyenda[3]);
        for (const auto& t : h.dibujado()) {
            // Only the opening words are matched, so the check applies to the stroke that begins
            // the paragraph.
            if (t.texto.starts_with("El IMC es orientativo")) {
                EXPECT_GT(t.y, ultima->y);
            }
        }
    }
}

TEST(CalculadoraImc, ElIndiceSeCalculaUnaVezAlEntrar) {
    arnes h;
    en_calculadora(h);
    ASSERT_TRUE(h.tocar("bot_ver_resultado"));
    h.g().imc_peso = 120;  // cambiar el estado después no cambia lo que se ve
    // Several frames are drawn so that a calculation repeated while drawing would show up: 120 kg
    // at 160 cm would be 46.88 and "Obesidad", not 23.44.
    h.fotogramas(3);
    EXPECT_TRUE(h.dibujo_texto("23.44"));
    EXPECT_TRUE(h.dibujo_texto("Peso normal"));
}

TEST(CalculadoraImc, VolverDelResultadoEnsenaOtraVez160y60) {
    arnes h;
    en_calculadora(h);
    poner(h, 175, 80);
    ASSERT_TRUE(h.tocar("bot_ver_resultado"));
    ASSERT_TRUE(h.tocar("volver_imc"));
    ASSERT_EQ(h.pantalla(), "rm_test_imc");
    h.fotograma();
    // The state and the drawn text are both checked, and the old 175 and 80 must be gone from the
    // screen.
    EXPECT_EQ(h.g().imc_altura, 160);
    EXPECT_EQ(h.g().imc_peso, 60);
    EXPECT_TRUE(h.dibujo_texto("160"));
    EXPECT_TRUE(h.dibujo_texto("60"));
    EXPECT_FALSE(h.dibujo_texto("175"));
    EXPECT_FALSE(h.dibujo_texto("80"));
}

TEST(CalculadoraImc, EmpiezaEnLaAlturaDelPerfilYElUltimoPesoHastaHoy) {
    // Hoy es el 23 de diciembre de 2026: la pesada del 30 aún no cuenta.
    struct caso {
        const char* nombre;
        double altura;  // 0: perfil sin altura
        bool con_pesadas;
        int altura_vista;
        int peso_visto;
    };
    // Heights are rounded to the nearest centimetre: 172.4 gives 172 and 172.6 gives 173.
    // Whichever value is missing falls back to its own default, 160 or 60, independently of the
    // other.
    const caso casos[] = {
        {"perfil y pesadas", 172.4, true, 172, 79},
        {"solo el perfil", 172.6, false, 173, 60},
        {"solo las pesadas", 0, true, 160, 79},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        arnes h;
        salud::perfil p;
        p.altura = c.altura;
        // A height of 0 means that no profile is saved at all, so the calculator has to start
        // without one.
        if (c.altura > 0) {
            ASSERT_TRUE(salud::guardar_perfil(h.a().diario(), p));
        }
        if (c.con_pesadas) {
            // The latest weight not after today wins: 79.4 from the 22nd is used and shown as 79,
            // not 80.6 from the 20th nor 90 from the 30th. The diary is filled before entering
            // because the test is about the starting values.
            ASSERT_TRUE(salud::anotar_peso(h.a().diario(), {2026, 12, 20}, 80.6));
            ASSERT_TRUE(salud::anotar_peso(h.a().diario(), {2026, 12, 22}, 79.4));
            ASSERT_TRUE(salud::anotar_peso(h.a().diario(), {2026, 12, 30}, 90));
        }
        en_calculadora(h);
        h.fotograma();
        EXPECT_EQ(h.g().imc_altura, c.altura_vista);
        EXPECT_EQ(h.g().imc_peso, c.peso_visto);
        EXPECT_TRUE(h.dibujo_texto(std::to_string(c.altura_vista)));
        EXPECT_TRUE(h.dibujo_texto(std::to_string(c.peso_visto)));
    }
}

TEST(CalculadoraImc, LosPasosActuanAlSoltarYNoAlPulsar) {
    arnes h;
    en_calculadora(h);
    const auto z = h.control_llamado("altura_mas")->zona();
    // The centre of the button's zone is worked out once, so the press and the release fall on the
    // same point inside it.
    const double x = (z.izquierda + z.derecha) / 2;
    const double y = (z.arriba + z.abajo) / 2;
    h.pulsar(x, y);
    EXPECT_EQ(h.g().imc_altura, 160);
    // While held, the button shows its pressed image, frame 1, and the height stays at 160. The
    // release adds the one centimetre and brings back frame 0.
    EXPECT_EQ(h.control_llamado("altura_mas")->fotograma_entero(), 1);
    h.soltar(x, y);
    EXPECT_EQ(h.g().imc_altura, 161);
    EXPECT_EQ(h.control_llamado("altura_mas")->fotograma_entero(), 0);
}

TEST(CalculadoraImc, CadaPasoEnSuFilaConElValorEnMedio) {
    arnes h;
    en_calculadora(h);
    h.fotograma();
    struct fila {
        const char* mas;
        const char* menos;
        const char* valor;
        const char* rotulo;
    };
    const fila filas[] = {{"altura_mas", "altura_menos", "160", "Especifica tu altura en cm"},
                          {"peso_mas", "peso_menos", "60", "Especifica tu peso en kg"}};
    for (const auto& f : filas) {
        SCOPED_TRACE(f.valor);
        const auto* mas = h.control_llamado(f.mas);
        const auto* menos = h.control_llamado(f.menos);
        const auto* valor = h.trazo_de_texto(f.valor);
        const auto* rotulo = h.trazo_de_texto(f.rotulo);
        // The four pointers are checked together before any is used, since each lookup gives null
        // when nothing matches.
        ASSERT_TRUE(mas && menos && valor && rotulo);
        EXPECT_LT(mas->zona().derecha, valor->x);  // el que sube a la izquierda
        EXPECT_GT(menos->zona().izquierda, valor->x);
        // The value sits halfway between the two buttons' positions. As its text is centred, its x
        // is the middle of the number, whatever its number of digits.
        EXPECT_DOUBLE_EQ(valor->x, (mas->x + menos->x) / 2);
        EXPECT_EQ(valor->ah, salud::alineacion_h::centro);
        EXPECT_LT(rotulo->y, mas->zona().arriba);  // el rótulo, encima de su fila
        EXPECT_EQ(rotulo->nombre, "fnt_letras");
        EXPECT_EQ(rotulo->ah, salud::alineacion_h::centro);
    }
}

TEST(CalculadoraImc, CasaYVolverLlevanDondeDeben) {
    struct caso {
        bool en_resultado;
        const char* control;
        const char* destino;
    };
    // The house leads to the cover from both screens. Going back depends on the screen: from the
    // calculator it leads to the cover, from the result to the calculator.
    const caso casos[] = {
        {false, "bot_home", "rm_portada"},
        {false, "volver", "rm_portada"},
        {true, "bot_home", "rm_portada"},
        {true, "volver_imc", "rm_test_imc"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.control) + (c.en_resultado ? " en el resultado" : ""));
        arnes h;
        en_calculadora(h);
        if (c.en_resultado) {
            ASSERT_TRUE(h.tocar("bot_ver_resultado"));
        }
        // Solo la casa y volver: nada más de la barra del diario.
        EXPECT_EQ(h.control_llamado("bot_cesta"), nullptr);
        EXPECT_EQ(h.control_llamado("bot_calendario"), nullptr);
        ASSERT_TRUE(h.tocar(c.control));
        EXPECT_EQ(h.pantalla(), c.destino);
    }
}

TEST(CalculadoraImc, LaTeclaAtrasNoHaceNada) {
    for (const char* pantalla : {"rm_test_imc", "rm_imc_resultado"}) {
        arnes h;
        en_calculadora(h);
        // The result screen is reached through its button, as a user would, so the key is tried
        // with an index already calculated.
        if (std::string(pantalla) == "rm_imc_resultado") {
            ASSERT_TRUE(h.tocar("bot_ver_resultado"));
        }
        h.atras();
        // A frame runs after the key so that a pending change of screen would have taken place
        // before the checks.
        h.fotograma();
        EXPECT_EQ(h.pantalla(), pantalla);
        EXPECT_FALSE(h.a().terminado());
    }
}

}  // namespace
