// La descripción accesible de cada pantalla (título, botones, textos clave, cajas) y el
// teclado: tabulador en orden de lectura, Intro y Espacio por el camino de un toque,
// flechas en las listas, Escape como el botón de volver, el anillo de foco y un recorrido
// entero sin puntero.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/app.h"
#include "diario/base_entradas.h"
#include "diario/ficha_plato.h"
#include "diario/platos.h"
#include "plantas/catalogo_plantas.h"
#include "plataforma/cadenas.h"
#include "plataforma/numero.h"
#include "programas/prueba/arnes.h"
#include "ui/boton.h"
#include "ui/fuentes.h"
#include "ui/paleta.h"

namespace salud::prueba {
namespace {

// Keeps the labels in the order of v.nodos. The list test compares them by position with the
// expected dishes, so sorting or grouping them here would break that match.
std::vector<std::string> etiquetas(const vista_semantica& v, rol papel) {
    std::vector<std::string> e;
    for (const auto& n : v.nodos)
        if (n.papel == papel) e.push_back(n.etiqueta);
    return e;
}

bool tiene(const vista_semantica& v, std::string_view etiqueta, rol papel) {
    return v.buscar(etiqueta, papel) != nullptr;
}

// Holds bare pointers and owns no text. An entry made with c_str() needs its string to live as
// long as the case does.
struct caso_pantalla {
    const char* pantalla;
    const char* titulo;
    std::vector<const char*> botones;  // papel boton, flecha o interruptor
    std::vector<const char*> textos;
};

// Returns void because gtest's ASSERT macros need it. A failed ASSERT leaves only this helper, and
// the calling test goes on with whatever globals were set so far.
void preparar_globales(arnes& h) {
    // Lo que las pantallas leen de globales: un plato, una categoría, una planta.
    ASSERT_TRUE(h.tocar("entrar"));
    platos(h.g());
    // The dish goes into the diary before the day's calories are read back at the end of this
    // function. In the other order the global total would miss its 150 kcal, and the screens are
    // expected to show that figure.
    h.a().diario().anadir_plato(h.a().hoy(), 183);
    h.g().plato = {salud::tipo_plato::catalogo, 183};
    h.g().categoria_selecionada = 1;
    h.g().planta_mostrar = 0;
    h.g().categoria_mostrar = 9;
    h.g().calorias = h.a().diario().leer_calorias_dia(h.a().hoy());
}

TEST(Descripcion, CadaPantallaDiceSuTituloSusBotonesYSusTextos) {
    // Declared before the table because several cases store dia.c_str(). The string has to outlive
    // casos and must not be modified while the cases point into it.
    const std::string dia = "Total del día: 150 calorías. Fecha: 23/12/2026";
    const std::vector<caso_pantalla> casos{
        {"rm_preportada", "Tu salud, día a día", {"Entrar"}, {}},
        {"rm_portada",
         "Tu salud",
         {"Calcula tu IMC", "Diario de calorías", "Guía de plantas", "Farmacias cercanas", "Test"},
         {}},
        {"rm_anadir_entrada",
         "Diario de calorías",
         {"Añadir entrada", "Calendario", "Estadísticas", "Aviso de la semana", "Inicio",
          "Menú del día", "Añadir comida", "Volver"},
         {}},
        {"rm_alerta", "Tu semana", {"Volver"}, {"Pescado y marisco", "Recomendado"}},
        {"rm_menu_diario", "Elige la comida", {"Desayuno", "Cena", "Volver"}, {dia.c_str()}},
        {"rm_menu_diario_categorias", "Elige qué comes", {"Bebidas", "Carne"}, {dia.c_str()}},
        {"rm_ficha_producto",
         "Ficha del plato",
         {"Añadir al menú", "Volver"},
         {"Merluza a la plancha (ración)", "Calorías: 150 kcal", "En tu menú: 1",
          "Proteínas: 26 g"}},
        {"rm_mi_menu", "Tu menú del día", {"Volver", "Calendario"}, {dia.c_str()}},
        {"rm_quitar_menu", "Quitar del menú", {"Quitar del menú"}, {"Calorías: 150 kcal"}},
        {"rm_calendario",
         "Diciembre 2026",
         {"Mes anterior", "Mes siguiente", "23 de diciembre: 150 calorías", "Volver"},
         {}},
        {"rm_estadisticas",
         "Estadísticas",
         {"Ver gráfica", "Mes anterior", "Mes siguiente"},
         {"Total del mes: 150 kcal"}},
        {"rm_test_imc",
         "Calcula tu IMC",
         {"Más altura", "Menos peso", "Ver resultado", "Volver"},
         {"Especifica tu altura en cm", "160"}},
        {"rm_imc_resultado", "Tu resultado", {"Volver"}, {"23.44", "Peso normal"}},
        {"rm_test", "Test de hábitos de salud", {"Sí", "No", "Volver"}, {"Pregunta 1 de 7"}},
        {"rm_portada_plantas",
         "Guía de plantas medicinales",
         {"Carrusel", "Dolencias", "Ayuda", "Control de peso", "Inicio de la guía",
          "Plantas de la A a la Z", "Volver"},
         {}},
        {"rm_menu", "Guía de plantas medicinales: por dolencia", {"Digestión"}, {}},
        {"rm_menu_categorias", "Guía de plantas medicinales: Digestión", {"Volver"}, {}},
        {"rm_planta",
         "Ajo",
         {"Volver", "Plantas por dolencia"},
         {"(Allium sativum L.)", "Descripción:"}},
        {"rm_guia", "Guía de plantas medicinales: Cómo usar esta guía", {"Volver"}, {}},
        {"rm_menu2",
         "Guía de plantas medicinales: Explore las plantas de doce en doce",
         {"Ajo", "Siguiente planta"},
         {"Toque la flecha para ver la siguiente planta"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pantalla);
        // A new harness for each case, so a dish, a scroll offset or a focus left by one screen
        // cannot reach the next.
        arnes h;
        preparar_globales(h);
        h.a().ir_a(c.pantalla);
        h.fotogramas(8);  // el calendario crea sus casillas al quinto
        const vista_semantica& v = h.describir();
        ASSERT_EQ(v.pantalla, c.pantalla);
        ASSERT_NE(v.titulo(), nullptr);
        EXPECT_EQ(v.titulo()->etiqueta, c.titulo);
        // Compares addresses, not contents: titulo() must point at the very first element of
        // nodos. A title with the right text but placed after a button would fail here.
        EXPECT_EQ(&v.nodos.front(), v.titulo()) << "el título se lee primero";
        for (const char* b : c.botones) {
            // Asks actua() instead of one fixed role, because the botones column mixes buttons,
            // arrows and switches. The label must match in full.
            const bool hay =
                std::any_of(v.nodos.begin(), v.nodos.end(),
                            [&](const nodo_semantico& n) { return n.actua() && n.etiqueta == b; });
            EXPECT_TRUE(hay) << "falta el botón «" << b << "»";
        }
        for (const char* t : c.textos)
            EXPECT_TRUE(tiene(v, t, rol::texto)) << "falta «" << t << "»";
        // Nada que actúe se queda sin nombre ni sin caja.
        for (const auto& n : v.nodos) {
            // The loop has no actua() filter, so titles and plain texts are held to the same rule
            // as the controls. The strict comparisons below also reject a box of zero width or
            // height.
            EXPECT_FALSE(n.etiqueta.empty()) << n.control;
            EXPECT_LT(n.caja.izquierda, n.caja.derecha) << n.etiqueta;
            EXPECT_LT(n.caja.arriba, n.caja.abajo) << n.etiqueta;
        }
    }
}

TEST(Descripcion, LasFilasDeUnaListaSonFilasYSuCajaEsLaDelToque) {
    arnes h;
    preparar_globales(h);
    h.g().categoria_selecionada = 1;  // bebidas
    h.a().ir_a("rm_menu_platos");
    h.fotograma();
    // Taken by value, unlike in the previous test. The pointer to the third row goes into this
    // copy, so it stays valid while the later touch runs frames and changes screen.
    const vista_semantica v = h.describir();
    const auto filas = etiquetas(v, rol::fila);
    const auto& des = h.g().des_platos;
    // The dish numbers returned here are also the indices into des_platos. That is why each one
    // can be used directly to read the expected name, and why it can be compared with plato.numero
    // after the touch.
    const auto esperadas = platos_de_categoria(des, 1);
    ASSERT_EQ(filas.size(), esperadas.size());
    for (std::size_t i = 0; i < filas.size(); ++i)
        EXPECT_EQ(filas[i], leer_plato(des[std::size_t(esperadas[i])]).nombre);
    // Un toque en el centro de la caja de la tercera fila elige esa fila.
    const nodo_semantico* tercera = nullptr;
    // indice counts from 0, so 2 is the third row, the same place as esperadas[2].
    for (const auto& n : v.nodos)
        if (n.papel == rol::fila && n.indice == 2) tercera = &n;
    ASSERT_NE(tercera, nullptr);
    h.tocar_en((tercera->caja.izquierda + tercera->caja.derecha) / 2,
               (tercera->caja.arriba + tercera->caja.abajo) / 2);
    EXPECT_EQ(h.pantalla(), "rm_ficha_producto");
    EXPECT_EQ(h.g().plato.numero, esperadas[2]);
}

// Two harnesses follow the same path and only one asks for the description. Any difference in the
// number, name, text or height of the strokes would mean that collecting the description alters
// the drawing.
TEST(Descripcion, SinPedirlaNoSeRecogeYPedirlaNoCambiaElDibujo) {
    arnes sin;
    arnes con;
    for (arnes* h : {&sin, &con}) {
        h->llegar("rm_menu_abc");
    }
    EXPECT_EQ(sin.a().descripcion(), nullptr);
    con.describir();
    // Gives the harness without a description a frame of its own, as the counterpart of
    // describir() on the other one, before the two drawings are compared.
    sin.fotograma();
    ASSERT_NE(con.a().descripcion(), nullptr);
    const auto& a = sin.dibujado();
    const auto& b = con.dibujado();
    // Fatal on purpose: the loop indexes both lists with the same i, so different sizes would read
    // past the end of the shorter one.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].nombre, b[i].nombre);
        EXPECT_EQ(a[i].texto, b[i].texto);
        EXPECT_EQ(a[i].y, b[i].y);
    }
}

TEST(Descripcion, SuVersionSoloSubeCuandoCambia) {
    arnes h;
    h.llegar("rm_menu_abc");
    h.describir();
    const auto v0 = h.a().version_descripcion();
    h.fotogramas(3);
    EXPECT_EQ(h.a().version_descripcion(), v0) << "quieta, la descripción no cambia";
    // Goes from y 500 to y 300 in 5 frames, 40 points per frame. The check afterwards asks only
    // for a higher version, not for a given number of steps.
    h.arrastrar(300, 500, 300, 5);
    EXPECT_GT(h.a().version_descripcion(), v0) << "las filas se han movido";
}

TEST(Teclado, ElTabuladorRecorreLosControlesEnOrdenDeLecturaYVuelve) {
    arnes h;
    ASSERT_TRUE(h.tocar("entrar"));
    // Turns the description on beforehand, so that the first tab already moves the focus. Without
    // it the first key would only be attended one frame later, as the next test shows, and the
    // loop would be one step behind.
    h.describir();
    // Los cuatro de la pantalla, los dos ajustes de lectura y el de la cabecera, al final.
    const std::vector<std::string> orden{"Calcula tu IMC",
                                         "Diario de calorías",
                                         "Guía de plantas",
                                         "Farmacias cercanas",
                                         "Tamaño del texto: 100 %",
                                         "Sin parpadeos",
                                         "Test"};
    for (const auto& e : orden) {
        h.teclas({tecla::tabulador});
        ASSERT_NE(h.a().foco(), nullptr);
        EXPECT_EQ(h.a().foco()->etiqueta, e);
    }
    // The loop has left the focus on the seventh label, \"Test\". An eighth tab wraps to the
    // first, going back wraps to the seventh again, and the left arrow then steps to the sixth, so
    // it moves the same way as the backward tab.
    h.teclas({tecla::tabulador});
    EXPECT_EQ(h.a().foco()->etiqueta, orden.front()) << "después del último, el primero";
    h.teclas({tecla::tabulador_atras});
    EXPECT_EQ(h.a().foco()->etiqueta, orden.back());
    h.teclas({tecla::izquierda});
    EXPECT_EQ(h.a().foco()->etiqueta, "Sin parpadeos");
}

TEST(Teclado, LaPrimeraTeclaEnciendeLaDescripcionYSeAtiendeEnElFotogramaSiguiente) {
    arnes h;
    ASSERT_TRUE(h.tocar("entrar"));
    // Precondition of the test: a touch alone has not turned the description on, so what appears
    // after the tab is due to the key.
    ASSERT_EQ(h.a().descripcion(), nullptr);
    h.teclas({tecla::tabulador});
    ASSERT_NE(h.a().descripcion(), nullptr);
    // The key was kept while the description was being switched on. This frame carries no key of
    // its own, and the focus still reaches the first control.
    h.fotograma();
    ASSERT_NE(h.a().foco(), nullptr);
    EXPECT_EQ(h.a().foco()->etiqueta, "Calcula tu IMC");
}

TEST(Teclado, IntroYEspacioActuanComoUnToque) {
    for (const tecla t : {tecla::intro, tecla::espacio}) {
        arnes h;
        ASSERT_TRUE(h.tocar("entrar"));
        h.describir();
        h.tabular_hasta("Diario de calorías");
        h.teclas({t});
        EXPECT_EQ(h.pantalla(), "rm_anadir_entrada") << "actúa en el fotograma de la tecla";
        // The focus does not survive the change of screen, even though a key caused it. Code that
        // reads foco() after an action has to allow for null.
        EXPECT_EQ(h.a().foco(), nullptr) << "en la pantalla nueva el foco vuelve al título";
    }
}

TEST(Teclado, EscapeEsElBotonDeVolverYRetrocesoSigueSiendoLaTeclaAtras) {
    struct caso {
        const char* desde;
        const char* llega;
    };
    // Each origin is reached with ir_a and not by walking through the screens. From rm_alerta,
    // Escape leads to rm_anadir_entrada although that screen was never visited, so the destination
    // belongs to the screen and not to a history.
    for (const caso& c :
         {caso{"rm_anadir_entrada", "rm_portada"}, caso{"rm_alerta", "rm_anadir_entrada"},
          caso{"rm_menu_abc", "rm_portada_plantas"}, caso{"rm_test", "rm_portada"}}) {
        arnes h;
        ASSERT_TRUE(h.tocar("entrar"));
        h.a().ir_a(c.desde);
        h.describir();
        h.teclas({tecla::escape});
        h.fotograma();
        EXPECT_EQ(h.pantalla(), c.llega) << c.desde;
    }
    arnes h;
    ASSERT_TRUE(h.tocar("entrar"));
    h.teclas({tecla::escape});
    h.fotogramas(2);
    EXPECT_EQ(h.pantalla(), "rm_portada") << "el menú principal no tiene botón de volver";
    // Escape on the main menu must not close the program. Only the back key does that, as the end
    // of this test checks.
    EXPECT_FALSE(h.a().terminado());
    ASSERT_TRUE(h.tocar("bot_guia_plantas"));
    // The same input is sent twice, on the plant guide's front page and on the main menu. Only the
    // screen differs, so the two results show that it is the screen that decides whether the back
    // key ends the program.
    entrada_fotograma e;
    e.tecla_atras = true;
    e.teclas = {tecla::borrar};
    h.a().fotograma(e);
    EXPECT_EQ(h.pantalla(), "rm_portada_plantas") << "fuera del menú la tecla atrás no hace nada";
    ASSERT_TRUE(h.tocar("vovler_portada_plantas"));
    h.a().fotograma(e);
    EXPECT_TRUE(h.a().terminado()) << "en el menú principal la tecla atrás termina";
}

TEST(Teclado, ElAnilloSoloSeDibujaTrasUnaTeclaYElDedoLoEsconde) {
    // Counts the outlines in the ring's colour within the last drawing. Outlines in other colours
    // are left out, and the callers ask for zero or more than zero, so the ring may be made of
    // several strokes.
    const auto anillos = [](const arnes& h) {
        return std::count_if(h.dibujado().begin(), h.dibujado().end(), [](const trazo& t) {
            return t.tipo == tipo_trazo::contorno && t.c == paleta::acento_oscuro;
        });
    };
    arnes h;
    ASSERT_TRUE(h.tocar("entrar"));
    h.describir();
    EXPECT_EQ(anillos(h), 0);
    h.teclas({tecla::tabulador});
    ASSERT_GT(anillos(h), 0);
    // El anillo rodea la caja del control enfocado.
    const rectangulo z = h.a().buscar("bot_test_imc")->zona();
    // The ASSERT_GT above guarantees a match, so the iterator can be dereferenced without
    // comparing it with end().
    const auto it = std::find_if(h.dibujado().begin(), h.dibujado().end(), [](const trazo& t) {
        return t.tipo == tipo_trazo::contorno && t.c == paleta::acento_oscuro;
    });
    // The four strict comparisons place the ring outside the control on every side. One drawn
    // exactly on the edge of the zone would fail.
    EXPECT_LT(it->x, z.izquierda);
    EXPECT_GT(it->x2, z.derecha);
    EXPECT_LT(it->y, z.arriba);
    EXPECT_GT(it->y2, z.abajo);
    // The press is enough to hide the ring; there is no need to wait for the release.
    h.pulsar(5, 600);
    EXPECT_EQ(anillos(h), 0);
}

TEST(Teclado, LasFlechasRecorrenLasFilasYTraenALaVistaLaEnfocada) {
    arnes h;
    h.llegar("rm_menu_abc");
    h.describir();
    h.tabular_hasta("Ajo");
    // One row per key: starting from \"Ajo\", with index 0, forty presses end at index 40. The
    // checks below then require that row's box to lie between y 130 and y 640, which is only
    // possible if the list has scrolled; the offset grows negative as it moves down.
    for (int i = 0; i < 40; ++i) h.teclas({tecla::abajo});
    const nodo_semantico* f = h.a().foco();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->papel, rol::fila);
    EXPECT_EQ(f->indice, 40);
    EXPECT_GE(f->caja.arriba, 130);
    EXPECT_LE(f->caja.abajo, 640);
    EXPECT_LT(h.g().offset, -1500);
    h.teclas({tecla::arriba});
    EXPECT_EQ(h.a().foco()->indice, 39);
    // Sin fila enfocada, las flechas desplazan la página de la planta.
    h.teclas({tecla::intro});
    h.fotograma();
    ASSERT_EQ(h.pantalla(), "rm_planta");
    h.fotograma();
    h.teclas({tecla::abajo});
    h.teclas({tecla::abajo});
    // Two presses give -108, so each one moves the page 54 points. Twenty more would take it to 22
    // × 54 = 1188, but the offset stops at -500.
    EXPECT_EQ(h.g().offset, -108);
    for (int i = 0; i < 20; ++i) h.teclas({tecla::abajo});
    EXPECT_EQ(h.g().offset, -500) << "el mismo límite que el arrastre";
}

// Sin puntero: añadir un plato, leer el calendario y abrir una planta.
TEST(Teclado, RecorridoEnteroSoloConTeclas) {
    arnes h;
    // Chains the steps a keyboard user would take: tab to the label, press Intro, and let one more
    // frame run so that the new screen is ready for the next search.
    const auto ir = [&](std::string_view etiqueta) {
        h.tabular_hasta(etiqueta);
        h.teclas({tecla::intro});
        h.fotograma();
    };
    h.teclas({tecla::tabulador});  // enciende la descripción
    h.fotograma();
    // The start screen offers \"Entrar\", which the first tab has focused, so no search by label
    // is needed here.
    h.teclas({tecla::intro});
    h.fotograma();
    ASSERT_EQ(h.pantalla(), "rm_portada");
    ir("Diario de calorías");
    ASSERT_EQ(h.pantalla(), "rm_anadir_entrada");
    ir("Añadir entrada");
    ASSERT_EQ(h.pantalla(), "rm_menu_diario");
    ir("Desayuno");
    ASSERT_EQ(h.pantalla(), "rm_menu_diario_categorias");
    ir("Pescado y marisco");
    ASSERT_EQ(h.pantalla(), "rm_menu_platos");
    const auto platos_pescado = platos_de_categoria(h.g().des_platos, h.g().categoria_selecionada);
    // Position of dish 183 within its category, which is also the number of down presses needed
    // from the first row. If the dish were missing, find would return end() and fila would equal
    // the size, which the ASSERT_LT below rejects.
    const int fila =
        int(std::find(platos_pescado.begin(), platos_pescado.end(), 183) - platos_pescado.begin());
    ASSERT_LT(fila, int(platos_pescado.size()));
    h.tabular_hasta(leer_plato(h.g().des_platos[std::size_t(platos_pescado[0])]).nombre);
    for (int i = 0; i < fila; ++i) h.teclas({tecla::abajo});
    h.teclas({tecla::intro});
    h.fotogramas(2);
    ASSERT_EQ(h.pantalla(), "rm_ficha_producto");
    EXPECT_EQ(h.g().plato.numero, 183);
    ir("Añadir al menú");
    // The braces build a list with the single element 183, not 183 elements. The menu must
    // therefore hold the dish exactly once, so a key attended twice would show up here.
    EXPECT_EQ(h.a().diario().leer_menu_dia(h.a().hoy()), std::vector<int>{183});
    EXPECT_NE(h.a().descripcion()->buscar("Total del día: 150 calorías. Fecha: 23/12/2026"),
              nullptr);

    ir("Calendario");
    ASSERT_EQ(h.pantalla(), "rm_calendario");
    // The day squares do not exist until the calendar's fifth frame. Searching for the 23rd sooner
    // would find no control with that label.
    h.fotogramas(6);
    ir("23 de diciembre: 150 calorías");
    ASSERT_EQ(h.pantalla(), "rm_mi_menu");
    EXPECT_NE(h.a().descripcion()->buscar("Merluza a la plancha (ración)", rol::fila), nullptr);

    ir("Inicio");
    ASSERT_EQ(h.pantalla(), "rm_portada");
    ir("Guía de plantas");
    ir("Plantas de la A a la Z");
    ASSERT_EQ(h.pantalla(), "rm_menu_abc");
    ir("Tomillo");
    ASSERT_EQ(h.pantalla(), "rm_planta");
    // Checks the plant by the index kept in the globals and then by the title in the description,
    // so the data and what is read aloud have to agree.
    EXPECT_EQ(planta_o_inexistente(h.g().des_plantas, h.g().planta_mostrar).nombre, "Tomillo");
    EXPECT_EQ(h.a().descripcion()->titulo()->etiqueta, "Tomillo");
    h.teclas({tecla::escape});
    h.fotograma();
    EXPECT_EQ(h.pantalla(), "rm_menu_abc");
}

}  // namespace
}  // namespace salud::prueba

namespace salud::prueba {
namespace {

// Returns the index of the plant with the most text, adding up its four fields. The strict
// comparison keeps the first one in a tie, and an empty list gives 0. The longest text is the one
// that needs the most lines and scrolling.
int planta_mas_larga(const std::vector<registro_planta>& p) {
    std::size_t mejor = 0;
    int r = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const std::size_t largo = p[i].beneficios.size() + p[i].descripcion.size() +
                                  p[i].subtitulo.size() + p[i].cuerpo.size();
        if (largo > mejor) {
            mejor = largo;
            r = int(i);
        }
    }
    return r;
}

struct medida_columna {
    int lineas = 0;
    double ancho_mayor = 0;
    double abajo = 0;  // bajo la última línea, con el offset
};

// Las líneas de la columna de textos dibujadas con la fuente dada.
medida_columna columna(arnes& h, std::string_view fuente, double x = 80) {
    // With no matching stroke the three values stay at zero, so a wrong font or x makes the line
    // count checks fail instead of passing unnoticed.
    medida_columna m;
    for (const trazo& t : h.dibujado()) {
        // Compares x exactly, because every line of a column is drawn from the same left edge: 80
        // by default, and 70 when the help screen is measured.
        if (t.tipo != tipo_trazo::texto || t.nombre != fuente || t.x != x) continue;
        ++m.lineas;
        m.ancho_mayor = std::max(m.ancho_mayor, h.lienzo_.medir(fuente, t.texto));
        // Takes t.y as the top of the line, so it fits only text that is aligned at the top. The
        // result is in screen coordinates, with the scroll already applied.
        m.abajo = std::max(m.abajo, t.y + h.lienzo_.alto_linea(fuente));
    }
    return m;
}

TEST(TextoGrande, LaFichaDePlantaSeRepartePorEscalaYSuLimiteSigueAlTexto) {
    arnes h;
    ASSERT_TRUE(h.tocar("entrar"));
    h.g().planta_mostrar = planta_mas_larga(h.g().des_plantas);
    h.a().ir_a("rm_planta");
    h.fotogramas(2);
    struct caso {
        const char* etiqueta;
        const char* fuente;
    };
    // Both values carry over from one scale to the next, so each size is compared with the one
    // before it. Starting at 0, the 100 % case must already have some lines and some scrolling.
    int lineas_antes = 0;
    double limite_antes = 0;
    for (const caso& c :
         {caso{"Aa 100 %", "fnt_descripcion"}, caso{"Aa 125 %", "fnt_descripcion_125"},
          caso{"Aa 150 %", "fnt_descripcion_150"}, caso{"Aa 200 %", "fnt_descripcion_200"}}) {
        SCOPED_TRACE(c.etiqueta);
        // The cast is not checked at run time: it relies on the control with this name being a
        // boton.
        ASSERT_EQ(static_cast<boton*>(h.control_llamado("bot_texto_grande"))->etiqueta, c.etiqueta);
        h.fotograma();
        const medida_columna m = columna(h, c.fuente);
        EXPECT_GT(m.lineas, lineas_antes) << "la letra más grande da más líneas";
        EXPECT_LE(m.ancho_mayor, 550) << "partidas de nuevo al mismo ancho";
        lineas_antes = m.lineas;
        // Arrastrar hasta el fondo: el límite deja ver la última línea, a 20 del borde.
        for (int i = 0; i < 12; ++i) h.arrastrar(300, 600, 150, 3);
        // Each drag covers 450 points, from 600 to 150, and twelve of them push well against the
        // limit. These frames let the movement settle before the bottom is measured.
        h.fotogramas(2);
        const medida_columna fondo = columna(h, c.fuente);
        // The last line must end around y 620, and the margin of 30 accepts from 590 to 650. A
        // limit that ignored the font size would leave the end of the larger text far below that.
        EXPECT_NEAR(fondo.abajo, 640 - 20, 30);
        EXPECT_LT(h.g().offset, limite_antes) << "más texto, más recorrido";
        limite_antes = h.g().offset;
        // Moves on to the next scale for the next turn of the loop. The order of the cases must
        // therefore follow the button's own cycle, and the fourth touch closes it by returning to
        // 1.
        ASSERT_TRUE(h.tocar("bot_texto_grande"));
    }
    EXPECT_EQ(h.a().escala_texto(), 1) << "tras 200 % vuelve a empezar";
}

TEST(TextoGrande, ElTamanoSigueEnLaAyudaYElMenuPrincipalNoLoToca) {
    arnes h;
    h.llegar("rm_guia");
    ASSERT_EQ(h.pantalla(), "rm_guia");
    h.arrastrar(300, 600, 200, 4);
    h.fotogramas(3);
    EXPECT_EQ(h.g().offset, 0) << "a su tamaño la ayuda cabe y no se mueve";
    // Two touches go from 100 % to 125 % and then to 150 %. The value 1.5 has an exact binary
    // form, so it can be compared with ==.
    ASSERT_TRUE(h.tocar("bot_texto_grande"));
    ASSERT_TRUE(h.tocar("bot_texto_grande"));
    ASSERT_EQ(h.a().escala_texto(), 1.5);
    h.fotograma();
    EXPECT_GT(columna(h, "fnt_descripcion_150", 70).lineas, 0);
    for (int i = 0; i < 4; ++i) h.arrastrar(300, 600, 200, 4);
    h.fotogramas(3);
    EXPECT_LT(h.g().offset, 0) << "con texto grande se arrastra hasta su última línea";
    ASSERT_TRUE(h.tocar("home_plantas"));
    ASSERT_TRUE(h.tocar("vovler_portada_plantas"));
    ASSERT_EQ(h.pantalla(), "rm_portada");
    EXPECT_EQ(h.a().escala_texto(), 1.5);
    // Needed before the last check, which dereferences descripcion(): that pointer is null until a
    // description has been requested.
    h.describir();
    ASSERT_TRUE(h.tocar("bot_guia_plantas"));
    ASSERT_TRUE(h.tocar("cabecera_portada"));
    h.fotograma();
    EXPECT_NE(h.a().descripcion()->buscar("Tamaño del texto: 150 %"), nullptr);
}

TEST(MenosMovimiento, SinDeslizamientoTrasSoltarNiParpadeos) {
    for (const bool reducido : {false, true}) {
        SCOPED_TRACE(reducido ? "con menos movimiento" : "por defecto");
        configuracion c;
        c.movimiento_reducido = reducido;
        // The configuration is passed to the constructor, so movimiento_reducido must be set
        // before this line.
        arnes h({{2026, 12, 23}, 10, 0, 0}, c);
        h.llegar("rm_menu_abc");
        h.arrastrar(300, 500, 380, 3);  // un golpe de 40 por fotograma
        // Read right after the release, so the comparison measures only what the list does on its
        // own. The drag covers 120 points upwards in 3 frames, and 3 more frames at 40 add another
        // -120 unless reduced motion is set.
        const double al_soltar = h.g().offset;
        h.fotogramas(3);
        if (reducido) {
            EXPECT_EQ(h.g().offset, al_soltar);
        } else {
            EXPECT_EQ(h.g().offset, al_soltar - 120) << "sigue a 40 por fotograma";
        }

        ASSERT_TRUE(h.tocar("home_plantas"));
        ASSERT_TRUE(h.tocar("vovler_portada_plantas"));
        ASSERT_TRUE(h.tocar("bot_gestionar_calorias"));
        // El aviso parpadea con la semana vacía; con menos movimiento se queda encendido.
        const control* aviso = h.control_llamado("alerta");
        ASSERT_NE(aviso, nullptr);
        // One comparison covers both modes: the speed must be zero with reduced motion and
        // different from zero without it.
        EXPECT_EQ(aviso->velocidad == 0, reducido);
        if (reducido) {
            EXPECT_EQ(aviso->fotograma_entero(), 1);
        }
        ASSERT_TRUE(h.tocar("bot_estadisticas"));
        // Collects the distinct images shown over 40 frames. A blinking switch leaves two values
        // in the set and a still one leaves one, whatever the rhythm of the blinking.
        std::set<int> vistos;
        for (int i = 0; i < 40; ++i) {
            h.fotograma();
            vistos.insert(h.control_llamado("interruptor_vista")->fotograma_entero());
        }
        EXPECT_EQ(vistos.size(), reducido ? 1u : 2u);
    }
}

// Los textos de la ficha del plato: nombre, cifras y cuenta, con su caja dibujada.
struct caja_texto {
    std::string fuente;
    std::string texto;
    // Left, top, right and bottom as drawn, with vertical centring already resolved, so two boxes
    // can be compared directly.
    double x1, y1, x2, y2;
};

// Keeps the order of drawing. The dish test relies on it to find the name at position 0.
std::vector<caja_texto> textos_ficha(arnes& h) {
    std::vector<caja_texto> r;
    for (const trazo& t : h.dibujado()) {
        // Matches by prefix so that the enlarged versions of both fonts count too, since their
        // names add a suffix to the base name.
        const bool de_ficha =
            t.nombre.starts_with("fnt_categorias") || t.nombre.starts_with("fnt_letras");
        // La barra lateral, a la derecha del panel, lleva el día del calendario.
        if (t.tipo != tipo_trazo::texto || !de_ficha || t.x >= barra_x - 70) continue;
        const double alto = h.lienzo_.alto_linea(t.nombre);
        // For centred text y is the middle of the line: with y 262 and a height of 40, the box
        // runs from 242 to 282. Otherwise y is already taken as the top.
        const double arriba = t.av == alineacion_v::centro ? t.y - alto / 2 : t.y;
        r.push_back({t.nombre, t.texto, t.x, arriba, t.x + h.lienzo_.medir(t.nombre, t.texto),
                     arriba + alto});
    }
    return r;
}

// Two boxes overlap only if they do so on both axes. The comparisons are strict, so boxes that
// merely share an edge do not count: with 0 to 10 and 10 to 20, 10 < 10 is false.
bool se_tocan(double ax1, double ay1, double ax2, double ay2, double bx1, double by1, double bx2,
              double by2) {
    return ax1 < bx2 && bx1 < ax2 && ay1 < by2 && by1 < ay2;
}

TEST(TextoGrande, LaFichaDelPlatoCreceSinPisarSusBotonesYA100NoCambia) {
    struct sitio {
        const char* empieza;
        const char* fuente;
        double x, y;
    };
    // La ficha a su tamaño: cada línea en su sitio de siempre.
    const sitio a_100[] = {
        {"Calorías: ", "fnt_categorias", 60, 262},   {"Ración: ", "fnt_categorias", 60, 306},
        {"En tu menú: ", "fnt_categorias", 60, 350}, {"Proteínas: ", "fnt_letras", 560, 262},
        {"Grasas: ", "fnt_letras", 560, 306},        {"Carbohidratos: ", "fnt_letras", 560, 350},
    };
    for (const int plato : {140, 183}) {  // el nombre más largo y uno corto
        SCOPED_TRACE(plato);
        arnes h;
        ASSERT_TRUE(h.tocar("entrar"));
        ASSERT_TRUE(h.tocar("bot_gestionar_calorias"));
        ASSERT_TRUE(h.tocar("bot_anadir_entrada"));
        ASSERT_TRUE(h.tocar("let_1"));
        h.g().plato = {salud::tipo_plato::catalogo, plato};
        h.a().ir_a("rm_ficha_producto");
        h.fotogramas(2);
        const std::string nombre = campos_de_registro(h.g().des_platos[std::size_t(plato)]).nombre;
        const auto inicial = textos_ficha(h);
        // Seven texts: the name plus the six lines of a_100. At 100 % none of them is split, which
        // lets the loop below find each line by how it begins.
        ASSERT_EQ(inicial.size(), 7u);
        EXPECT_EQ(inicial[0].texto, nombre);
        EXPECT_EQ(inicial[0].x1, 60);
        EXPECT_EQ((inicial[0].y1 + inicial[0].y2) / 2, 180);
        for (const sitio& s : a_100) {
            const auto t = std::find_if(inicial.begin(), inicial.end(), [&](const caja_texto& c) {
                return c.texto.starts_with(s.empieza);
            });
            ASSERT_NE(t, inicial.end()) << s.empieza;
            EXPECT_EQ(t->fuente, s.fuente);
            EXPECT_EQ(t->x1, s.x);
            EXPECT_EQ((t->y1 + t->y2) / 2, s.y);
        }
        // The touch at the end of each turn selects the next scale, and the ASSERT_EQ confirms it.
        // The list and the button must go through the sizes in the same order.
        for (const double e : escalas_texto) {
            SCOPED_TRACE(e);
            ASSERT_EQ(h.a().escala_texto(), e);
            h.fotogramas(2);
            const auto textos = textos_ficha(h);
            // Looked up again at each scale because the buttons move down as the text grows. The
            // overlap checks below use their current position.
            const control& anadir = *h.control_llamado("bot_anadir_menu");
            const control& tamano = *h.control_llamado("bot_texto_grande");
            std::string todo;
            for (const caja_texto& t : textos) {
                SCOPED_TRACE(t.texto);
                todo += t.texto + " ";
                // Recovers the base font from the scaled name, so that the expected size can be
                // computed as the base size times e.
                const std::string_view base =
                    t.fuente.starts_with("fnt_letras") ? "fnt_letras" : "fnt_categorias";
                // Hasta 150 % la ficha cabe siempre a su tamaño; a 200 %, la del nombre más
                // largo crece lo que puede sin que sus botones bajen hasta la nota.
                if (e < 2 || plato != 140) {
                    EXPECT_EQ(t.fuente, fuente_a_escala(base, e));
                    EXPECT_DOUBLE_EQ(fuente(t.fuente).tamano, fuente(base).tamano * e);
                } else {
                    EXPECT_GE(fuente(t.fuente).tamano, fuente(base).tamano * 1.5);
                }
                EXPECT_LE(t.x2, 975) << "dentro del panel";
                EXPECT_GE(t.y1, 100) << "bajo la cabecera";
                EXPECT_FALSE(se_tocan(t.x1, t.y1, t.x2, t.y2, anadir.x - 180, anadir.y - 48,
                                      anadir.x + 180, anadir.y + 48))
                    << "pisa Añadir al menú";
                EXPECT_FALSE(se_tocan(t.x1, t.y1, t.x2, t.y2, tamano.x - 70, tamano.y - 28,
                                      tamano.x + 70, tamano.y + 28))
                    << "pisa Aa";
                for (const caja_texto& o : textos) {
                    // Skips the text itself by address and not by content, so two different lines
                    // with the same words would still be compared with each other.
                    if (&o == &t) continue;
                    EXPECT_FALSE(se_tocan(t.x1, t.y1, t.x2, t.y2, o.x1, o.y1, o.x2, o.y2))
                        << "pisa " << o.texto;
                }
            }
            // The button reaches 48 points below its centre and has to end by 594, so its centre
            // can go down to 546. At 100 % it sits at 480 and ends at 528.
            EXPECT_LE(anadir.y + 48, 604 - 10) << "los botones no bajan hasta la nota";
            EXPECT_EQ(tamano.y, anadir.y);
            for (const char* parte :
                 {"Calorías:", "Ración:", "Proteínas:", "Grasas:", "Carbohidratos:", "En tu menú:"})
                EXPECT_NE(todo.find(parte), std::string::npos) << parte;
            // Searches word by word because a long name may be split over several lines at the
            // larger sizes. The joined text then has the pieces in separate strokes, but no word
            // may be lost.
            for (const auto& palabra : string_explode(nombre, ' '))
                EXPECT_NE(todo.find(palabra), std::string::npos) << palabra;
            ASSERT_TRUE(h.tocar("bot_texto_grande"));
        }
        ASSERT_EQ(h.a().escala_texto(), 1) << "tras 200 % vuelve a 100 %";
        h.fotogramas(2);
        const auto de_vuelta = textos_ficha(h);
        // After the full cycle everything must be back where it started. Comparing with the first
        // capture reveals any position or font that depends on the previous scale instead of the
        // current one.
        ASSERT_EQ(de_vuelta.size(), inicial.size());
        for (std::size_t i = 0; i < inicial.size(); ++i) {
            EXPECT_EQ(de_vuelta[i].texto, inicial[i].texto);
            EXPECT_EQ(de_vuelta[i].fuente, inicial[i].fuente);
            EXPECT_EQ(de_vuelta[i].x1, inicial[i].x1);
            EXPECT_EQ(de_vuelta[i].y1, inicial[i].y1);
        }
        EXPECT_EQ(h.control_llamado("bot_anadir_menu")->y, 480);
    }
}

}  // namespace
}  // namespace salud::prueba
