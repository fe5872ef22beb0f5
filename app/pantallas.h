// Las pantallas de la aplicación: su identificador (id_pantalla), declarado solo aquí, su
// nombre rm_ (el que ven el navegador, las pruebas y la descripción accesible) y la
// preparación de cada una, que crea su controlador. El registro (app/registro.cpp) asocia
// cada identificador a su preparación.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "ui/motor.h"

namespace salud {

class app;

// ui/motor.h solo la declara: los controles la pasan sin conocer sus valores.
enum class id_pantalla : std::uint8_t {
    preportada,
    portada,
    anadir_entrada,
    alerta,
    menu_diario,
    menu_diario_categorias,
    menu_platos,
    ficha_producto,
    mi_menu,
    quitar_menu,
    buscar,
    anadir_calorias,
    nuevo_plato,
    calendario,
    estadisticas,
    test_imc,
    imc_resultado,
    test,
    portada_plantas,
    menu_abc,
    menu,
    menu_categorias,
    planta,
    guia,
    menu2,
    copia,
    copia_lista,
    copia_confirmar,
    copiar_dia,
    recientes,
    perfil,
    peso,
};

// En el orden de id_pantalla.
inline constexpr std::array<std::string_view, 32> nombres_pantalla{
    "rm_preportada",      "rm_portada",        "rm_anadir_entrada",
    "rm_alerta",          "rm_menu_diario",    "rm_menu_diario_categorias",
    "rm_menu_platos",     "rm_ficha_producto", "rm_mi_menu",
    "rm_quitar_menu",     "rm_buscar",         "rm_anadir_calorias",
    "rm_nuevo_plato",     "rm_calendario",     "rm_estadisticas",
    "rm_test_imc",        "rm_imc_resultado",  "rm_test",
    "rm_portada_plantas", "rm_menu_abc",       "rm_menu",
    "rm_menu_categorias", "rm_planta",         "rm_guia",
    "rm_menu2",           "rm_copia",          "rm_copia_lista",
    "rm_copia_confirmar", "rm_copiar_dia",     "rm_recientes",
    "rm_perfil",          "rm_peso",
};
static_assert(std::size_t(id_pantalla::peso) + 1 == nombres_pantalla.size(),
              "cada pantalla tiene su nombre");

constexpr std::string_view nombre_pantalla(id_pantalla p) {
    return nombres_pantalla[std::size_t(p)];
}

// nullopt: ningún nombre rm_ es ese.
constexpr std::optional<id_pantalla> pantalla_llamada(std::string_view nombre) {
    for (std::size_t i = 0; i < nombres_pantalla.size(); ++i)
        if (nombres_pantalla[i] == nombre) return id_pantalla(i);
    return std::nullopt;
}

void preparar_preportada(app& a);
void preparar_portada(app& a);
void preparar_anadir_entrada(app& a);
void preparar_alerta(app& a);
void preparar_menu_diario(app& a);
void preparar_menu_diario_categorias(app& a);
void preparar_menu_platos(app& a);
void preparar_ficha_producto(app& a);
void preparar_mi_menu(app& a);
void preparar_quitar_menu(app& a);
void preparar_buscar(app& a);
void preparar_anadir_calorias(app& a);
void preparar_nuevo_plato(app& a);
void preparar_calendario(app& a);
void preparar_estadisticas(app& a);
void preparar_test_imc(app& a);
void preparar_imc_resultado(app& a);
void preparar_test(app& a);
void preparar_portada_plantas(app& a);
void preparar_menu_abc(app& a);
void preparar_menu_dolencias(app& a);
void preparar_menu_categorias(app& a);
void preparar_planta(app& a);
void preparar_guia(app& a);
void preparar_carrusel(app& a);
void preparar_copia(app& a);
void preparar_copia_lista(app& a);
void preparar_copia_confirmar(app& a);
void preparar_copiar_dia(app& a);
void preparar_recientes(app& a);
void preparar_perfil(app& a);
void preparar_peso(app& a);

}  // namespace salud
