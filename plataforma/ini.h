// Códec INI de base.ini: lee bytes a secciones y claves en el orden del archivo y los
// vuelve a escribir como `clave=valor` con saltos "\n". Lee también "\r\n", la marca de
// orden de bytes UTF-8, líneas en blanco, comentarios con ";" o "#", espacios junto al
// "=" y valores entre comillas dobles. Las líneas que no entiende se cuentan y se saltan
// sin perder el resto. No sabe nada de fechas, platos ni de dónde viven los bytes.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace salud {

// Una línea dentro de una sección: una clave con su valor, o un adorno (comentario o
// línea en blanco) que se conserva tal cual.
struct linea_ini {
    bool es_clave = true;
    std::string clave;
    std::string valor;  // en un adorno, su texto
    friend bool operator==(const linea_ini&, const linea_ini&) = default;
};

struct seccion_ini {
    std::string nombre;
    std::vector<linea_ini> lineas;

    // La primera clave con ese nombre; nullptr si no está.
    const std::string* valor(std::string_view clave) const;
    friend bool operator==(const seccion_ini&, const seccion_ini&) = default;
};

// Una línea sola (sin su "\n"), leída como la lee documento_ini::leer: sirve para recorrer
// un archivo a trozos sin tenerlo entero en memoria. Las vistas apuntan a la línea.
struct linea_leida {
    enum class clase { adorno, seccion, clave, ilegible };
    clase que = clase::adorno;
    std::string_view nombre;  // de la sección o de la clave
    std::string_view valor;   // de la clave, sin comillas; en un adorno, su texto
};
linea_leida leer_linea_ini(std::string_view linea);

class documento_ini {
  public:
    static documento_ini leer(std::string_view bytes);
    std::string texto() const;

    // Líneas que no eran ni sección, ni clave, ni comentario, ni estaban en blanco.
    std::size_t lineas_ilegibles() const { return ilegibles_; }
    // Sus números de línea (la primera es la 1), en orden; como mucho los primeros 100.
    const std::vector<std::size_t>& numeros_ilegibles() const { return numeros_ilegibles_; }

    // La primera sección con ese nombre; nullptr si no está. El nombre "" es lo que
    // precede a la primera cabecera.
    const seccion_ini* seccion(std::string_view nombre) const;
    const std::vector<seccion_ini>& secciones() const { return secciones_; }
    const seccion_ini& preambulo() const { return preambulo_; }

    // Escribe la clave en la primera sección con ese nombre; una sección que falta se
    // añade al final, una clave que falta tras la última clave de su sección.
    void escribir(std::string_view seccion, std::string_view clave, std::string_view valor);

    // Mismo contenido, sin contar las líneas ilegibles.
    friend bool operator==(const documento_ini& a, const documento_ini& b) {
        return a.preambulo_ == b.preambulo_ && a.secciones_ == b.secciones_;
    }

  private:
    seccion_ini& seccion_o_nueva(std::string_view nombre);
    void rehacer_trozo(const seccion_ini& s);

    seccion_ini preambulo_;
    std::vector<seccion_ini> secciones_;
    // El texto ya escrito de cada sección (el del preámbulo, aparte): guardar un diario de
    // veinte años solo rehace la sección tocada y junta los demás trozos.
    std::string trozo_preambulo_;
    std::vector<std::string> trozos_;
    std::size_t tamano_texto_ = 0;
    // Busca por string_view sin copiar el nombre.
    struct hash_nombre {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    // Nombre → posición de su primera aparición en secciones_.
    std::unordered_map<std::string, std::size_t, hash_nombre, std::equal_to<>> indice_;
    std::size_t ilegibles_ = 0;
    std::vector<std::size_t> numeros_ilegibles_;
};

}  // namespace salud
