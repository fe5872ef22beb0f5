/*
 * Runs the health habits test: shows the question or the result, takes the answers and removes the
 * buttons at the end. Position and score live in `globales`; a button calls contestar, which
 * applies responder and writes both back, and paso and dibujar read them again from there. So the
 * controller keeps no copy that could fall out of step, and coming back to the screen resumes the
 * test where it was.
 */
#include "salud/pantalla_test.h"

#include <algorithm>

#include "app/app.h"
#include "app/pantallas.h"
#include "salud/test_salud.h"
#include "ui/boton.h"
#include "ui/fuentes.h"
#include "ui/paleta.h"
#include "ui/texto.h"

namespace salud {

namespace {

constexpr const char* fuente_pregunta = "fnt_planta_titulo";

posicion_test posicion(const globales& g) {
    return {g.pregunta_actual, g.respuesta_si};
}

// A yes at position 2 leaves position 3 and one more point, and announces "Pregunta 4 de 7". The
// state is stored before the text is built, and responder ignores answers once the test has ended,
// so a late press can't change the score.
void contestar(app& a, bool si) {
    const posicion_test p = responder(posicion(a.g()), si);
    a.g().pregunta_actual = p.pregunta_actual;
    a.g().respuesta_si = p.respuesta_si;
    // Lo que aparece en el panel, dicho en voz alta: la pregunta siguiente o el resultado.
    if (test_terminado(p))
        a.anunciar("Test completado. " + texto_cumple(p.respuesta_si) + " " +
                   std::string(linea_resultado(p.respuesta_si)) + ". " +
                   std::string(consejo_resultado(p.respuesta_si)));
    else
        a.anunciar("Pregunta " + std::to_string(p.pregunta_actual + 1) + " de " +
                   std::to_string(preguntas_test) + ": " +
                   a.g().preguntas[std::size_t(p.pregunta_actual)]);
}

}  // namespace

void preparar_test(app& a) {
    a.crear<controlador_test>(a);
}

controlador_test::controlador_test(app& a) : con_app("controlador_test") {
    using namespace disposicion_test;
    profundidad = capa::fondo;
    // Con el test ya terminado no se crean: ni un toque del primer fotograma responde.
    if (!test_terminado(posicion(a.g()))) {
        // The action receives a motor, but contestar needs the app, hence the capture by
        // reference: the app must outlive the button.
        a.crear<boton>(
            "test_si", "spr_test_si", centro_x - botones_dx, botones_y,
            [&a](motor&) { contestar(a, true); }, "Sí");
        a.crear<boton>(
            "test_no", "spr_test_no", centro_x + botones_dx, botones_y,
            [&a](motor&) { contestar(a, false); }, "No");
    }
    crear_volver(a, "volver_test", id_pantalla::portada);
}

// Runs after the answer that ends the test, and marks the buttons through `eliminado` instead of
// taking them out of the list it is walking.
void controlador_test::paso(app& a) {
    if (!test_terminado(posicion(a.g()))) return;
    for (control* c : a.controles())
        if (c->nombre == "test_si" || c->nombre == "test_no") c->eliminado = true;
}

void controlador_test::dibujar(app& a, lienzo& l) {
    using namespace disposicion_test;
    const globales& g = a.g();
    // Keeps n between 0 and 7: it picks the header image, where 7 is the finished test, and
    // indexes `preguntas` only when below 7.
    const int n = std::clamp(g.pregunta_actual, 0, preguntas_test);
    l.imagen("spr_test_fondo", 0, 0, 0);
    l.imagen("spr_cabecera_preguntas", n, 0, 0);
    // Con el texto grande, el título no pasa de los puntos del progreso.
    l.limitar(40, 580);
    dibujar_titulo(l, fuente_pregunta, "Test de hábitos de salud", 40, 48, alineacion_h::izquierda,
                   alineacion_v::centro, paleta::blanco);
    const std::string progreso = n < preguntas_test ? "Pregunta " + std::to_string(n + 1) + " de 7"
                                                    : std::string("Test completado");
    l.limitar(600, 952);
    l.texto("fnt_planta_subtitulo", progreso, 776, 86, alineacion_h::centro, alineacion_v::centro,
            paleta::blanco);
    // Lifts the limit set for the header, which would otherwise apply to the panel text too.
    l.limitar();
    l.imagen("spr_fondo_pregunta", 0, centro_x, centro_panel_y);

    // La pregunta, o el resultado, se lee como un párrafo, no línea a línea.
    if (n < preguntas_test) {
        const std::string& pregunta = g.preguntas[std::size_t(n)];
        l.marcar(marca::grupo, pregunta);
        // A function and not a stored list, because the line breaks depend on the text size in
        // force: the lines are split again to measure them and once more to draw them.
        const auto partir = [&] {
            return partir_equilibrado(l, fuente_pregunta, pregunta, ancho_texto);
        };
        topar_para_caber(l, alto_panel, [&] { return alto_lineas(l, partir().size()); });
        dibujar_lineas(l, partir());
        l.marcar(marca::cierre);
    } else {
        const std::string cumple = texto_cumple(g.respuesta_si);
        const auto partir = [&] {
            auto lineas = partir_equilibrado(l, fuente_pregunta, cumple, ancho_texto);
            // Added after the split, so the result keeps a line of its own and lineas.back() below
            // can find it.
            lineas.emplace_back(linea_resultado(g.respuesta_si));
            return lineas;
        };
        topar_para_caber(l, alto_panel, [&] { return alto_lineas(l, partir().size()); });
        const auto lineas = partir();
        l.marcar(marca::grupo, cumple + " " + lineas.back());
        dibujar_lineas(l, lineas);
        l.marcar(marca::cierre);
        // El consejo, debajo del panel, donde estaban los botones; también un párrafo.
        const std::string_view consejo = consejo_resultado(g.respuesta_si);
        l.marcar(marca::grupo, consejo);
        dibujar_partido(l, "fnt_letras", consejo, centro_x, consejo_y, ancho_consejo, 32,
                        alineacion_h::centro, paleta::texto);
        l.marcar(marca::cierre);
    }
    l.limitar();
}

double controlador_test::alto_lineas(lienzo& l, std::size_t n) {
    using namespace disposicion_test;
    // n is unsigned, so n - 1 would wrap round to a huge number.
    if (n == 0) return 0;
    return double(n - 1) * separacion * l.crecimiento(fuente_pregunta) +
           l.alto_linea(fuente_pregunta);
}

// El bloque de líneas, centrado en el panel en los dos sentidos.
void controlador_test::dibujar_lineas(lienzo& l, const std::vector<std::string>& lineas) const {
    using namespace disposicion_test;
    if (lineas.empty()) return;
    // For those 170 the block starts at 302 - 85 = 217, with its lines at 217, 277 and 337.
    double y = centro_panel_y - alto_lineas(l, lineas.size()) / 2;
    for (const auto& linea : lineas) {
        l.texto(fuente_pregunta, linea, centro_x, y, alineacion_h::centro, alineacion_v::arriba,
                paleta::blanco);
        // Must be the same step alto_lineas uses, or the block would no longer be centred.
        y += separacion * l.crecimiento(fuente_pregunta);
    }
}

}  // namespace salud
