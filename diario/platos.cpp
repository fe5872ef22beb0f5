/*
 * Loads the embedded dish catalogue, parses its records and works out which ones are listed. Three
 * caches are built on first use, each from the one before: raw records, parsed dishes and
 * calories. They share one index, so an entry must not be skipped in just one of them. The listing
 * functions work on the records the caller passes, not on the caches.
 */
#include "diario/platos.h"

#include <array>
#include <charconv>
#include <utility>

#include "app/globales.h"
#include "plataforma/cadenas.h"
#include "plataforma/numero.h"
#include "ui/datos_incorporados.h"

namespace salud {

namespace {

std::vector<std::string> leer_registros() {
    std::vector<std::string> registros;
    std::string_view texto = dato_incorporado("platos.txt");
    while (!texto.empty()) {
        const std::size_t fin = texto.find('\n');
        std::string_view linea = texto.substr(0, fin);
        // Without a final newline `fin` is npos, and npos + 1 wraps to 0: nothing would be removed
        // and the loop would not end.
        texto.remove_prefix(fin == std::string_view::npos ? texto.size() : fin + 1);
        if (linea.ends_with('\r')) linea.remove_suffix(1);
        // Blank lines take no index, so a dish's index counts only the lines that hold something.
        if (!linea.empty()) registros.emplace_back(linea);
    }
    return registros;
}

std::vector<plato> leer_platos() {
    std::vector<plato> leidos;
    for (const std::string& r : registros_platos()) leidos.push_back(leer_plato(r));
    return leidos;
}

std::vector<double> leer_calorias() {
    std::vector<double> calorias;
    for (const plato& p : platos_incorporados()) calorias.push_back(leer_numero(p.calorias));
    return calorias;
}

}  // namespace

plato leer_plato(std::string_view registro) {
    const auto f = string_explode(registro, ',');
    const auto texto = [&](std::size_t i) { return i < f.size() ? f[i] : std::string(); };
    // A missing category has to stay apart from 0, which is a real category; for `grupo` 0 already
    // means none, so it can fall back to it.
    const auto entero = [&](std::size_t i) {
        return i < f.size() ? std::optional<int>(int(leer_numero(f[i]))) : std::nullopt;
    };
    return {texto(0), texto(1), texto(2), entero(3).value_or(0),   entero(4),
            texto(5), texto(6), texto(7), sustituido_por(registro)};
}

std::optional<int> sustituido_por(std::string_view registro) {
    const auto f = string_explode(registro, ',');
    // The comma that closes the eighth field may leave an empty ninth one, which means not
    // replaced.
    if (f.size() < 9 || f[8].empty()) return std::nullopt;
    int valor = 0;
    const char* fin = f[8].data() + f[8].size();
    const auto [p, ec] = std::from_chars(f[8].data(), fin, valor);
    // The whole field has to be a number: "12x" stops before `fin` and is refused, not read as 12.
    if (ec != std::errc() || p != fin || valor < 0) return std::nullopt;
    return valor;
}

std::vector<int> platos_visibles(const std::vector<std::string>& des_platos) {
    const int n = int(des_platos.size());
    std::vector<std::optional<int>> sustituto(des_platos.size());
    std::vector<bool> es_sustituto(des_platos.size(), false);
    // The first pass notes each link and marks its target, so the second can skip a replacement at
    // its own position and show it at that of the dish it replaces.
    for (int i = 0; i < n; ++i) {
        const auto s = sustituido_por(des_platos[std::size_t(i)]);
        // Solo hacia delante: así una cadena de correcciones no puede dar vueltas.
        if (s && *s > i && *s < n) {
            sustituto[std::size_t(i)] = *s;
            es_sustituto[std::size_t(*s)] = true;
        }
    }
    std::vector<int> visibles;
    for (int i = 0; i < n; ++i) {
        if (es_sustituto[std::size_t(i)]) continue;
        // Links lead to higher indices, so this ends. With four records and 0 replaced by 3, the
        // result is 3, 1, 2; with 0 replaced by 2 and 2 by 3, it is 3, 1.
        int ultimo = i;
        while (sustituto[std::size_t(ultimo)]) ultimo = *sustituto[std::size_t(ultimo)];
        visibles.push_back(ultimo);
    }
    return visibles;
}

const std::vector<plato>& platos_incorporados() {
    // Built once and never modified, so references and pointers into it stay good while the
    // program runs.
    static const std::vector<plato> leidos = leer_platos();
    return leidos;
}

const std::vector<std::string>& registros_platos() {
    static const std::vector<std::string> registros = leer_registros();
    return registros;
}

std::optional<double> calorias_plato(int indice) {
    static const std::vector<double> calorias = leer_calorias();
    // The negative case goes first because the conversion to size_t would turn it into a huge
    // index.
    if (indice < 0 || std::size_t(indice) >= calorias.size()) return std::nullopt;
    return calorias[std::size_t(indice)];
}

void platos(globales& g) {
    g.des_platos = registros_platos();
}

std::vector<int> platos_de_categoria(const std::vector<std::string>& des_platos, int categoria) {
    std::vector<int> indices;
    // platos_visibles resolves replacements first, so the category tested is that of the corrected
    // record, not of the old one.
    for (const int i : platos_visibles(des_platos))
        if (leer_plato(des_platos[std::size_t(i)]).categoria == categoria) indices.push_back(i);
    return indices;
}

int indice_categoria(std::string_view nombre) {
    for (const auto& c : categorias_platos)
        if (c.nombre == nombre) return c.numero;
    return -1;
}

}  // namespace salud
