// Los ajustes de lectura: el tamaño del texto («Aa», 100 a 200 %) vale en todas las
// pantallas y se guarda; «Sin parpadeos» para el aviso, el interruptor y el cursor, se
// guarda y, sin elegirlo, sigue al sistema. Los dos se leen de las notas al arrancar.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/preferencias.h"
#include "programas/prueba/arnes.h"
#include "programas/prueba/prueba.h"
#include "ui/boton.h"
#include "ui/fuentes.h"

namespace salud::prueba {
namespace {

// Checks how text size and blink suppression are read from the notes, changed and applied on
// screen. The first three tests build preferencias straight over an in-memory copias_memoria; a
// second object built on the same notes plays the part of the next session. The later ones drive
// the application through arnes: they tap controls by name, advance frames, and then inspect the
// semantic description, the notes or the strokes drawn. The last one compares the strokes at 100 %
// with those at 200 %, so its baseline has to be measured before the scale changes.
TEST(Preferencias, SeLeenDeLasNotasYLoQueNoSeEntiendeValeLoDeSiempre) {
    struct caso {
        std::optional<std::string> tamano;
        std::optional<std::string> parpadeos;
        bool sistema;
        double escala;
        bool sin_parpadeos;
    };
    // Matching is exact: "150 " with a trailing space and "-200" both fall back to scale 1, and
    // "SI" does not count as "si". An unrecognised blink note defers to the system, so "quizá"
    // gives true when the system asks for calm.
    const caso casos[] = {
        {std::nullopt, std::nullopt, false, 1, false},
        {std::nullopt, std::nullopt, true, 1, true},  // sin elegir, lo del sistema
        {"125", "si", false, 1.25, true},
        {"200", "no", true, 2, false},  // lo elegido gana al sistema
        {"175", "quizá", true, 1, true},
        {"150 ", "SI", false, 1, false},
        {"", "", true, 1, true},
        {"-200", "1", false, 1, false},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.tamano.value_or("(nada)") + " / " + c.parpadeos.value_or("(nada)"));
        copias_memoria notas;
        // With nullopt no note is written at all, which is how a setting that was never chosen
        // looks.
        if (c.tamano) notas.anotar(preferencias::clave_texto, *c.tamano);
        if (c.parpadeos) notas.anotar(preferencias::clave_parpadeos, *c.parpadeos);
        const preferencias p(notas, c.sistema);
        EXPECT_EQ(p.escala_texto(), c.escala);
        EXPECT_EQ(p.sin_parpadeos(), c.sin_parpadeos);
    }
}

// A stored "100" still beats a request for 2, so choosing the normal size differs from not
// choosing. "abc" counts as not chosen, and the requested 1.25 applies.
TEST(Preferencias, ElTamanoDelNavegadorValeSoloSinElegidoYNoSeGuarda) {
    // [nota guardada, lo que pide el navegador, el tamaño con que se empieza]
    const struct {
        std::optional<std::string> nota;
        double pedido;
        double escala;
    } casos[] = {
        {std::nullopt, 1.5, 1.5}, {std::nullopt, 2, 2}, {"100", 2, 1}, {"200", 1, 2},
        {"abc", 1.25, 1.25},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nota.value_or("(nada)"));
        copias_memoria notas;
        if (c.nota) notas.anotar(preferencias::clave_texto, *c.nota);
        preferencias p(notas, false);
        p.poner_escala_de_partida(c.pedido);
        EXPECT_EQ(p.escala_texto(), c.escala);
        // Comparing optionals also covers the unreadable case: "abc" must stay in the notes as it
        // was, neither corrected nor erased.
        EXPECT_EQ(notas.nota(preferencias::clave_texto), c.nota) << "lo de partida no se guarda";
    }
}

TEST(Preferencias, AaRecorreLosCuatroTamanosYLaSesionSiguienteEmpiezaConElElegido) {
    copias_memoria notas;
    // The fifth value proves the wrap: from 2 the cycle returns to 1, and the next step gives 1.25
    // again.
    for (const double esperado : {1.25, 1.5, 2.0, 1.0, 1.25}) {
        // A new object on each turn means the current size can only come from the notes, so a step
        // that was not saved would break the sequence.
        preferencias p(notas, false);
        EXPECT_EQ(p.siguiente_escala(), esperado);
        EXPECT_EQ(preferencias(notas, false).escala_texto(), esperado) << "otra sesión";
    }
    preferencias p(notas, true);
    // The system asks for calm here, so false has to be stored as an explicit choice. If it merely
    // removed the note, the next session would follow the system and return true.
    p.cambiar_sin_parpadeos(false);
    EXPECT_FALSE(preferencias(notas, true).sin_parpadeos()) << "el no elegido se recuerda";
}

TEST(Preferencias, ElMenuPrincipalCambiaAmbosLoAnunciaYLoGuardaEnLasNotas) {
    arnes h;
    ASSERT_TRUE(h.tocar("entrar"));
    h.describir();
    const std::string tamanos[] = {"125 %", "150 %", "200 %", "100 %"};
    for (const std::string& t : tamanos) {
        ASSERT_TRUE(h.tocar("bot_texto_grande"));
        h.fotograma();
        EXPECT_EQ(h.a().descripcion()->anuncio, "Tamaño del texto: " + t);
        EXPECT_NE(h.a().descripcion()->buscar("Tamaño del texto: " + t, rol::boton), nullptr);
        // Dropping the last two characters, the space and the sign, turns "125 %" into "125", the
        // form in which the note is stored.
        EXPECT_EQ(h.copias().nota(preferencias::clave_texto), t.substr(0, t.size() - 2));
    }
    const nodo_semantico* s = h.a().descripcion()->buscar("Sin parpadeos", rol::interruptor);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->estado, "desactivado");
    ASSERT_TRUE(h.tocar("sin_parpadeos"));
    h.fotograma();
    EXPECT_EQ(h.a().descripcion()->anuncio, "Sin parpadeos: activado");
    // The switch is searched for again instead of reusing s, since the description is rewritten as
    // frames go by.
    EXPECT_EQ(h.a().descripcion()->buscar("Sin parpadeos", rol::interruptor)->estado, "activado");
    EXPECT_EQ(h.copias().nota(preferencias::clave_parpadeos), "si");
    EXPECT_TRUE(h.a().movimiento_reducido());
}

// Con «Sin parpadeos» elegido en la aplicación, nada parpadea aunque el sistema no lo pida;
// y quitado, todo parpadea aunque el sistema lo pida.
TEST(Preferencias, SinParpadeosParaElAvisoElInterruptorYElCursor) {
    for (const bool sistema : {false, true}) {
        SCOPED_TRACE(sistema ? "el sistema pide menos movimiento" : "el sistema no pide nada");
        configuracion c;
        c.movimiento_reducido = sistema;
        arnes h({{2026, 12, 23}, 10, 0, 0}, c);
        ASSERT_TRUE(h.tocar("entrar"));
        EXPECT_EQ(h.a().movimiento_reducido(), sistema);
        ASSERT_TRUE(h.tocar("sin_parpadeos"));
        // The setting starts out equal to the system's, so a single tap inverts it: with sistema
        // false, quieto is true.
        const bool quieto = !sistema;
        ASSERT_EQ(h.a().movimiento_reducido(), quieto);
        ASSERT_TRUE(h.tocar("bot_gestionar_calorias"));
        const control* aviso = h.control_llamado("alerta");
        ASSERT_NE(aviso, nullptr);
        EXPECT_EQ(aviso->velocidad == 0, quieto);
        ASSERT_TRUE(h.tocar("bot_estadisticas"));
        // Collecting distinct images makes the check independent of the blink's phase: one image
        // in 40 frames means still, two means blinking.
        std::set<int> vistos;
        for (int i = 0; i < 40; ++i) {
            h.fotograma();
            vistos.insert(h.control_llamado("interruptor_vista")->fotograma_entero());
        }
        EXPECT_EQ(vistos.size(), quieto ? 1u : 2u);
        // El cursor de un campo: encendido siempre, o a ratos.
        h.a().ir_a("rm_portada");
        h.fotograma();
        h.llegar("rm_anadir_calorias");
        ASSERT_TRUE(h.tocar("campo_kcal"));
        std::set<bool> cursor;
        for (int i = 0; i < 40; ++i) {
            h.fotograma();
            // The cursor is recognised by its shape alone, a rectangle exactly 2 units wide, so
            // another one of that width on this screen would be mistaken for it.
            const bool hay = std::any_of(
                h.dibujado().begin(), h.dibujado().end(),
                [](const trazo& t) { return t.tipo == tipo_trazo::rectangulo && t.x2 - t.x == 2; });
            cursor.insert(hay);
        }
        EXPECT_EQ(cursor.size(), quieto ? 1u : 2u);
        // A cursor that is never drawn would also leave a single value in the set, so it must have
        // been seen lit at least once.
        EXPECT_TRUE(cursor.count(true));
    }
}

// A 200 %, en pantallas que no maquetan a escala, el texto crece y nunca se sale: ni de
// la pantalla ni de su botón.
TEST(TextoGrande, A200ElTextoCreceEnTodasLasPantallasSinSalirseDeSuSitio) {
    for (const char* pantalla :
         {"rm_portada", "rm_menu_platos", "rm_test", "rm_anadir_entrada", "rm_calendario",
          "rm_test_imc", "rm_copia", "rm_alerta", "rm_menu_diario_categorias", "rm_copia_confirmar",
          "rm_nuevo_plato", "rm_estadisticas"}) {
        SCOPED_TRACE(pantalla);
        arnes h;
        h.llegar(pantalla);
        h.fotogramas(2);
        const auto mayor = [&h] {
            double m = 0;
            for (const trazo& t : h.dibujado())
                if (t.tipo == tipo_trazo::texto) m = std::max(m, fuente(t.nombre).tamano);
            return m;
        };
        const auto suma = [&h] {
            double s = 0;
            for (const trazo& t : h.dibujado())
                if (t.tipo == tipo_trazo::texto) s += fuente(t.nombre).tamano;
            return s;
        };
        // Las cajas de los textos que se ven, por texto, y los pares que se pisan.
        using caja = std::array<double, 4>;
        const auto cajas = [&h] {
            std::vector<std::pair<std::string, caja>> r;
            for (const trazo& t : h.dibujado()) {
                if (t.tipo != tipo_trazo::texto || t.y < 0 || t.y > alto_pantalla) continue;
                const double w = h.lienzo_.medir(t.nombre, t.texto);
                const double alto = h.lienzo_.alto_linea(t.nombre);
                // The stroke's x is its left edge, centre or right edge depending on alignment.
                // With x 500 and width 200, the box starts at 500, 400 or 300.
                const double x1 = t.ah == alineacion_h::izquierda ? t.x
                                  : t.ah == alineacion_h::centro  ? t.x - w / 2
                                                                  : t.x - w;
                const double y1 = t.av == alineacion_v::arriba ? t.y : t.y - alto / 2;
                r.push_back({t.texto, {x1, y1, x1 + w, y1 + alto}});
            }
            return r;
        };
        const auto pisados = [&cajas] {
            std::set<std::pair<std::string, std::string>> p;
            const auto c = cajas();
            for (std::size_t i = 0; i < c.size(); ++i)
                for (std::size_t j = i + 1; j < c.size(); ++j) {
                    const caja& a = c[i].second;
                    const caja& b = c[j].second;
                    // Boxes must cross horizontally and share more than 2 units of height: 80 to
                    // 120 against 117 to 157 counts, against 118 to 158 does not.
                    if (a[0] < b[2] && b[0] < a[2] &&
                        std::min(a[3], b[3]) - std::max(a[1], b[1]) > 2)
                        p.insert({c[i].first, c[j].first});
                }
            return p;
        };
        const double a_100 = suma();
        const double mayor_100 = mayor();
        const auto pisados_100 = pisados();
        h.a().cambiar_escala_texto(2);
        h.fotogramas(2);
        // Overlaps already present at 100 % are accepted; only new pairs fail. Pairs are keyed by
        // their texts in drawing order.
        for (const auto& par : pisados())
            EXPECT_TRUE(pisados_100.count(par))
                << "«" << par.first << "» pisa «" << par.second << "»";
        // The sum need not double, because large texts stop at a cap: a total of 100 only has to
        // pass 120.
        EXPECT_GT(suma(), 1.2 * a_100) << "el texto de la pantalla crece";
        // A screen whose largest text was already above 52 keeps that size as its limit: 60 may
        // stay at 60.
        EXPECT_LE(mayor(), std::max(mayor_100, 52.0)) << "los grandes crecen hasta un tope";
        for (const trazo& t : h.dibujado()) {
            if (t.tipo != tipo_trazo::texto) continue;
            SCOPED_TRACE(t.texto);
            const double w = h.lienzo_.medir(t.nombre, t.texto);
            const double x1 = t.ah == alineacion_h::izquierda ? t.x
                              : t.ah == alineacion_h::centro  ? t.x - w / 2
                                                              : t.x - w;
            EXPECT_GE(x1, -0.5);
            EXPECT_LE(x1 + w, ancho_pantalla + 0.5);
        }
        for (control* c : h.a().controles()) {
            const auto* b = dynamic_cast<const boton*>(c);
            if (!b || b->etiqueta.empty() || !b->visible) continue;
            SCOPED_TRACE(b->nombre);
            const trazo* t = h.trazo_de_texto(b->etiqueta);
            ASSERT_NE(t, nullptr);
            const double w = h.lienzo_.medir(t->nombre, t->texto);
            const rectangulo z = b->zona();
            // The label is taken as centred on its x, and unlike the screen edges, the button's
            // zone allows no half-unit tolerance.
            EXPECT_GE(t->x - w / 2, z.izquierda);
            EXPECT_LE(t->x + w / 2, z.derecha);
        }
    }
}

}  // namespace
}  // namespace salud::prueba
