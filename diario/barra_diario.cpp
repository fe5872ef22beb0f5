/*
 * Builds the button column at the right edge of the diary screens, background first, stopping
 * early for the shorter variants. Three buttons use a plain class that fixes position, depth and
 * label; the calendar button extends it with its own pressed flag and drawing. Each button carries
 * a callback that changes screen, and two of those callbacks first refresh the shared day total.
 */
#include "diario/barra_diario.h"

#include "app/app.h"
#include "app/control_app.h"
#include "diario/base_entradas.h"
#include "plataforma/numero.h"
#include "ui/boton.h"
#include "ui/fondo.h"
#include "ui/paleta.h"

namespace salud {

namespace {

// La cesta y los cubiertos leen el total del día antes de entrar: la cabecera lo enseña.
boton::accion_t con_total(app& a, id_pantalla destino) {
    // The motor argument goes unused because the action needs app; a is captured by reference, so
    // it must outlive the button.
    return [&a, destino](motor&) {
        a.g().calorias = a.diario().leer_calorias_dia(a.g().seleccionada());
        a.ir_a(destino);
    };
}

// Se coloca en su hueco, dé quien lo crea la posición que dé.
class boton_barra : public boton {
  public:
    boton_barra(std::string nombre, std::string sprite, int hueco, std::string etiqueta,
                accion_t accion);
};

class boton_calendario : public con_app<boton_barra> {
  public:
    explicit boton_calendario(accion_t accion);
    void al_pulsar(app&) override { pulsado = true; }
    void al_salir(app&) override { pulsado = false; }
    void al_soltar(app& a) override;
    void dibujar(app& a, lienzo& l) override;

    // Chooses the image in dibujar, in place of fotograma.
    bool pulsado = false;
};

boton_barra::boton_barra(std::string nombre, std::string spr, int hueco, std::string etiqueta,
                         accion_t accion)
    : boton(std::move(nombre), std::move(spr), barra_x, barra_y(hueco), std::move(accion)) {
    profundidad = capa::barra;
    tiene_salida = false;
    declarar(rol::boton, std::move(etiqueta));
}

boton_calendario::boton_calendario(accion_t accion)
    : con_app("bot_calendario", "spr_bot_calendario", 3, "Calendario", std::move(accion)) {}

// The flag is cleared before the action runs, since the action can change screen; an empty accion
// is skipped.
void boton_calendario::al_soltar(app& a) {
    pulsado = false;
    if (accion) accion(a);
}

void boton_calendario::dibujar(app& a, lienzo& l) {
    l.imagen(sprite, pulsado ? 1 : 0, x, y);
    // El día es parte del dibujo del icono: no crece con el texto, no cabría en él.
    l.topar_escala(1);
    l.texto("fnt_categorias", texto_numero(a.g().dia_actual), x, y - dia_sobre_calendario,
            alineacion_h::centro, alineacion_v::centro, paleta::acento);
    l.limitar();
}

}  // namespace

// Each variant is a prefix of one sequence: ninguna stops after the background, solo_home after
// bot_home. actual only sets the starting frame of a button that gets created, so
// boton_actual::menu with solo_home marks nothing.
void crear_barra_diario(app& a, variante_barra variante, boton_actual actual) {
    a.crear<fondo>("spr_barra_lateral", capa::cabecera).x = ancho_pantalla - barra_ancho;
    if (variante == variante_barra::ninguna) return;
    auto& home = a.crear<boton_barra>("bot_home", "spr_bot_home", 0, "Inicio",
                                      [](motor& x) { x.ir_a(id_pantalla::portada); });
    home.fotograma = actual == boton_actual::home ? 1 : 0;
    if (variante == variante_barra::solo_home) return;
    auto& cesta = a.crear<boton_barra>("bot_cesta", "spr_bot_cesta", 1, "Menú del día",
                                       con_total(a, id_pantalla::mi_menu));
    cesta.fotograma = actual == boton_actual::cesta ? 1 : 0;
    auto& menu = a.crear<boton_barra>("bot_menu", "spr_bot_menu", 2, "Añadir comida",
                                      con_total(a, id_pantalla::menu_diario));
    menu.fotograma = actual == boton_actual::menu ? 1 : 0;
    a.crear<boton_calendario>([](motor& x) { x.ir_a(id_pantalla::calendario); });
}

}  // namespace salud
