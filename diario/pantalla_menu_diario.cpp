#include "diario/pantalla_menu_diario.h"

#include "app/app.h"
#include "app/control_app.h"
#include "app/pantallas.h"
#include "diario/barra_diario.h"
#include "diario/cabecera_diario.h"
#include "ui/boton.h"
#include "ui/paleta.h"

namespace salud {

namespace {

// Un botón que se dibuja como subrayado y texto; su imagen solo da la zona de toque,
// que cubre el texto y el subrayado.
class fila_comida : public con_app<boton> {
  public:
    fila_comida(std::string texto, double px, double py)
        : con_app("let_1", "spr_fila_comida", px, py,
                  [](motor& m) { m.ir_a(id_pantalla::menu_diario_categorias); }),
          mi_texto(std::move(texto)) {}
    void dibujar(app&, lienzo& l) override {
        l.imagen("spr_underline", 0, x, y);
        // Sobre el panel blanco el texto va oscuro: el blanco de la fuente no se leería.
        l.texto("fnt_calen_blanco", mi_texto, x, y - disposicion_comidas::texto_sobre_fila,
                alineacion_h::izquierda, alineacion_v::arriba, paleta::texto);
    }

    std::string mi_texto;
};

}  // namespace

void preparar_menu_diario(app& a) {
    a.crear<controlador_menu_diario>(a);
}

controlador_menu_diario::controlador_menu_diario(app& a) : con_app("controlador_menu_diario") {
    using namespace disposicion_comidas;
    profundidad = capa::fondo;
    crear_barra_diario(a, variante_barra::completa, boton_actual::menu);
    crear_volver(a, "volver_entrada", id_pantalla::anadir_entrada);
    double y_fila = primera_fila_y;
    if (a.g().lista_comidas)
        for (const std::string& comida : *a.g().lista_comidas) {
            a.crear<fila_comida>(comida, fila_x, y_fila);
            y_fila += entre_filas;
        }
    crear_cabecera_diario(a, "Elige la comida");
}

void controlador_menu_diario::dibujar(app&, lienzo& l) {
    l.imagen("spr_fondo_entradas", 0, 0, 0);
}

}  // namespace salud
