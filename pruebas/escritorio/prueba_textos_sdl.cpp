// Textos medidos con las fuentes DejaVu de verdad, por el lienzo SDL sin pantalla: la
// ficha de cada planta se lee hasta su última línea, la línea de calorías cabe en su
// casilla del calendario y el resultado del test reparte sus líneas sin dejar una
// palabra sola.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "diario/calendario.h"
#include "plantas/catalogo_plantas.h"
#include "plantas/pantalla_planta.h"
#include "programas/escritorio/lienzo_sdl.h"
#include "programas/prueba/arnes.h"
#include "salud/test_salud.h"
#include "ui/texto.h"

namespace {

using namespace salud;
using salud::escritorio::lienzo_sdl;
using salud::escritorio::renderizador_ptr;
using salud::escritorio::ventana_ptr;

// Pasa todo al lienzo SDL y apunta los textos dibujados en el fotograma.
class lienzo_espia : public lienzo {
  public:
    struct texto_dibujado {
        std::string fuente;
        std::string texto;
        double y = 0;
    };
    explicit lienzo_espia(lienzo& real) : real_(real) {}
    void comenzar_fotograma() override {
        textos.clear();
        real_.comenzar_fotograma();
    }
    void imagen(std::string_view s, int f, double x, double y) override {
        real_.imagen(s, f, x, y);
    }
    void texto(std::string_view fuente, std::string_view t, double x, double y, alineacion_h ah,
               alineacion_v av, color c) override {
        textos.push_back({std::string(fuente), std::string(t), y});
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

    std::vector<texto_dibujado> textos;

  private:
    lienzo& real_;
};

class TextosSdl : public testing::Test {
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

// Cada ficha, arrastrada hasta el fondo: la última línea de la columna queda entera en
// la pantalla, a margen_pie_planta del borde de abajo cuando la columna pasa del límite
// de -500; el límite nunca sube de -500. Anota el límite de las fichas que lo cambian.
TEST_F(TextosSdl, CadaFichaDePlantaSeLeeHastaSuUltimaLinea) {
    lienzo_espia espia(*real);
    prueba::arnes h({{2026, 12, 23}, 10, 0, 0}, {}, nullptr, &espia);
    h.llegar("rm_portada_plantas");
    const auto plantas = h.g().des_plantas;
    ASSERT_EQ(plantas.size(), 92u);
    int cambiadas = 0;
    for (std::size_t r = 0; r < plantas.size(); ++r) {
        if (!es_viva(plantas[r])) continue;
        SCOPED_TRACE("registro " + std::to_string(r) + " (" + plantas[r].nombre + ")");
        h.g().planta_mostrar = int(r);
        h.a().ir_a("rm_planta");
        h.fotograma();
        for (int i = 0; i < 12; ++i) h.arrastrar(300, 600, 100, 5);
        h.fotogramas(30);
        double ultima = -1e9;
        std::string texto_ultima;
        for (const auto& t : espia.textos)
            if ((t.fuente == "fnt_descripcion" || t.fuente == "fnt_planta_subtitulo2") &&
                t.y > ultima) {
                ultima = t.y;
                texto_ultima = t.texto;
            }
        const double fondo = ultima + 30;
        const double offset = h.g().offset;
        EXPECT_LE(offset, limite_minimo_planta);
        EXPECT_LE(fondo, alto_pantalla - margen_pie_planta) << texto_ultima;
        // La línea dibujada más abajo es la última de su texto: no falta ninguna.
        const std::string& ultimo_campo = !plantas[r].cuerpo.empty()      ? plantas[r].cuerpo
                                          : !plantas[r].subtitulo.empty() ? plantas[r].subtitulo
                                                                          : plantas[r].descripcion;
        EXPECT_TRUE(ultimo_campo.ends_with(texto_ultima)) << texto_ultima;
        if (offset < limite_minimo_planta) {
            ++cambiadas;
            EXPECT_DOUBLE_EQ(fondo, alto_pantalla - margen_pie_planta) << texto_ultima;
            RecordProperty("limite_" + std::to_string(r), std::to_string(int(offset)));
        }
    }
    // Con el límite fijo de -500, estas fichas perdían sus últimas líneas.
    EXPECT_GT(cambiadas, 0);
}

// Con las letras de verdad (condensada de 17), cada forma elegida cabe en la casilla.
TEST_F(TextosSdl, LaLineaDeCaloriasCabeEnSuCasilla) {
    const double valores[] = {0,
                              955,
                              1850,
                              12345,
                              99999,
                              1234.56,
                              99999.99,
                              1234567.5,
                              -98765.4,
                              1e9 + 0.25,
                              123456789012345.5,
                              9.87654e20,
                              -1e300};
    for (const double v : valores) {
        const std::string linea =
            linea_calorias_que_cabe(*real, "fnt_calen_mini", {true, v}, ancho_linea_calorias);
        EXPECT_LE(real->medir("fnt_calen_mini", linea), ancho_linea_calorias) << v << ": " << linea;
    }
    // Los totales de un día corriente llevan su unidad.
    EXPECT_EQ(linea_calorias_que_cabe(*real, "fnt_calen_mini", {true, 1850}, ancho_linea_calorias),
              "1850 kcal");
}

// El resultado del test, partido a 540 en su fuente: dos líneas parejas, ninguna con una
// palabra sola, ninguna más ancha que 540.
TEST_F(TextosSdl, ElResultadoDelTestNoDejaUnaPalabraSola) {
    for (int puntos = 0; puntos <= 5; ++puntos) {
        const std::string texto = texto_cumple(puntos);
        const auto lineas = partir_equilibrado(*real, "fnt_planta_titulo", texto, 540);
        ASSERT_EQ(lineas.size(), partir_lineas(*real, "fnt_planta_titulo", texto, 540).size());
        for (const auto& l : lineas) {
            EXPECT_NE(l.find(' '), std::string::npos) << texto << ": «" << l << "» sola";
            EXPECT_LE(real->medir("fnt_planta_titulo", l), 540) << l;
        }
    }
}

}  // namespace
