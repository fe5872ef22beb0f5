// Cuentas sobre las entradas de uno o varios días, sin leer ni escribir el diario: los
// nutrientes del día y su parte de la energía, los platos recientes y lo que copiaría un
// día en otro. Las pantallas leen las entradas (diario/base_entradas.h) y las llaman.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "diario/entrada_menu.h"
#include "plataforma/fecha.h"

namespace salud {

// Los gramos de los tres nutrientes de las entradas que los tienen los tres; las demás
// (calorías añadidas, platos propios sin todos sus nutrientes) cuentan solo en las kcal y
// en sin_nutrientes.
struct nutrientes_dia {
    double kcal = 0;
    double proteinas = 0;
    double grasas = 0;
    double carbohidratos = 0;
    int sin_nutrientes = 0;
    int entradas = 0;
    friend bool operator==(const nutrientes_dia&, const nutrientes_dia&) = default;
};

nutrientes_dia sumar_nutrientes(const std::vector<entrada_menu>& entradas);

// La parte de la energía de cada nutriente, en tanto por ciento de la que dan los tres
// (4 kcal por gramo de proteínas y de carbohidratos, 9 de grasas): suman 100. Nada si
// no hay ninguno.
struct reparto_energia {
    double proteinas = 0;
    double grasas = 0;
    double carbohidratos = 0;
};
std::optional<reparto_energia> reparto_de(const nutrientes_dia& n);

// "39 g", "7.5 g": a una décima.
std::string texto_gramos(double gramos);
// "Proteínas: 39 g (21 %)"; el porcentaje redondeado a entero.
std::string texto_nutriente(std::string_view nombre, double gramos,
                            std::optional<double> porcentaje);
// "3 entradas sin nutrientes", "1 entrada sin nutrientes"; vacío con 0.
std::string texto_sin_nutrientes(int n);

// La media diaria de un mes: los gramos de cada nutriente divididos entre los días del mes
// con alguna entrada que los sabe (dias); sin_nutrientes, las entradas del mes que no los
// tienen, también las de los días que no cuentan.
struct nutrientes_mes {
    int dias = 0;
    double proteinas = 0;
    double grasas = 0;
    double carbohidratos = 0;
    int sin_nutrientes = 0;
};
using entradas_de_dia = std::function<std::vector<entrada_menu>(fecha)>;
nutrientes_mes media_del_mes(const entradas_de_dia& leer, int ano, int mes);

// Las últimas `cuantas` entradas distintas añadidas, la más reciente primero: los días
// van del más nuevo al más viejo y, dentro de cada día, del final del menú al principio.
// Un plato cuenta una vez sea cual sea su cantidad y sale como una ración; una caloría
// añadida, por sus kcal y su nombre. `ofrecer` decide qué se ofrece en lugar de cada
// entrada: la misma, otra (el plato que sustituye a uno corregido) o nada (un plato
// propio borrado); sin él, la misma.
using oferta_reciente = std::function<std::optional<entrada_menu>(const entrada_menu&)>;
std::vector<entrada_menu> recientes(
    const std::vector<std::vector<entrada_menu>>& dias_del_mas_nuevo, std::size_t cuantas = 10,
    const oferta_reciente& ofrecer = {});
// Lo mismo, pidiendo los días de uno en uno, del más nuevo al más viejo (nada: no hay
// más), y solo hasta tener las que se piden: un diario de años no se lee entero, y el que
// hay que leer entero se lee una sola vez.
using dia_siguiente = std::function<std::optional<std::vector<entrada_menu>>()>;
std::vector<entrada_menu> recientes(const dia_siguiente& siguiente, std::size_t cuantas,
                                    const oferta_reciente& ofrecer);

// Lo que añade copiar un día en otro: sus entradas, en su orden, y lo que suman.
struct plan_copia {
    std::vector<entrada_menu> entradas;
    double kcal = 0;
    int cuantas() const { return int(entradas.size()); }
};
plan_copia planear_copia(const std::vector<entrada_menu>& origen);
// "Se añadirán 4 entradas (1250 kcal) del 7 de marzo."; con una, "Se añadirá 1 entrada …".
std::string texto_plan_copia(const plan_copia& p, std::string_view dia_origen);

}  // namespace salud
