// Utilidades de las pruebas del diario: una carpeta temporal que se borra sola, leer y
// escribir archivos enteros, y las calorías de un plato leídas directamente de
// datos/platos.txt (sin pasar por el código que se prueba).
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#ifndef SALUD_DIR_DATOS
#define SALUD_DIR_DATOS "datos"
#endif

namespace prueba_diario {

class carpeta_temporal {
  public:
    carpeta_temporal() {
        std::string plantilla = (std::filesystem::temp_directory_path() / "salud-XXXXXX").string();
        if (::mkdtemp(plantilla.data())) ruta = plantilla;
    }
    ~carpeta_temporal() {
        std::error_code ec;
        if (!ruta.empty()) std::filesystem::remove_all(ruta, ec);
    }
    carpeta_temporal(const carpeta_temporal&) = delete;
    carpeta_temporal& operator=(const carpeta_temporal&) = delete;

    std::filesystem::path ruta;
};

inline std::optional<std::string> leer_archivo(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    if (!f) return std::nullopt;
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

inline void escribir_archivo(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << bytes;
}

// Campo 2 de cada línea de datos/platos.txt.
inline std::vector<double> kcal_de_datos() {
    std::vector<double> kcal;
    std::istringstream lineas(leer_archivo(SALUD_DIR_DATOS "/platos.txt").value_or(""));
    std::string linea;
    while (std::getline(lineas, linea)) {
        std::istringstream campos(linea);
        std::string campo;
        for (int i = 0; i < 3 && std::getline(campos, campo, ','); ++i) {
        }
        kcal.push_back(std::stod(campo));
    }
    return kcal;
}

}  // namespace prueba_diario
