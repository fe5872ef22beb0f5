/*
 * Translates between the text keys of an ini section and a perfil, in both directions. Reading
 * runs each text through a small parser, and a text that its parser rejects leaves that field at
 * the default from the struct, so one bad value does not spoil the others. Writing produces
 * spellings that the reader accepts. The key names stand in the reader, in the writer and in the
 * list used for recognising keys, so a new or renamed key has to be changed in all three.
 */
#include "diario/perfil.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "diario/peso.h"
#include "plataforma/ini.h"
#include "plataforma/numero.h"

namespace salud {

namespace {

constexpr const char* claves[] = {"sexo",          "nacimiento", "altura",
                                  "actividad",     "objetivo",   "ritmo",
                                  "peso_objetivo", "embarazo",   "usar_estimacion"};

// A missing section and a missing key both end as an empty view. The view points into the
// section's own string, so it must not outlive it.
std::string_view valor(const seccion_ini* s, std::string_view clave) {
    if (!s) return {};
    const std::string* v = s->valor(clave);
    return v ? std::string_view(*v) : std::string_view();
}

// from_chars skips no blanks and takes no plus sign, and the check on the end pointer refuses
// leftovers: "3" passes, "3 " and "+3" do not, "-3" gives -3.
std::optional<int> entero(std::string_view t) {
    int v = 0;
    const auto [fin, error] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || error != std::errc{} || fin != t.data() + t.size()) return std::nullopt;
    return v;
}

}  // namespace

bool perfil::completo() const {
    return sexo != sexo_perfil::sin_dato && nacimiento && altura > 0 &&
           actividad >= nivel_actividad_minimo && actividad <= nivel_actividad_maximo;
}

std::optional<fecha> fecha_iso(std::string_view t) {
    if (t.size() != 10 || t[4] != '-' || t[7] != '-') return std::nullopt;
    const auto a = entero(t.substr(0, 4));
    const auto m = entero(t.substr(5, 2));
    const auto d = entero(t.substr(8, 2));
    // A minus sign can get through entero, as in "2024--5-01" with month -5, so the ranges depend
    // on es_fecha_valida.
    if (!a || !m || !d || !es_fecha_valida(*a, *m, *d)) return std::nullopt;
    return fecha{*a, *m, *d};
}

std::string texto_fecha_iso(fecha f) {
    char texto[32];
    // The zero padding keeps the ten characters that fecha_iso demands when the text is read back.
    std::snprintf(texto, sizeof texto, "%04d-%02d-%02d", f.ano, f.mes, f.dia);
    return texto;
}

perfil perfil_de_seccion(const seccion_ini* s) {
    perfil p;
    const std::string_view sexo = valor(s, "sexo");
    if (sexo == "mujer") p.sexo = sexo_perfil::mujer;
    if (sexo == "hombre") p.sexo = sexo_perfil::hombre;
    p.nacimiento = fecha_iso(valor(s, "nacimiento"));
    // Alturas de persona; lo demás es un error de tecleo.
    if (const auto cm = numero_decimal(valor(s, "altura")); cm && *cm >= 50 && *cm <= 250)
        p.altura = *cm;
    if (const auto n = entero(valor(s, "actividad"));
        n && *n >= nivel_actividad_minimo && *n <= nivel_actividad_maximo)
        p.actividad = *n;
    const std::string_view meta = valor(s, "objetivo");
    if (meta == "perder") p.objetivo = meta_peso::perder;
    if (meta == "ganar") p.objetivo = meta_peso::ganar;
    // The constant from the table is stored, not the parsed number, whose sum of decimal fractions
    // may be off in the last bits. A rate such as 0,3 matches none and leaves 0.5.
    if (const auto r = numero_decimal(valor(s, "ritmo")))
        for (const double permitido : ritmos_semanales)
            if (std::abs(*r - permitido) < 1e-9) p.ritmo = permitido;
    p.peso_objetivo = leer_peso(valor(s, "peso_objetivo"));
    p.embarazo_lactancia = valor(s, "embarazo") == "1";
    p.usar_estimacion = valor(s, "usar_estimacion") == "1";
    return p;
}

std::vector<std::pair<std::string, std::string>> claves_de_perfil(const perfil& p) {
    const char* sexo = p.sexo == sexo_perfil::mujer    ? "mujer"
                       : p.sexo == sexo_perfil::hombre ? "hombre"
                                                       : "";
    // The reader has no case for "mantener": it matches neither of the other two words and so
    // keeps the default, which is the same goal.
    const char* meta = p.objetivo == meta_peso::perder  ? "perder"
                       : p.objetivo == meta_peso::ganar ? "ganar"
                                                        : "mantener";
    return {
        {"sexo", sexo},
        {"nacimiento", p.nacimiento ? texto_fecha_iso(*p.nacimiento) : ""},
        {"altura", p.altura > 0 ? texto_peso_ini(p.altura) : ""},
        {"actividad", p.actividad > 0 ? std::to_string(p.actividad) : ""},
        {"objetivo", meta},
        {"ritmo", texto_peso_ini(p.ritmo)},
        {"peso_objetivo", p.peso_objetivo ? texto_peso_ini(*p.peso_objetivo) : ""},
        {"embarazo", p.embarazo_lactancia ? "1" : "0"},
        {"usar_estimacion", p.usar_estimacion ? "1" : "0"},
    };
}

bool es_clave_de_perfil(std::string_view clave) {
    for (const char* c : claves)
        if (clave == c) return true;
    return false;
}

}  // namespace salud
