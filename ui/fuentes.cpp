#include "ui/fuentes.h"

#include <array>

#include "ui/paleta.h"

namespace salud {

namespace {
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
    // Texto grande (1,25 y 1,5 veces) de los textos largos que la maquetación deja crecer.
    info_fuente{"fnt_descripcion_125", "DejaVuSans.ttf", 25, paleta::negro},
    info_fuente{"fnt_descripcion_150", "DejaVuSans.ttf", 30, paleta::negro},
    info_fuente{"fnt_planta_subtitulo2_125", "DejaVuSans-Bold.ttf", 27.5, paleta::negro},
    info_fuente{"fnt_planta_subtitulo2_150", "DejaVuSans-Bold.ttf", 33, paleta::negro},
    info_fuente{"fnt_categorias_125", "DejaVuSans.ttf", 32.5, paleta::texto},
    info_fuente{"fnt_categorias_150", "DejaVuSans.ttf", 39, paleta::texto},
    info_fuente{"fnt_letras_125", "DejaVuSans.ttf", 30, paleta::texto},
    info_fuente{"fnt_letras_150", "DejaVuSans.ttf", 36, paleta::texto},
};

struct variante {
    std::string_view base;
    std::string_view de_125;
    std::string_view de_150;
};
constexpr std::array variantes{
    variante{"fnt_descripcion", "fnt_descripcion_125", "fnt_descripcion_150"},
    variante{"fnt_planta_subtitulo2", "fnt_planta_subtitulo2_125", "fnt_planta_subtitulo2_150"},
    variante{"fnt_categorias", "fnt_categorias_125", "fnt_categorias_150"},
    variante{"fnt_letras", "fnt_letras_125", "fnt_letras_150"},
};
}  // namespace

std::span<const info_fuente> fuentes() {
    return tabla;
}

std::string_view fuente_a_escala(std::string_view nombre, double escala) {
    if (escala <= 1) return nombre;
    for (const auto& v : variantes)
        if (v.base == nombre) return escala >= 1.5 ? v.de_150 : v.de_125;
    return nombre;
}

const info_fuente& fuente(std::string_view nombre) {
    for (const auto& f : tabla)
        if (f.nombre == nombre) return f;
    return tabla[2];
}

}  // namespace salud
