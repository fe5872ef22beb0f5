// Las pantallas del peso y del perfil, y el objetivo en el diario, a través del bucle de
// fotogramas: lo que se anota llega a base.ini, lo que no vale no se guarda y se dice, la
// gráfica cambia de periodo, el perfil se guarda al momento y explica sus límites, y la
// tarjeta del centro y la cabecera dicen lo que queda o lo que sobra.
#include <gtest/gtest.h>

#include <string>

#include "diario/base_entradas.h"
#include "diario/pantalla_perfil.h"
#include "diario/pantalla_peso.h"
#include "diario/registro_peso.h"
#include "programas/prueba/arnes.h"
#include "ui/boton.h"

using salud::fecha;
using salud::sumar_dias;
using salud::prueba::arnes;

namespace {

// El arnés empieza el 23 de diciembre de 2026.
const fecha hoy{2026, 12, 23};

void escribir_en(arnes& h, const char* campo, std::string_view texto) {
    ASSERT_TRUE(h.tocar(campo));
    for (int i = 0; i < 12; ++i) h.retroceso();
    h.escribir(texto);
}

// Todo lo dibujado en el último fotograma, en una línea: los párrafos partidos se leen
// enteros.
std::string todo_el_texto(const arnes& h) {
    std::string t;
    for (const std::string& s : h.textos()) t += s + " ";
    return t;
}

std::size_t veces(const std::string& texto, std::string_view trozo) {
    std::size_t n = 0;
    for (std::size_t i = texto.find(trozo); i != std::string::npos; i = texto.find(trozo, i + 1))
        ++n;
    return n;
}

// Mujer de 38 años, 165 cm, actividad ligera, que quiere perder medio kilo a la semana.
salud::perfil mujer_de_38() {
    salud::perfil p;
    p.sexo = salud::sexo_perfil::mujer;
    p.nacimiento = fecha{1988, 5, 14};
    p.altura = 165;
    p.actividad = 2;
    p.objetivo = salud::meta_peso::perder;
    p.ritmo = 0.5;
    return p;
}

TEST(PantallaPeso, AnotaConComaSustituyeLaDelDiaYNoGuardaLoQueNoEsUnPeso) {
    arnes h;
    h.llegar("rm_peso");
    escribir_en(h, "campo_peso", "72,4");
    ASSERT_TRUE(h.tocar("bot_anotar_peso"));
    h.fotograma();
    EXPECT_NE(h.base_ini().value_or("").find("[2026-12-23]\npeso=72.4\n"), std::string::npos)
        << h.base_ini().value_or("");
    EXPECT_TRUE(h.dibujo_texto("Anotado: 72,4 kg hoy."));

    escribir_en(h, "campo_peso", "71.9");
    h.intro();
    h.fotograma();
    const std::string bytes = h.base_ini().value_or("");
    EXPECT_EQ(veces(bytes, "peso="), 1u) << bytes;
    EXPECT_NE(bytes.find("peso=71.9\n"), std::string::npos) << bytes;

    for (const char* malo : {"mucho", "500", "7,2,4", ""}) {
        SCOPED_TRACE(malo);
        escribir_en(h, "campo_peso", malo);
        ASSERT_TRUE(h.tocar("bot_anotar_peso"));
        h.fotograma();
        EXPECT_EQ(h.base_ini().value_or(""), bytes);
        EXPECT_NE(todo_el_texto(h).find("Escribe tu peso en kg"), std::string::npos);
    }
    // Al volver, el campo enseña la pesada de hoy, con coma.
    ASSERT_TRUE(h.tocar("volver_peso"));
    h.llegar("rm_peso");
    h.fotograma();
    EXPECT_TRUE(h.dibujo_texto("71,9"));
}

TEST(PantallaPeso, CambioSemanalFechaPrevistaYGraficaDeCadaPeriodo) {
    arnes h;
    salud::perfil p = mujer_de_38();
    p.peso_objetivo = 70;
    ASSERT_TRUE(salud::guardar_perfil(h.a().diario(), p));
    // Una pesada cada 3 días durante 120 días, bajando medio kilo a la semana.
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(salud::anotar_peso(h.a().diario(), sumar_dias(hoy, -3 * i),
                                       std::round((80 - 0.5 / 7 * (117 - 3 * i)) * 10) / 10));
    h.llegar("rm_peso");
    h.fotograma();
    const std::string texto = todo_el_texto(h);
    EXPECT_NE(texto.find("Cambio: \u22120,5 kg/semana"), std::string::npos) << texto;
    EXPECT_NE(texto.find("Meta 70,0 kg: hacia el "), std::string::npos) << texto;

    auto* c = dynamic_cast<salud::controlador_peso*>(h.control_llamado("controlador_peso"));
    ASSERT_NE(c, nullptr);
    using namespace salud::disposicion_peso;
    for (const auto& [periodo, puntos] : {std::pair{30, 10u}, {90, 30u}, {365, 40u}}) {
        SCOPED_TRACE(periodo);
        ASSERT_TRUE(h.tocar("periodo_" + std::to_string(periodo)));
        EXPECT_EQ(c->periodo, periodo);
        EXPECT_EQ(c->grafica.puntos.size(), puntos);
        // Hoy, en el borde derecho; la tendencia, un punto por día desde la primera pesada.
        EXPECT_DOUBLE_EQ(c->grafica.puntos.back().first, grafica_x2);
        EXPECT_EQ(c->grafica.tendencia.size(), std::size_t(std::min(periodo, 118)));
        // La meta entra en la escala, por debajo de todas las pesadas (de 80 a 71,6 kg).
        ASSERT_TRUE(c->grafica.meta_y.has_value());
        EXPECT_LE(*c->grafica.meta_y, grafica_y2);
        for (const auto& [x, y] : c->grafica.puntos) {
            EXPECT_GE(x, grafica_x1);
            EXPECT_LT(y, *c->grafica.meta_y);
            EXPECT_GE(y, grafica_y1);
        }
    }

    // Con la meta por encima y el peso bajando, no se llega.
    p.peso_objetivo = 85;
    ASSERT_TRUE(salud::guardar_perfil(h.a().diario(), p));
    ASSERT_TRUE(h.tocar("volver_peso"));
    h.llegar("rm_peso");
    h.fotograma();
    EXPECT_NE(todo_el_texto(h).find("Meta 85,0 kg: a este ritmo no se llega"), std::string::npos);
}

TEST(PantallaPerfil, SeGuardaAlMomentoYDiceElObjetivoOPorQueNo) {
    arnes h;
    h.llegar("rm_perfil");
    h.fotograma();
    EXPECT_NE(todo_el_texto(h).find("Pon tu sexo, nacimiento, altura y actividad."),
              std::string::npos);
    ASSERT_TRUE(h.tocar("opcion_mujer"));
    escribir_en(h, "campo_nacimiento", "14/5/1988");
    h.intro();
    ASSERT_TRUE(h.tocar("altura_mas"));  // sin dato, empieza en 165: 166
    ASSERT_TRUE(h.tocar("altura_menos"));
    ASSERT_TRUE(h.tocar("actividad_mas"));  // sin dato: 2, «Ligera»
    ASSERT_TRUE(h.tocar("opcion_Perder"));
    h.fotograma();
    EXPECT_EQ(salud::leer_perfil(h.a().diario()), mujer_de_38());
    EXPECT_TRUE(h.dibujo_texto("1988-05-14"));
    EXPECT_TRUE(h.dibujo_texto("38 años"));
    EXPECT_TRUE(h.dibujo_texto("165 cm"));
    EXPECT_TRUE(h.dibujo_texto("Ligera"));
    EXPECT_NE(todo_el_texto(h).find("Anota tu peso"), std::string::npos);

    // Con 70 kg: basal 1.380,25, por 1,375 y menos 550 da 1.350, por debajo del basal; el
    // objetivo se queda en el basal redondeado hacia arriba, y lo dice.
    ASSERT_TRUE(salud::anotar_peso(h.a().diario(), hoy, 70));
    ASSERT_TRUE(h.tocar("altura_mas"));
    ASSERT_TRUE(h.tocar("altura_menos"));
    h.fotograma();
    EXPECT_TRUE(h.dibujo_texto("1390"));
    EXPECT_NE(todo_el_texto(h).find("Es el mínimo"), std::string::npos);
    EXPECT_NE(todo_el_texto(h).find("Con la fórmula: 1898 kcal"), std::string::npos);

    // Embarazo o lactancia: un interruptor con su nombre; sin objetivo de pérdida, con su
    // explicación.
    const auto* interruptor = h.describir().buscar("Embarazo o lactancia", salud::rol::interruptor);
    ASSERT_NE(interruptor, nullptr);
    EXPECT_EQ(interruptor->estado, "desactivado");
    ASSERT_TRUE(h.tocar("opcion_embarazo"));
    EXPECT_EQ(h.describir().buscar("Embarazo o lactancia", salud::rol::interruptor)->estado,
              "activado");
    h.fotograma();
    EXPECT_TRUE(salud::leer_perfil(h.a().diario()).embarazo_lactancia);
    std::string texto = todo_el_texto(h);
    EXPECT_NE(texto.find("En el embarazo o la lactancia no se calcula un objetivo para perder"),
              std::string::npos)
        << texto;
    EXPECT_NE(texto.find("profesional sanitario"), std::string::npos);
    EXPECT_TRUE(h.dibujo_texto("1900"));  // mantener: 1.897,8 redondeado

    // Un hombre no tiene esa opción: se borra y la opción no se ve.
    ASSERT_TRUE(h.tocar("opcion_hombre"));
    h.fotograma();
    EXPECT_FALSE(salud::leer_perfil(h.a().diario()).embarazo_lactancia);
    EXPECT_FALSE(h.control_llamado("opcion_embarazo")->visible);

    // Con menos de 18 años, tampoco.
    escribir_en(h, "campo_nacimiento", "2010-01-01");
    h.intro();
    h.fotograma();
    texto = todo_el_texto(h);
    EXPECT_NE(texto.find("Con menos de 18 años no se calcula un objetivo para perder"),
              std::string::npos)
        << texto;

    // Una fecha que no vale no se guarda y se dice.
    for (const auto& [mala, dice] : {std::pair{"31/2/1990", "Escribe la fecha de nacimiento"},
                                     {"2027-01-01", "Escribe la fecha de nacimiento"},
                                     {"1098-05-14", "más de 120 años"}}) {
        SCOPED_TRACE(mala);
        escribir_en(h, "campo_nacimiento", mala);
        h.intro();
        h.fotograma();
        EXPECT_EQ(salud::leer_perfil(h.a().diario()).nacimiento, (fecha{2010, 1, 1}));
        EXPECT_NE(todo_el_texto(h).find(dice), std::string::npos);
    }
}

TEST(PantallaPerfil, UsarEstaEstimacionHaceQueElObjetivoSigaAlGastoDelDiario) {
    arnes h;
    // 28 días a 2.000 kcal y 70 g menos al día (0,49 kg a la semana): 2.000 + 0,07 × 7.700
    // = 2.539 kcal de gasto.
    std::string bytes =
        "[perfil]\nsexo=mujer\nnacimiento=1988-05-14\naltura=165\n"
        "actividad=2\nobjetivo=perder\nritmo=0.5\n";
    for (int i = 28; i >= 1; --i) {
        const fecha f = sumar_dias(hoy, -i);
        bytes += "[" + salud::ini_fecha(f) + "]\nmenu=r:2000:Comida,\ncalorias=2000\npeso=" +
                 salud::texto_peso_ini(80 - 0.07 * (28 - i)) + "\n";
    }
    h.datos().escribir(bytes);
    h.llegar("rm_perfil");
    h.fotograma();
    std::string texto = todo_el_texto(h);
    EXPECT_NE(texto.find("Aprendido de tu diario: 2539 kcal (28 días con comidas, 27 pesadas)"),
              std::string::npos)
        << texto;
    auto* b = dynamic_cast<salud::boton*>(h.control_llamado("bot_usar_estimacion"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->etiqueta, "Usar esta estimación");
    ASSERT_TRUE(h.tocar("bot_usar_estimacion"));
    h.fotograma();
    EXPECT_TRUE(salud::leer_perfil(h.a().diario()).usar_estimacion);
    EXPECT_EQ(b->etiqueta, "Usar la fórmula");
    // 2.539 − 550, redondeado a 10.
    EXPECT_TRUE(h.dibujo_texto("1990"));
    EXPECT_NE(todo_el_texto(h).find("El objetivo sigue a lo aprendido."), std::string::npos);
    EXPECT_EQ(salud::objetivo_del_dia(h.a().diario(), hoy), 1990);
    // Sin datos bastantes, el objetivo vuelve a la fórmula y el botón sigue para dejarla.
    h.datos().escribir(bytes.substr(0, bytes.find("[", 1)) +
                       "usar_estimacion=1\n[2026-12-23]\npeso=70\n");
    ASSERT_TRUE(h.tocar("volver_perfil"));
    h.llegar("rm_perfil");
    h.fotograma();
    EXPECT_NE(todo_el_texto(h).find("Mientras no haya estimación, el objetivo sale de la fórmula."),
              std::string::npos);
    EXPECT_TRUE(h.dibujo_texto("1390"));
    ASSERT_TRUE(h.tocar("bot_usar_estimacion"));
    EXPECT_FALSE(salud::leer_perfil(h.a().diario()).usar_estimacion);
}

TEST(ObjetivoEnElDiario, LaTarjetaYLaCabeceraDicenLoQueQuedaOLoQueSobra) {
    // El objetivo de la mujer de 38 años con 70 kg es 1.390 kcal.
    const std::string perfil =
        "[perfil]\nsexo=mujer\nnacimiento=1988-05-14\naltura=165\n"
        "actividad=2\nobjetivo=perder\nritmo=0.5\n";
    struct caso {
        const char* nombre;
        std::string bytes;
        const char* tarjeta;  // "" = sin objetivo
        const char* arriba;   // las dos líneas de la cabecera
        const char* abajo;
    };
    const caso casos[] = {
        {"queda", perfil + "[2026-12-23]\nmenu=r:1000:Comida,\ncalorias=1000\npeso=70\n",
         "quedan 390", "quedan", "390"},
        {"sobra", perfil + "[2026-12-23]\nmenu=r:1600:Comida,\ncalorias=1600\npeso=70\n",
         "210 de más", "210", "de más"},
        {"sin perfil", "[2026-12-23]\nmenu=r:1600:Comida,\ncalorias=1600\npeso=70\n", "", "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        arnes h;
        h.datos().escribir(c.bytes);
        h.llegar("rm_anadir_entrada");
        h.fotograma();
        if (*c.tarjeta) {
            EXPECT_TRUE(h.dibujo_texto(c.tarjeta));
            EXPECT_TRUE(h.dibujo_texto(std::string(c.bytes.find("1600") != std::string::npos
                                                       ? "1600 de 1390 kcal"
                                                       : "1000 de 1390 kcal")));
        } else {
            EXPECT_NE(todo_el_texto(h).find("Pon tu perfil y tu peso"), std::string::npos);
        }
        h.llegar("rm_mi_menu");
        h.fotograma();
        if (*c.arriba) {
            const auto* a = h.trazo_de_texto(c.arriba);
            const auto* b = h.trazo_de_texto(c.abajo);
            ASSERT_NE(a, nullptr);
            ASSERT_NE(b, nullptr);
            EXPECT_LT(a->y, b->y);
            EXPECT_EQ(a->x, b->x);
        } else {
            EXPECT_FALSE(h.dibujo_texto("quedan"));
            EXPECT_FALSE(h.dibujo_texto("de más"));
        }
    }
}

TEST(ObjetivoEnElDiario, ElPerfilYElPesoEstanADosToquesDeLaPortada) {
    for (const char* boton : {"bot_mi_perfil", "bot_mi_peso"}) {
        arnes h;
        h.llegar("rm_portada");
        ASSERT_TRUE(h.tocar("bot_gestionar_calorias"));
        ASSERT_TRUE(h.tocar(boton));
        EXPECT_EQ(h.pantalla(), std::string(boton) == "bot_mi_perfil" ? "rm_perfil" : "rm_peso");
    }
}

}  // namespace
