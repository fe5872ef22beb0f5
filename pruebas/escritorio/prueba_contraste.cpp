// Contraste de cada texto con lo que hay dibujado debajo, en cada pantalla y estado del
// recorrido de capturas: el lienzo SDL de verdad dibuja la lista de órdenes del fotograma
// y, justo antes de cada texto, se leen los píxeles de la caja que va a ocupar (el fondo
// que las órdenes anteriores dejaron ahí). Cada píxel de esa caja debe dar al menos 4,5:1
// con el color del texto; 3:1 basta solo al texto grande en un teléfono, donde la pantalla
// lógica de 1136 de ancho ocupa unos 682 px CSS (una unidad, 0,6 px): 24 px CSS o más
// (40 unidades), o 18,66 px CSS en negrita (31,1 unidades). Y ningún texto baja de 20.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "programas/escritorio/lienzo_sdl.h"
#include "programas/prueba/arnes.h"
#include "pruebas/capturas/recorrido.h"
#include "ui/fuentes.h"
#include "ui/paleta.h"

namespace {

using namespace salud;
using salud::escritorio::lienzo_sdl;
using salud::escritorio::renderizador_ptr;
using salud::escritorio::ventana_ptr;

constexpr double css_por_unidad = 682.0 / 1136.0;
constexpr double tamano_minimo = 20;

bool es_grande(const info_fuente& f) {
    const double css = f.tamano * css_por_unidad;
    const bool negrita = f.archivo.find("Bold") != std::string_view::npos;
    return css >= 24 || (negrita && css >= 18.66);
}

struct texto_medido {
    std::string fuente;
    std::string texto;
    color c;
    double x = 0, y = 0;
    double peor = 21;  // la menor razón de contraste con un píxel de su caja
    color fondo;       // ese píxel
    SDL_Rect caja{};   // en píxeles de salida
};

std::vector<color> leer(SDL_Renderer* r, const SDL_Rect& caja) {
    std::vector<std::uint8_t> p(std::size_t(caja.w) * std::size_t(caja.h) * 3);
    if (SDL_RenderReadPixels(r, &caja, SDL_PIXELFORMAT_RGB24, p.data(), caja.w * 3) != 0) return {};
    std::vector<color> c;
    for (std::size_t i = 0; i + 2 < p.size(); i += 3) c.push_back({p[i], p[i + 1], p[i + 2]});
    return c;
}

// Un texto que algo dibujado después tapa entero (una fila que sube bajo la máscara) no se
// lee: en el fotograma acabado, ningún píxel de su caja se parece a su color.
bool se_ve(SDL_Renderer* r, const texto_medido& t) {
    for (const color c : leer(r, t.caja)) {
        const int d = std::abs(c.r - t.c.r) + std::abs(c.g - t.c.g) + std::abs(c.b - t.c.b);
        if (d < 48) return true;
    }
    return false;
}

// Pasa cada orden al lienzo SDL; antes de un texto, lee el fondo de su caja.
class lienzo_contraste : public lienzo {
  public:
    lienzo_contraste(lienzo_sdl& real, SDL_Renderer* r) : real_(real), r_(r) {}
    void comenzar_fotograma() override {
        textos.clear();
        real_.comenzar_fotograma();
    }
    void imagen(std::string_view s, int f, double x, double y) override {
        real_.imagen(s, f, x, y);
    }
    void texto(std::string_view fuente, std::string_view t, double x, double y, alineacion_h ah,
               alineacion_v av, color c) override {
        if (!t.empty()) medir_fondo(fuente, t, x, y, ah, av, c);
        real_.texto(fuente, t, x, y, ah, av, c);
    }
    double medir(std::string_view f, std::string_view t) override { return real_.medir(f, t); }
    double alto_linea(std::string_view f) override { return real_.alto_linea(f); }
    void linea(double x1, double y1, double x2, double y2, color c, opacidad o) override {
        real_.linea(x1, y1, x2, y2, c, o);
    }
    void rectangulo(double x1, double y1, double x2, double y2, color c, opacidad o) override {
        real_.rectangulo(x1, y1, x2, y2, c, o);
    }
    void contorno(double x1, double y1, double x2, double y2, double r, color c) override {
        real_.contorno(x1, y1, x2, y2, r, c);
    }

    std::vector<texto_medido> textos;

  private:
    void medir_fondo(std::string_view fuente, std::string_view t, double x, double y,
                     alineacion_h ah, alineacion_v av, color c) {
        const double ancho = real_.medir(fuente, t);
        const double alto = real_.alto_linea(fuente);
        if (ah == alineacion_h::centro) x -= ancho / 2;
        if (ah == alineacion_h::derecha) x -= ancho;
        if (av == alineacion_v::centro) y -= alto / 2;
        texto_medido m{std::string(fuente), std::string(t), c, x, y, 21, c};
        // La caja de las letras: de arriba de las mayúsculas a la línea base, sin el
        // hueco que la fuente deja encima y debajo.
        const double e = real_.escala();
        SDL_Rect caja{int(std::floor(x * e)), int(std::floor((y + alto * 0.15) * e)),
                      int(std::ceil(ancho * e)), int(std::ceil(alto * 0.7 * e))};
        int ancho_salida = 0, alto_salida = 0;
        SDL_GetRendererOutputSize(r_, &ancho_salida, &alto_salida);
        const SDL_Rect pantalla{0, 0, ancho_salida, alto_salida};
        SDL_Rect dentro{};
        if (!SDL_IntersectRect(&caja, &pantalla, &dentro)) return;
        m.caja = dentro;
        for (const color fondo : leer(r_, dentro)) {
            const double razon = paleta::razon_contraste(c, fondo);
            if (razon < m.peor) {
                m.peor = razon;
                m.fondo = fondo;
            }
        }
        textos.push_back(std::move(m));
    }

    lienzo_sdl& real_;
    SDL_Renderer* r_;
};

std::string rgb(color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           ")";
}

class Contraste : public testing::Test {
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
    void SetUp() override {
        ventana.reset(SDL_CreateWindow("prueba", 0, 0, int(ancho_pantalla), int(alto_pantalla), 0));
        ASSERT_TRUE(ventana) << SDL_GetError();
        render.reset(SDL_CreateRenderer(ventana.get(), -1, SDL_RENDERER_SOFTWARE));
        ASSERT_TRUE(render) << SDL_GetError();
        real.emplace(render.get());
    }
    ventana_ptr ventana;
    renderizador_ptr render;
    std::optional<lienzo_sdl> real;
};

TEST_F(Contraste, CadaTextoDeCadaPantallaSeLeeSobreSuFondoYNingunoBajaDeVeinte) {
    lienzo_contraste espia(*real, render.get());
    int medidos = 0;
    double peor_pequeno = 21, peor_grande = 21;
    for (const auto& paso : prueba::recorrido()) {
        SCOPED_TRACE(std::string(paso.archivo));
        prueba::arnes h({{2026, 12, 23}, 10, 0, 0}, {}, nullptr, &espia);
        paso.hacer(h);
        for (const auto& t : espia.textos) {
            if (!se_ve(render.get(), t)) continue;
            ++medidos;
            const info_fuente& f = fuente(t.fuente);
            EXPECT_GE(f.tamano, tamano_minimo) << "tamaño " << t.fuente << ": «" << t.texto << "»";
            const double minimo = es_grande(f) ? 3 : 4.5;
            (es_grande(f) ? peor_grande : peor_pequeno) =
                std::min(es_grande(f) ? peor_grande : peor_pequeno, t.peor);
            EXPECT_GE(t.peor, minimo)
                << "«" << t.texto << "» en " << t.fuente << " " << rgb(t.c) << " sobre "
                << rgb(t.fondo) << ", en (" << int(t.x) << ", " << int(t.y) << ")";
        }
    }
    // El recorrido pasa por todas las pantallas: cientos de textos.
    EXPECT_GT(medidos, 300);
    std::printf("[ cifras   ] contraste: %d textos; el peor, %.2f:1 (normal) y %.2f:1 (grande)\n",
                medidos, peor_pequeno, peor_grande);
}

// Lo que cuenta como grande, y la cuenta de contraste en los casos que la regla nombra.
TEST(ContrasteRegla, TextoGrandeEnElTelefonoYRazones) {
    const struct {
        const char* fuente;
        bool grande;
    } casos[] = {
        {"fnt_naranja_big", true},       // 50, negrita: 30 px CSS
        {"fnt_resultado", true},         // 40, negrita
        {"fnt_planta_titulo", true},     // 32, negrita: 19,2 px CSS
        {"fnt_boton", false},            // 26, negrita: 15,6 px CSS
        {"fnt_naranja_peq", false},      // 24, negrita
        {"fnt_descripcion_150", false},  // 30, normal: 18 px CSS
        {"fnt_categorias_150", false},   // 39, normal: 23,4 px CSS
    };
    for (const auto& c : casos) EXPECT_EQ(es_grande(fuente(c.fuente)), c.grande) << c.fuente;
    EXPECT_NEAR(paleta::razon_contraste(paleta::blanco, paleta::negro), 21, 1e-9);
    // Blanco sobre los verdes de las cabeceras y el naranja pequeño sobre blanco.
    EXPECT_GE(paleta::razon_contraste(paleta::blanco, paleta::acento_oscuro), 4.5);
    EXPECT_GE(paleta::razon_contraste(paleta::blanco, paleta::guia), 4.5);
    EXPECT_GE(paleta::razon_contraste(paleta::naranja_texto, paleta::blanco), 4.5);
}

}  // namespace
