#include "app/pantalla_preportada.h"

#include "app/app.h"
#include "app/pantallas.h"
#include "ui/boton.h"
#include "ui/paleta.h"
#include "ui/texto.h"

namespace salud {

void preparar_preportada(app& a) {
    a.crear<controlador_preportada>(a);
}

controlador_preportada::controlador_preportada(app& a) : con_app("fondo") {
    sprite = "spr_fondo_preportada";
    profundidad = capa::fondo;
    a.crear<boton>(
        "entrar", "spr_boton_grande", 568, 480,
        [&a](motor&) {
            // Es el toque que da permiso para avisar: el navegador solo pregunta tras uno.
            a.sistema().avisos.pedir_permiso();
            a.ir_a(id_pantalla::portada);
        },
        "Entrar");
    // El aviso se programa una vez por arranque; nada mira si el sistema lo aceptó.
    const int k = a.sistema().suerte.entero(0, 4);
    const fecha_hora cuando = sumar_horas(a.sistema().hora.ahora(), 1);
    a.sistema().avisos.programar(cuando, "Controla tu peso", cuerpos_recordatorio[std::size_t(k)],
                                 "Recordatorio");
}

void controlador_preportada::dibujar(app& a, lienzo& l) {
    control::dibujar(a, l);
    dibujar_titulo(l, "fnt_resultado", "Tu salud, día a día", 568, 300, alineacion_h::centro,
                   alineacion_v::centro, paleta::texto);
    l.texto("fnt_letras", "Diario de calorías · IMC · Test de hábitos · Plantas medicinales", 568,
            360, alineacion_h::centro, alineacion_v::centro, paleta::texto_suave);
}

}  // namespace salud
