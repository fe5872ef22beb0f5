// Todo lo que el programa llama de la página, en una lista: las funciones de
// js/biblioteca.js (y, en la compilación de pruebas, de js/biblioteca_prueba.js), que
// Emscripten enlaza con --js-library. Los números que cruzan tienen nombre en contrato.h.
// Las cadenas que devuelven (char*) están en el montón del programa: quien llama las
// libera con free; nullptr es el null de la página.
#pragma once

extern "C" {

// Vista: bits vista_* del contrato; el aviso de carga; pantalla completa en horizontal.
int js_estado_vista();
int js_espera_agotada();
void js_destapar();
// 1: el bucle duerme hasta que la página llame a salud_despertar (o se cumpla su plazo).
void js_dormir(int si);
void js_pedir_horizontal();
int js_movimiento_reducido();
// El tamaño del texto que se pidió al navegador o al sistema (1: el normal).
double js_escala_texto();

// Lienzo, en unidades lógicas. Las imágenes, fuentes y textos se registran una vez y se
// dibujan por su número.
// Con parcial, solo se dibuja dentro de la zona (x1, y1)–(x2, y2), si la vista no ha
// cambiado desde el fotograma anterior; si no, entero.
void js_comenzar(int r, int g, int b, int parcial, double x1, double y1, double x2, double y2);
void js_registrar_imagen(int id, const char* svg, int largo, double ancho, double alto);
void js_imagen(int id, double x, double y);
void js_registrar_fuente(int id, const char* familia, double tamano);
void js_registrar_texto(int id, const char* texto, int largo);
void js_olvidar_textos();
void js_texto(int fuente, int texto, double x, double y, int ah, int av, int r, int g, int b);
double js_medir(int fuente, const char* texto, int largo);
double js_alto_linea(int fuente);
// 1 si la cara ya llegó: hasta entonces sus medidas son las de otra letra.
int js_fuente_lista(int fuente);
void js_linea(double x1, double y1, double x2, double y2, int r, int g, int b, double a);
void js_rectangulo(double x1, double y1, double x2, double y2, int r, int g, int b, double a);
void js_contorno(double x1, double y1, double x2, double y2, double radio, int r, int g, int b);
// Imágenes pedidas que la página aún está preparando.
int js_imagenes_pendientes();

// Entrada: el siguiente suceso_* (suceso_ninguno si no queda), con sus dos números en xy.
int js_tomar_suceso(double* xy);
// Sucesos que esperan en la cola sin tomar.
int js_sucesos_pendientes();
// El texto del último suceso tomado: la clave del nodo del espejo (suceso_activar,
// suceso_enfocar), con el valor del campo detrás (suceso_escribir).
char* js_texto_suceso();
// Los campos de texto del fotograma, en JSON, para que la página enfoque su <input>.
void js_campos_texto(const char* json, int largo);
void js_atrapar_atras(int si);
void js_salir();

// Espejo accesible: la descripción en JSON y el índice del nodo con el foco.
void js_espejo(const char* json, int largo);
void js_foco(int indice);

// Almacén. Los fallos son fallo_* del contrato; js_almacen_nombre_error da el nombre del
// error del último que se pidió.
int js_almacen_registrar(const char* clave);
double js_almacen_identidad(int id);
char* js_almacen_leer(const char* clave);
int js_almacen_escribir(const char* clave, const char* bytes, int largo);
int js_almacen_escribir_si_falta(const char* clave, const char* bytes, int largo);
int js_almacen_motivo();
int js_almacen_fallo_tardio();
char* js_almacen_nombre_error();
int js_almacen_solo_local();

// Avisos, enlaces, mapas (mapas_* del contrato) y la hora local (seis enteros).
void js_programar(int ano, int mes, int dia, int hora, int minuto, int segundo, const char* titulo,
                  const char* cuerpo, const char* carga);
void js_pedir_permiso();
void js_abrir(const char* direccion, int largo);
int js_mapas();
void js_ahora(int* campos);

// Copias: los archivos se pasan uno a uno antes de preparar un gesto o guardar. La
// novedad tomada (novedad_* del contrato) deja leer su detalle_*, su nombre y sus bytes.
void js_copias_empezar_archivos();
void js_copias_archivo(const char* nombre, const char* bytes, int largo);
void js_copias_preparar(int gesto, double x1, double y1, double x2, double y2);
void js_copias_olvidar();
void js_copias_guardar(int gesto);
void js_copias_elegir();
void js_copias_maximo(double bytes);
int js_copias_tomar();
int js_copias_detalle();
char* js_copias_nombre();
int js_copias_largo_bytes();
void js_copias_copiar_bytes(char* destino);
char* js_copias_nota(const char* clave);
int js_copias_anotar(const char* clave, const char* valor);

// Solo en la compilación de pruebas: lo que el gancho publica (largo 0: nada cambió), y
// cuántos pasos va a dormir el bucle tras este fotograma.
void js_gancho_publicar(const char* json, int largo, double fotogramas, double dibujados,
                        double ejecutados, double duracion, double dormidos);
}

#include <cstdlib>
#include <optional>
#include <string>

namespace salud::web {

// Una cadena que devolvió la página: copiada y liberada; nullopt si era null.
inline std::optional<std::string> tomar_cadena(char* p) {
    if (!p) return std::nullopt;
    std::string s(p);
    std::free(p);
    return s;
}

}  // namespace salud::web
