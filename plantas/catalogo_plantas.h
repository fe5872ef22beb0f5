// Catálogo de plantas medicinales (des_plantas) y las tablas de las catorce categorías
// de dolencias: título, color del texto y fotograma de botón. Solo lee los datos
// incorporados; no escribe nada ni sabe de pantallas.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "app/globales.h"
#include "plataforma/plataforma.h"

namespace salud {

inline constexpr int categorias_dolencias = 14;
inline constexpr int categoria_borrada = 1000;
// Los registros 0 a 86 forman la lista alfabética; después vienen repeticiones.
inline constexpr int ultimo_registro_abc = 86;

inline constexpr std::array<std::string_view, categorias_dolencias> titulo_cat{
    "Sobrepeso y control de peso",
    "Circulación",
    "Cansancio y forma física",
    "Nerviosismo y alteraciones del sueño",
    "Bienestar de la mujer",
    "Aparato urinario",
    "Salud del corazón",
    "Sobrepeso y control de peso",
    "Piel y belleza",
    "Digestión",
    "Aparato respiratorio y garganta",
    "Articulaciones",
    "Sistema inmunitario",
    "Antioxidantes",
};

inline constexpr std::array<color, categorias_dolencias> color_texto_cat{{
    {88, 178, 114},
    {229, 51, 65},
    {241, 144, 86},
    {78, 161, 212},
    {75, 183, 171},
    {254, 211, 102},
    {235, 116, 165},
    {254, 211, 102},
    {188, 174, 166},
    {103, 106, 170},
    {36, 112, 82},
    {52, 188, 230},
    {236, 112, 82},
    {229, 51, 65},
}};

// Rellena des_plantas con los 92 registros incorporados, sustituyendo lo que hubiera.
void plantas(globales& g);
// Los registros incorporados, leídos una vez.
const std::vector<registro_planta>& plantas_incorporadas();

// Categoría del registro, categoria_borrada si está borrado.
int categoria_de(const registro_planta& r);
bool es_viva(const registro_planta& r);
// Registros de una categoría, en orden de registro.
std::vector<int> plantas_de_categoria(const std::vector<registro_planta>& des_plantas, int cat);
// Registros vivos de la lista alfabética (0 a 86), en orden.
std::vector<int> plantas_abc(const std::vector<registro_planta>& des_plantas);
// Color de una categoría (dibujos, botones); negro fuera de 0..13 (un registro borrado).
color color_de_categoria(int cat);
// Color de la etiqueta y del subtítulo de la ficha: el de la categoría, oscurecido en su
// mismo tono hasta un contraste de 4.5 sobre el panel blanco.
inline constexpr double contraste_texto_ficha = 4.5;
color color_texto_ficha(int cat);
// El registro r; para uno inexistente, uno de textos "0" y categoría borrada.
const registro_planta& planta_o_inexistente(const std::vector<registro_planta>& des_plantas, int r);

}  // namespace salud
