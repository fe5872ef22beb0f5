// El contrato entre el programa y puente.js, con nombre: los códigos de los sucesos de
// entrada, el orden de las alineaciones y de las teclas y el tamaño de la pantalla
// lógica. El objeto CONTRATO de puente.js tiene los mismos nombres y valores; la prueba
// contrato_web los compara, y los static_assert atan estos a los tipos del núcleo. No
// lleva lógica: solo los números.
#pragma once

#include "plataforma/plataforma.h"

namespace salud::web::contrato {

// Sucesos que puente.js guarda y bucle_web toma, uno a uno.
inline constexpr int suceso_ninguno = 0;
inline constexpr int suceso_bajar = 1;  // xy: la posición en unidades lógicas
inline constexpr int suceso_subir = 2;
inline constexpr int suceso_mover = 3;
inline constexpr int suceso_cancelar = 4;
inline constexpr int suceso_atras = 5;
inline constexpr int suceso_tecla = 6;             // x: su número en `tecla`
inline constexpr int suceso_activar = 7;           // x: versión del espejo, y: índice
inline constexpr int suceso_enfocar = 8;           // x: versión del espejo, y: índice
inline constexpr int suceso_desplazar = 9;         // x: el desplazamiento pedido
inline constexpr int suceso_texto = 10;            // lo escrito en un campo (js_texto_suceso)
inline constexpr int suceso_teclado_cerrado = 11;  // el teclado del sistema se cerró

// Alineaciones del texto, en el orden de alineacion_h y alineacion_v.
inline constexpr int alineacion_izquierda = 0;
inline constexpr int alineacion_centro = 1;
inline constexpr int alineacion_derecha = 2;
inline constexpr int alineacion_arriba = 0;
inline constexpr int alineacion_centro_vertical = 1;

// Teclas, en el orden de `tecla`.
inline constexpr int tecla_tabulador = 0;
inline constexpr int tecla_tabulador_atras = 1;
inline constexpr int tecla_intro = 2;
inline constexpr int tecla_espacio = 3;
inline constexpr int tecla_arriba = 4;
inline constexpr int tecla_abajo = 5;
inline constexpr int tecla_izquierda = 6;
inline constexpr int tecla_derecha = 7;
inline constexpr int tecla_escape = 8;
inline constexpr int tecla_borrar = 9;

// La pantalla lógica.
inline constexpr int ancho_pantalla = 1136;
inline constexpr int alto_pantalla = 640;

static_assert(alineacion_izquierda == int(alineacion_h::izquierda));
static_assert(alineacion_centro == int(alineacion_h::centro));
static_assert(alineacion_derecha == int(alineacion_h::derecha));
static_assert(alineacion_arriba == int(alineacion_v::arriba));
static_assert(alineacion_centro_vertical == int(alineacion_v::centro));
static_assert(tecla_tabulador == int(tecla::tabulador));
static_assert(tecla_tabulador_atras == int(tecla::tabulador_atras));
static_assert(tecla_intro == int(tecla::intro));
static_assert(tecla_espacio == int(tecla::espacio));
static_assert(tecla_arriba == int(tecla::arriba));
static_assert(tecla_abajo == int(tecla::abajo));
static_assert(tecla_izquierda == int(tecla::izquierda));
static_assert(tecla_derecha == int(tecla::derecha));
static_assert(tecla_escape == int(tecla::escape));
static_assert(tecla_borrar == int(tecla::borrar));
static_assert(ancho_pantalla == salud::ancho_pantalla);
static_assert(alto_pantalla == salud::alto_pantalla);

}  // namespace salud::web::contrato
