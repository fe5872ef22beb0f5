#include "ui/fuentes.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "ui/paleta.h"

namespace salud {

namespace {
constexpr int sufijos_escala[] = {125, 150, 200};
constexpr double tope = 52;  // el texto de las listas (26) al doble

constexpr std::array tabla{
    info_fuente{"fnt_naranja_peq", "DejaVuSans-Bold.ttf", 24, paleta::naranja_texto},
    info_fuente{"fnt_naranja_big", "DejaVuSans-Bold.ttf", 50, paleta::naranja},
    info_fuente{"fnt_categorias", "DejaVuSans.ttf", 26, paleta::texto},
    info_fuente{"fnt_calen_blanco", "DejaVuSans-Bold.ttf", 28, paleta::blanco},
    info_fuente{"fnt_calen_mini", "DejaVuSansCondensed.ttf", 20, paleta::texto},
    info_fuente{"fnt_letras", "DejaVuSans.ttf", 24, paleta::texto},
    info_fuente{"fnt_graph", "DejaVuSansCondensed.ttf", 20, paleta::negro},
    info_fuente{"fnt_resultado", "DejaVuSans-Bold.ttf", 40, paleta::texto},
    info_fuente{"fnt_planta_titulo", "DejaVuSans-Bold.ttf", 32, paleta::blanco},
    info_fuente{"fnt_planta_subtitulo", "DejaVuSans-Oblique.ttf", 22, paleta::blanco},
    info_fuente{"fnt_planta_subtitulo2", "DejaVuSans-Bold.ttf", 22, paleta::negro},
    info_fuente{"fnt_descripcion", "DejaVuSans.ttf", 20, paleta::negro},
    info_fuente{"fnt_menu", "DejaVuSans.ttf", 22, paleta::negro},
    info_fuente{"fnt_menu_cat", "DejaVuSans-Bold.ttf", 20, paleta::negro},
    info_fuente{"fnt_boton", "DejaVuSans-Bold.ttf", 26, paleta::blanco},
    info_fuente{"fnt_cabecera", "DejaVuSans-Bold.ttf", 20, paleta::blanco},
};

// Cada fuente a cada tamaño de «Aa»: nombre_125, nombre_150 y nombre_200, mismo tipo de
// letra y color. Ninguna pasa de `tope` por crecer: los títulos y las cifras grandes ya se
// leen bien y, al doble, no caben en su sitio. Los nombres viven aquí para siempre: los backends
// los guardan como vistas.
struct tabla_completa {
    std::array<std::string, tabla.size() * 3> nombres;
    std::vector<info_fuente> todas;
    tabla_completa() {
        todas.assign(tabla.begin(), tabla.end());
        std::size_t k = 0;
        for (const int por_ciento : sufijos_escala)
            for (const auto& f : tabla) {
                nombres[k] = std::string(f.nombre) + "_" + std::to_string(por_ciento);
                const double crecida = f.tamano * por_ciento / 100;
                todas.push_back(
                    {nombres[k], f.archivo, std::min(crecida, std::max(f.tamano, tope)), f.tinta});
                ++k;
            }
    }
};

const tabla_completa& completa() {
    static const tabla_completa t;
    return t;
}
}  // namespace

std::span<const info_fuente> fuentes() {
    return completa().todas;
}

std::string_view fuente_a_escala(std::string_view nombre, double escala) {
    int por_ciento = 0;
    for (const int p : sufijos_escala)
        if (escala * 100 >= p - 0.5) por_ciento = p;
    if (por_ciento == 0) return nombre;
    const std::string buscado = std::string(nombre) + "_" + std::to_string(por_ciento);
    for (const auto& f : completa().todas)
        if (f.nombre == buscado) return f.nombre;
    return nombre;  // ya escalada, o una que no existe
}

const info_fuente& fuente(std::string_view nombre) {
    for (const auto& f : completa().todas)
        if (f.nombre == nombre) return f;
    return tabla[2];
}

}  // namespace salud
