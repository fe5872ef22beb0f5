// Tabla de fuentes: cada nombre fnt_ con su tipo de letra, tamaño y color propio.
// Es la única fuente de verdad del aspecto del texto; los backends la leen.
#pragma once

#include <span>
#include <string_view>

#include "plataforma/plataforma.h"

namespace salud {

struct info_fuente {
    std::string_view nombre;   // fnt_...
    std::string_view archivo;  // archivo DejaVu, p. ej. "DejaVuSans-Bold.ttf"
    double tamano = 24;        // unidades lógicas
    color tinta;               // color cuando la pantalla no da otro
};

std::span<const info_fuente> fuentes();
const info_fuente& fuente(std::string_view nombre);  // fnt_categorias si no existe

// Los tamaños de «Aa» y la fuente que toca a cada uno: cada fuente tiene su variante al
// 125, 150 y 200 % (nombre_125…). Una ya escalada se queda como está.
inline constexpr double escalas_texto[] = {1, 1.25, 1.5, 2};
std::string_view fuente_a_escala(std::string_view nombre, double escala);

}  // namespace salud
