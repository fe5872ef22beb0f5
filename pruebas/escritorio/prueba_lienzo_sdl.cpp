// El lienzo SDL real, con el vídeo sin pantalla de SDL y el dibujo por software: lo que
// mide el texto es lo que ocupa al dibujarlo, a cualquier tamaño de ventana, para que el
// texto alineado a la derecha o centrado y los saltos de línea caigan donde se calculan.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "plataforma/lista_dibujo.h"
#include "programas/escritorio/lienzo_sdl.h"

namespace {

using namespace salud;
using salud::escritorio::lienzo_sdl;
using salud::escritorio::renderizador_ptr;
using salud::escritorio::ventana_ptr;

constexpr color tinta{0, 0, 0};

// SDL se inicia una vez por grupo de pruebas, sin pantalla.
class con_sdl : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    }
    static void TearDownTestSuite() {
        if (TTF_WasInit()) TTF_Quit();
        SDL_Quit();
    }
};

// Una ventana invisible con su renderizador y el lienzo encima.
struct ventana_prueba {
    ventana_ptr ventana;
    renderizador_ptr render;
    std::optional<lienzo_sdl> lienzo;

    ventana_prueba(int ancho, int alto)
        : ventana(SDL_CreateWindow("prueba", 0, 0, ancho, alto, 0)),
          render(ventana ? SDL_CreateRenderer(ventana.get(), -1, SDL_RENDERER_SOFTWARE) : nullptr) {
        if (render) lienzo.emplace(render.get());
    }
};

// Filas y columnas (en píxeles de la zona encajada) donde un dibujo cambia el fondo.
struct tinta_dibujada {
    int izquierda = -1;
    int derecha = -1;
    int arriba = -1;
    int abajo = -1;
};

std::vector<Uint32> leer(SDL_Renderer* r, int& ancho) {
    int alto = 0;
    SDL_GetRendererOutputSize(r, &ancho, &alto);
    std::vector<Uint32> p(std::size_t(ancho) * std::size_t(alto));
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, p.data(), ancho * 4);
    return p;
}

tinta_dibujada dibujar(ventana_prueba& v, const std::function<void(lienzo&)>& que) {
    v.lienzo->comenzar_fotograma();
    int ancho = 0;
    const std::vector<Uint32> fondo = leer(v.render.get(), ancho);
    v.lienzo->comenzar_fotograma();
    que(*v.lienzo);
    const std::vector<Uint32> hecho = leer(v.render.get(), ancho);
    tinta_dibujada t;
    for (std::size_t i = 0; i < hecho.size(); ++i) {
        if (hecho[i] == fondo[i]) continue;
        const int x = int(i % std::size_t(ancho));
        const int y = int(i / std::size_t(ancho));
        if (t.izquierda < 0 || x < t.izquierda) t.izquierda = x;
        if (x > t.derecha) t.derecha = x;
        if (t.arriba < 0) t.arriba = y;
        t.abajo = y;
    }
    return t;
}

struct tamano_ventana {
    const char* nombre;
    int ancho;
    int alto;
};

void PrintTo(const tamano_ventana& c, std::ostream* o) {
    *o << c.nombre;
}

const tamano_ventana tamanos[] = {
    {"justa", 1136, 640},
    {"doble", 2272, 1280},
    {"vez_y_media", 1704, 960},
    {"bandas_laterales", 1400, 640},
    {"bandas_arriba_abajo", 1136, 800},
};

class LienzoSdl : public con_sdl, public testing::WithParamInterface<tamano_ventana> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(v.lienzo) << SDL_GetError();
        escala = v.lienzo->escala();
    }
    ventana_prueba v{GetParam().ancho, GetParam().alto};
    double escala = 1;
};

TEST_P(LienzoSdl, MedirVacioEsCeroYMasTextoMideMas) {
    for (const char* f : {"fnt_categorias", "fnt_boton", "fnt_calen_mini"}) {
        lienzo& l = *v.lienzo;
        EXPECT_EQ(l.medir(f, ""), 0) << f;
        EXPECT_GT(l.alto_linea(f), 0) << f;
        EXPECT_GT(l.medir(f, "pi"), 0) << f;
        EXPECT_LT(l.medir(f, "pi"), l.medir(f, "piña")) << f;
        EXPECT_LT(l.medir(f, "piña"), l.medir(f, "piña colada")) << f;
    }
}

// Alineado a la derecha en x + medida, el texto empieza donde empieza alineado a la
// izquierda en x: la textura dibujada mide lo mismo que medir().
TEST_P(LienzoSdl, MedirEsElAnchoDeLoDibujado) {
    const char* const f = "fnt_categorias";
    for (const std::string texto : {"piña", "Añade tu peso", "¿Cuántas calorías?", "W"}) {
        const double m = v.lienzo->medir(f, texto);
        const double x = 200;
        const auto izquierda = dibujar(v, [&](lienzo& l) {
            l.texto(f, texto, x, 100, alineacion_h::izquierda, alineacion_v::arriba, tinta);
        });
        const auto derecha = dibujar(v, [&](lienzo& l) {
            l.texto(f, texto, x + m, 100, alineacion_h::derecha, alineacion_v::arriba, tinta);
        });
        const auto centro = dibujar(v, [&](lienzo& l) {
            l.texto(f, texto, x + m / 2, 100, alineacion_h::centro, alineacion_v::arriba, tinta);
        });
        ASSERT_GE(izquierda.izquierda, 0) << texto << ": no se dibuja nada";
        EXPECT_NEAR(derecha.izquierda / escala, izquierda.izquierda / escala, 1) << texto;
        EXPECT_NEAR(centro.izquierda / escala, izquierda.izquierda / escala, 1) << texto;
        // Y lo dibujado cabe en lo medido.
        EXPECT_GE(izquierda.izquierda / escala, x - 1) << texto;
        EXPECT_LE((izquierda.derecha + 1) / escala, x + m + 1) << texto;
    }
}

// Una línea, con sus acentos y sus rabos, cabe en alto_linea(): así no se pisan las
// líneas de un texto partido. Centrado en vertical, sube medio alto de línea.
TEST_P(LienzoSdl, AltoLineaEsElAltoDeLoDibujado) {
    for (const char* f : {"fnt_categorias", "fnt_naranja_big"}) {
        const double alto = v.lienzo->alto_linea(f);
        const auto arriba = dibujar(v, [&](lienzo& l) {
            l.texto(f, "Ñandú, pájaro y guía", 100, 300, alineacion_h::izquierda,
                    alineacion_v::arriba, tinta);
        });
        const auto centro = dibujar(v, [&](lienzo& l) {
            l.texto(f, "Ñandú, pájaro y guía", 100, 300, alineacion_h::izquierda,
                    alineacion_v::centro, tinta);
        });
        ASSERT_GE(arriba.arriba, 0) << f << ": no se dibuja nada";
        EXPECT_NEAR((arriba.arriba - centro.arriba) / escala, alto / 2, 1) << f;
        EXPECT_GE(arriba.arriba / escala, 300 - 1) << f;
        EXPECT_LE((arriba.abajo + 1) / escala, 300 + alto + 1) << f;
    }
}

// El lector del puntero recibe las posiciones ya en unidades lógicas: SDL las pasa por el
// encaje que fija el lienzo, y lo que cae en una banda queda fuera de la pantalla.
TEST_P(LienzoSdl, ElRatonLlegaEnUnidadesLogicasYLasBandasQuedanFuera) {
    const tamano_ventana& t = GetParam();
    const double s = std::min(t.ancho / ancho_pantalla, t.alto / alto_pantalla);
    const double margen_x = (t.ancho - ancho_pantalla * s) / 2;
    const double margen_y = (t.alto - alto_pantalla * s) / 2;
    const int puntos[][2] = {{t.ancho / 2, t.alto / 2}, {0, 0}, {t.ancho - 1, t.alto - 1}};
    for (const auto& [px, py] : puntos) {
        // Sin nada pendiente delante, ni la marca con que SDL corta cada sondeo.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_Event ev{};
        ev.type = SDL_MOUSEBUTTONDOWN;
        ev.button.windowID = SDL_GetWindowID(v.ventana.get());
        ev.button.button = SDL_BUTTON_LEFT;
        ev.button.state = SDL_PRESSED;
        ev.button.x = px;
        ev.button.y = py;
        ASSERT_EQ(SDL_PushEvent(&ev), 1) << SDL_GetError();
        SDL_Event recibido{};
        while (SDL_PollEvent(&recibido) && recibido.type != SDL_MOUSEBUTTONDOWN) {
        }
        ASSERT_EQ(recibido.type, Uint32(SDL_MOUSEBUTTONDOWN));
        const double x = (px - margen_x) / s;
        const double y = (py - margen_y) / s;
        EXPECT_NEAR(recibido.button.x, x, 1) << px << ", " << py;
        EXPECT_NEAR(recibido.button.y, y, 1) << px << ", " << py;
        const auto fuera = [](double a, double b) {
            return a < 0 || b < 0 || a >= ancho_pantalla || b >= alto_pantalla;
        };
        EXPECT_EQ(fuera(recibido.button.x, recibido.button.y), fuera(x, y)) << px << ", " << py;
    }
}

// Un fotograma que cambia poco se dibuja solo en su zona, sobre lo presentado, y queda
// exactamente como dibujado entero, a cualquier tamaño de ventana.
TEST_P(LienzoSdl, DibujadoSoloEnLaZonaQueCambiaQuedaComoEntero) {
    ventana_prueba entera{GetParam().ancho, GetParam().alto};
    ASSERT_TRUE(entera.lienzo) << SDL_GetError();
    const auto hacer = [&](std::string_view total, int fotograma) {
        lista_dibujo l(*v.lienzo);
        l.comenzar_fotograma();
        l.imagen("spr_fondo_entradas", 0, 0, 0);
        l.texto("fnt_categorias", "Menú del día", 200, 120, alineacion_h::izquierda,
                alineacion_v::centro, tinta);
        l.texto("fnt_naranja_big", total, 568, 300, alineacion_h::centro, alineacion_v::centro,
                {230, 120, 20});
        l.imagen("spr_alerta", fotograma, 800, 420);
        l.contorno(780, 400, 900, 520, 12, tinta);
        return l;
    };
    const lista_dibujo antes = hacer("150", 0);
    const lista_dibujo despues = hacer("1500", 1);
    antes.repetir(*v.lienzo);
    zona_dibujo z;
    ASSERT_TRUE(despues.zona_distinta(antes, z));
    ASSERT_TRUE(v.lienzo->dibujar_solo(z));
    despues.repetir(*v.lienzo);
    EXPECT_EQ(v.lienzo->parciales(), 1u);
    despues.repetir(*entera.lienzo);
    EXPECT_EQ(entera.lienzo->parciales(), 0u);
    int ancho = 0;
    int ancho_entera = 0;
    const auto parcial = leer(v.render.get(), ancho);
    const auto completa = leer(entera.render.get(), ancho_entera);
    ASSERT_EQ(ancho, ancho_entera);
    std::size_t distintos = 0;
    for (std::size_t i = 0; i < parcial.size(); ++i) distintos += parcial[i] != completa[i];
    EXPECT_EQ(distintos, 0u) << "píxeles que no son los del fotograma entero";
    // Y de verdad ha dibujado algo: el fotograma de antes no es el de después.
    antes.repetir(*entera.lienzo);
    const auto vieja = leer(entera.render.get(), ancho_entera);
    EXPECT_NE(vieja, completa);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, LienzoSdl, testing::ValuesIn(tamanos),
                         [](const auto& i) { return std::string(i.param.nombre); });

// Las medidas son unidades lógicas: no cambian con los píxeles de la ventana.
using LienzoSdlEscala = con_sdl;

TEST_F(LienzoSdlEscala, LaMedidaNoDependeDelTamanoDeLaVentana) {
    ventana_prueba justa(1136, 640);
    ventana_prueba doble(2272, 1280);
    ASSERT_TRUE(justa.lienzo && doble.lienzo) << SDL_GetError();
    ASSERT_EQ(doble.lienzo->escala(), 2);
    for (const char* f : {"fnt_categorias", "fnt_naranja_big"}) {
        const double m = justa.lienzo->medir(f, "piña colada");
        EXPECT_NEAR(doble.lienzo->medir(f, "piña colada"), m, m * 0.03) << f;
        EXPECT_NEAR(doble.lienzo->alto_linea(f), justa.lienzo->alto_linea(f), 1.5) << f;
    }
}

}  // namespace
