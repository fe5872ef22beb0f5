// Los sucesos del ratón entre dos fotogramas y el estado del puntero que dan: ningún
// toque se pierde, cada cambio llega en su fotograma y en el sitio donde se hizo.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "plataforma/lector_puntero.h"

namespace {

using salud::estado_puntero;
using salud::lector_puntero;

enum class tipo { bajar, subir, mover };

struct suceso {
    tipo t = tipo::mover;
    double x = 0;
    double y = 0;
};

suceso B(double x, double y) {
    return {tipo::bajar, x, y};
}
suceso S(double x, double y) {
    return {tipo::subir, x, y};
}
suceso V(double x, double y) {
    return {tipo::mover, x, y};
}

// Lo esperado de un fotograma, escrito como "P M R" (pulsado, mantenido, soltado).
struct esperado {
    std::string banderas;
    double x = 0;
    double y = 0;
};

std::string banderas(const estado_puntero& e) {
    std::string s;
    if (e.pulsado) s += "P";
    if (e.mantenido) s += "M";
    if (e.soltado) s += "R";
    return s;
}

struct caso {
    const char* nombre;
    // Un elemento por hueco entre fotogramas; tras el hueco i se lee el fotograma i.
    std::vector<std::vector<suceso>> huecos;
    std::vector<esperado> fotogramas;
};

void PrintTo(const caso& c, std::ostream* o) {
    *o << c.nombre;
}

const caso casos[] = {
    {"solo_bajar", {{B(10, 20)}, {}, {}}, {{"PM", 10, 20}, {"M", 10, 20}, {"M", 10, 20}}},
    {"bajar_y_subir_en_un_hueco",
     {{B(10, 20), S(12, 22)}, {}, {}},
     {{"PM", 10, 20}, {"R", 12, 22}, {"", 12, 22}}},
    {"subir_y_bajar_en_un_hueco",
     {{B(5, 5)}, {S(30, 30), B(40, 40)}, {}, {}},
     {{"PM", 5, 5}, {"R", 30, 30}, {"PM", 40, 40}, {"M", 40, 40}}},
    {"doble_clic_en_un_hueco",
     {{B(1, 1), S(1, 1), B(2, 2), S(2, 2)}, {}, {}, {}, {}},
     {{"PM", 1, 1}, {"R", 1, 1}, {"PM", 2, 2}, {"R", 2, 2}, {"", 2, 2}}},
    {"mover_mantenido",
     {{B(10, 10)}, {V(20, 20), V(30, 35)}, {S(31, 36)}},
     {{"PM", 10, 10}, {"M", 30, 35}, {"R", 31, 36}}},
    // La pulsación cuenta donde bajó, aunque el puntero siguiera antes del fotograma.
    {"mover_tras_bajar_en_el_mismo_hueco",
     {{B(10, 10), V(50, 50)}, {}},
     {{"PM", 10, 10}, {"M", 50, 50}}},
    {"mover_sin_boton", {{V(50, 60)}, {V(70, 80)}}, {{"", 50, 60}, {"", 70, 80}}},
    {"soltar_fuera_de_la_ventana",
     {{B(100, 100)}, {V(-40, 700)}, {S(-40, 700)}, {}},
     {{"PM", 100, 100}, {"M", -40, 700}, {"R", -40, 700}, {"", -40, 700}}},
    // SDL da las bandas del encaje fuera de 0..1136 × 0..640.
    {"soltar_en_la_banda",
     {{B(1100, 300)}, {S(1180, 300)}, {}},
     {{"PM", 1100, 300}, {"R", 1180, 300}, {"", 1180, 300}}},
    // Un segundo botón o dedo mientras el primero sigue abajo no es otra pulsación.
    {"segunda_bajada_sin_subir",
     {{B(10, 10)}, {B(20, 20)}, {S(20, 20)}, {}},
     {{"PM", 10, 10}, {"M", 20, 20}, {"R", 20, 20}, {"", 20, 20}}},
    // Una subida sin bajada (el clic empezó antes de tener la ventana) no suelta nada.
    {"subida_sin_bajada", {{S(10, 10)}, {}}, {{"", 10, 10}, {"", 10, 10}}},
};

class LectorPuntero : public testing::TestWithParam<caso> {};

TEST_P(LectorPuntero, CadaFotogramaDaSuEstado) {
    const caso& c = GetParam();
    lector_puntero l;
    for (std::size_t i = 0; i < c.fotogramas.size(); ++i) {
        if (i < c.huecos.size()) {
            for (const suceso& s : c.huecos[i]) {
                if (s.t == tipo::bajar) l.bajar(s.x, s.y);
                if (s.t == tipo::subir) l.subir(s.x, s.y);
                if (s.t == tipo::mover) l.mover(s.x, s.y);
            }
        }
        const estado_puntero e = l.siguiente();
        const esperado& q = c.fotogramas[i];
        EXPECT_EQ(banderas(e), q.banderas) << "fotograma " << i;
        EXPECT_EQ(e.x, q.x) << "fotograma " << i;
        EXPECT_EQ(e.y, q.y) << "fotograma " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Sucesos, LectorPuntero, testing::ValuesIn(casos),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST(LectorPunteroInicio, SinSucesosNoHayNadaPulsadoNiDentroDeLaPantalla) {
    lector_puntero l;
    for (int i = 0; i < 3; ++i) {
        const estado_puntero e = l.siguiente();
        EXPECT_EQ(banderas(e), "");
        EXPECT_TRUE(e.x < 0 || e.y < 0) << "un control en (0, 0) no debe creerse tocado";
    }
}

// Una ráfaga de clics en un solo hueco: cada pulsación que se informa tiene su soltado
// justo después, y al final el puntero no queda abajo ni se atasca.
TEST(LectorPunteroRafaga, CadaPulsacionTieneSuSoltadoYNoQuedaAbajo) {
    lector_puntero l;
    for (int i = 0; i < 50; ++i) {
        l.bajar(i, i);
        l.subir(i, i);
    }
    std::string cambios;
    for (int i = 0; i < 200; ++i) {
        const estado_puntero e = l.siguiente();
        ASSERT_FALSE(e.pulsado && e.soltado);
        if (e.pulsado) cambios += 'P';
        if (e.soltado) cambios += 'R';
        if (!e.pulsado && !e.soltado) {
            EXPECT_FALSE(e.mantenido) << "fotograma " << i;
        }
    }
    ASSERT_FALSE(cambios.empty());
    ASSERT_EQ(cambios.size() % 2, 0u) << cambios;
    for (std::size_t i = 0; i < cambios.size(); ++i)
        EXPECT_EQ(cambios[i], i % 2 == 0 ? 'P' : 'R') << cambios;

    // Tras la ráfaga, un toque normal sigue funcionando.
    l.bajar(7, 8);
    const estado_puntero e = l.siguiente();
    EXPECT_EQ(banderas(e), "PM");
    EXPECT_EQ(e.x, 7);
    l.subir(7, 8);
    EXPECT_EQ(banderas(l.siguiente()), "R");
}

}  // namespace
