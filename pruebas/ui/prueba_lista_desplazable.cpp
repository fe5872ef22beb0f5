// La lista desplazable dentro del bucle de fotogramas: arrastre, deslizamiento a
// velocidad constante, límites y la prueba de toque.
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/control_app.h"
#include "diario/pantalla_platos.h"
#include "plantas/pantalla_menu_abc.h"
#include "plantas/pantalla_planta.h"
#include "programas/prueba/arnes.h"
#include "ui/lista_desplazable.h"

using salud::prueba::arnes;

namespace {

// Control de prueba: una lista con `filas` filas sobre la pantalla actual.
class lista_de_prueba : public salud::con_app<salud::control> {
  public:
    lista_de_prueba(salud::app& a, const salud::miembro_lista& m, std::size_t n)
        : lista(m), filas(n) {
        lista.preparar(a);
    }
    void paso(salud::app& a) override {
        lista.arrastrar(a);
        offsets.push_back(a.g().offset);
    }
    void dibujar(salud::app& a, salud::lienzo&) override {
        const int s = lista.pasada(a, filas, nullptr);
        if (s >= 0) elegidas.push_back(s);
    }
    salud::lista_desplazable lista;
    std::size_t filas;
    std::vector<double> offsets;
    std::vector<int> elegidas;
};

struct escena {
    arnes h;
    lista_de_prueba* l = nullptr;
    explicit escena(const salud::miembro_lista& m, std::size_t filas = 40) {
        h.tocar("entrar");
        // Sin botones del menú en medio: la lista sola sobre la pantalla.
        for (auto* c : h.a().controles()) c->eliminado = true;
        l = &h.a().crear<lista_de_prueba>(h.a(), m, filas);
    }
};

TEST(ListaDesplazable, ElPrimerFotogramaNoSeMueveConLaReglaDeContenido) {
    escena e(salud::lista_platos);
    e.h.pulsar(500, 400);
    e.h.mover(500, 300);  // primer paso: height aún es 0
    EXPECT_EQ(e.l->offsets.front(), 0);
}

TEST(ListaDesplazable, UnLanzamientoSigueAVelocidadConstanteHastaElLimite) {
    escena e(salud::lista_abc, 77);  // height 3958: límite 640 - 72 - 3958 - 280 = -3670
    e.h.fotograma();
    e.h.pulsar(500, 500);
    e.h.mover(500, 470);
    e.h.mover(500, 440);
    e.h.soltar(500, 440);
    const std::size_t n = e.l->offsets.size();
    // Al soltar, dragy conserva los -30 del último fotograma mantenido.
    EXPECT_EQ(e.l->offsets[n - 2], -60);
    EXPECT_EQ(e.l->offsets[n - 1], -90);
    e.h.fotogramas(3);
    EXPECT_EQ(e.l->offsets[n], -120);
    EXPECT_EQ(e.l->offsets[n + 2], -180);
    e.h.fotogramas(200);
    EXPECT_EQ(e.h.g().offset, 640 - 4310);
    // Una pulsación para el deslizamiento en su mismo fotograma.
    escena f(salud::lista_abc, 77);
    f.h.fotograma();
    f.h.pulsar(500, 500);
    f.h.mover(500, 470);
    f.h.soltar(500, 470);
    f.h.fotogramas(2);
    const double antes = f.h.g().offset;
    f.h.pulsar(500, 300);
    EXPECT_EQ(f.h.g().offset, antes);
    f.h.soltar(500, 300);
    f.h.fotogramas(3);
    EXPECT_EQ(f.h.g().offset, antes);
}

TEST(ListaDesplazable, LaReglaFijaSujetaEnSuLimiteYArribaEnCero) {
    escena e(salud::lista_ficha_planta, 0);
    e.h.fotograma();
    e.h.arrastrar(500, 600, 0, 6);
    e.h.fotogramas(40);
    EXPECT_EQ(e.h.g().offset, -500);
    e.h.arrastrar(500, 0, 600, 6);
    e.h.fotogramas(40);
    EXPECT_EQ(e.h.g().offset, 0);
}

TEST(ListaDesplazable, UnaListaCortaNuncaSeMueve) {
    escena e(salud::lista_platos, 3);  // height 54*3 no pasa de 640 - 72
    e.h.fotograma();
    e.h.arrastrar(500, 500, 100, 8);
    e.h.fotogramas(5);
    EXPECT_EQ(e.h.g().offset, 0);
}

// Filas de los platos: caja de 70 a 126 bajo la parte de arriba, paso 74, inicio 100.
TEST(ListaDesplazable, PruebaDeToque) {
    struct caso {
        const char* que;
        double pulsa;
        double suelta;
        int elegida;  // -1: ninguna
    };
    const caso casos[] = {
        {"toque en la fila 0", 200, 200, 0},
        {"9 píxeles separan", 200, 209, 0},
        {"10 píxeles no", 200, 210, -1},
        {"borde de arriba de la caja", 170, 170, -1},
        {"borde de abajo de la caja", 226, 226, -1},
        {"hueco de 18 entre cajas", 236, 236, -1},
        {"fila 1", 260, 255, 1},
    };
    for (const auto& c : casos) {
        escena e(salud::lista_platos, 10);
        e.h.fotograma();
        e.h.pulsar(300, c.pulsa);
        e.h.mover(300, c.suelta);  // la lista es corta: no se desplaza
        e.h.soltar(300, c.suelta);
        if (c.elegida < 0)
            EXPECT_TRUE(e.l->elegidas.empty()) << c.que;
        else
            EXPECT_EQ(e.l->elegidas, std::vector<int>{c.elegida}) << c.que;
    }
}

TEST(ListaDesplazable, EnLasListasDePlantasLaFilaDeAbajoGanaDondeSeSolapan) {
    // Inicio 130, paso 54, cajas de 96: a 60 bajo la fila 0 está también la fila 1.
    const std::pair<double, int> casos[] = {{130 + 60, 1}, {130 + 30, 0}, {130 + 54, 0}};
    for (const auto& [y, elegida] : casos) {
        escena e(salud::lista_abc, 77);
        e.h.fotograma();
        e.h.tocar_en(300, y);
        EXPECT_EQ(e.l->elegidas, std::vector<int>{elegida}) << y;
    }
}

TEST(ListaDesplazable, UnaPulsacionFueraDejaValerLaAnteriorDentro) {
    escena e(salud::lista_platos, 10);
    e.h.fotograma();
    // Pulsar en la fila 0 y soltar lejos: nada.
    e.h.pulsar(300, 200);
    e.h.soltar(300, 290);
    EXPECT_TRUE(e.l->elegidas.empty());
    // Pulsar en la cabecera (fuera de toda fila) y soltar a menos de 10 de la pulsación
    // anterior dentro de una fila: elige.
    e.h.pulsar(300, 20);
    e.h.soltar(300, 205);
    EXPECT_EQ(e.l->elegidas, std::vector<int>{0});
    // Sin pulsación anterior cercana, la misma suelta no elige.
    escena f(salud::lista_platos, 10);
    f.h.fotograma();
    f.h.pulsar(300, 20);
    f.h.soltar(300, 205);
    EXPECT_TRUE(f.l->elegidas.empty());
}

}  // namespace
