/*
 * Counts how often two food groups appear in the week around a given day. Day offsets go into the
 * shared arr_semana, each date's menu comes through the supplied reader, and the resulting totals
 * feed the blinking alert. des_platos must already be loaded, or no entry counts.
 */
#include "diario/semana.h"

#include "app/globales.h"
#include "diario/base_entradas.h"
#include "diario/platos.h"

namespace salud {

void semana(globales& g, int dia_de_semana) {
    // With dia_de_semana 3, slots 1 to 7 hold -3 to 3 and slot 4 is today; slot 0 is left
    // untouched.
    for (int k = 1; k <= 7; ++k) g.arr_semana[std::size_t(k)] = k - 1 - dia_de_semana;
}

lector_menu lector_menu_de(base_entradas& diario) {
    // The reader keeps a reference, so diario must outlive it.
    return [&diario](fecha f) { return diario.leer_menu_dia(f); };
}

int bandera_grupo(const std::string& registro) {
    return leer_plato(registro).grupo;
}

cuenta_semana contar_semana(globales& g, fecha hoy, const lector_menu& menu_de) {
    semana(g, dia_semana(hoy));
    cuenta_semana c;
    for (int k = 1; k <= 7; ++k) {
        const fecha dia = sumar_dias(hoy, g.arr_semana[std::size_t(k)]);
        for (const int plato : menu_de(dia)) {
            // Un índice que no es de ningún plato no cuenta para nadie.
            if (plato < 0 || std::size_t(plato) >= g.des_platos.size()) continue;
            const int bandera = bandera_grupo(g.des_platos[std::size_t(plato)]);
            if (bandera == 1) ++c.cereales;
            if (bandera == 2) ++c.pesacados;
        }
    }
    return c;
}

bool alerta_parpadea(const cuenta_semana& c) {
    return c.cereales < raciones_recomendadas || c.pesacados < raciones_recomendadas;
}

}  // namespace salud
