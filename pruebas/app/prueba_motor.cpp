// El motor a través del bucle de fotogramas: arranque, aviso, menú principal como punto
// de reinicio, tecla atrás y el botón común.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/pantalla_preportada.h"
#include "programas/prueba/arnes.h"
#include "ui/campo_texto.h"

using salud::fecha_hora;
using salud::prueba::arnes;

namespace {

// Azar que da siempre el mismo número, para saber qué cuerpo de aviso toca.
class azar_fijo : public salud::azar {
  public:
    explicit azar_fijo(int v) : valor(v) {}
    // The bounds are ignored, so the caller receives the stored number even if it lies outside the
    // range it asked for. A test must therefore choose a value that is a valid index into whatever
    // is being picked.
    int entero(int, int) override { return valor; }
    int valor;
};

// The services are built by hand here instead of through the harness, because two app objects have
// to share one notifier. They are declared before the apps, so they are still alive when each app
// is destroyed.
TEST(Arranque, ProgramaUnAvisoPorArranqueUnaHoraDespues) {
    struct caso {
        fecha_hora ahora;
        int k;
        fecha_hora esperado;
    };
    // The last two rows cross a boundary: 23:30:05 on 31 December plus one hour is 00:30:05 on 1
    // January 2027, and 23:00 on 28 February 2028 lands on the 29th because 2028 is a leap year.
    // The middle number picks the reminder body, so 4 expects cuerpos_recordatorio[4].
    const caso casos[] = {
        {{{2026, 12, 23}, 10, 15, 0}, 0, {{2026, 12, 23}, 11, 15, 0}},
        {{{2026, 12, 31}, 23, 30, 5}, 4, {{2027, 1, 1}, 0, 30, 5}},
        {{{2028, 2, 28}, 23, 0, 0}, 2, {{2028, 2, 29}, 0, 0, 0}},
    };
    for (const auto& c : casos) {
        salud::prueba::lienzo_grabador lienzo;
        salud::prueba::reloj_fijo reloj(c.ahora);
        salud::prueba::notificador_grabador avisos;
        salud::prueba::navegador_grabador web;
        azar_fijo suerte(c.k);
        salud::prueba::almacen_memoria datos;
        salud::prueba::copias_memoria copias;
        const salud::servicios s{lienzo, reloj, avisos, web, suerte, datos, copias};
        {
            // This app dies at the end of the inner block, before the second is built. The notice
            // it scheduled stays in the notifier, which is what lets the final count reach two.
            salud::app primera(s, {});
            ASSERT_EQ(avisos.avisos.size(), 1u);
            const auto& a = avisos.avisos[0];
            EXPECT_EQ(a.cuando, c.esperado);
            EXPECT_EQ(a.titulo, "Controla tu peso");
            EXPECT_EQ(a.cuerpo, salud::cuerpos_recordatorio[std::size_t(c.k)]);
            EXPECT_EQ(a.carga, "Recordatorio");
        }
        // Un segundo arranque deja dos avisos; nada cancela el primero.
        salud::app segunda(s, {});
        EXPECT_EQ(avisos.avisos.size(), 2u);
    }
}

TEST(Arranque, VolverAlMenuNoProgramaOtroAviso) {
    arnes h;
    ASSERT_TRUE(h.tocar("entrar"));
    // The menu is already showing, so this enters it again from itself. The count stays at 1, the
    // notice left by the app's construction.
    h.a().ir_a("rm_portada");
    h.fotogramas(2);
    EXPECT_EQ(h.pantalla(), "rm_portada");
    EXPECT_EQ(h.avisos_.avisos.size(), 1u);
}

TEST(Arranque, ElPermisoDeAvisarSePideAlTocarEntrarYSoloEntonces) {
    arnes h;
    h.fotogramas(3);
    EXPECT_EQ(h.avisos_.permisos_pedidos, 0);  // nunca al cargar
    ASSERT_TRUE(h.tocar("entrar"));
    EXPECT_EQ(h.pantalla(), "rm_portada");
    EXPECT_EQ(h.avisos_.permisos_pedidos, 1);
    // Volver al menú desde dentro no es entrar otra vez.
    ASSERT_TRUE(h.tocar("bot_test_imc"));
    h.atras();
    h.fotogramas(2);
    EXPECT_EQ(h.avisos_.permisos_pedidos, 1);
}

TEST(MenuPrincipal, CadaEntradaReiniciaElEstado) {
    arnes h({{2026, 12, 23}, 9, 0, 0});
    ASSERT_TRUE(h.tocar("entrar"));
    auto& g = h.g();
    // Weak pointers watch the old objects without keeping them alive. With shared_ptr copies here,
    // expired() could not become true and the use counts at the end would be higher.
    const std::weak_ptr<const salud::lista_textos> comidas = g.lista_comidas;
    const std::weak_ptr<const salud::lista_textos> categorias = g.lista_categorias;
    const std::weak_ptr<const salud::fuente_cifras> peq = g.fnt_naranja_peq;
    const std::weak_ptr<const salud::fuente_cifras> big = g.fnt_naranja_big;
    // Each field gets a value different from the one expected after re-entry, such as height 190
    // against 160. A field that the menu forgot to reset would then show up, instead of passing
    // because it already held the right number.
    g.imc_altura = 190;
    g.imc_peso = 99;
    g.tocle = 1;
    g.dia = 3;
    g.mes = 5;
    g.ano = 2020;
    g.dia_actual = 3;
    g.mes_actual_calen = 2;
    g.ano_actual_calen = 2019;
    g.calorias = 1234;
    g.categoria_selecionada = 4;
    g.plato = {salud::tipo_plato::propio, 200, salud::id_pantalla::buscar};
    g.des_plantas_acual = 7;
    g.planta_mostrar = 40;
    g.categoria_mostrar = 9;
    g.listado_plan = 1;
    g.pregunta_actual = 5;
    g.respuesta_si = 3;
    h.a().ir_a("rm_portada");
    h.fotograma();
    ASSERT_EQ(h.pantalla(), "rm_portada");
    EXPECT_EQ(g.imc_altura, 160);
    EXPECT_EQ(g.imc_peso, 60);
    EXPECT_EQ(g.tocle, 0);
    // The selected date was changed to 3 May 2020 above. It must come back as 23 December 2026,
    // the day given to the harness clock, and so must the calendar fields below.
    EXPECT_EQ(g.seleccionada(), (salud::fecha{2026, 12, 23}));
    EXPECT_EQ(g.dia_actual, 23);
    EXPECT_EQ(g.mes_actual_calen, 12);
    EXPECT_EQ(g.ano_actual_calen, 2026);
    EXPECT_EQ(g.calorias, 0);
    EXPECT_EQ(g.categoria_selecionada, 0);
    EXPECT_EQ(g.plato, salud::plato_elegido{});
    EXPECT_EQ(g.des_plantas_acual, 0);
    EXPECT_EQ(g.planta_mostrar, 0);
    EXPECT_EQ(g.categoria_mostrar, 0);
    EXPECT_EQ(g.listado_plan, 0);
    EXPECT_EQ(g.pregunta_actual, 0);
    EXPECT_EQ(g.respuesta_si, 0);
    ASSERT_TRUE(g.lista_comidas);
    EXPECT_EQ(*g.lista_comidas,
              (salud::lista_textos{"Desayuno", "Media mañana", "Comida", "Merienda", "Cena"}));
    ASSERT_TRUE(g.lista_categorias);
    EXPECT_EQ(g.lista_categorias->size(), 9u);
    EXPECT_EQ(g.lista_categorias->front(), "Aceite y derivados");
    for (const auto& p : g.preguntas) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The opening mark takes two bytes in UTF-8 and is compared as a string, while the
        // closing one is a single byte and back() is enough.
        EXPECT_EQ(p.rfind("¿", 0), 0u) << p;
        EXPECT_EQ(p.back(), '?') << p;
    }
    // Las listas y fuentes de la entrada anterior se han liberado: queda una de cada.
    EXPECT_TRUE(comidas.expired());
    EXPECT_TRUE(categorias.expired());
    EXPECT_TRUE(peq.expired());
    EXPECT_TRUE(big.expired());
    // A count of 1 means the shared state is the sole owner. A control that kept its own copy of
    // the list would raise it, and the list would then outlive the next reset.
    EXPECT_EQ(g.lista_comidas.use_count(), 1);
    EXPECT_EQ(g.fnt_naranja_big.use_count(), 1);
}

// Back is pressed on two screens: on the opening one it changes nothing, and on the main menu it
// ends the app.
TEST(TeclaAtras, SoloTerminaEnElMenuPrincipal) {
    arnes h;
    h.atras();
    EXPECT_FALSE(h.a().terminado());
    EXPECT_EQ(h.pantalla(), "rm_preportada");
    ASSERT_TRUE(h.tocar("entrar"));
    EXPECT_FALSE(h.a().terminado());
    h.atras();
    EXPECT_TRUE(h.a().terminado());  // en el mismo fotograma
}

TEST(Registro, UnaPantallaSinPreparacionSeIgnora) {
    arnes h;
    ASSERT_TRUE(h.tocar("entrar"));
    h.a().ir_a("rm_no_existe");
    h.fotograma();
    EXPECT_EQ(h.pantalla(), "rm_portada");
}

TEST(Registro, LaPrimeraPeticionDelFotogramaGana) {
    arnes h;
    ASSERT_TRUE(h.tocar("entrar"));
    salud::control* farmacia = h.control_llamado("bot_farmacias");
    ASSERT_NE(farmacia, nullptr);
    // Dos peticiones en un fotograma: la segunda no cuenta.
    h.a().ir_a("rm_preportada");
    // This name is valid, so it loses because of its order and not because it is unknown. If the
    // last request won, the screen after the frame would be rm_portada.
    h.a().ir_a("rm_portada");
    h.fotograma();
    EXPECT_EQ(h.pantalla(), "rm_preportada");
}

// El botón: suelta sobre él actúa, venga de donde venga la pulsación.
TEST(Boton, ActuaAlSoltarEncimaAunqueLaPulsacionEmpezaraFuera) {
    arnes h({{2026, 12, 23}, 10, 0, 0}, {"https://farmacias.example"});
    ASSERT_TRUE(h.tocar("entrar"));
    auto* b = h.control_llamado("bot_farmacias");
    ASSERT_NE(b, nullptr);
    const auto z = b->zona();
    const double cx = (z.izquierda + z.derecha) / 2;
    const double cy = (z.arriba + z.abajo) / 2;

    // Pulsar fuera y soltar encima (un arrastre) dispara el botón.
    h.pulsar(20, 620);
    h.mover(cx, cy);
    h.soltar(cx, cy);
    // One opening proves that the release alone decides, since the press was at (20, 620), outside
    // the button. The configured base address gets /geodc.php appended.
    ASSERT_EQ(h.web_.abiertas.size(), 1u);
    EXPECT_EQ(h.web_.abiertas[0], "https://farmacias.example/geodc.php");

    // Pulsar encima enseña el fotograma 1; salir, el 0; una pulsación sola no actúa.
    h.pulsar(cx, cy);
    EXPECT_EQ(b->fotograma_entero(), 1);
    h.mover(20, 620);
    EXPECT_EQ(b->fotograma_entero(), 0);
    // The count is still 1 from the earlier drag, so pressing and sliding off opened nothing.
    EXPECT_EQ(h.web_.abiertas.size(), 1u);
    // Volver y soltar encima aún actúa, y deja el fotograma 0.
    h.mover(cx, cy);
    h.soltar(cx, cy);
    EXPECT_EQ(b->fotograma_entero(), 0);
    EXPECT_EQ(h.web_.abiertas.size(), 2u);
    // Soltar fuera no hace nada.
    h.pulsar(cx, cy);
    h.mover(20, 620);
    h.soltar(20, 620);
    EXPECT_EQ(h.web_.abiertas.size(), 2u);
    EXPECT_EQ(h.pantalla(), "rm_portada");
}

TEST(Farmacias, SinAjusteValidoNoAbreNada) {
    // A setting that is present but unusable opens nothing at all. The empty setting is a
    // different case: it falls back to the maps, as the next test shows.
    arnes h({{2026, 12, 23}, 10, 0, 0}, {"javascript:alert(1)"});
    ASSERT_TRUE(h.tocar("entrar"));
    ASSERT_TRUE(h.tocar("bot_farmacias"));
    EXPECT_TRUE(h.web_.abiertas.empty());
    EXPECT_EQ(h.pantalla(), "rm_portada");
}

// Sin buscador configurado, el botón abre una búsqueda de farmacias en los mapas de cada
// sistema; un buscador configurado gana siempre.
TEST(Farmacias, SinBuscadorAbreLosMapasDelSistemaYConBuscadorElBuscador) {
    using salud::sistema_mapas;
    const struct {
        const char* ajuste;
        sistema_mapas mapas;
        const char* esperado;
    } casos[] = {
        {"", sistema_mapas::web, "https://www.openstreetmap.org/search?query=farmacia"},
        {"", sistema_mapas::android, "geo:0,0?q=farmacia"},
        {"", sistema_mapas::ios, "https://maps.apple.com/?q=farmacia"},
        {"https://farmacias.example", sistema_mapas::web, "https://farmacias.example/geodc.php"},
        {"https://farmacias.example", sistema_mapas::android,
         "https://farmacias.example/geodc.php"},
        {"http://localhost:8080", sistema_mapas::ios, "http://localhost:8080/geodc.php"},
    };
    for (const auto& c : casos) {
        // The map system appears in the trace as its enum number, which tells apart the rows that
        // share the same setting.
        SCOPED_TRACE(std::string(c.ajuste) + " " + std::to_string(int(c.mapas)));
        arnes h({{2026, 12, 23}, 10, 0, 0}, {.farmacias = c.ajuste, .mapas = c.mapas});
        ASSERT_TRUE(h.tocar("entrar"));
        ASSERT_TRUE(h.tocar("bot_farmacias"));
        ASSERT_EQ(h.web_.abiertas.size(), 1u);
        EXPECT_EQ(h.web_.abiertas[0], c.esperado);
        EXPECT_EQ(h.pantalla(), "rm_portada");
    }
}

TEST(MenuPrincipal, CuatroBotonesEnUnaColumna) {
    arnes h;
    ASSERT_TRUE(h.tocar("entrar"));
    const char* nombres[] = {"bot_test_imc", "bot_gestionar_calorias", "bot_guia_plantas",
                             "bot_farmacias"};
    // Starting at -1 lets the first button sit at y = 0. From then on each y must be strictly
    // greater than the last, so the order of the names is also the order from top to bottom.
    double y_anterior = -1;
    for (const char* n : nombres) {
        auto* b = h.control_llamado(n);
        ASSERT_NE(b, nullptr) << n;
        EXPECT_EQ(b->x, h.control_llamado("bot_test_imc")->x) << n;
        EXPECT_GT(b->y, y_anterior) << n;
        y_anterior = b->y;
    }
}

}  // namespace

namespace {

// Pide otra pantalla en la fase dada y apunta cuándo le llega al_dejar.
enum class fase { puntero, logica, dibujo };
// The three hooks pedir is called from stand for the three phases of a frame, and all pass through
// it, but only the one matching f_ makes the request. The log is held by reference so that its
// entries can still be read once the screen that owned the probe has gone.
class sonda : public salud::control {
  public:
    sonda(fase f, std::vector<std::string>& diario) : control("sonda"), f_(f), diario_(diario) {
        profundidad = salud::capa::barra;
    }
    salud::rectangulo zona() const override { return {0, 0, 40, 40}; }
    void al_soltar(salud::motor& m) override { pedir(m, fase::puntero); }
    void paso(salud::motor& m) override { pedir(m, fase::logica); }
    void dibujar(salud::motor& m, salud::lienzo&) override { pedir(m, fase::dibujo); }
    // The cast relies on the engine being a salud::app, as it is in this test. Looking for
    // campo_buscar tells whether the next screen was already prepared: "sin" means its controls
    // did not exist yet when this one was left.
    void al_dejar(salud::motor& m) override {
        auto& a = static_cast<salud::app&>(m);
        diario_.push_back(std::string(a.nombre_pantalla_actual()) +
                          (a.buscar("campo_buscar") ? " con" : " sin") + " la siguiente");
    }

    bool armada = false;  // pide el cambio desde el fotograma siguiente

  private:
    void pedir(salud::motor& m, fase f) {
        if (armada && f == f_) m.ir_a(salud::id_pantalla::buscar);
    }
    fase f_;
    std::vector<std::string>& diario_;
};

TEST(CambioDePantalla, EnCadaFaseDejaLaAnteriorAntesDePrepararLaNuevaYDescartaLaEntrada) {
    for (const fase f : {fase::puntero, fase::logica, fase::dibujo}) {
        SCOPED_TRACE(int(f));
        arnes h;
        ASSERT_TRUE(h.tocar("entrar"));
        std::vector<std::string> diario;
        sonda& s = h.a().crear<sonda>(f, diario);
        // One frame with the probe unarmed shows that its presence alone does not change the
        // screen.
        h.fotograma();
        ASSERT_EQ(h.pantalla(), "rm_portada");
        // Un toque en la sonda y letras en el mismo fotograma, que es el que pide el cambio.
        h.pulsar(20, 20);
        // Armed only after the press, so that the change is requested in the frame built below.
        // Armed earlier, the logic or drawing hook could ask for it during the press, and the
        // letters would arrive too late to test anything.
        s.armada = true;
        salud::entrada_fotograma e;
        // The flags are pressed, held and released, so this is a release at the centre of the
        // probe's 40 by 40 zone. It is what triggers al_soltar in the pointer case.
        e.puntero = {false, false, true, 20, 20};
        e.texto = "mel";
        h.a().fotograma(e);
        ASSERT_EQ(h.pantalla(), "rm_buscar");
        // Comparing the whole vector also checks that al_dejar ran exactly once, while the old
        // screen was still the current one.
        EXPECT_EQ(diario, std::vector<std::string>{"rm_portada sin la siguiente"});
        // La nueva ya se ve en ese fotograma y nada de lo que traía le llega.
        EXPECT_TRUE(h.dibujo_texto("Buscar"));
        const auto* campo = dynamic_cast<salud::campo_texto*>(h.control_llamado("campo_buscar"));
        ASSERT_NE(campo, nullptr);
        EXPECT_EQ(campo->texto(), "");
    }
}

}  // namespace

namespace {

// Lo que tapa bot_farmacias en el menú principal.
class tapa : public salud::control {
  public:
    explicit tapa(salud::rectangulo z) : control("tapa"), z_(z) {
        // In this layer the cover takes the touch in place of the button beneath it, which the
        // harness reports by naming tapa.
        profundidad = salud::capa::barra;
    }
    salud::rectangulo zona() const override { return z_; }

  private:
    salud::rectangulo z_;
};

TEST(Arnes, UnToqueQueNoAciertaNoTocaFallaLaPruebaYDaFalse) {
    arnes h({{2026, 12, 23}, 10, 0, 0}, {"https://farmacias.example"});
    ASSERT_TRUE(h.tocar("entrar"));
    // Starts as true, and is set back to true before each attempt, so that a false afterwards can
    // only come from tocar itself.
    bool dio = true;
    // The macro catches the failure that tocar reports and passes only if there is exactly one,
    // non-fatal, whose message contains this text. Without it, the expected failure would make
    // this test fail.
    EXPECT_NONFATAL_FAILURE(dio = h.tocar("no_existe"), "no hay ningún control no_existe");
    EXPECT_FALSE(dio);
    salud::control* farmacias = h.control_llamado("bot_farmacias");
    ASSERT_NE(farmacias, nullptr);
    farmacias->visible = false;
    dio = true;
    EXPECT_NONFATAL_FAILURE(dio = h.tocar("bot_farmacias"), "bot_farmacias no se ve");
    EXPECT_FALSE(dio);
    farmacias->visible = true;
    salud::control& encima = h.a().crear<tapa>(farmacias->zona());
    dio = true;
    EXPECT_NONFATAL_FAILURE(dio = h.tocar("bot_farmacias"), "lo recibiría tapa");
    EXPECT_FALSE(dio);
    // Two more frames give a touch delivered by mistake the chance to act before checking that
    // nothing was opened.
    h.fotogramas(2);
    EXPECT_TRUE(h.web_.abiertas.empty()) << "el toque que no acierta no se da";
    // Sin nada encima, el mismo toque acierta.
    encima.visible = false;
    EXPECT_TRUE(h.tocar("bot_farmacias"));
    EXPECT_EQ(h.web_.abiertas.size(), 1u);
}

}  // namespace
