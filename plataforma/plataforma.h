// Interfaces del sistema que usa el núcleo: dibujo, reloj, avisos, navegador,
// azar y almacén de base.ini. Cada backend (escritorio, web, prueba) las implementa.
// El núcleo no conoce ningún backend: solo estas clases.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plataforma/fecha.h"

namespace salud {

struct color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(color, color) = default;
};

enum class alineacion_h { izquierda, centro, derecha };
enum class alineacion_v { arriba, centro };
enum class opacidad { completa, media };

// Marcas para la descripción accesible del fotograma: agrupan lo dibujado entre una
// marca y su cierre. Los lienzos que dibujan las ignoran; solo la descripción las lee.
enum class marca {
    titulo,  // los textos hasta el cierre son el título de la pantalla
    grupo,   // los textos hasta el cierre se leen como uno (con la etiqueta, si la hay)
    omitir,  // lo dibujado hasta el cierre no se describe (ya lo dice un control)
    aviso,   // como grupo, y es un error o un aviso: se anuncia al aparecer
    cierre,
};

// Pantalla lógica: todas las posiciones se dan en estas unidades.
inline constexpr double ancho_pantalla = 1136;
inline constexpr double alto_pantalla = 640;

// Lienzo de un fotograma. Las imágenes se nombran por su nombre spr_ y fotograma;
// (x, y) es la posición del control: el backend resta el origen del manifiesto.
// Un rectángulo en unidades lógicas.
struct zona_dibujo {
    double izquierda = 0;
    double arriba = 0;
    double derecha = 0;
    double abajo = 0;
};

class lienzo {
  public:
    virtual ~lienzo() = default;
    virtual void comenzar_fotograma() = 0;
    virtual void imagen(std::string_view sprite, int fotograma, double x, double y) = 0;
    // Texto de una sola línea. Con alineacion_v::arriba, y es la parte de arriba del texto.
    virtual void texto(std::string_view fuente, std::string_view texto, double x, double y,
                       alineacion_h ah, alineacion_v av, color c) = 0;
    virtual double medir(std::string_view fuente, std::string_view texto) = 0;
    virtual double alto_linea(std::string_view fuente) = 0;
    virtual void linea(double x1, double y1, double x2, double y2, color c, opacidad o) = 0;
    virtual void rectangulo(double x1, double y1, double x2, double y2, color c, opacidad o) = 0;
    // Rectángulo sin relleno, con esquinas redondeadas de radio r.
    virtual void contorno(double x1, double y1, double x2, double y2, double r, color c) = 0;
    virtual void marcar(marca, std::string_view etiqueta = {}) { (void)etiqueta; }
    // El sitio a lo ancho que tienen los textos de una línea que siguen (el botón que
    // los lleva), hasta limitar() sin más. Con el texto a más tamaño, uno que no cabe se
    // dibuja al mayor tamaño con que cabe. Los lienzos que no cambian tamaños lo ignoran.
    virtual void limitar(double izquierda, double derecha) {
        (void)izquierda;
        (void)derecha;
    }
    virtual void limitar() {}
    // Hasta limitar() sin más, ningún texto pasa de esta escala del tamaño del texto: un
    // bloque que a más tamaño no cabe en su panel se queda en el mayor con que cabe.
    virtual void topar_escala(double escala) { (void)escala; }
    // Cuánto crece una fuente con el tamaño del texto (1: no crece): para separar líneas.
    virtual double crecimiento(std::string_view fuente) {
        (void)fuente;
        return 1;
    }
    // Para dibujar solo lo que cambia. Lo que ocupa una imagen dibujada en (x, y), en
    // unidades lógicas; false si el lienzo no lo sabe.
    virtual bool caja_imagen(std::string_view sprite, int fotograma, double x, double y,
                             zona_dibujo& caja) {
        (void)sprite, (void)fotograma, (void)x, (void)y, (void)caja;
        return false;
    }
    // El fotograma siguiente (de comenzar_fotograma al siguiente comenzar_fotograma) cambia
    // solo dentro de `zona`: un lienzo que conserva lo presentado puede dibujar solo ahí.
    // Devuelve si lo hará; si no, se dibuja entero, como siempre.
    virtual bool dibujar_solo(const zona_dibujo& zona) {
        (void)zona;
        return false;
    }
};

class reloj {
  public:
    virtual ~reloj() = default;
    virtual fecha_hora ahora() = 0;
};

class notificador {
  public:
    virtual ~notificador() = default;
    // El resultado no se examina: si el sistema no programa el aviso, no pasa nada.
    virtual void programar(const fecha_hora& cuando, std::string_view titulo,
                           std::string_view cuerpo, std::string_view carga) = 0;
    // Pide permiso para avisar, si el sistema lo pide (el navegador); se llama justo tras
    // el toque de la persona que entra en la aplicación. Donde no hace falta, no hace nada.
    virtual void pedir_permiso() {}
};

class navegador {
  public:
    virtual ~navegador() = default;
    virtual void abrir(std::string_view direccion) = 0;
};

class azar {
  public:
    virtual ~azar() = default;
    // Entero uniforme de min a max, ambos incluidos.
    virtual int entero(int min, int max) = 0;
};

// Identidad de un archivo: si cambia, lo que se tenga en memoria ya no vale.
struct identidad_archivo {
    bool existe = false;
    std::uint64_t tamano = 0;
    std::int64_t modificado_ns = 0;
    std::uint64_t inodo = 0;
    std::uint64_t generacion = 0;  // para almacenes sin inodo (web, memoria)
    friend bool operator==(const identidad_archivo&, const identidad_archivo&) = default;
};

// Los bytes de base.ini. escribir() sustituye el archivo entero de forma atómica y
// duradera: al volver, o está el nuevo contenido o sigue el antiguo. Lo que falla lo
// explica motivo(), en palabras para el usuario.
// Lo más que puede medir base.ini: más no se lee, así que tampoco se escribe.
inline constexpr std::size_t tamano_maximo_diario = std::size_t(64) << 20;

class almacen {
  public:
    virtual ~almacen() = default;
    virtual identidad_archivo identidad() = 0;
    // nullopt: no existe o no se puede leer; identidad().existe distingue los dos casos.
    virtual std::optional<std::string> leer() = 0;
    virtual bool escribir(std::string_view bytes) = 0;
    // Guarda una copia aparte nueva: base.ini.<sufijo>, o <sufijo>-2, -3… si ese nombre
    // ya está, sin pisar nunca otra. El sufijo usado; nullopt si no ha quedado guardada.
    virtual std::optional<std::string> apartar_copia(std::string_view sufijo,
                                                     std::string_view bytes) = 0;
    // Entre bloquear() y desbloquear() ningún otro proceso escribe en este almacén:
    // leer, cambiar y escribir no pisa el cambio de otro. false: no se pudo bloquear.
    virtual bool bloquear() { return true; }
    virtual void desbloquear() {}
    // Por qué falló la última lectura o escritura que falló ("el disco está lleno").
    virtual std::string motivo() const { return {}; }
    // Un guardado que escribir() dio por bueno y que luego no llegó (el navegador
    // confirma más tarde): su motivo, una sola vez. El contenido ya es el anterior.
    virtual std::optional<std::string> fallo_tardio() { return std::nullopt; }
    // Una advertencia que dura mientras el almacén funcione peor de lo normal.
    virtual std::string advertencia() const { return {}; }
    // Lo más que este almacén vuelve a leer: escribir() rechaza lo que pase de ahí.
    virtual std::size_t tamano_maximo() const { return tamano_maximo_diario; }
};

// Un archivo que sale de la aplicación o que llega a ella.
struct archivo_copia {
    std::string nombre;
    std::string bytes;
};

// Cómo acabó una petición a copias_diario.
struct novedad_copia {
    enum class clase { guardada, no_guardada, elegida, no_elegida };
    clase que = clase::guardada;
    std::string texto;  // guardada: dónde; no_guardada, no_elegida: por qué, en palabras llanas
    archivo_copia archivo;  // elegida: el archivo
};

// Una copia encontrada en la carpeta de copias.
struct copia_hallada {
    std::string nombre;
    std::string ruta;
};

// Los botones cuya acción el navegador solo permite dentro del mismo toque.
enum class gesto_copia { guardar, guardar_tabla, recuperar };

// Copias del diario fuera de la aplicación, en manos del usuario: una carpeta en el
// escritorio; compartir o descargar, y el selector de archivos, en el navegador. Lo que
// acaba más tarde llega por novedad(). Guarda además, fuera de base.ini, notas pequeñas
// (la fecha de la última copia). No interpreta los bytes.
class copias_diario {
  public:
    virtual ~copias_diario() = default;
    // La zona de un botón y lo que guardaría: el navegador lo hace en el propio toque.
    virtual void preparar_gesto(gesto_copia, double /*x1*/, double /*y1*/, double /*x2*/,
                                double /*y2*/, const std::vector<archivo_copia>&) {}
    // La pantalla que los preparó se va: ningún toque los lanza ya.
    virtual void olvidar_gestos() {}
    // Guarda los archivos; acaba en una novedad guardada o no_guardada.
    virtual void guardar(const std::vector<archivo_copia>& archivos) = 0;
    // Abre el selector de archivos (navegador); acaba en una novedad elegida o no_elegida.
    virtual void elegir() {}
    // true si las copias están en una carpeta que se puede recorrer (escritorio).
    virtual bool tiene_carpeta() const { return false; }
    virtual std::string carpeta() const { return {}; }
    // Las copias de la carpeta, la más nueva primero.
    virtual std::vector<copia_hallada> buscar() { return {}; }
    // Lee una copia hallada: elegida, o no_elegida con el motivo.
    virtual novedad_copia leer(const copia_hallada& c) = 0;
    // Como leer, pero da los bytes a trozos, en orden, sin tenerlos todos a la vez (la
    // lista de copias lee así cada una); la novedad no lleva los bytes.
    virtual novedad_copia leer_a_trozos(const copia_hallada& c,
                                        const std::function<void(std::string_view)>& trozo) {
        novedad_copia n = leer(c);
        if (n.que == novedad_copia::clase::elegida) trozo(n.archivo.bytes);
        n.archivo.bytes.clear();
        return n;
    }
    virtual std::optional<novedad_copia> novedad() = 0;
    virtual std::optional<std::string> nota(std::string_view clave) = 0;
    virtual bool anotar(std::string_view clave, std::string_view valor) = 0;
};

// Entrada de un fotograma: el puntero único (ratón o dedo) y la tecla atrás.
struct estado_puntero {
    bool pulsado = false;    // bajó en este fotograma
    bool mantenido = false;  // está abajo (también en el fotograma en que bajó)
    bool soltado = false;    // subió en este fotograma
    double x = 0;
    double y = 0;
};

// Teclas de un fotograma. Retroceso llega a la vez como tecla_atras y como borrar; con
// un campo de texto enfocado, la aplicación usa borrar y no hace caso de tecla_atras.
enum class tecla {
    tabulador,
    tabulador_atras,
    intro,
    espacio,
    arriba,
    abajo,
    izquierda,
    derecha,
    escape,
    borrar
};

struct entrada_fotograma {
    estado_puntero puntero;
    bool tecla_atras = false;   // tecla atrás del dispositivo: Retroceso o atrás de Android
    std::vector<tecla> teclas;  // pulsadas en este fotograma, en orden
    std::string texto;          // UTF-8 escrito en este fotograma (campos de texto)
    // La rueda del ratón o el gesto de dos dedos del panel táctil, en unidades lógicas:
    // positivo hacia abajo (el contenido sube, como al arrastrarlo hacia arriba).
    double rueda = 0;
};

// Un campo de texto tal como quedó dibujado en el último fotograma, en unidades lógicas:
// el backend lo usa para abrir el teclado del sistema (en el navegador, dentro del mismo
// gesto del toque) y para cerrarlo cuando ningún campo tiene el foco.
struct campo_visible {
    double izquierda = 0;
    double arriba = 0;
    double derecha = 0;
    double abajo = 0;
    bool numerico = false;  // teclado de cifras con coma decimal
    bool enfocado = false;
    std::string texto;  // lo escrito, para que el teclado empiece con ello
    friend bool operator==(const campo_visible&, const campo_visible&) = default;
};

struct servicios {
    lienzo& pantalla;
    reloj& hora;
    notificador& avisos;
    navegador& web;
    azar& suerte;
    almacen& datos;
    copias_diario& copias;
};

// Qué mapas tiene a mano el sistema, para buscar farmacias cuando no hay buscador propio.
enum class sistema_mapas { web, android, ios };

struct configuracion {
    // Esquema y host del buscador de farmacias, p. ej. "https://farmacias.example".
    std::string farmacias;
    // El sistema pide menos movimiento: sin parpadeos ni deslizamientos tras soltar.
    bool movimiento_reducido = false;
    sistema_mapas mapas = sistema_mapas::web;
};

}  // namespace salud
