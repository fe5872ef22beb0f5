// El catálogo de platos incorporado al programa (datos/platos.txt): registros de ocho
// campos, cada uno seguido de ",", conocidos en todas partes por su índice (su línea
// menos uno). Un índice no cambia nunca de significado: un plato corregido es un registro
// nuevo al final, y el viejo lleva un noveno campo con el índice que lo sustituye; se
// sigue leyendo (los días que lo tienen conservan su nombre y sus kcal) pero no sale en
// las listas ni en la búsqueda. Se ven siempre 256 platos.
// Carga, consulta por categoría y nombre de categoría. Nunca cambia al ejecutarse y no
// escribe nada: los menús guardados son del diario (diario/base_entradas.h).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace salud {

struct globales;

// Los platos que se ven en las listas; el catálogo tiene además los sustituidos.
inline constexpr int numero_platos = 256;

// Una categoría de platos: su nombre y su número (plato::categoria).
struct categoria_platos {
    std::string_view nombre;
    int numero = 0;
};
// Las nueve, en el orden en que se ofrecen (lista_categorias).
inline constexpr std::array<categoria_platos, 9> categorias_platos{{
    {"Aceite y derivados", 7},
    {"Pescado y marisco", 4},
    {"Cereales y derivados", 5},
    {"Frutas y verduras", 3},
    {"Productos lácteos", 6},
    {"Bebidas", 1},
    {"Otros", 8},
    {"Aves y pollo", 0},
    {"Carne", 2},
}};

// Un registro con sus campos por nombre. Los textos quedan como están escritos (0.6 se ve
// 0.6); un campo que falte queda vacío, con grupo 0 y sin categoría.
struct plato {
    std::string nombre_categoria;
    std::string nombre;
    std::string calorias;
    int grupo = 0;  // 1 arroz, pasta, legumbres y patatas; 2 pescado y marisco; 0 ninguno
    std::optional<int> categoria;
    std::string proteinas;
    std::string grasas;
    std::string carbohidratos;
    std::optional<int> sustituido_por;  // índice del registro que lo corrige
};
// El único sitio que sabe en qué orden van los campos de un registro.
plato leer_plato(std::string_view registro);

// Llena g.des_platos con todos los registros, sustituyendo lo que tuviera.
void platos(globales& g);
// Los registros incorporados, leídos una sola vez; no dependen de des_platos.
const std::vector<std::string>& registros_platos();
// Los mismos, ya leídos con leer_plato.
const std::vector<plato>& platos_incorporados();
// Las calorías de un plato; nada si el índice no es de un plato.
std::optional<double> calorias_plato(int indice);
// Si el registro está sustituido por otro (noveno campo), el índice del que lo sustituye.
std::optional<int> sustituido_por(std::string_view registro);
// Los índices que se ven, en el orden del archivo: un sustituido no sale, y el que lo
// sustituye ocupa su sitio (no el suyo al final del archivo).
std::vector<int> platos_visibles(const std::vector<std::string>& des_platos);
// Los de platos_visibles que son de la categoría.
std::vector<int> platos_de_categoria(const std::vector<std::string>& des_platos, int categoria);
// Índice de una categoría por su nombre; -1 si no es ninguna de las nueve.
int indice_categoria(std::string_view nombre);

}  // namespace salud
