/*
 * Builds the backup screen and the helpers that the other backup screens reuse: frame, buttons and
 * summary lines. The constructor reads the diary for the summary, creates the buttons and
 * registers gestures over the ones that save or recover. Their actions ask copias_diario to work,
 * and the outcome comes back later as a novelty that paso passes to atender. atender leaves a
 * message in globales, where dibujar looks for it on each frame, so the text outlives this
 * controller. A chosen file that turns out to be a diary travels through copia_elegida to the
 * confirmation screen.
 */
#include "diario/pantalla_copia.h"

#include <cstdio>

#include "app/app.h"
#include "app/pantallas.h"
#include "diario/barra_diario.h"
#include "diario/base_entradas.h"
#include "diario/exportar.h"
#include "ui/boton.h"
#include "ui/fondo.h"
#include "ui/paleta.h"
#include "ui/texto.h"

namespace salud {

namespace {

// Only 1 takes the singular: 1 gives "1 plato", while 0 and 3 give "0 platos" and "3 platos".
std::string cuenta(int n, std::string_view uno, std::string_view varios) {
    return std::to_string(n) + " " + std::string(n == 1 ? uno : varios);
}

// The button must be created first, because the gesture takes its rectangle from the button found
// under the same name.
void crear_boton_con_gesto(app& a, copias_diario& copias, gesto_copia g, const char* nombre,
                           const char* etiqueta, double y, bool principal, boton::accion_t accion,
                           const std::vector<archivo_copia>& archivos) {
    crear_boton_copia(a, nombre, etiqueta, disposicion_copia::botones_x, y, principal,
                      std::move(accion));
    // The zone is read once, here. A button moved afterwards would leave its gesture behind at the
    // old place.
    const rectangulo z = a.buscar(nombre)->zona();
    copias.preparar_gesto(g, z.izquierda, z.arriba, z.derecha, z.abajo, archivos);
}

// Text and failure flag are set together, so a new message is not drawn with the colour of the
// previous one.
void avisar(app& a, std::string mensaje, bool fallo) {
    a.g().copia_mensaje = std::move(mensaje);
    a.g().copia_mensaje_es_fallo = fallo;
}

}  // namespace

// The result has at least one line whatever the summary holds, and callers rely on that when they
// take l[0] without checking.
std::vector<std::string> lineas_resumen(const resumen_diario& r) {
    std::vector<std::string> lineas;
    // Both dates are tested along with the count because the other branch dereferences them.
    if (r.dias == 0 || !r.primera || !r.ultima)
        lineas = {"Ningún día con platos"};
    else
        lineas = {cuenta(r.dias, "día con platos", "días con platos"),
                  cuenta(r.platos, "plato", "platos"), "desde el " + texto_fecha(*r.primera),
                  "hasta el " + texto_fecha(*r.ultima)};
    // Weighings are counted apart from days: a diary with no dishes but 3 weighings gives two
    // lines, "Ningún día con platos" and "3 pesadas".
    if (r.pesadas > 0) lineas.push_back(cuenta(r.pesadas, "pesada", "pesadas"));
    return lineas;
}

void crear_marco_copia(app& a, id_pantalla volver_a) {
    crear_barra_diario(a);
    crear_volver(a, "volver_copia", volver_a);
}

void dibujar_marco_copia(lienzo& l, std::string_view titulo) {
    l.imagen("spr_fondo_entradas", 0, 0, 0);
    l.imagen("spr_titulo_entradas", 0, 0, 0);
    dibujar_titulo(l, "fnt_planta_titulo", titulo, 40, 47, alineacion_h::izquierda,
                   alineacion_v::centro, paleta::blanco);
}

void crear_boton_copia(app& a, const char* nombre, const char* etiqueta, double x, double y,
                       bool principal, boton::accion_t accion) {
    // The label font is changed after creation for secondary buttons only; a main one keeps the
    // font that boton gives it.
    boton& b = a.crear<boton>(nombre, principal ? "spr_boton_copia" : "spr_boton_copia_claro", x, y,
                              std::move(accion), etiqueta);
    if (!principal) b.fuente_etiqueta = "fnt_planta_subtitulo2";
}

// The order matters: callers pick by position, 0 for the .ini and 1 for the CSV table.
std::vector<archivo_copia> archivos_de_copia(std::string_view bytes, fecha hoy) {
    return {{nombre_copia(hoy, "ini"), std::string(bytes)},
            {nombre_copia(hoy, "csv"), exportar_csv(bytes)}};
}

// A missing note, a malformed one and an impossible date all end as nullopt, which the screen
// shows as no copy saved yet.
std::optional<fecha> fecha_de_nota(std::optional<std::string> nota) {
    if (!nota) return std::nullopt;
    int a = 0, m = 0, d = 0;
    char fin = 0;
    // The final %c catches trailing text. A well-formed note converts exactly three fields, one
    // extra character makes four, and a note without its day stops at two; anything but three is
    // refused.
    if (std::sscanf(nota->c_str(), "%4d-%2d-%2d%c", &a, &m, &d, &fin) != 3) return std::nullopt;
    if (!es_fecha_valida(a, m, d)) return std::nullopt;
    return fecha{a, m, d};
}

// Writes the form that fecha_de_nota reads back, padded with zeros, so month 3 becomes 03. The two
// must change together.
std::string nota_de_fecha(fecha f) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%04d-%02d-%02d", f.ano, f.mes, f.dia);
    return texto;
}

void preparar_copia(app& a) {
    a.crear<controlador_copia>(a);
}

controlador_copia::controlador_copia(app& a)
    : con_app("controlador_copia"), copias_(a.sistema().copias) {
    using namespace disposicion_copia;
    profundidad = capa::fondo;
    const std::string bytes = a.diario().bytes();
    resumen = resumir_diario(bytes);
    ultima = fecha_de_nota(copias_.nota("ultima"));
    // Los archivos solo hacen falta antes del toque donde el toque los lanza (navegador).
    const bool con_gestos = !copias_.tiene_carpeta();
    // Where there is a folder nothing is exported in advance, but two blank entries are still made
    // so that archivos[0] and archivos[1] below remain valid.
    const auto archivos =
        con_gestos ? archivos_de_copia(bytes, a.hoy()) : std::vector<archivo_copia>(2);
    crear_boton_con_gesto(a, copias_, gesto_copia::guardar, "bot_guardar_copia",
                          "Guardar una copia", guardar_y, true,
                          [&a](motor&) {
                              // The diary is read again at the touch, so this action saves its
                              // state at that moment and not the bytes read when the screen was
                              // built.
                              const std::string b = a.diario().bytes();
                              a.sistema().copias.guardar(archivos_de_copia(b, a.hoy()));
                          },
                          {archivos[0]});
    crear_boton_con_gesto(a, copias_, gesto_copia::recuperar, "bot_recuperar_copia",
                          "Recuperar una copia", recuperar_y, true,
                          [&a](motor&) {
                              // En el navegador el selector ya se abrió en el propio toque, si
                              // pudo.
                              if (a.sistema().copias.tiene_carpeta())
                                  a.ir_a(id_pantalla::copia_lista);
                              else
                                  a.sistema().copias.elegir();
                          },
                          {});
    // The table has its own button only where there is no folder; with one, the save action
    // already hands over the .ini and the CSV together.
    if (!copias_.tiene_carpeta()) {
        crear_boton_con_gesto(a, copias_, gesto_copia::guardar_tabla, "bot_guardar_tabla",
                              "Guardar la tabla (CSV)", tabla_y, false,
                              [&a](motor&) {
                                  const std::string b = a.diario().bytes();
                                  a.sistema().copias.guardar({archivos_de_copia(b, a.hoy())[1]});
                              },
                              {archivos[1]});
    }
    // The button depends on there being a recovery to undo when the screen is built, so it appears
    // or goes away only on rebuilding.
    if (a.g().copia_recuperada) {
        crear_boton_copia(
            a, "bot_deshacer_copia", "Deshacer", deshacer_x, deshacer_y, false, [&a](motor&) {
                const recuperacion d =
                    a.diario().deshacer(*a.g().copia_recuperada, a.sistema().hora.ahora());
                // The stored recovery is dropped only once the undo has worked. After a failure it
                // stays, and the button is offered again.
                if (d.hecha) {
                    a.g().copia_recuperada.reset();
                    avisar(a, "Has vuelto al diario de antes de recuperar la copia.", false);
                } else {
                    avisar(a, d.motivo, true);
                }
                // Going to this same screen rebuilds it, which refreshes the summary and decides
                // again whether the undo button is needed.
                a.ir_a(id_pantalla::copia);
            });
    }
    crear_marco_copia(a, id_pantalla::anadir_entrada);
}

// Antes de que se prepare la pantalla siguiente: si es esta otra vez, sus gestos nuevos
// se quedan.
void controlador_copia::al_dejar(app&) {
    copias_.olvidar_gestos();
}

void controlador_copia::atender(app& a, const novedad_copia& n) {
    using clase = novedad_copia::clase;
    switch (n.que) {
        case clase::guardada:
            // Only the .ini counts as a backup: saving the CSV alone shows its message but leaves
            // the date of the last copy unchanged.
            if (n.archivo.nombre.ends_with(".ini")) {
                ultima = a.hoy();
                // The member and the note are updated together, so the new date shows at once and
                // is also there the next time the screen opens.
                copias_.anotar("ultima", nota_de_fecha(*ultima));
            }
            avisar(a, n.texto, false);
            break;
        case clase::no_guardada:
            avisar(a,
                   "No se ha guardado la copia: " + n.texto +
                       ". Vuelve a tocar «Guardar una copia» cuando quieras.",
                   true);
            break;
        case clase::elegida: {
            // The file is examined before leaving, and only a diary gets into copia_elegida. The
            // old message is cleared so that it does not reappear if the user cancels and returns.
            const examen_copia e = examinar_copia(n.archivo.bytes);
            if (e.es_diario) {
                a.g().copia_elegida = n.archivo;
                a.g().copia_mensaje.clear();
                a.ir_a(id_pantalla::copia_confirmar);
            } else {
                avisar(a,
                       "No se ha recuperado «" + n.archivo.nombre + "». " + e.motivo +
                           " Tu diario sigue como estaba.",
                       true);
            }
            break;
        }
        case clase::no_elegida:
            // An empty text means there is no failure to report, so the screen goes back to its
            // usual explanation.
            if (n.texto.empty())
                a.g().copia_mensaje.clear();
            else
                avisar(a,
                       "No se ha podido leer la copia: " + n.texto +
                           ". Vuelve a elegirla o elige otro archivo.",
                       true);
            break;
    }
}

// Takes all the waiting novelties in one step. They share a single message, so a later one
// replaces what an earlier one left.
void controlador_copia::paso(app& a) {
    while (const auto n = copias_.novedad()) atender(a, *n);
}

void controlador_copia::dibujar(app& a, lienzo& l) {
    using namespace disposicion_copia;
    dibujar_marco_copia(l, "Copia de seguridad");
    const auto titulo = [&](std::string_view t, double y) {
        l.texto("fnt_planta_subtitulo2", t, texto_x, y, alineacion_h::izquierda,
                alineacion_v::centro, paleta::texto);
    };
    const auto linea = [&](std::string_view t, double y) {
        l.texto("fnt_letras", t, texto_x, y, alineacion_h::izquierda, alineacion_v::centro,
                paleta::texto);
    };
    titulo("Tu diario", titulo_diario_y);
    // Lines go down from 186 in steps of 30, so a fifth sits at 306. A sixth would land at 336,
    // beyond the next title at 328.
    double y = linea_diario_y;
    for (const std::string& t : lineas_resumen(resumen)) {
        linea(t, y);
        y += entre_lineas;
    }
    titulo("Última copia", titulo_ultima_y);
    linea(ultima ? "El " + texto_fecha(*ultima) : "Aún no has guardado ninguna copia.",
          titulo_ultima_y + 36);

    const globales& g = a.g();
    // Works on a copy because the usual explanation may replace it. Whether the global message is
    // empty must still be known below, for the colour and the marks.
    std::string texto = g.copia_mensaje;
    if (texto.empty())
        texto = copias_.tiene_carpeta()
                    ? "Las copias se guardan en " + copias_.carpeta() + "."
                    : "La copia es un archivo .ini: guárdalo en tu nube, tu correo o tu "
                      "ordenador. En otro teléfono, «Recuperar una copia» lo pone allí.";
    // The flag can outlast its message, since clearing the text does not touch it. Orange
    // therefore needs both the flag and a text.
    l.contorno(
        mensaje_x1, mensaje_y1, mensaje_x2, mensaje_y2, 12,
        g.copia_mensaje_es_fallo && !g.copia_mensaje.empty() ? paleta::naranja : paleta::acento);
    // Tras recuperar, el botón de deshacer ocupa la parte de abajo a la derecha.
    const double ancho = mensaje_x2 - mensaje_x1 - 40;
    // El resultado de guardar o recuperar se anuncia al aparecer; la explicación de
    // siempre, no.
    if (!g.copia_mensaje.empty()) l.marcar(marca::aviso, texto);
    // The text starts 20 inside the frame and is 876 wide (956 - 40 - 40), which leaves 20 on the
    // right as well.
    dibujar_partido(l, "fnt_descripcion", texto, mensaje_x1 + 20, mensaje_y1 + 18, ancho, 28,
                    alineacion_h::izquierda, paleta::texto);
    // Closes the mark under the same condition that opened it; the two tests must stay alike to
    // keep the marks paired.
    if (!g.copia_mensaje.empty()) l.marcar(marca::cierre);
}

}  // namespace salud
