/*
 * Works out a person's daily calorie goal and compares a day's intake with it. calcular_objetivo
 * chains the steps: age, basal rate, expenditure, the change asked for by the pace, rounding and
 * finally the floor. The functions keep no state.
 */
#include "diario/objetivo.h"

#include <algorithm>
#include <cmath>

#include "diario/peso.h"
#include "plataforma/numero.h"

namespace salud {

int edad_en(fecha nacimiento, fecha hoy) {
    int anos = hoy.ano - nacimiento.ano;
    // The year does not count until the birthday: born on 15 June 2000, on 14 June 2024 the age is
    // 23.
    if (hoy.mes < nacimiento.mes || (hoy.mes == nacimiento.mes && hoy.dia < nacimiento.dia)) --anos;
    return anos;
}

double factor_actividad(int nivel) {
    constexpr double factores[] = {1.2, 1.375, 1.55, 1.725, 1.9};
    if (nivel < nivel_actividad_minimo || nivel > nivel_actividad_maximo) return 0;
    return factores[nivel - 1];
}

double metabolismo_basal(sexo_perfil sexo, double kg, double cm, int edad) {
    return 10 * kg + 6.25 * cm - 5 * edad + (sexo == sexo_perfil::hombre ? 5 : -161);
}

objetivo_diario calcular_objetivo(const perfil& p, std::optional<double> peso, fecha hoy,
                                  std::optional<double> gasto_estimado) {
    objetivo_diario o;
    // This has to come before nacimiento and peso are dereferenced. The caller gets a result with
    // hay false.
    if (!p.completo() || !peso || *peso <= 0) return o;
    o.hay = true;
    o.edad = edad_en(*p.nacimiento, hoy);
    o.metabolismo = metabolismo_basal(p.sexo, *peso, p.altura, o.edad);
    o.gasto_formula = o.metabolismo * factor_actividad(p.actividad);
    o.usa_estimacion = p.usar_estimacion && gasto_estimado.has_value();
    o.gasto = o.usa_estimacion ? *gasto_estimado : o.gasto_formula;
    o.meta = p.objetivo;
    if (o.meta == meta_peso::perder) {
        if (o.edad < edad_adulta)
            o.sin_perdida = "Con menos de 18 años no se calcula un objetivo para perder peso.";
        else if (p.embarazo_lactancia)
            o.sin_perdida =
                "En el embarazo o la lactancia no se calcula un objetivo para perder peso.";
        // Switching to maintenance here makes the pace have no effect below.
        if (!o.sin_perdida.empty()) o.meta = meta_peso::mantener;
    }
    // The weekly change in kilos becomes a daily amount of kcal.
    const double cambio = p.ritmo * kcal_por_kg / 7;
    double kcal = o.gasto;
    if (o.meta == meta_peso::perder) kcal -= cambio;
    if (o.meta == meta_peso::ganar) kcal += cambio;
    o.kcal = std::round(kcal / 10) * 10;
    // The floor is the larger of the basal rate and the fixed minimum, whatever the goal. It
    // rounds up so as not to fall below: 1453 becomes 1460.
    const double suelo =
        std::max(o.metabolismo, p.sexo == sexo_perfil::mujer ? suelo_mujer : suelo_hombre);
    if (o.kcal < suelo) {
        o.kcal = std::ceil(suelo / 10) * 10;
        o.con_suelo = true;
    }
    return o;
}

marca_objetivo comparar_con_objetivo(double consumido, double objetivo) {
    // Both limits count as on target: for 2000, from 1800 to 2200.
    if (consumido > objetivo * (1 + margen_objetivo)) return marca_objetivo::por_encima;
    if (consumido < objetivo * (1 - margen_objetivo)) return marca_objetivo::por_debajo;
    return marca_objetivo::en_objetivo;
}

std::string texto_quedan(double consumido, double objetivo) {
    // Rounding comes before the sign test, so an excess under half a kcal does not read as going
    // over.
    const double resto = std::round(objetivo - consumido);
    if (resto >= 0) return "quedan " + texto_numero(resto);
    return texto_numero(-resto) + " de más";
}

}  // namespace salud
