/*
 * Sets the chosen copy beside the present diary and asks before replacing it. The constructor
 * examines the bytes waiting in copia_elegida and summarises the current diary, and dibujar turns
 * both results into two columns and a block of notes. The recover button exists only when those
 * bytes are a diary. Recovering and cancelling both empty copia_elegida and go to the backup
 * screen, which shows any message left in globales and offers to undo a recovery that worked.
 */
#include "diario/pantalla_copia_confirmar.h"

#include "app/app.h"
#include "app/pantallas.h"
#include "diario/base_entradas.h"
#include "diario/pantalla_copia.h"
#include "ui/paleta.h"
#include "ui/texto.h"

namespace salud {

void preparar_copia_confirmar(app& a) {
    a.crear<controlador_copia_confirmar>(a);
}

controlador_copia_confirmar::controlador_copia_confirmar(app& a)
    : con_app("controlador_copia_confirmar") {
    using namespace disposicion_copia_confirmar;
    profundidad = capa::fondo;
    // Only the file travels through globales, so it is examined here once more and the result is
    // kept for drawing.
    copia = examinar_copia(a.g().copia_elegida.bytes);
    ahora = resumir_diario(a.diario().bytes());
    if (copia.es_diario) {
        crear_boton_copia(a, "bot_confirmar_copia", "Recuperar esta copia", recuperar_x, botones_y,
                          true, [&a](motor&) {
                              globales& g = a.g();
                              const recuperacion r = a.diario().recuperar(g.copia_elegida.bytes,
                                                                          a.sistema().hora.ahora());
                              if (r.hecha) {
                                  // The message is built from the text the recovery returned, not
                                  // from the chosen bytes. l[0] exists even when there are no
                                  // days.
                                  const auto l = lineas_resumen(resumir_diario(r.puesta));
                                  // Keeping the whole result is what makes the backup screen
                                  // create its undo button. A later recovery overwrites it, so
                                  // only the latest can be undone there.
                                  g.copia_recuperada = r;
                                  g.copia_mensaje = "Diario recuperado de «" +
                                                    g.copia_elegida.nombre + "»: " + l[0] +
                                                    ". Tu diario de antes queda guardado aparte.";
                                  g.copia_mensaje_es_fallo = false;
                                  // The calories of the selected day were read from the replaced
                                  // diary, so they are read again from the new one.
                                  g.calorias = a.diario().leer_calorias_dia(g.seleccionada());
                              } else {
                                  g.copia_mensaje = r.motivo;
                                  g.copia_mensaje_es_fallo = true;
                              }
                              // Must come after the uses of the bytes and the name above. It also
                              // runs after a failure, so trying again means choosing the file
                              // again.
                              g.copia_elegida = {};
                              a.ir_a(id_pantalla::copia);
                          });
    }
    crear_boton_copia(a, "bot_cancelar_copia", "Cancelar", cancelar_x, botones_y, false,
                      [&a](motor&) {
                          // Cancelling drops the chosen file and touches neither the diary nor an
                          // undo still pending.
                          a.g().copia_elegida = {};
                          a.ir_a(id_pantalla::copia);
                      });
    crear_marco_copia(a, id_pantalla::copia);
}

void controlador_copia_confirmar::dibujar(app& a, lienzo& l) {
    using namespace disposicion_copia_confirmar;
    dibujar_marco_copia(l, "Recuperar una copia");
    const auto columna = [&](double x, std::string_view titulo, std::string_view sub,
                             const resumen_diario& r) {
        l.texto("fnt_planta_subtitulo2", titulo, x, titulos_y, alineacion_h::izquierda,
                alineacion_v::centro, paleta::texto);
        l.texto("fnt_descripcion", sub, x, nombre_y, alineacion_h::izquierda, alineacion_v::centro,
                paleta::texto_suave);
        double y = primera_linea_y;
        for (const std::string& t : lineas_resumen(r)) {
            l.texto("fnt_letras", t, x, y, alineacion_h::izquierda, alineacion_v::centro,
                    paleta::texto);
            y += entre_lineas;
        }
    };
    columna(copia_x, "Esta copia", texto_visible(a.g().copia_elegida.nombre), copia.resumen);
    columna(ahora_x, "Tu diario ahora", "lo que se guarda aparte", ahora);
    std::string notas;
    if (!copia.es_diario) notas = copia.motivo + " ";
    // Lo que puede ser un corte va primero: es lo que más importa antes de recuperar.
    if (!copia.aviso_corte.empty()) notas += copia.aviso_corte + " ";
    // The comparison is strict and looks only at the number of days: 10 against 12 adds the
    // warning, 12 against 12 does not.
    if (copia.resumen.dias < ahora.dias)
        notas += "Esta copia tiene menos días que tu diario de ahora. ";
    // Each helper may return an empty text, which is skipped so that no stray spaces pile up
    // between notes.
    for (const std::string& n : {nota_ilegibles(copia), nota_no_usadas(copia), nota_no_utf8(copia)})
        if (!n.empty()) notas += n + " ";
    notas += "Antes de cambiar nada, tu diario de ahora se guarda aparte, y podrás deshacerlo.";
    // Con el texto grande, las notas crecen hasta lo que cabe sobre los botones.
    topar_para_caber(l, botones_y - 44 - notas_y,
                     [&] { return alto_partido(l, "fnt_descripcion", notas, ancho_notas, 27); });
    // Font, width and line step must match those measured just above, or the fit would be worked
    // out for another layout. The room is 570 - 44 - 350 = 176, enough for six lines of 27.
    dibujar_partido(l, "fnt_descripcion", notas, copia_x, notas_y, ancho_notas, 27,
                    alineacion_h::izquierda, paleta::texto);
    l.limitar();
}

}  // namespace salud
