/*
 * Builds the controls shared by the plant guide screens: the side bar with its navigation buttons,
 * the header band and the text size button. The bar comes from a local table of slots, each with
 * its own action. The size button keeps no scale of its own; it reads the app's value on each
 * step, so its label follows changes made anywhere.
 */
#include "plantas/barra_guia.h"

#include "app/app.h"
#include "app/control_app.h"
#include "ui/boton.h"
#include "ui/fondo.h"
#include "ui/paleta.h"

namespace salud {

namespace {
// The category is stored before navigating because the category list picks its rows from
// categoria_mostrar while it is being constructed.
void a_categoria_cero(app& a) {
    a.g().categoria_mostrar = 0;
    a.ir_a(id_pantalla::menu_categorias);
}
}  // namespace

void crear_barra_guia(app& a) {
    a.crear<fondo>("spr_barra_lateral", capa::cabecera).x = ancho_pantalla - barra_ancho;
    struct hueco {
        const char* nombre;
        const char* etiqueta;
        const char* sprite;
        boton::accion_t accion;
    };
    // Table order is screen order, since k advances once per entry to give barra_y its slot.
    // Actions receive a motor, but a_categoria_cero takes an app, so that entry captures a by
    // reference and the app must outlive the button.
    const hueco huecos[] = {
        {"home_plantas", "Inicio de la guía", "spr_home_plantas",
         [](motor& x) { x.ir_a(id_pantalla::portada_plantas); }},
        {"bot_perder_peso", "Plantas para perder peso", "spr_bot_perder_peso",
         [&a](motor&) { a_categoria_cero(a); }},
        {"bot_abc", "Plantas de la A a la Z", "spr_bot_abc",
         [](motor& x) { x.ir_a(id_pantalla::menu_abc); }},
        {"bot_categorias", "Plantas por dolencia", "spr_bot_categorias",
         [](motor& x) { x.ir_a(id_pantalla::menu); }},
    };
    int k = 0;
    for (const auto& h : huecos) {
        auto& b = a.crear<boton>(h.nombre, h.sprite, barra_x, barra_y(k++), h.accion);
        b.profundidad = capa::barra;
        b.declarar(rol::boton, h.etiqueta);
    }
}

namespace {
class boton_texto_grande : public con_app<boton> {
  public:
    boton_texto_grande(app& a, std::string sprite, double x, double y)
        : con_app("bot_texto_grande", std::move(sprite), x, y,
                  [&a](motor&) { siguiente_escala(a); }) {
        fuente_etiqueta = "fnt_menu_cat";
    }
    void paso(app& a) override { etiqueta = "Aa " + porcentaje_texto(a.escala_texto()); }
    void describir(const app& a, nodo_semantico& n) const override {
        n.papel = papel;
        n.etiqueta = "Tamaño del texto: " + porcentaje_texto(a.escala_texto());
    }

  private:
    static void siguiente_escala(app& a) {
        a.preferencias_usuario().siguiente_escala();
        // Announced after the change, so the percentage spoken is the new one.
        a.anunciar("Tamaño del texto: " + porcentaje_texto(a.escala_texto()));
    }
};
}  // namespace

// En la cabecera: se crea tras ella, así que se dibuja encima y se lee con ella.
void crear_boton_texto_grande(app& a) {
    crear_boton_texto_grande(a, "spr_boton_cabecera_guia", 916, 55).profundidad = capa::cabecera;
}

control& crear_boton_texto_grande(app& a, std::string sprite, double x, double y) {
    auto& b = a.crear<boton_texto_grande>(a, std::move(sprite), x, y);
    // Runs one step by hand so that the label is already filled in before the first regular step.
    b.paso(a);
    return b;
}

cabecera_guia::cabecera_guia(std::string n, std::string p, std::string s, bool baja)
    : con_app(std::move(n)), primera(std::move(p)), segunda(std::move(s)), primera_baja(baja) {
    profundidad = capa::cabecera;
}

void cabecera_guia::dibujar(app&, lienzo& l) {
    l.imagen("spr_mascara", 0, 0, 0);
    l.imagen("spr_cabecera_simple", 0, 0, 0);
    // A lone line sits at 36; with a second line at 62 the first moves up to 14, unless
    // primera_baja holds it at 36.
    const double y1 = primera_baja || segunda.empty() ? 36 : 14;
    l.marcar(marca::titulo, segunda.empty() ? primera : primera + ": " + segunda);
    // Con el texto grande, hasta el botón «Aa» de la cabecera, y las dos líneas en su alto.
    l.limitar(40, 840);
    l.topar_escala(segunda.empty() ? 2 : 1.25);
    l.texto("fnt_planta_titulo", primera, 40, y1, alineacion_h::izquierda, alineacion_v::arriba,
            paleta::blanco);
    if (!segunda.empty())
        l.texto("fnt_menu", segunda, 40, 62, alineacion_h::izquierda, alineacion_v::arriba,
                paleta::blanco);
    l.limitar();
    l.marcar(marca::cierre);
}

}  // namespace salud
