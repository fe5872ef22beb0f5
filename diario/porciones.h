// Cuánto se come de un plato: raciones (½, 1, 1½, 2 o 3) o, si su nombre dice sus gramos
// ("Pechuga de pollo a la plancha (100 g)"), gramos de 10 a 2.000. Escala las kcal y los
// nutrientes, escribe la cantidad como se enseña ("1½", "150 g") y arma la entrada del día
// con lo que suma esa cantidad. No lee el diario ni dibuja: las fichas la llaman.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "diario/entrada_menu.h"

namespace salud {

struct plato;

inline constexpr std::array<double, 5> raciones_posibles{0.5, 1, 1.5, 2, 3};
inline constexpr double gramos_min = 10;
inline constexpr double gramos_max = 2000;
inline constexpr double paso_gramos = 10;

struct cantidad {
    double valor = 1;     // raciones o gramos
    bool gramos = false;  // valor en gramos
    friend bool operator==(const cantidad&, const cantidad&) = default;
};

// Los gramos que dice el nombre ("(100 g)" da 100); nada si no los dice.
std::optional<double> gramos_del_nombre(std::string_view nombre);
// Con lo que empieza la ficha: 1 ración, o los gramos del nombre.
cantidad cantidad_inicial(std::string_view nombre);
// La cantidad que lleva una entrada del día.
cantidad cantidad_de_entrada(const entrada_menu& e);
// Cuántas raciones son (los gramos frente a los del nombre); 0 si no se puede saber.
double factor_de(const cantidad& c, std::string_view nombre);
// La siguiente en la escala de la ficha: la ración de al lado, o 10 g más o menos sin
// salir de 10 a 2.000. En el borde se queda donde está.
cantidad cantidad_vecina(const cantidad& c, int sentido);
// Si se puede elegir en una ficha: una de las raciones, o gramos de 10 a 2.000.
bool cantidad_valida(const cantidad& c);
// "½", "1", "1½", "2", "3" (otras raciones, con el texto de número); "150 g".
std::string texto_cantidad(const cantidad& c);

// Las kcal y los nutrientes de algo que se come; un nutriente que no se sabe, vacío.
struct nutrientes {
    double kcal = 0;
    std::optional<double> proteinas;
    std::optional<double> grasas;
    std::optional<double> carbohidratos;
    friend bool operator==(const nutrientes&, const nutrientes&) = default;
};

nutrientes escalar(const nutrientes& n, double factor);
// Los de una ración del catálogo o de una entrada del día tal como sumó (un plato del
// catálogo sin cantidad, los de su registro).
nutrientes nutrientes_de_plato(const plato& p);
nutrientes nutrientes_de_entrada(const entrada_menu& e);

// La entrada que añade esa cantidad de un plato del catálogo o de la entrada de un plato
// propio (entrada_de_plato_propio): con una ración, la de siempre; con otra cantidad,
// con sus kcal y nutrientes ya escalados. Nada si la cantidad no vale.
std::optional<entrada_menu> entrada_con_cantidad(int indice, const cantidad& c);
std::optional<entrada_menu> entrada_con_cantidad(const entrada_menu& una_racion, const cantidad& c);

// La misma entrada en una ración: del catálogo, la suya; de un plato propio, lo que sumó
// dividido por su cantidad (el día guarda su copia, aunque el plato cambiara después).
entrada_menu una_racion_de(const entrada_menu& e);

// Un número como se lee en una ficha: sin ceros de más ("7.5", "39", "0.32").
std::string texto_corto(double v);

// Lo que lleva ya el menú del día de ese plato (clave_de_racion de su ración, "184" o
// "p3"), en raciones: 150 g de un plato de "(100 g)" son 1½.
cantidad en_el_menu(const std::vector<entrada_menu>& menu, std::string_view clave_racion,
                    std::string_view nombre);
// Las dos juntas, en raciones.
cantidad sumar_cantidades(const cantidad& a, const cantidad& b, std::string_view nombre);
// La clave de la ración del plato de una entrada ("184" también para "c184:…").
std::string clave_de_racion(const entrada_menu& e);

// Lo que se lee en la fila del menú del día: el nombre y, si la entrada lleva cantidad o
// es de calorías añadidas, la cantidad y sus kcal ("… ×1½ · 225 kcal", "… · 150 g · …").
std::string texto_fila_menu(const entrada_menu& e);

}  // namespace salud
