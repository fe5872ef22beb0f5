// El contrato entre el programa y la página, con nombre: los códigos de los sucesos de
// entrada, el orden de las alineaciones y de las teclas, el tamaño de la pantalla
// lógica, los gestos y novedades de las copias, los fallos del almacén y los mapas. El
// objeto CONTRATO de js/contrato.js tiene los mismos nombres y valores; la prueba
// contrato_web los compara, y los static_assert atan estos a los tipos del núcleo. No
// lleva lógica: solo los números.
#pragma once

#include "plataforma/plataforma.h"

namespace salud::web::contrato {

// Sucesos que js/entrada.js guarda y bucle_web toma, uno a uno.
inline constexpr int suceso_ninguno = 0;
inline constexpr int suceso_bajar = 1;  // xy: la posición en unidades lógicas
inline constexpr int suceso_subir = 2;
inline constexpr int suceso_mover = 3;
inline constexpr int suceso_cancelar = 4;
inline constexpr int suceso_atras = 5;
inline constexpr int suceso_tecla = 6;      // x: su número en `tecla`
inline constexpr int suceso_activar = 7;    // x: versión del espejo, y: índice, texto: clave
inline constexpr int suceso_enfocar = 8;    // x: versión del espejo, y: índice, texto: clave
inline constexpr int suceso_desplazar = 9;  // x: el desplazamiento pedido
// El valor entero de un campo: x: versión del espejo, y: índice, texto: clave, '\n' y valor.
inline constexpr int suceso_escribir = 10;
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

// Lo que js_estado_vista devuelve, en bits.
inline constexpr int vista_redibujar = 1;  // dibujar aunque nada cambie

// Los sistemas de mapas, en el orden de sistema_mapas.
inline constexpr int mapas_web = 0;
inline constexpr int mapas_android = 1;
inline constexpr int mapas_ios = 2;

// Copias (js/copias.js): el botón de cada gesto, en el orden de gesto_copia.
inline constexpr int gesto_guardar = 0;
inline constexpr int gesto_guardar_tabla = 1;
inline constexpr int gesto_recuperar = 2;
// Cómo acabó una petición, en el orden de novedad_copia::clase; -1: no hay novedad.
inline constexpr int novedad_ninguna = -1;
inline constexpr int novedad_guardada = 0;
inline constexpr int novedad_no_guardada = 1;
inline constexpr int novedad_elegida = 2;
inline constexpr int novedad_no_elegida = 3;
// Qué pasó exactamente; la frase que lee el usuario la escribe copias_web.cpp.
inline constexpr int detalle_ninguno = 0;
inline constexpr int detalle_descargada = 1;        // con el nombre del archivo
inline constexpr int detalle_enviada = 2;           // con el nombre del archivo
inline constexpr int detalle_sin_descarga = 3;      // el navegador no deja descargar
inline constexpr int detalle_envio_cancelado = 4;   // la persona canceló el envío
inline constexpr int detalle_sin_compartir = 5;     // ni compartir ni descargar
inline constexpr int detalle_demasiado_grande = 6;  // el archivo elegido
inline constexpr int detalle_sin_lectura = 7;       // con el nombre del archivo

// Almacén (js/almacen.js): por qué falló una escritura; la frase la escribe almacen_web.cpp.
inline constexpr int fallo_ninguno = 0;
inline constexpr int fallo_lleno = 1;         // QuotaExceededError
inline constexpr int fallo_prohibido = 2;     // SecurityError, InvalidStateError
inline constexpr int fallo_otra_pestana = 3;  // otra pestaña guardó antes
inline constexpr int fallo_otro = 4;          // con el nombre del error, si lo hay
// Lo que escribir_si_falta devuelve.
inline constexpr int apartada = 1;
inline constexpr int apartada_ya_existe = 0;
inline constexpr int apartada_no = -1;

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
static_assert(mapas_web == int(sistema_mapas::web));
static_assert(mapas_android == int(sistema_mapas::android));
static_assert(mapas_ios == int(sistema_mapas::ios));
static_assert(gesto_guardar == int(gesto_copia::guardar));
static_assert(gesto_guardar_tabla == int(gesto_copia::guardar_tabla));
static_assert(gesto_recuperar == int(gesto_copia::recuperar));
static_assert(novedad_guardada == int(novedad_copia::clase::guardada));
static_assert(novedad_no_guardada == int(novedad_copia::clase::no_guardada));
static_assert(novedad_elegida == int(novedad_copia::clase::elegida));
static_assert(novedad_no_elegida == int(novedad_copia::clase::no_elegida));
static_assert(alto_pantalla == salud::alto_pantalla);

}  // namespace salud::web::contrato
