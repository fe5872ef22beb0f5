#include "diario/resumen_peso.h"

#include <cmath>
#include <optional>

#include "diario/almacen_bytes.h"
#include "diario/base_entradas.h"
#include "diario/perfil.h"
#include "diario/porciones.h"
#include "diario/registro_peso.h"
#include "diario/resumen_dia.h"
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
// Gramos a una décima, sin ceros de más ("10.7", "39").
std::string gramos(double v) {
    return texto_corto(std::round(v * 10) / 10);
}
}  // namespace

claves_resumen claves_del_resumen(base_entradas& diario, fecha dia) {
    const situacion_peso s = situacion_en(diario, dia);
    const double consumido = diario.leer_calorias_dia(dia);
    std::optional<double> objetivo, quedan, formula;
    if (s.objetivo.hay) {
        objetivo = s.objetivo.kcal;
        quedan = s.objetivo.kcal - consumido;
        formula = s.objetivo.gasto_formula;
    }
    std::optional<double> ritmo;
    if (s.estimacion.kg_dia) ritmo = *s.estimacion.kg_dia * 7;
    // Los de las entradas que los saben; si ninguna los sabe, no se sabe: "-", no 0 g.
    const nutrientes_dia n = sumar_nutrientes(diario.leer_entradas_dia(dia));
    std::optional<double> proteinas, grasas, carbohidratos;
    if (n.entradas > n.sin_nutrientes) {
        proteinas = n.proteinas;
        grasas = n.grasas;
        carbohidratos = n.carbohidratos;
    }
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
        {"proteinas", o_guion(proteinas, gramos)},
        {"grasas", o_guion(grasas, gramos)},
        {"carbohidratos", o_guion(carbohidratos, gramos)},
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
