#include "plantas/catalogo_plantas.h"

#include <sstream>

#include "ui/datos_incorporados.h"

namespace salud {

void plantas(globales& g) {
    std::vector<registro_planta> tabla;
    std::istringstream entrada{std::string(dato_incorporado("plantas.tsv"))};
    std::string linea;
    while (std::getline(entrada, linea)) {
        registro_planta r{};
        std::size_t campo = 0;
        std::size_t inicio = 0;
        while (campo < r.size()) {
            const auto tab = linea.find('\t', inicio);
            r[campo++] = linea.substr(inicio, tab - inicio);
            if (tab == std::string::npos) break;
            inicio = tab + 1;
        }
        tabla.push_back(std::move(r));
    }
    g.des_plantas = std::move(tabla);
}

}  // namespace salud
