#include "diario/pantalla_anadir_entrada.h"

#include "app/app.h"
#include "app/pantallas.h"
#include "diario/barra_diario.h"
#include "diario/base_entradas.h"
#include "diario/platos.h"
#include "ui/boton.h"
#include "ui/paleta.h"

namespace salud {

namespace {

// Sin aspecto de pulsado ni nada al pulsar o al salir: solo actúa al soltar.
class icono_alerta : public control {
  public:
    explicit icono_alerta(bool parpadea) : control("alerta") {
        sprite = "spr_alerta";
        x = disposicion_centro::alerta_x;
        y = disposicion_centro::alerta_y;
        velocidad = parpadea ? disposicion_centro::velocidad_parpadeo : 0;
    }
    void al_soltar(app& a) override { a.ir_a("rm_alerta"); }
};

}  // namespace

void preparar_anadir_entrada(app& a) { a.crear<controlador_anadir_entrada>(a); }

controlador_anadir_entrada::controlador_anadir_entrada(app& a)
    : control("controlador_anadir_entrada") {
    platos(a.g());
    using namespace disposicion_centro;
    profundidad = capa::fondo;
    crear_columna_botones(
        a, "spr_boton_portada", botones_x, primer_boton_y, entre_botones,
        {
            {"bot_ver_entrada", "Calendario", [](app& x) { x.ir_a("rm_calendario"); }},
            {"bot_anadir_entrada", "Añadir entrada",
             [](app& x) {
                 x.g().calorias = x.diario().leer_calorias_dia(x.g().seleccionada());
                 x.ir_a("rm_menu_diario");
             }},
            {"bot_estadisticas", "Estadísticas", [](app& x) { x.ir_a("rm_estadisticas"); }},
        });
    crear_barra_diario(a, variante_barra::completa, boton_actual::home);
    crear_volver_contextual(a);
    cuenta = contar_semana(a.g(), a.hoy(), lector_menu_de(a.diario()));
    a.crear<icono_alerta>(alerta_parpadea(cuenta));
}

void controlador_anadir_entrada::dibujar(app&, lienzo& l) {
    l.imagen("spr_fondo_entradas2", 0, 0, 0);
    l.imagen("spr_titulo_entradas", 0, 0, 0);
    l.texto("fnt_planta_titulo", "Diario de calorías", 40, 47, alineacion_h::izquierda,
            alineacion_v::centro, paleta::blanco);
}

}  // namespace salud
