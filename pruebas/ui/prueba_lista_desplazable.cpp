// La lista desplazable dentro del bucle de fotogramas: arrastre, deslizamiento a
// velocidad constante, límites y la prueba de toque.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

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
    void dibujar(salud::app& a, salud::lienzo& l) override {
        dibujadas.clear();
        const int s = lista.pasada(a, filas, [&](std::size_t i, double arriba) {
            l.texto("fnt_letras", "Fila " + std::to_string(i), 300, arriba + 90,
                    salud::alineacion_h::izquierda, salud::alineacion_v::centro, {});
            dibujadas.push_back(i);
        });
        if (s >= 0) elegidas.push_back(s);
    }
    salud::lista_desplazable lista;
    std::size_t filas;
    std::vector<double> offsets;
    std::vector<int> elegidas;
    std::vector<std::size_t> dibujadas;  // en el último fotograma
};

struct escena {
    arnes h;
    lista_de_prueba* l = nullptr;
    explicit escena(const salud::miembro_lista& m, std::size_t filas = 40) {
        EXPECT_TRUE(h.tocar("entrar"));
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
        e.h.tocar_en(e.h.x_filas(salud::lista_abc), y);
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

// Con 20.000 filas solo se dibujan y se tocan las que tocan la vista y una a cada lado,
// en cualquier punto de la lista; la descripción lleva las 20.000 con su texto.
TEST(ListaDesplazable, SoloLasFilasDeLaVentanaSeDibujanYTodasSeDescriben) {
    constexpr std::size_t n = 20000;
    escena e(salud::lista_platos, n);
    e.l->lista.alcanzar_ultima_fila(n);  // como las pantallas: la última fila se alcanza
    e.h.fotograma();
    // lista_platos: inicio 100, paso 74, cajas de 70 a 126. La fila i empieza en
    // 100 + 74 i + offset; tocan la vista las que acaban (126 más abajo) tras 0 y
    // empiezan antes de 640.
    const auto ventana = [](double offset) {
        std::vector<std::size_t> v;
        for (std::size_t i = 0; i < n; ++i) {
            const double y = 100 + 74 * double(i) + offset;
            if (y + 126 > 0 && y < 640) v.push_back(i);
        }
        if (v.front() > 0) v.insert(v.begin(), v.front() - 1);
        if (v.back() + 1 < n) v.push_back(v.back() + 1);
        return v;
    };
    EXPECT_EQ(e.l->dibujadas, ventana(0));
    for (const double offset : {-74.0 * 9000 - 30, -74.0 * 19990}) {
        e.h.a().desplazar_lista(offset - e.h.g().offset);
        e.h.fotograma();
        ASSERT_EQ(e.h.g().offset, offset);
        EXPECT_EQ(e.l->dibujadas, ventana(offset)) << offset;
        // Un toque en la caja de una fila de la ventana la elige.
        const std::size_t fila = ventana(offset)[3];
        e.l->elegidas.clear();
        e.h.tocar_fila(salud::lista_platos, int(fila));
        EXPECT_EQ(e.l->elegidas, std::vector<int>{int(fila)}) << offset;
    }
    const auto& v = e.h.describir();
    std::vector<const salud::nodo_semantico*> filas;
    for (const auto& nodo : v.nodos)
        if (nodo.papel == salud::rol::fila) filas.push_back(&nodo);
    ASSERT_EQ(filas.size(), n);
    for (const std::size_t i : {std::size_t(0), std::size_t(12345), n - 1}) {
        EXPECT_EQ(filas[i]->indice, int(i));
        EXPECT_EQ(filas[i]->etiqueta, "Fila " + std::to_string(i));
        EXPECT_EQ(filas[i]->caja.arriba, 100 + 74 * double(i) + e.h.g().offset + 70);
    }
    // Describir pasa por el dibujo de cada fila, pero al lienzo solo llegan las de la ventana.
    const auto textos = e.h.textos();
    EXPECT_EQ(std::count_if(textos.begin(), textos.end(),
                            [](const std::string& t) { return t.starts_with("Fila "); }),
              std::ptrdiff_t(ventana(e.h.g().offset).size()));
}

}  // namespace
