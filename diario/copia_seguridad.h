// Copias de seguridad del diario, solo lo puro: lo que guarda un diario (resumen), si unos
// bytes son un diario que se puede recuperar (examen) y los nombres de las copias. No lee
// ni escribe base.ini (recuperar y deshacer son de base_entradas, su dueño), no sabe dónde
// se guardan las copias fuera de la aplicación (eso es de la plataforma) ni dibuja nada.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plataforma/fecha.h"
#include "plataforma/plataforma.h"

namespace salud {

struct resumen_diario {
    int dias = 0;  // días con algún plato
    std::optional<fecha> primera;
    std::optional<fecha> ultima;
    int platos = 0;
    int pesadas = 0;  // días con peso anotado
    friend bool operator==(const resumen_diario&, const resumen_diario&) = default;
};

// Se lee como lo lee el diario: solo cuentan los días y platos que el diario enseña.
resumen_diario resumir_diario(std::string_view bytes);

// Más que esto no es un diario (veinte años de diario ocupan menos de 1 MiB).
inline constexpr std::size_t tamano_maximo_copia = tamano_maximo_diario;

struct examen_copia {
    bool es_diario = false;
    std::string motivo;  // por qué no se puede recuperar, para el usuario
    resumen_diario resumen;
    std::size_t lineas_ilegibles = 0;
    std::size_t primera_ilegible = 0;  // su número de línea
    std::string texto_ilegible;        // la primera, recortada para enseñarla
    std::size_t lineas_no_usadas = 0;  // claves y secciones que esta versión no usa
    std::size_t bytes_no_utf8 = 0;     // bytes que no son texto UTF-8
    // El primer día cortado o que no cuadra con sus entradas, en una frase; "" si no hay.
    std::string aviso_corte;
};

// Lee los bytes con el códec del diario. Rechaza solo lo que a las claras no es un diario:
// vacío, de más de 64 MiB, una imagen, un PDF, un ZIP, datos binarios, la tabla CSV o un
// texto sin ninguna sección de día ni de plato propio. Lo demás se acepta: lo que esta
// versión no usa (claves, secciones, fechas escritas de otro modo), las líneas que no se
// entienden y los bytes que no son UTF-8 se cuentan y se conservan. Nunca lanza.
examen_copia examinar_copia(std::string_view bytes);
// Lo que la lista de copias enseña de una, leída a trozos (en cualquier corte) con memoria
// acotada aunque mida 64 MiB: si es un diario (con el mismo motivo que examinar_copia, si
// no) y su resumen. Las notas (líneas ilegibles, las que no se usan, el aviso de corte)
// son de examinar_copia. Una línea de más de 1 MiB se salta sin leerla.
class examen_a_trozos {
  public:
    examen_a_trozos();
    void anadir(std::string_view trozo);
    examen_copia fin();

  private:
    void leer(std::string_view trozo);
    void linea(std::string_view l);
    bool fallo_ = false;
    std::size_t tamano_ = 0;
    std::string inicio_;     // los primeros bytes, para la firma
    std::string pendiente_;  // la línea a medias entre dos trozos
    bool linea_larga_ = false;
    bool primera_ = true;
    std::size_t control_ = 0;
    bool nulo_ = false;
    bool con_dias_ = false;
    std::string primera_util_;  // la primera línea que no es comentario ni blanca
    std::optional<fecha> dia_;  // el día de la sección en curso, si es la primera con su nombre
    bool menu_visto_ = false;
    bool peso_visto_ = false;
    std::vector<bool> vistos_;  // días ya vistos (años 0 a 9999)
    resumen_diario resumen_;
};

// Qué pasa con las líneas que no se entienden, en una frase; "" si no hay ninguna.
std::string nota_ilegibles(const examen_copia& e);
// "3 líneas que esta versión no usa: se conservan."; "" si no hay ninguna.
std::string nota_no_usadas(const examen_copia& e);
// Qué pasa con los bytes que no son UTF-8; "" si no hay ninguno.
std::string nota_no_utf8(const examen_copia& e);
// El texto con cada byte que no es UTF-8 cambiado por «�», para enseñarlo.
std::string texto_visible(std::string_view bytes);

// "diario-salud-2026-12-23.ini" (o ".csv").
std::string nombre_copia(fecha f, std::string_view extension);
// La fecha del nombre de una copia ("diario-salud-2026-12-23.ini", también con "-2" o
// " (1)" antes de la extensión, como la dejan los navegadores); nullopt si no lo es.
std::optional<fecha> fecha_de_copia(std::string_view nombre_archivo);
// "23 de diciembre de 2026".
std::string texto_fecha(fecha f);

struct recuperacion {
    bool hecha = false;
    std::string motivo;    // si no se hizo
    std::string apartado;  // sufijo de la copia aparte del diario anterior; "" si no la hubo
    std::string anterior;  // los bytes del diario anterior ("" si no había)
    std::string puesta;    // los bytes que se pusieron
};

// Sufijo de la copia aparte que deja una recuperación: "antes-de-recuperar-AAAAMMDD-HHMMSS".
std::string sufijo_antes_de_recuperar(fecha_hora ahora);
// Recuperar y deshacer son de base_entradas, el dueño de base.ini.

}  // namespace salud
