// La cabecera del diario: la banda spr_titulo_comida con el total del día (calorias)
// en fnt_naranja_big y el día, el mes y el año elegidos en fnt_naranja_peq. Con un
// objetivo (diario/registro_peso.h), a la derecha del total «quedan N» o «N de más» y,
// en el filete de abajo, una barra con lo comido frente al objetivo; el objetivo del día
// se lee una vez, al crearla. Lo lee todo
// de `globales`; nunca lee base.ini: quien cambia el total lo deja en g.calorias.
// También la máscara `mascara` de las listas del diario, que tapa las filas que suben y
// pone la cabecera encima de ellas.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/control.h"

namespace salud {

class app;

struct globales;

namespace disposicion_cabecera {
inline constexpr double total_x = 498;
inline constexpr double centro_y = 47;
inline constexpr double dia_x = 790;
inline constexpr double mes_x = 858;
inline constexpr double ano_x = 940;
inline constexpr double rotulo_x = 40;
inline constexpr double quedan_x = 640;  // a la derecha del recuadro del total
inline constexpr double quedan_arriba_y = 35;
inline constexpr double quedan_abajo_y = 60;
inline constexpr double barra_y1 = 93;  // el filete bajo la banda
inline constexpr double barra_y2 = 99;
inline constexpr double barra_x2 = 996;
inline constexpr double total_medio_ancho = 125;  // la pastilla blanca del total
inline constexpr double margen_pastilla = 5;      // lo que el texto deja libre dentro de ella
}  // namespace disposicion_cabecera

// Dibuja la cabecera; `rotulo`, si no está vacío, va a la izquierda en fnt_calen_blanco.
void dibujar_cabecera_diario(const globales& g, lienzo& l, std::string_view rotulo = {},
                             std::optional<double> objetivo = std::nullopt);

// Lo que se anuncia tras cambiar el menú del día: lo hecho y el total que enseña la
// cabecera ("Añadido al menú: Gazpacho. Total del día: 300 calorías.").
std::string anuncio_con_total(std::string_view hecho, double calorias);

// La cabecera como control de la capa de cabecera, para las pantallas que no desplazan.
control& crear_cabecera_diario(app& a, std::string rotulo = {});
// `mascara`: spr_mascara sobre las filas y luego la cabecera. No hace nada más.
control& crear_mascara(app& a, std::string rotulo = {});

}  // namespace salud
