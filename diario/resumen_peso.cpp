/*
 * Builds the command-line summary of one day as ordered key and value pairs. resumen_del_dia opens
 * a read-only store over the bytes it receives and joins the pairs that claves_del_resumen
 * returns, one per line. claves_del_resumen takes the weight figures from situacion_en and the
 * intake from the diary, then formats each through the small helpers, with "-" for missing data.
 */
#include "diario/resumen_peso.h"

#include <cmath>
#include <optional>

#include "diario/almacen_bytes.h"
#include "diario/base_entradas.h"
#include "diario/perfil.h"
#include "diario/registro_peso.h"
#include "plataforma/numero.h"

namespace salud {

namespace {
std::string o_guion(std::optional<double> v, std::string (*texto)(double)) {
    return v ? texto(*v) : "-";
}
std::string kcal(double v) {
    return texto_numero(std::round(v));
}
std::string kg(double v) {
    return texto_peso_ini(v);
}
std::string kg_semana(double v) {
    return texto_peso_ini(std::round(v * 100) / 100);
}
}  // namespace

claves_resumen claves_del_resumen(base_entradas& diario, fecha dia) {
    const situacion_peso s = situacion_en(diario, dia);
    const double consumido = diario.leer_calorias_dia(dia);
    // These three are filled together or not at all, so without an objective the formula figure
    // also prints "-". quedan goes negative past the objective: 2000 less 2300 gives -300.
    std::optional<double> objetivo, quedan, formula;
    if (s.objetivo.hay) {
        objetivo = s.objetivo.kcal;
        quedan = s.objetivo.kcal - consumido;
        formula = s.objetivo.gasto_formula;
    }
    std::optional<double> ritmo;
    // From kg per day to kg per week: -0.05 becomes -0.35, which kg_semana rounds to two decimals.
    if (s.estimacion.kg_dia) ritmo = *s.estimacion.kg_dia * 7;
    return {
        {"fecha", texto_fecha_iso(dia)},
        {"consumido", texto_numero(consumido)},
        {"objetivo", o_guion(objetivo, kcal)},
        {"quedan", o_guion(quedan, kcal)},
        {"peso", s.ultima ? kg(s.ultima->kg) : "-"},
        {"tendencia", o_guion(s.tendencia, kg)},
        {"ritmo_semanal", o_guion(ritmo, kg_semana)},
        {"gasto_formula", o_guion(formula, kcal)},
        {"gasto_estimado", o_guion(s.estimacion.kcal, kcal)},
    };
}

std::string resumen_del_dia(std::string_view contenido, fecha dia) {
    almacen_solo_lectura bytes(contenido);
    base_entradas diario(bytes);
    std::string texto;
    for (const auto& [clave, valor] : claves_del_resumen(diario, dia))
        texto += clave + ": " + valor + "\n";
    return texto;
}

}  // namespace salud
