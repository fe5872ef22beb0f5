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

std::vector<double> leer_calorias() {
    std::vector<double> calorias;
    for (const std::string& r : registros_platos()) {
        const auto campos = string_explode(r, ',');
        calorias.push_back(campos.size() > 2 ? leer_numero(campos[2]) : 0);
    }
    return calorias;
}

}  // namespace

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

void platos(globales& g) { g.des_platos = registros_platos(); }

std::vector<int> platos_de_categoria(const std::vector<std::string>& des_platos, int categoria) {
    std::vector<int> indices;
    for (std::size_t i = 0; i < des_platos.size(); ++i) {
        const auto campos = string_explode(des_platos[i], ',');
        if (campos.size() > 4 && leer_numero(campos[4]) == categoria) indices.push_back(int(i));
    }
    return indices;
}

int indice_categoria(std::string_view nombre) {
    for (const auto& c : categorias_platos)
        if (c.nombre == nombre) return c.numero;
    return -1;
}

}  // namespace salud
