/*
 * Runs the application inside a test, with a hand-set clock, a temporary folder and made-up input,
 * and looks at what it drew. Gestures and keys end in paso, which runs one frame and remembers the
 * pointer, so that later frames can start from where it was left. Taps are aimed from the live
 * state: a control's zone, a list's geometry or a drawn text. On top of them, llegar walks the
 * table of routes and checks the screen after each step, so the table must change along with the
 * screens.
 */
#include "programas/prueba/arnes.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <system_error>

#include "programas/almacen_archivo.h"

namespace salud::prueba {

namespace {
std::filesystem::path carpeta_nueva() {
    // mkdtemp replaces the X's in the string itself, so plantilla holds the real name afterwards.
    // An empty path stands for failure, and the constructor reports it.
    std::string plantilla =
        (std::filesystem::temp_directory_path() / "salud-arnes-XXXXXX").string();
    return ::mkdtemp(plantilla.data()) ? std::filesystem::path(plantilla) : std::filesystem::path();
}
}  // namespace

const std::vector<ruta>& rutas() {
    // Cada ruta repite entera la de su pantalla madre: así se lee de un vistazo.
    static const std::vector<ruta> r = [] {
        // A step names a control or, when that is empty, a text to tap, and then the screen
        // expected afterwards. Steps such as anadir and guardar stay on the same screen.
        const paso_ruta entrar{"entrar", "", "rm_portada"};
        const paso_ruta diario{"bot_gestionar_calorias", "", "rm_anadir_entrada"};
        const paso_ruta menu_diario{"bot_anadir_entrada", "", "rm_menu_diario"};
        const paso_ruta desayuno{"let_1", "", "rm_menu_diario_categorias"};
        const paso_ruta pescado{"", "Pescado y marisco", "rm_menu_platos"};
        const paso_ruta merluza{"", "Merluza a la plancha (ración)", "rm_ficha_producto"};
        const paso_ruta anadir{"bot_anadir_menu", "", "rm_ficha_producto"};
        const paso_ruta cesta{"bot_cesta", "", "rm_mi_menu"};
        const paso_ruta copias{"bot_copia_seguridad", "", "rm_copia"};
        const paso_ruta guardar{"bot_guardar_copia", "", "rm_copia"};
        const paso_ruta recuperar{"bot_recuperar_copia", "", "rm_copia_lista"};
        const paso_ruta imc{"bot_test_imc", "", "rm_test_imc"};
        const paso_ruta guia{"bot_guia_plantas", "", "rm_portada_plantas"};
        const paso_ruta abc{"bot_plantas_abc", "", "rm_menu_abc"};
        return std::vector<ruta>{
            {"rm_preportada", {}},
            {"rm_portada", {entrar}},
            {"rm_anadir_entrada", {entrar, diario}},
            {"rm_alerta", {entrar, diario, {"alerta", "", "rm_alerta"}}},
            {"rm_menu_diario", {entrar, diario, menu_diario}},
            {"rm_menu_diario_categorias", {entrar, diario, menu_diario, desayuno}},
            {"rm_menu_platos", {entrar, diario, menu_diario, desayuno, pescado}},
            {"rm_buscar",
             {entrar, diario, menu_diario, desayuno, {"campo_buscar_categorias", "", "rm_buscar"}}},
            {"rm_nuevo_plato",
             {entrar, diario, menu_diario, desayuno, {"bot_nuevo_plato", "", "rm_nuevo_plato"}}},
            {"rm_anadir_calorias",
             {entrar,
              diario,
              menu_diario,
              desayuno,
              {"bot_anadir_calorias", "", "rm_anadir_calorias"}}},
            {"rm_ficha_producto", {entrar, diario, menu_diario, desayuno, pescado, merluza}},
            {"rm_mi_menu", {entrar, diario, cesta}},
            {"rm_quitar_menu",
             {entrar,
              diario,
              menu_diario,
              desayuno,
              pescado,
              merluza,
              anadir,
              cesta,
              {"", "Merluza a la plancha (ración)", "rm_quitar_menu"}}},
            {"rm_calendario", {entrar, diario, {"bot_ver_entrada", "", "rm_calendario"}}},
            {"rm_recientes",
             {entrar, diario, menu_diario, desayuno, {"bot_recientes", "", "rm_recientes"}}},
            {"rm_copiar_dia", {entrar, diario, cesta, {"bot_repetir_ayer", "", "rm_copiar_dia"}}},
            {"rm_estadisticas", {entrar, diario, {"bot_estadisticas", "", "rm_estadisticas"}}},
            {"rm_test_imc", {entrar, imc}},
            {"rm_imc_resultado", {entrar, imc, {"bot_ver_resultado", "", "rm_imc_resultado"}}},
            {"rm_test", {entrar, {"cabecera_test", "", "rm_test"}}},
            {"rm_portada_plantas", {entrar, guia}},
            {"rm_menu_abc", {entrar, guia, abc}},
            {"rm_menu", {entrar, guia, {"bot_plantas_categoria", "", "rm_menu"}}},
            {"rm_menu_categorias", {entrar, guia, {"bot_peso", "", "rm_menu_categorias"}}},
            {"rm_planta", {entrar, guia, abc, {"", "Ajo", "rm_planta"}}},
            {"rm_guia", {entrar, guia, {"cabecera_portada", "", "rm_guia"}}},
            {"rm_menu2", {entrar, guia, {"boton_abc", "", "rm_menu2"}}},
            {"rm_copia", {entrar, diario, copias}},
            {"rm_perfil", {entrar, diario, {"bot_mi_perfil", "", "rm_perfil"}}},
            {"rm_peso", {entrar, diario, {"bot_mi_peso", "", "rm_peso"}}},
            {"rm_copia_lista", {entrar, diario, copias, guardar, recuperar}},
            {"rm_copia_confirmar",
             // Una copia sin ningún día no es un diario que recuperar: antes, un plato.
             {entrar,
              diario,
              menu_diario,
              desayuno,
              pescado,
              merluza,
              anadir,
              {"bot_home", "", "rm_portada"},
              diario,
              copias,
              guardar,
              recuperar,
              {"fila_copia", "", "rm_copia_confirmar"}}},
        };
    }();
    return r;
}

// The way back is not always the reverse of the route: rutas enters rm_mi_menu from
// rm_anadir_entrada, but its button leads to rm_menu_diario_categorias.
const std::vector<boton_volver>& botones_volver() {
    static const std::vector<boton_volver> b = {
        {"rm_anadir_entrada", "volver", "rm_portada"},
        {"rm_alerta", "volver", "rm_anadir_entrada"},
        {"rm_menu_diario", "volver_entrada", "rm_anadir_entrada"},
        {"rm_menu_diario_categorias", "volver_menu1", "rm_menu_diario"},
        {"rm_menu_platos", "volver_menu_categorias", "rm_menu_diario_categorias"},
        {"rm_ficha_producto", "volver_producto", "rm_menu_platos"},
        {"rm_mi_menu", "volver_menu_categorias", "rm_menu_diario_categorias"},
        {"rm_quitar_menu", "volver_quitar", "rm_mi_menu"},
        {"rm_calendario", "volver_entrada", "rm_anadir_entrada"},
        {"rm_estadisticas", "volver_estadisticas", "rm_anadir_entrada"},
        {"rm_test_imc", "volver", "rm_portada"},
        {"rm_imc_resultado", "volver_imc", "rm_test_imc"},
        {"rm_test", "volver_test", "rm_portada"},
        {"rm_portada_plantas", "vovler_portada_plantas", "rm_portada"},
        {"rm_menu_abc", "volver_abc", "rm_portada_plantas"},
        {"rm_menu", "volver_abc", "rm_portada_plantas"},
        {"rm_menu_categorias", "volver_dolencias", "rm_menu"},
        {"rm_planta", "pie_categorias", "rm_menu_abc"},
        {"rm_guia", "volver_guia", "rm_portada_plantas"},
        {"rm_menu2", "volver_carrusel", "rm_portada_plantas"},
    };
    return b;
}

// Gives null for a screen missing from the table, such as rm_buscar. The pointer goes into a
// static table, so the caller must not free it.
const boton_volver* boton_volver_de(std::string_view pantalla) {
    for (const boton_volver& b : botones_volver())
        if (b.pantalla == pantalla) return &b;
    return nullptr;
}

std::string rutas_json() {
    // Adds quotes but escapes nothing, so names and texts in the table must not contain quotes or
    // backslashes.
    const auto cadena = [](std::string_view t) { return "\"" + std::string(t) + "\""; };
    std::string j = "{\n";
    for (std::size_t i = 0; i < rutas().size(); ++i) {
        const ruta& r = rutas()[i];
        j += "  " + cadena(r.pantalla) + ": [";
        for (std::size_t k = 0; k < r.pasos.size(); ++k) {
            const paso_ruta& p = r.pasos[k];
            j += k ? ",\n    " : "\n    ";
            // The key tells the two kinds of step apart: the one for Ajo becomes {"texto": "Ajo",
            // "llega": "rm_planta"}.
            j += p.control.empty() ? "{\"texto\": " + cadena(p.texto)
                                   : "{\"control\": " + cadena(p.control);
            j += ", \"llega\": " + cadena(p.llega) + "}";
        }
        // A route without steps closes on the same line, as []. The comma goes after each route
        // but the last, since JSON allows no trailing one.
        j += r.pasos.empty() ? "]" : "\n  ]";
        j += i + 1 < rutas().size() ? ",\n" : "\n";
    }
    return j + "}\n";
}

// Without datos, the diary is a real file store in the temporary folder. With pantalla, the
// application draws there and not on lienzo_, which is the canvas that textos and trazo_de_texto
// read.
arnes::arnes(fecha_hora ahora, configuracion c, std::unique_ptr<almacen> datos, lienzo* pantalla)
    : reloj_(ahora), carpeta_(carpeta_nueva()) {
    EXPECT_FALSE(carpeta_.empty()) << "no se pudo crear la carpeta temporal";
    if (datos) {
        datos_ = std::move(datos);
    } else {
        datos_ = std::make_unique<almacen_archivo>(carpeta_);
    }
    copias_ = std::make_unique<copias_prueba>(carpeta_copias(), carpeta_ / "copias.ini");
    // The services are handed over as references to members of this object, so datos_ and copias_
    // must exist before this line and outlive app_.
    servicios s{pantalla ? *pantalla : lienzo_, reloj_, avisos_, web_, azar_, *datos_, *copias_};
    app_ = std::make_unique<app>(s, std::move(c));
}

arnes::~arnes() {
    // The application goes first because it uses the store, and the folder goes last, once neither
    // can write to it. The ec overload keeps a failed removal from throwing out of the destructor.
    app_.reset();
    datos_.reset();
    std::error_code ec;
    if (!carpeta_.empty()) std::filesystem::remove_all(carpeta_, ec);
}

// The pointer is saved as it was sent, including whether it is held down, for fotograma to repeat.
void arnes::paso(entrada_fotograma e) {
    ultimo_ = e.puntero;
    app_->fotograma(e);
}

// Repeats position and hold but not the press or release, which last a single frame. So pulsar
// followed by fotogramas(30) is a long press.
void arnes::fotograma() {
    entrada_fotograma e;
    e.puntero.x = ultimo_.x;
    e.puntero.y = ultimo_.y;
    e.puntero.mantenido = ultimo_.mantenido;
    paso(e);
}

void arnes::fotogramas(int n) {
    for (int i = 0; i < n; ++i) fotograma();
}

// The flags separate the phases of a touch: pulsar sets the first two, mover only the second and
// soltar only the third.
void arnes::pulsar(double x, double y) {
    entrada_fotograma e;
    e.puntero = {true, true, false, x, y};
    paso(e);
}

void arnes::mover(double x, double y) {
    entrada_fotograma e;
    e.puntero = {false, true, false, x, y};
    paso(e);
}

void arnes::soltar(double x, double y) {
    entrada_fotograma e;
    e.puntero = {false, false, true, x, y};
    paso(e);
}

// A tap takes two frames, so the application sees the press and the release separately.
void arnes::tocar_en(double x, double y) {
    pulsar(x, y);
    soltar(x, y);
}

// Fails the test without aborting it and returns false, because gtest's ASSERT macros only work in
// functions returning void. On success two frames have run.
bool arnes::tocar(std::string_view nombre) {
    control* c = app_->buscar(nombre);
    if (!c) {
        ADD_FAILURE() << "no hay ningún control " << nombre << " en " << pantalla();
        return false;
    }
    if (!c->visible) {
        ADD_FAILURE() << nombre << " no se ve en " << pantalla();
        return false;
    }
    const rectangulo z = c->zona();
    const double x = (z.izquierda + z.derecha) / 2;
    const double y = (z.arriba + z.abajo) / 2;
    // Asks the application who would get the touch, so a control covered by another fails here
    // instead of the tap silently going elsewhere.
    if (const control* arriba = app_->control_en(x, y); arriba != c) {
        ADD_FAILURE() << "un toque en el centro de " << nombre << " (" << x << ", " << y << ") en "
                      << pantalla() << " lo recibiría "
                      << (arriba ? arriba->nombre : std::string("nadie"));
        return false;
    }
    tocar_en(x, y);
    return true;
}

void arnes::tocar_fila(std::string_view texto) {
    const trazo* t = trazo_de_texto(texto);
    ASSERT_NE(t, nullptr) << "no se dibuja ninguna fila «" << texto << "» en " << pantalla();
    tocar_fila(*t);
}

// The coordinates are worked out before the first frame runs, so it does not matter if that frame
// redraws the canvas the reference points into.
void arnes::tocar_fila(const trazo& texto) {
    tocar_en(texto.x + 20, texto.y);
}

// Each edge of the box is measured from its own side of the view. With a view from 0 to 480 and
// distances 20 and -20, the result is (0 + 20 + 480 - 20) / 2 = 240.
double arnes::x_filas(const miembro_lista& m) const {
    const vista& v = app_->vista();
    return (v.izquierda + m.caja.desde_izquierda + v.derecha() + m.caja.desde_derecha) / 2;
}

void arnes::tocar_fila(const miembro_lista& m, int fila) {
    const vista& v = app_->vista();
    // Rows count from 0 and move with the current scroll offset. If row 2 gives y = 220, with step
    // 60 and a box from -40 to 40, alto is 60 and the tap falls at 220 - 40 + 30 = 210. Row 1 ends
    // at 200 and row 3 starts at 240, so only row 2 is there.
    const double y = v.arriba + m.inicio + app_->g().offset + m.paso * fila;
    // Donde dos cajas se solapan gana la de abajo: la parte de arriba es solo de esta.
    const double alto = std::min(m.paso, m.caja.abajo - m.caja.arriba);
    tocar_en(x_filas(m), y + m.caja.arriba + alto / 2);
}

void arnes::tocar_en(const rectangulo& r) {
    tocar_en((r.izquierda + r.derecha) / 2, (r.arriba + r.abajo) / 2);
}

// The last move already reaches y1, so the release adds no jump: from 100 to 200 in 4 steps, the
// moves go to 125, 150, 175 and 200. With the press and the release, that makes pasos + 2 frames.
void arnes::arrastrar(double x, double y0, double y1, int pasos) {
    pulsar(x, y0);
    for (int i = 1; i <= pasos; ++i) mover(x, y0 + (y1 - y0) * i / pasos);
    soltar(x, y1);
}

// The pointer keeps its place but not its hold, which stays at its default, unlike in fotograma.
// The same goes for the other key, text and wheel frames.
void arnes::atras() {
    entrada_fotograma e;
    e.puntero.x = ultimo_.x;
    e.puntero.y = ultimo_.y;
    e.tecla_atras = true;
    paso(e);
}

void arnes::tocar_texto(std::string_view texto) {
    const trazo* t = trazo_de_texto(texto);
    ASSERT_NE(t, nullptr) << "no se dibuja «" << texto << "» en " << pantalla();
    // Un poco dentro de su esquina de anclaje, que es lo que se sabe de un texto.
    const double dx = t->ah == alineacion_h::izquierda ? 6
                      : t->ah == alineacion_h::derecha ? -6
                                                       : 0;
    tocar_en(t->x + dx, t->y + (t->av == alineacion_v::arriba ? 12 : 0));
}

void arnes::llegar(std::string_view destino) {
    // The name must match exactly, and an unknown one fails before anything is tapped.
    const auto r = std::find_if(rutas().begin(), rutas().end(),
                                [&](const ruta& x) { return x.pantalla == destino; });
    ASSERT_NE(r, rutas().end()) << "no hay ruta a " << destino;
    // Se sigue desde la última vez que la ruta pasa por la pantalla actual.
    std::optional<std::size_t> desde;
    // Here i counts the steps already taken, with 0 being the starting screen. The route to
    // rm_copia_confirmar passes rm_portada at 1 and at 8, so from there it resumes at 8, after the
    // step that adds a dish; the diary must already have one. If the destination is the current
    // screen, no step is left.
    for (std::size_t i = 0; i <= r->pasos.size(); ++i) {
        const std::string_view en =
            i == 0 ? nombre_pantalla(id_pantalla::preportada) : r->pasos[i - 1].llega;
        if (en == pantalla()) desde = i;
    }
    ASSERT_TRUE(desde) << "la ruta a " << destino << " no pasa por " << pantalla();
    for (std::size_t i = *desde; i < r->pasos.size(); ++i) {
        const paso_ruta& p = r->pasos[i];
        if (p.control.empty()) {
            tocar_texto(p.texto);
        } else {
            ASSERT_TRUE(tocar(p.control));
        }
        // Checking after each step puts the failure at the tap that went wrong. It also stops the
        // route when tocar_texto fails, since an ASSERT inside it only leaves that function.
        ASSERT_EQ(pantalla(), p.llega) << "en la ruta a " << destino;
    }
}

void arnes::escribir(std::string_view texto) {
    entrada_fotograma e;
    e.puntero.x = ultimo_.x;
    e.puntero.y = ultimo_.y;
    e.texto = texto;
    paso(e);
}

// Sends the back flag and the delete key in the same frame, whereas atras sends only the flag.
void arnes::retroceso() {
    entrada_fotograma e;
    e.puntero.x = ultimo_.x;
    e.puntero.y = ultimo_.y;
    e.tecla_atras = true;
    e.teclas = {tecla::borrar};
    paso(e);
}

void arnes::intro() {
    teclas({tecla::intro});
}

// All the keys arrive in a single frame, in the order given.
void arnes::teclas(std::initializer_list<tecla> t) {
    entrada_fotograma e;
    e.puntero.x = ultimo_.x;
    e.puntero.y = ultimo_.y;
    e.teclas = t;
    paso(e);
}

void arnes::rueda(double cuanto) {
    entrada_fotograma e;
    e.puntero.x = ultimo_.x;
    e.puntero.y = ultimo_.y;
    e.rueda = cuanto;
    paso(e);
}

// The request must come before the frame, and the description is read after it, so each call moves
// the application one frame on.
const vista_semantica& arnes::describir() {
    app_->pedir_descripcion(true);
    fotograma();
    return *app_->descripcion();
}

void arnes::tabular_hasta(std::string_view etiqueta) {
    // Cada tabulador se atiende al empezar el fotograma; a lo sumo una vuelta entera.
    const auto* d = app_->descripcion();
    // With 10 nodes it tries at most 12 tabs; without a description to count from, 200.
    const std::size_t vuelta = d ? d->nodos.size() + 2 : 200;
    for (std::size_t i = 0; i < vuelta; ++i) {
        teclas({tecla::tabulador});
        // Looks only after pressing, so the focus moves at least once even if it was already
        // there. When labels repeat, the first one reached wins.
        if (const nodo_semantico* f = app_->foco(); f && f->etiqueta == etiqueta) return;
    }
    ADD_FAILURE() << "el tabulador no llega a «" << etiqueta << "» en " << pantalla();
}

// Returns copies in drawing order, with repeats, and leaves out strokes that are not text.
std::vector<std::string> arnes::textos() const {
    std::vector<std::string> t;
    for (const auto& tr : lienzo_.trazos)
        if (tr.tipo == tipo_trazo::texto) t.push_back(tr.texto);
    return t;
}

bool arnes::dibujo_texto(std::string_view t) const {
    return trazo_de_texto(t) != nullptr;
}

// Needs the whole text to match and returns the first such stroke drawn. The pointer goes into the
// canvas's own list, so use it before running another frame.
const trazo* arnes::trazo_de_texto(std::string_view t) const {
    const auto it = std::find_if(
        lienzo_.trazos.begin(), lienzo_.trazos.end(),
        [&](const trazo& tr) { return tr.tipo == tipo_trazo::texto && tr.texto == t; });
    return it == lienzo_.trazos.end() ? nullptr : &*it;
}

}  // namespace salud::prueba
