// El test de hábitos a través del bucle de fotogramas: respuestas, resultado, botones
// que desaparecen, la pregunta partida y centrada en su panel, y qué conserva la
// posición y qué la reinicia.
#include <gtest/gtest.h>

#include <string>

#include "programas/prueba/arnes.h"
#include "salud/pantalla_test.h"
#include "ui/manifiesto.h"

using salud::prueba::arnes;
using salud::prueba::tipo_trazo;
using salud::prueba::trazo;

namespace {

// A fatal ASSERT inside this helper leaves only the helper, so the calling test carries on after a
// failed arrival. ASSERT macros also need a function that returns void.
void en_test(arnes& h) {
    h.llegar("rm_test");
    ASSERT_EQ(h.pantalla(), "rm_test");
}

// One character per question: 's' taps yes and any other character taps no. Each tap must find its
// button, so a string longer than the questions left fails once the buttons have gone.
void responder(arnes& h, const std::string& respuestas) {
    for (const char r : respuestas) ASSERT_TRUE(h.tocar(r == 's' ? "test_si" : "test_no"));
}

// Returns the first image stroke with that sprite name, or nullptr if it was not drawn. The
// pointer refers to an element of the harness's own list, so the tests look it up again after each
// new frame.
const trazo* imagen_dibujada(const arnes& h, std::string_view sprite) {
    for (const auto& t : h.dibujado())
        if (t.tipo == tipo_trazo::imagen && t.nombre == sprite) return &t;
    return nullptr;
}

// Las líneas dibujadas en la fuente de la pregunta que caen dentro del panel.
std::vector<const trazo*> lineas_del_panel(const arnes& h) {
    std::vector<const trazo*> lineas;
    // The same font can appear higher on the screen, so the height of 150 separates the panel's
    // text from it. Lines keep their drawing order, which the callers rely on for the first and
    // last line.
    for (const auto& t : h.dibujado())
        if (t.tipo == tipo_trazo::texto && t.nombre == "fnt_planta_titulo" && t.y > 150)
            lineas.push_back(&t);
    return lineas;
}

TEST(TestHabitos, SeriesDeRespuestasHastaElResultado) {
    struct caso {
        const char* respuestas;
        const char* cumple;
        const char* resultado;
    };
    // The first two answers do not add to the score: "ssnnnnn" still gives 0, and "sssssss" gives
    // 5 rather than 7. In "nnsssns" the yes answers at positions 3, 4, 5 and 7 give 4.
    const caso casos[] = {
        {"nnnnnnn", "Cumple 0 ítems del test de salud", "Resultado: muy malo"},
        {"ssnnnnn", "Cumple 0 ítems del test de salud", "Resultado: muy malo"},
        {"sssssss", "Cumple 5 ítems del test de salud", "Resultado: muy bueno"},
        {"nnsssns", "Cumple 4 ítems del test de salud", "Resultado: muy bueno"},
        {"nnsnsnn", "Cumple 2 ítems del test de salud", "Resultado: aceptable"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.respuestas);
        arnes h;
        en_test(h);
        responder(h, c.respuestas);
        // The index runs from 0 to 6 while a question is showing, and 7 means that the test has
        // finished.
        EXPECT_EQ(h.g().pregunta_actual, 7);
        // Tras la séptima respuesta los botones ya no están ni se dibujan.
        EXPECT_EQ(h.control_llamado("test_si"), nullptr);
        EXPECT_EQ(h.control_llamado("test_no"), nullptr);
        EXPECT_EQ(imagen_dibujada(h, "spr_test_si"), nullptr);
        EXPECT_EQ(imagen_dibujada(h, "spr_test_no"), nullptr);
        // The result uses the same font and panel as the questions, so the same helper now returns
        // its two lines.
        const auto lineas = lineas_del_panel(h);
        ASSERT_EQ(lineas.size(), 2u);
        EXPECT_EQ(lineas[0]->texto, c.cumple);
        EXPECT_EQ(lineas[1]->texto, c.resultado);
        EXPECT_DOUBLE_EQ(lineas[1]->y - lineas[0]->y, 60);
        // Un toque donde estaba el sí ya no cuenta.
        h.tocar_en(salud::disposicion_test::centro_x - salud::disposicion_test::botones_dx,
                   salud::disposicion_test::botones_y);
        EXPECT_EQ(h.g().pregunta_actual, 7);
    }
}

TEST(TestHabitos, CadaPreguntaPartidaYCentradaEnSuPanel) {
    arnes h;
    en_test(h);
    const auto* panel = salud::manifiesto::incorporado().buscar("spr_fondo_pregunta");
    ASSERT_NE(panel, nullptr);
    auto& lienzo = h.a().sistema().pantalla;
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        h.fotograma();
        const auto* cabecera = imagen_dibujada(h, "spr_cabecera_preguntas");
        ASSERT_NE(cabecera, nullptr);
        EXPECT_EQ(cabecera->fotograma, i);
        const auto* p = imagen_dibujada(h, "spr_fondo_pregunta");
        ASSERT_NE(p, nullptr);
        // A stroke's position is that of the sprite's origin, so subtracting the origin from the
        // manifest gives the panel's top left corner.
        const double izquierda = p->x - panel->origen_x;
        const double arriba = p->y - panel->origen_y;
        const auto lineas = lineas_del_panel(h);
        ASSERT_FALSE(lineas.empty());
        std::string junto;
        for (std::size_t k = 0; k < lineas.size(); ++k) {
            const auto* l = lineas[k];
            const double ancho = lienzo.medir(l->nombre, l->texto);
            EXPECT_LE(ancho, 540) << l->texto;
            EXPECT_EQ(l->ah, salud::alineacion_h::centro);
            EXPECT_DOUBLE_EQ(l->x, izquierda + panel->ancho / 2);
            if (k > 0) {
                EXPECT_DOUBLE_EQ(l->y - lineas[k - 1]->y, 60);
            }
            // Joining the lines with one space must give back the exact question, which shows that
            // the split falls on spaces and loses or repeats no word.
            junto += (k ? " " : "") + l->texto;
        }
        EXPECT_EQ(junto, h.g().preguntas[std::size_t(i)]);
        // El bloque, centrado en vertical dentro del panel.
        const double alto = lienzo.alto_linea("fnt_planta_titulo");
        const double centro = (lineas.front()->y + lineas.back()->y + alto) / 2;
        EXPECT_DOUBLE_EQ(centro, arriba + panel->alto / 2);
        EXPECT_GT(lineas.front()->y, arriba);
        EXPECT_LT(lineas.back()->y + alto, arriba + panel->alto);
        ASSERT_TRUE(h.tocar("test_no"));
    }
    h.fotograma();
    // The header has one more image after the seven questions: frames 0 to 6 go with them and
    // frame 7 with the result.
    EXPECT_EQ(imagen_dibujada(h, "spr_cabecera_preguntas")->fotograma, 7);
}

TEST(TestHabitos, LasSietePreguntasSonFrasesDeUsted) {
    arnes h;
    ASSERT_TRUE(h.tocar("entrar"));
    for (const auto& p : h.g().preguntas) {
        ASSERT_FALSE(p.empty());
        EXPECT_TRUE(p.starts_with("¿")) << p;
        EXPECT_TRUE(p.ends_with("?")) << p;
        // In UTF-8 the opening mark is two bytes, C2 BF, and neither equals '?', so the search
        // stops at the closing mark.
        EXPECT_EQ(p.find('?'), p.size() - 1) << p;  // una sola pregunta
        EXPECT_NE(p.find("usted"), std::string::npos) << p;
    }
}

TEST(TestHabitos, SalirYVolverSinPasarPorElMenuSigueDondeIba) {
    arnes h;
    en_test(h);
    responder(h, "nns");
    // Otra pantalla cualquiera que no sea el menú principal.
    h.a().ir_a("rm_test_imc");
    h.fotograma();
    h.a().ir_a("rm_test");
    h.fotograma();
    ASSERT_EQ(h.pantalla(), "rm_test");
    // Of the three answers only the third was yes, and it is the first that counts, so the score
    // is 1 and the next question is index 3.
    EXPECT_EQ(h.g().respuesta_si, 1);
    const auto lineas = lineas_del_panel(h);
    ASSERT_FALSE(lineas.empty());
    // The question may be split over several lines, so only its first 12 bytes are compared with
    // the first line drawn.
    EXPECT_EQ(lineas.front()->texto.substr(0, 12), h.g().preguntas[3].substr(0, 12));
    EXPECT_EQ(imagen_dibujada(h, "spr_cabecera_preguntas")->fotograma, 3);
    EXPECT_NE(h.control_llamado("test_si"), nullptr);
}

TEST(TestHabitos, VolverTrasElFinEnsenaElResultadoSinBotones) {
    arnes h;
    en_test(h);
    // The yes answers at positions 3, 5, 6 and 7 count, which gives the 4 expected after coming
    // back.
    responder(h, "sssnsss");
    h.a().ir_a("rm_test_imc");
    h.fotograma();
    h.a().ir_a("rm_test");
    h.fotograma();
    EXPECT_EQ(h.control_llamado("test_si"), nullptr);
    EXPECT_EQ(h.control_llamado("test_no"), nullptr);
    EXPECT_EQ(imagen_dibujada(h, "spr_test_si"), nullptr);
    EXPECT_TRUE(h.dibujo_texto("Cumple 4 ítems del test de salud"));
    EXPECT_TRUE(h.dibujo_texto("Resultado: muy bueno"));
}

TEST(TestHabitos, ElMenuPrincipalReiniciaElTest) {
    arnes h;
    en_test(h);
    responder(h, "sssss");
    // Going back through the main menu clears both the question index and the score, unlike the
    // direct jumps between screens in the tests above.
    ASSERT_TRUE(h.tocar("volver_test"));
    ASSERT_EQ(h.pantalla(), "rm_portada");
    EXPECT_EQ(h.g().pregunta_actual, 0);
    EXPECT_EQ(h.g().respuesta_si, 0);
    ASSERT_TRUE(h.tocar("cabecera_test"));
    h.fotograma();
    EXPECT_EQ(imagen_dibujada(h, "spr_cabecera_preguntas")->fotograma, 0);
    EXPECT_NE(h.control_llamado("test_si"), nullptr);
    // The five yes answers from before included three that counted. Seven no answers must still
    // end in the lowest result, so nothing is carried over.
    responder(h, "nnnnnnn");
    EXPECT_TRUE(h.dibujo_texto("Resultado: muy malo"));
}

}  // namespace
