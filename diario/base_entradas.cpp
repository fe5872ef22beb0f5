// Versión provisional, sin caché ni códec: se sustituye por la definitiva.
#include "diario/base_entradas.h"

namespace salud {

struct base_entradas::estado {};

std::string ini_fecha(fecha f) {
    return std::to_string(f.ano) + "-" + std::to_string(f.mes) + "-" + std::to_string(f.dia);
}

std::vector<std::string> string_explode(std::string_view texto, char delimitador) {
    std::vector<std::string> campos;
    std::string actual;
    for (char c : texto) {
        if (c == delimitador) {
            campos.push_back(std::move(actual));
            actual.clear();
        } else {
            actual += c;
        }
    }
    if (!actual.empty()) campos.push_back(std::move(actual));
    return campos;
}

base_entradas::base_entradas(almacen& datos) : datos_(datos) {}
base_entradas::~base_entradas() = default;
double base_entradas::leer_calorias_dia(fecha) { return 0; }
std::vector<int> base_entradas::leer_menu_dia(fecha) { return {}; }
bool base_entradas::dia_con_menu(fecha) { return false; }
int base_entradas::contar_plato(fecha, int) { return 0; }
double base_entradas::anadir_plato(fecha, int) { return 0; }
double base_entradas::quitar_plato(fecha, int) { return 0; }

}  // namespace salud
