#include "diario/registro_peso.h"

#include <algorithm>

#include "diario/base_entradas.h"

namespace salud {

namespace {
constexpr std::string_view clave_peso = "peso";
}

perfil leer_perfil(base_entradas& d) {
    const auto s = d.leer_seccion(seccion_perfil);
    return perfil_de_seccion(s ? &*s : nullptr);
}

bool guardar_perfil(base_entradas& d, const perfil& p) {
    return d.escribir_claves(seccion_perfil, claves_de_perfil(p));
}

std::vector<pesada> leer_pesadas(base_entradas& d) {
    return d.pesadas();
}

std::optional<double> pesada_del_dia(base_entradas& d, fecha f) {
    const auto s = d.leer_seccion(ini_fecha(f));
    const std::string* v = s ? s->valor(clave_peso) : nullptr;
    return v ? leer_peso(*v) : std::nullopt;
}

bool anotar_peso(base_entradas& d, fecha f, std::optional<double> kg) {
    // Borrar deja la clave vacía: un día sin más que eso sigue siendo un día sin nada.
    return d.escribir_claves(ini_fecha(f),
                             {{std::string(clave_peso), kg ? texto_peso_ini(*kg) : ""}});
}

std::vector<ingesta_dia> ingestas_antes_de(base_entradas& d, fecha dia) {
    std::vector<ingesta_dia> v;
    for (int i = dias_ventana; i >= 1; --i) {
        const fecha f = sumar_dias(dia, -i);
        if (d.dia_con_menu(f)) v.push_back({f, d.leer_calorias_dia(f)});
    }
    return v;
}

situacion_peso situacion_en(base_entradas& d, fecha dia) {
    situacion_peso s;
    s.datos = leer_perfil(d);
    s.pesadas = leer_pesadas(d);
    const auto despues = std::find_if(s.pesadas.begin(), s.pesadas.end(),
                                      [&](const pesada& p) { return p.dia > dia; });
    s.pesadas.erase(despues, s.pesadas.end());
    if (!s.pesadas.empty()) s.ultima = s.pesadas.back();
    s.tendencia = tendencia_actual(s.pesadas);
    s.estimacion = estimar_gasto(ingestas_antes_de(d, dia), s.pesadas, dia);
    s.objetivo = calcular_objetivo(s.datos, s.tendencia, dia, s.estimacion.kcal);
    return s;
}

std::vector<std::optional<double>> objetivos_por_dia(base_entradas& d, fecha desde, int dias) {
    std::vector<std::optional<double>> v(std::size_t(std::max(0, dias)));
    // Sin perfil no hace falta recorrer las pesadas.
    const perfil p = leer_perfil(d);
    if (!p.completo() || dias <= 0) return v;
    const std::vector<pesada> pesadas = leer_pesadas(d);
    if (pesadas.empty()) return v;
    // La serie empieza en la última pesada hasta `desde` (o en la primera): lo de antes no
    // hace falta.
    std::size_t siguiente =
        std::size_t(std::upper_bound(pesadas.begin(), pesadas.end(), desde,
                                     [](fecha f, const pesada& q) { return f < q.dia; }) -
                    pesadas.begin());
    if (siguiente > 0) --siguiente;
    const std::vector<pesada> serie = tendencia_peso(pesadas, pesadas[siguiente].dia);
    std::vector<ingesta_dia> ingestas;
    if (p.usar_estimacion)
        for (int i = -dias_ventana; i < dias; ++i) {
            const fecha f = sumar_dias(desde, i);
            if (d.dia_con_menu(f)) ingestas.push_back({f, d.leer_calorias_dia(f)});
        }
    // La serie tiene un valor por día desde la primera pesada; el de la última pesada
    // hasta el día es el que se sabía ese día.
    double tendencia = serie.front().kg;
    for (int i = 0; i < dias; ++i) {
        const fecha f = sumar_dias(desde, i);
        while (siguiente < pesadas.size() && pesadas[siguiente].dia <= f) {
            tendencia =
                serie[std::size_t(dias_entre(serie.front().dia, pesadas[siguiente].dia))].kg;
            ++siguiente;
        }
        const std::optional<double> estimado =
            p.usar_estimacion ? estimar_gasto(ingestas, pesadas, f).kcal : std::nullopt;
        const objetivo_diario o = calcular_objetivo(p, tendencia, f, estimado);
        if (o.hay) v[std::size_t(i)] = o.kcal;
    }
    return v;
}

std::optional<double> objetivo_del_dia(base_entradas& d, fecha dia) {
    return objetivos_por_dia(d, dia, 1).front();
}

}  // namespace salud
