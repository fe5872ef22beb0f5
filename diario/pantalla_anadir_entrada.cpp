/*
 * Builds the diary's main screen: a column of buttons, the navigation bar, today's card, the
 * weekly warning icon and, when due, a reminder to save a backup. The controller's constructor
 * creates them as separate controls, and its dibujar paints just the background and title. The
 * reminder is a pair of controls, one for the banner and one for its close area. Whether it
 * appears depends on two dated notes and on how many days have a menu.
 */
#include "diario/pantalla_anadir_entrada.h"

#include "app/app.h"
#include "app/control_app.h"
#include "app/pantallas.h"
#include "diario/barra_diario.h"
#include "diario/base_entradas.h"
#include "diario/copia_seguridad.h"
#include "diario/pantalla_copia.h"
#include "diario/platos.h"
#include "diario/tarjeta_hoy.h"
#include "ui/boton.h"
#include "ui/paleta.h"
#include "ui/texto.h"

namespace salud {

namespace {

// Sin aspecto de pulsado ni nada al pulsar o al salir: solo actúa al soltar.
class icono_alerta : public con_app<control> {
  public:
    // Con menos movimiento pedido, el aviso no parpadea: se queda encendido.
    icono_alerta(bool parpadea, bool quieto) : con_app("alerta") {
        sprite = "spr_alerta";
        declarar(rol::boton, "Aviso de la semana");
        x = disposicion_centro::alerta_x;
        y = disposicion_centro::alerta_y;
        // Three cases: a warning with motion allowed animates; with reduced motion it stays on
        // frame 1; without a warning the speed is 0 and the frame is left alone.
        velocidad = parpadea && !quieto ? disposicion_centro::velocidad_parpadeo : 0;
        if (parpadea && quieto) fotograma = 1;
    }
    void al_soltar(app& a) override { a.ir_a(id_pantalla::alerta); }
};

// El recordatorio de copia: tocarlo lleva a la pantalla de copias; su "×" lo cierra.
class recordatorio_copia : public con_app<control> {
  public:
    // Quien nunca ha guardado una copia no oye «hace más de un mes».
    explicit recordatorio_copia(bool hubo_copia)
        : con_app("recordatorio_copia"),
          aviso_(hubo_copia ? "Hace más de un mes que no guardas una copia del diario."
                            : "Aún no has guardado ninguna copia del diario.") {
        // Drops the final full stop so that the spoken label can go on after a colon. Both
        // messages must therefore end in a one-byte character.
        declarar(rol::boton, aviso_.substr(0, aviso_.size() - 1) + ": guardar una copia");
    }
    rectangulo zona() const override {
        using namespace disposicion_centro;
        // Leaves out the strip on the right, which is the zone of cerrar_recordatorio. The two
        // zones meet without overlapping, so a tap on the cross does not open the backup screen.
        return {recordatorio_x1, recordatorio_y1, recordatorio_x2 - cerrar_ancho, recordatorio_y2};
    }
    void al_soltar(app& a) override { a.ir_a(id_pantalla::copia); }
    void dibujar(app&, lienzo& l) override {
        using namespace disposicion_centro;
        if (!visible) return;
        const double cy = (recordatorio_y1 + recordatorio_y2) / 2;
        l.rectangulo(recordatorio_x1, recordatorio_y1, recordatorio_x2, recordatorio_y2,
                     paleta::fondo, opacidad::completa);
        l.contorno(recordatorio_x1, recordatorio_y1, recordatorio_x2, recordatorio_y2, 12,
                   paleta::acento);
        l.texto("fnt_descripcion", aviso_, recordatorio_x1 + 20, cy, alineacion_h::izquierda,
                alineacion_v::centro, paleta::texto);
        l.texto("fnt_menu_cat", "Guardar una copia ›", recordatorio_x2 - cerrar_ancho - 10, cy,
                alineacion_h::derecha, alineacion_v::centro, paleta::acento_oscuro);
        // The cross is painted here although another control answers to it.
        l.texto("fnt_menu_cat", "×", recordatorio_x2 - cerrar_ancho / 2, cy, alineacion_h::centro,
                alineacion_v::centro, paleta::texto_suave);
    }

  private:
    std::string aviso_;
};

// The close area of the reminder, which paints nothing. It keeps a reference to the banner, so
// both are marked for removal in the same call and neither is left without the other.
class cerrar_recordatorio : public con_app<control> {
  public:
    explicit cerrar_recordatorio(recordatorio_copia& r)
        : con_app("cerrar_recordatorio_copia"), recordatorio_(r) {
        declarar(rol::boton, "Cerrar el recordatorio de copia");
    }
    rectangulo zona() const override {
        using namespace disposicion_centro;
        return {recordatorio_x2 - cerrar_ancho, recordatorio_y1, recordatorio_x2, recordatorio_y2};
    }
    void dibujar(app&, lienzo&) override {}
    void al_soltar(app& a) override {
        // The constructor of the screen reads this note back, and it keeps the reminder quiet for
        // dias_recordatorio days.
        a.sistema().copias.anotar("recordatorio_cerrado", nota_de_fecha(a.hoy()));
        recordatorio_.eliminado = true;
        eliminado = true;
    }

  private:
    recordatorio_copia& recordatorio_;
};

}  // namespace

bool toca_recordar_copia(int dias_con_platos, std::optional<fecha> ultima_copia,
                         std::optional<fecha> cerrado, fecha hoy) {
    const auto reciente = [&](std::optional<fecha> f) {
        // No date means not recent, so a missing note does not silence the reminder. With a limit
        // of 30, a note from 1 March silences it through 30 March, and on the 31st it can appear
        // again. A date in the future counts as recent.
        return f && sumar_dias(*f, disposicion_centro::dias_recordatorio) > hoy;
    };
    // The reminder waits until there are enough days worth saving, and either a recent copy or a
    // recent dismissal is enough to hold it back.
    return dias_con_platos >= disposicion_centro::dias_recordatorio && !reciente(ultima_copia) &&
           !reciente(cerrado);
}

void preparar_anadir_entrada(app& a) {
    a.crear<controlador_anadir_entrada>(a);
}

controlador_anadir_entrada::controlador_anadir_entrada(app& a)
    : con_app("controlador_anadir_entrada") {
    platos(a.g());
    using namespace disposicion_centro;
    profundidad = capa::fondo;
    crear_columna_botones(
        a, "spr_boton_portada", botones_x, primer_boton_y, entre_botones,
        {
            {"bot_ver_entrada", "Calendario", [](motor& x) { x.ir_a(id_pantalla::calendario); }},
            {"bot_anadir_entrada", "Añadir entrada",
             [&a](motor&) {
                 // The menu screen is opened with the shared total already refreshed for the
                 // selected day.
                 a.g().calorias = a.diario().leer_calorias_dia(a.g().seleccionada());
                 a.ir_a(id_pantalla::menu_diario);
             }},
            {"bot_estadisticas", "Estadísticas",
             [](motor& x) { x.ir_a(id_pantalla::estadisticas); }},
            {"bot_copia_seguridad", "Copia de seguridad",
             [&a](motor&) {
                 // Clears the message left by an earlier backup, so that it is not still there
                 // when the screen opens.
                 a.g().copia_mensaje.clear();
                 a.ir_a(id_pantalla::copia);
             }},
        });
    crear_barra_diario(a, variante_barra::completa, boton_actual::home);
    crear_tarjeta_hoy(a);
    crear_volver(a, "volver", id_pantalla::portada);
    // The week is counted when the screen is created, and that count alone decides whether the
    // icon warns.
    cuenta = contar_semana(a.g(), a.hoy(), lector_menu_de(a.diario()));
    a.crear<icono_alerta>(alerta_parpadea(cuenta), a.movimiento_reducido());
    // Los días solo se cuentan (hasta 30) cuando las notas no bastan para callar.
    copias_diario& copias = a.sistema().copias;
    const auto ultima = fecha_de_nota(copias.nota("ultima"));
    const auto cerrado = fecha_de_nota(copias.nota("recordatorio_cerrado"));
    const int bastan = disposicion_centro::dias_recordatorio;
    // The first call passes the threshold itself as the day count, so that condition holds and
    // just the notes decide. If they already silence the reminder, && stops there and the diary's
    // days are not counted.
    if (toca_recordar_copia(bastan, ultima, cerrado, a.hoy()) &&
        toca_recordar_copia(a.diario().contar_dias_con_menu(bastan), ultima, cerrado, a.hoy())) {
        // The banner is created first because the close control needs a reference to it. Whether a
        // last copy date exists picks the wording.
        auto& r = a.crear<recordatorio_copia>(ultima.has_value());
        a.crear<cerrar_recordatorio>(r);
    }
}

void controlador_anadir_entrada::dibujar(app&, lienzo& l) {
    l.imagen("spr_fondo_entradas2", 0, 0, 0);
    l.imagen("spr_titulo_entradas", 0, 0, 0);
    dibujar_titulo(l, "fnt_planta_titulo", "Diario de calorías", 40, 47, alineacion_h::izquierda,
                   alineacion_v::centro, paleta::blanco);
}

}  // namespace salud
