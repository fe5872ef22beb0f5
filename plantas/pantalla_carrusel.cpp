/*
 * Shows a sliding window of twelve consecutive catalogue records as a grid of buttons. The shared
 * des_plantas_acual marks where the window starts: bot_slider raises it, and both the buttons and
 * menu_draw derive their record from it, so the names move together with the targets. Releasing a
 * button leaves its record in planta_mostrar and goes to the plant screen.
 */
#include "plantas/pantalla_carrusel.h"

#include "app/app.h"
#include "app/control_app.h"
#include "app/pantallas.h"
#include "plantas/barra_guia.h"
#include "plantas/catalogo_plantas.h"
#include "ui/fondo.h"
#include "ui/paleta.h"
#include "ui/texto.h"

namespace salud {

namespace {
// El registro del botón existe en el catálogo.
bool en_catalogo(const app& a, int r) {
    // The sign is tested before the cast, since a negative int would become a huge size_t.
    return r >= 0 && std::size_t(r) < a.g().des_plantas.size();
}
}  // namespace

using namespace disposicion_carrusel;

// Column from the remainder: n = 5 gives (5 - 1) % 3 = 1, so x = 175 + 323 = 498.
double carrusel_x(int n) {
    return primera_x + entre_columnas * ((n - 1) % columnas);
}
// Row from integer division: n = 5 gives 4 / 3 = 1, so y = 185 + 92 = 277.
double carrusel_y(int n) {
    return primera_y + entre_filas * ((n - 1) / columnas);
}

// No callback is passed; al_soltar does the navigation.
boton_carrusel::boton_carrusel(int numero, double px, double py)
    : con_app("menu_" + std::to_string(numero), "spr_boton_carrusel", px, py, nullptr), n(numero) {}

void boton_carrusel::paso(app& a) {
    // Recomputed here because the window can move while the button exists: with the start at 30,
    // button 4 holds record 33.
    planta_id = a.g().des_plantas_acual + n - 1;
}

// Inside this method n is the semantic node and hides the button number, so the record comes from
// planta_id.
void boton_carrusel::describir(const app& a, nodo_semantico& n) const {
    // Sin planta detrás, el botón no hace nada: no se anuncia.
    if (!en_catalogo(a, planta_id)) return;
    n.papel = papel;
    n.etiqueta = planta_o_inexistente(a.g().des_plantas, planta_id).nombre;
}

void boton_carrusel::al_soltar(app& a) {
    // Reset before the catalogue check, so a button without a plant also returns to frame 0.
    fotograma = 0;
    // Más allá del catálogo no hay planta que abrir.
    if (!en_catalogo(a, planta_id)) return;
    a.g().planta_mostrar = planta_id;
    a.ir_a(id_pantalla::planta);
}

menu_draw::menu_draw() : con_app("menu_draw") {
    profundidad = capa::cabecera;
}

void menu_draw::dibujar(app& a, lienzo& l) {
    // Los nombres ya son las etiquetas de los botones.
    l.marcar(marca::omitir);
    for (int n = 1; n <= botones; ++n) {
        // Must stay the same sum as in boton_carrusel::paso, or a name would sit over a button
        // that opens another plant.
        const int r = a.g().des_plantas_acual + n - 1;
        if (!en_catalogo(a, r)) continue;
        const auto nombre = planta_o_inexistente(a.g().des_plantas, r).nombre;
        // Centrado en vertical también cuando el nombre ocupa dos líneas.
        const double alto = alto_partido(l, "fnt_menu", nombre, ancho_nombre, interlineado_nombre);
        dibujar_partido(l, "fnt_menu", nombre, carrusel_x(n), carrusel_y(n) - alto / 2 + 1,
                        ancho_nombre, interlineado_nombre, alineacion_h::centro, paleta::negro);
    }
    l.marcar(marca::cierre);
}

bot_slider::bot_slider() : con_app("bot_slider") {
    sprite = "spr_bot_slider";
    papel = rol::boton;
    etiqueta_accesible = "Siguiente planta";
    x = flecha_x;
    y = flecha_y;
}

void bot_slider::al_pulsar(app& a) {
    a.g().des_plantas_acual += 1;
}

namespace {
class controlador_carrusel : public con_app<control> {
  public:
    explicit controlador_carrusel(app& a) : con_app("controlador_carrusel") {
        profundidad = capa::fondo;
        // Numbering starts at 1 because the position functions and paso subtract 1.
        for (int n = 1; n <= botones; ++n) a.crear<boton_carrusel>(n, carrusel_x(n), carrusel_y(n));
        a.crear<menu_draw>();
        auto& s = a.crear<fondo>("spr_slider", capa::contenido);
        s.nombre = "slider";
        s.x = tira_x;
        s.y = flecha_y;
        a.crear<bot_slider>();
        a.crear<cabecera_guia>("mascara_carrusel", titulo_guia,
                               "Explore las plantas de doce en doce");
        crear_volver(a, "volver_carrusel", id_pantalla::portada_plantas);
        crear_barra_guia(a);
    }
    void dibujar(app&, lienzo& l) override {
        l.imagen("spr_fondo_entradas3", 0, 0, 0);
        l.texto("fnt_descripcion", "Toque la flecha para ver la siguiente planta", aviso_x, aviso_y,
                alineacion_h::izquierda, alineacion_v::centro, paleta::texto_suave);
    }
};

}  // namespace

void preparar_carrusel(app& a) {
    a.crear<controlador_carrusel>(a);
}

}  // namespace salud
