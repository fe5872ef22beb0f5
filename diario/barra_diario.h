// La barra lateral del diario (barra_diario): bot_home, bot_cesta, bot_menu y
// bot_calendario en los huecos 0 a 3 de la columna de la derecha, sobre su columna
// spr_barra_lateral. No crea el botón de volver: lo pone quien llama en el hueco 4,
// con crear_volver (ui/boton.h), después de la barra.
//
// Uso:
//   crear_barra_diario(a);                                    // barra completa
//   crear_barra_diario(a, variante_barra::completa, boton_actual::menu);
//   crear_barra_diario(a, variante_barra::solo_home);         // IMC: casa y volver
//   crear_barra_diario(a, variante_barra::ninguna);           // calendario: solo volver
//
//   botón            en el fotograma 1 al crearse   al soltar
//   bot_home         boton_actual::home             rm_portada
//   bot_cesta        boton_actual::cesta            calorias del día elegido, rm_mi_menu
//   bot_menu         boton_actual::menu             calorias del día elegido, rm_menu_diario
//   bot_calendario   nunca                          rm_calendario
//
// bot_home, bot_cesta y bot_menu no tienen manejador de salida: una pulsación que se
// desliza fuera los deja en el fotograma 1. bot_calendario se dibuja con su propia
// marca de pulsado y lleva encima el número dia_actual.
#pragma once

#include "ui/control.h"

namespace salud {

class app;

enum class variante_barra { completa, solo_home, ninguna };
enum class boton_actual { ninguno, home, cesta, menu };

void crear_barra_diario(app& a, variante_barra variante = variante_barra::completa,
                        boton_actual actual = boton_actual::ninguno);

// El número del día va 18 por encima del centro del botón, dentro de la tapa oscura.
inline constexpr double dia_sobre_calendario = 18;

}  // namespace salud
