// La pantalla del calendario por el bucle de fotogramas: el mes de hoy al entrar, las
// casillas que llegan 5 fotogramas después (una sola vez tras varios pasos rápidos),
// el aspecto de cada día según lo guardado y el toque que elige el día.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diario/calendario.h"
#include "diario/pantalla_calendario.h"
#include "programas/prueba/arnes.h"

namespace {

using salud::calen_dia;
using salud::prueba::arnes;
using salud::prueba::tipo_trazo;

// Diciembre de 2026: el 3 con la entrada vaciada, el 4 solo con agua (0 kcal), el 9
// con dos platos; y el 30 de noviembre con uno.
const char* const diario_prueba =
    "[2026-12-3]\nmenu=\ncalorias=0\n"
    "[2026-12-4]\nmenu=20,\ncalorias=0\n"
    "[2026-12-9]\nmenu=5,12,\ncalorias=450\n"
    "[2026-11-30]\nmenu=7,\ncalorias=210\n";

std::vector<calen_dia*> casillas(arnes& h) {
    std::vector<calen_dia*> c;
    for (salud::control* k : h.a().controles())
        if (auto* d = dynamic_cast<calen_dia*>(k)) c.push_back(d);
    return c;
}

calen_dia* casilla(arnes& h, int dia) {
    for (calen_dia* c : casillas(h))
        if (c->dia_soy == dia) return c;
    return nullptr;
}

// Desde el menú principal, que deja el estado como al arrancar.
void entrar(arnes& h) {
    ASSERT_TRUE(h.tocar("entrar"));
    h.a().ir_a("rm_calendario");
    h.fotograma();
}

// Centro de la casilla del día d.
double centro_x(int d) {
    return salud::calendario_x(d % 7) + 65;
}
double centro_y(int d) {
    return salud::calendario_y(d / 7) + 26;
}

TEST(pantalla_calendario, entra_en_el_mes_de_hoy_y_espera_cinco_fotogramas) {
    arnes h;
    ASSERT_TRUE(h.tocar("entrar"));
    h.g().mes_actual_calen = 3;
    h.g().ano_actual_calen = 2020;
    h.a().ir_a("rm_calendario");
    h.fotograma();
    EXPECT_EQ(h.g().mes_actual_calen, 12);
    EXPECT_EQ(h.g().ano_actual_calen, 2026);
    EXPECT_TRUE(h.dibujo_texto(" Diciembre "));
    EXPECT_TRUE(h.dibujo_texto("2026"));
    // Los números y las líneas se ven ya; las casillas no.
    EXPECT_TRUE(h.dibujo_texto("31"));
    for (int i = 1; i <= 3; ++i) {
        h.fotograma();
        EXPECT_TRUE(casillas(h).empty()) << "fotograma " << i;
    }
    // Un toque que se suelta en el quinto fotograma no encuentra casilla; las casillas
    // llegan después del puntero de ese fotograma.
    h.pulsar(centro_x(9), centro_y(9));
    EXPECT_TRUE(casillas(h).empty());
    h.soltar(centro_x(9), centro_y(9));
    EXPECT_EQ(h.pantalla(), "rm_calendario");
    EXPECT_EQ(casillas(h).size(), 31u);
    h.fotogramas(20);
    EXPECT_EQ(casillas(h).size(), 31u);
}

TEST(pantalla_calendario, casillas_y_textos_en_su_sitio_para_meses_de_28_a_31_dias) {
    struct caso {
        salud::fecha hoy;
        int dias;
    };
    const caso casos[] = {
        {{2026, 2, 10}, 28}, {{2028, 2, 10}, 29}, {{2026, 4, 1}, 30}, {{2026, 12, 23}, 31}};
    for (const caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.hoy.ano << "-" << c.hoy.mes);
        arnes h({c.hoy, 10, 0, 0});
        entrar(h);
        h.fotogramas(salud::espera_casillas);
        const auto todas = casillas(h);
        ASSERT_EQ(int(todas.size()), c.dias);
        for (const calen_dia* k : todas) {
            const int d = k->dia_soy;
            EXPECT_EQ(k->mes_soy, c.hoy.mes);
            EXPECT_EQ(k->ano_soy, c.hoy.ano);
            EXPECT_EQ(k->x, 140.0 * (d % 7)) << d;
            EXPECT_EQ(k->y, 100 + 85.0 * (d / 7)) << d;
            // Número y línea de calorías dentro de la zona de su casilla.
            const salud::rectangulo z = k->zona();
            const auto* numero = h.trazo_de_texto(std::to_string(d));
            ASSERT_NE(numero, nullptr) << d;
            EXPECT_EQ(numero->x, 140.0 * (d % 7) + 65);
            EXPECT_EQ(numero->y, 85 + 85.0 * (d / 7));
            EXPECT_EQ(numero->av, salud::alineacion_v::arriba);
            EXPECT_GE(numero->y, z.arriba);
            EXPECT_LE(numero->y + h.lienzo_.alto_linea("fnt_calen_blanco"), z.abajo);
        }
        int lineas = 0;
        for (const auto& t : h.dibujado()) {
            if (t.tipo != tipo_trazo::texto || t.nombre != "fnt_calen_mini") continue;
            ++lineas;
            EXPECT_EQ(t.texto, "0 kcal");
            const double medio = h.lienzo_.medir(t.nombre, t.texto) / 2;
            const double alto = h.lienzo_.alto_linea(t.nombre) / 2;
            bool dentro = false;
            for (const calen_dia* k : todas) {
                const salud::rectangulo z = k->zona();
                dentro |= t.x - medio >= z.izquierda && t.x + medio <= z.derecha &&
                          t.y - alto >= z.arriba && t.y + alto <= z.abajo;
            }
            EXPECT_TRUE(dentro) << "línea en " << t.x << "," << t.y;
        }
        EXPECT_EQ(lineas, c.dias);
    }
}

TEST(pantalla_calendario, pasos_de_mes_cruzan_el_ano_y_las_casillas_se_hacen_una_vez) {
    arnes h;
    entrar(h);
    h.fotogramas(salud::espera_casillas);
    ASSERT_EQ(casillas(h).size(), 31u);
    ASSERT_TRUE(h.tocar("calen_derecha"));
    EXPECT_TRUE(casillas(h).empty()) << "el paso quita las casillas";
    EXPECT_EQ(h.g().mes_actual_calen, 1);
    EXPECT_EQ(h.g().ano_actual_calen, 2027);
    EXPECT_TRUE(h.dibujo_texto(" Enero "));
    EXPECT_TRUE(h.dibujo_texto("2027"));
    h.fotograma();
    ASSERT_TRUE(h.tocar("calen_derecha"));  // febrero de 2027
    ASSERT_TRUE(h.tocar("calen_derecha"));  // marzo
    for (int i = 1; i < salud::espera_casillas; ++i) {
        h.fotograma();
        EXPECT_TRUE(casillas(h).empty()) << "fotograma " << i;
    }
    h.fotograma();
    ASSERT_EQ(casillas(h).size(), 31u);
    for (const calen_dia* k : casillas(h)) {
        EXPECT_EQ(k->mes_soy, 3);
        EXPECT_EQ(k->ano_soy, 2027);
    }
    h.fotogramas(30);
    EXPECT_EQ(casillas(h).size(), 31u);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(h.tocar("calen_izquierda"));
    EXPECT_EQ(h.g().mes_actual_calen, 11);
    EXPECT_EQ(h.g().ano_actual_calen, 2026);
    h.fotogramas(salud::espera_casillas);
    EXPECT_EQ(casillas(h).size(), 30u);
}

TEST(pantalla_calendario, cada_dia_se_ve_segun_lo_guardado) {
    arnes h;
    h.datos().escribir(diario_prueba);
    entrar(h);
    h.fotogramas(salud::espera_casillas);
    const struct {
        int dia;
        int fotograma;
        const char* linea;
    } casos[] = {
        {3, 1, "0 kcal"},    // entrada con el menú vacío
        {4, 2, "0 kcal"},    // con platos y total 0
        {9, 2, "450 kcal"},  // con platos
        {10, 1, "0 kcal"},   // sin entrada
    };
    for (const auto& c : casos) {
        const calen_dia* k = casilla(h, c.dia);
        ASSERT_NE(k, nullptr) << c.dia;
        EXPECT_EQ(k->fotograma_entero(), c.fotograma) << c.dia;
        bool visto = false;
        for (const auto& t : h.dibujado())
            visto |= t.tipo == tipo_trazo::texto && t.texto == c.linea &&
                     t.x == salud::centro_texto_x(c.dia % 7) &&
                     t.y == salud::linea_calorias_y(c.dia / 7);
        EXPECT_TRUE(visto) << c.dia << ": " << c.linea;
    }
}

// Las líneas se deciden una vez por mes que se ve: al pasar de mes son las del mes nuevo,
// al volver las del primero, y un cambio hecho por fuera las rehace.
TEST(pantalla_calendario, las_lineas_son_las_del_mes_que_se_ve) {
    arnes h;
    h.datos().escribir(diario_prueba);
    entrar(h);
    const auto linea_del_dia = [&](int dia) {
        for (const auto& t : h.dibujado())
            if (t.tipo == tipo_trazo::texto && t.nombre == "fnt_calen_mini" &&
                t.x == salud::centro_texto_x(dia % 7) && t.y == salud::linea_calorias_y(dia / 7))
                return t.texto;
        return std::string();
    };
    EXPECT_EQ(linea_del_dia(9), "450 kcal");
    EXPECT_EQ(linea_del_dia(30), "0 kcal");
    ASSERT_TRUE(h.tocar("calen_izquierda"));
    EXPECT_EQ(linea_del_dia(30), "210 kcal");
    EXPECT_EQ(linea_del_dia(9), "0 kcal");
    ASSERT_TRUE(h.tocar("calen_derecha"));
    EXPECT_EQ(linea_del_dia(9), "450 kcal");
    h.datos().escribir("[2026-12-9]\nmenu=5,\ncalorias=1850\n");
    h.fotogramas(2);
    EXPECT_EQ(linea_del_dia(9), "1850 kcal");
}

TEST(pantalla_calendario, tocar_un_dia_lo_elige_y_abre_la_lista_o_el_menu) {
    const struct {
        int pasos_atras;  // desde diciembre de 2026
        int dia;
        int mes;
        double calorias;
        const char* pantalla;
    } casos[] = {
        {0, 4, 12, 0, "rm_menu_diario"},  // platos con total 0: a la lista de comidas
        {0, 3, 12, 0, "rm_menu_diario"},
        {0, 9, 12, 450, "rm_mi_menu"},
        {1, 30, 11, 210, "rm_mi_menu"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.dia << "/" << c.mes);
        arnes h;
        h.datos().escribir(diario_prueba);
        entrar(h);
        for (int i = 0; i < c.pasos_atras; ++i) ASSERT_TRUE(h.tocar("calen_izquierda"));
        h.fotogramas(salud::espera_casillas);
        h.tocar_en(centro_x(c.dia), centro_y(c.dia));
        EXPECT_EQ(h.pantalla(), c.pantalla);
        EXPECT_EQ(h.g().dia, c.dia);
        EXPECT_EQ(h.g().dia_actual, c.dia);
        EXPECT_EQ(h.g().mes, c.mes);
        EXPECT_EQ(h.g().ano, 2026);
        EXPECT_EQ(h.g().calorias, c.calorias);
    }
}

TEST(pantalla_calendario, pulsar_y_salir_de_una_casilla_la_deja_en_el_fotograma_0) {
    arnes h;
    h.datos().escribir(diario_prueba);
    entrar(h);
    h.fotogramas(salud::espera_casillas);
    h.pulsar(centro_x(9), centro_y(9));
    EXPECT_EQ(casilla(h, 9)->fotograma_entero(), 0);
    h.mover(1050, 300);
    h.soltar(1050, 300);
    h.fotogramas(10);
    EXPECT_EQ(h.pantalla(), "rm_calendario");
    EXPECT_EQ(casilla(h, 9)->fotograma_entero(), 0);
    EXPECT_EQ(h.g().dia, 23);
}

TEST(pantalla_calendario, volver_entrada_lleva_al_centro_del_diario) {
    arnes h;
    entrar(h);
    ASSERT_EQ(h.control_llamado("bot_home"), nullptr) << "el calendario solo lleva volver";
    ASSERT_TRUE(h.tocar("volver_entrada"));
    EXPECT_EQ(h.pantalla(), "rm_anadir_entrada");
}

}  // namespace
