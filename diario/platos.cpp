#include "diario/platos.h"

#include <array>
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
        texto.remove_prefix(fin == std::string_view::npos ? texto.size() : fin + 1);
        if (linea.ends_with('\r')) linea.remove_suffix(1);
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
    const auto entero = [&](std::size_t i) {
        return i < f.size() ? std::optional<int>(int(leer_numero(f[i]))) : std::nullopt;
    };
    return {texto(0),  texto(1), texto(2), entero(3).value_or(0),
            entero(4), texto(5), texto(6), texto(7)};
}

const std::vector<plato>& platos_incorporados() {
    static const std::vector<plato> leidos = leer_platos();
    return leidos;
}

const std::vector<std::string>& registros_platos() {
    static const std::vector<std::string> registros = leer_registros();
    return registros;
}

std::optional<double> calorias_plato(int indice) {
    static const std::vector<double> calorias = leer_calorias();
    if (indice < 0 || indice >= numero_platos || std::size_t(indice) >= calorias.size())
        return std::nullopt;
    return calorias[std::size_t(indice)];
}

void platos(globales& g) {
    g.des_platos = registros_platos();
}

std::vector<int> platos_de_categoria(const std::vector<std::string>& des_platos, int categoria) {
    std::vector<int> indices;
    for (std::size_t i = 0; i < des_platos.size(); ++i) {
        if (leer_plato(des_platos[i]).categoria == categoria) indices.push_back(int(i));
    }
    return indices;
}

int indice_categoria(std::string_view nombre) {
    for (const auto& c : categorias_platos)
        if (c.nombre == nombre) return c.numero;
    return -1;
}

}  // namespace salud
