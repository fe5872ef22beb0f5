/*
 * Keeps the diary in browser storage through the js_ bridge functions. Content is read and written
 * under clave_, while the identity is asked for with the id obtained when that key was registered.
 * Failures arrive as numeric codes and leave as phrases for the user.
 */
#include "programas/web/almacen_web.h"

#include "programas/web/contrato.h"
#include "programas/web/puente.h"

namespace salud::web {

namespace {

// La frase de un fallo del almacén. El nombre del error del navegador no va en ella: no le
// dice nada a quien la lee.
std::string frase_de_fallo(int codigo) {
    // A code without its own case still gets a general phrase, so only fallo_ninguno yields an
    // empty one.
    switch (codigo) {
        case contrato::fallo_ninguno:
            return {};
        case contrato::fallo_lleno:
            return "el navegador no deja guardar más: el espacio de esta página está lleno";
        case contrato::fallo_prohibido:
            return "el navegador no deja guardar datos en esta página";
        case contrato::fallo_otra_pestana:
            return "otra pestaña ha cambiado el diario a la vez y ahora se ve lo suyo";
        default:
            return "el navegador no ha podido guardar el diario";
    }
}

}  // namespace

// id_ is computed from clave_, so clave_ must stay declared before it in the class.
almacen_web::almacen_web(std::string clave)
    : clave_(std::move(clave)), id_(js_almacen_registrar(clave_.c_str())) {}

identidad_archivo almacen_web::identidad() {
    identidad_archivo id;
    const double g = js_almacen_identidad(id_);
    id.existe = g != 0;
    // A negative number marks the diary as existing but leaves the generation at 0, since
    // converting it to unsigned would be undefined.
    id.generacion = g > 0 ? std::uint64_t(g) : 0;
    return id;
}

std::optional<std::string> almacen_web::leer() {
    return tomar_cadena(js_almacen_leer(clave_.c_str()));
}

bool almacen_web::escribir(std::string_view bytes) {
    return js_almacen_escribir(clave_.c_str(), bytes.data(), int(bytes.size())) != 0;
}

std::optional<std::string> almacen_web::apartar_copia(std::string_view sufijo,
                                                      std::string_view bytes) {
    // Tries "x", "x-2" and so on up to "x-9999". A result that is neither apartada nor apartada_no
    // moves on to the next number, while apartada_no gives up at once.
    for (int n = 1; n < 10000; ++n) {
        std::string nombre(sufijo);
        if (n > 1) nombre += "-" + std::to_string(n);
        const std::string clave = clave_ + "." + nombre;
        const int r = js_almacen_escribir_si_falta(clave.c_str(), bytes.data(), int(bytes.size()));
        // The returned name leaves out the clave_ prefix used for storage.
        if (r == contrato::apartada) return nombre;
        if (r == contrato::apartada_no) return std::nullopt;
    }
    return std::nullopt;
}

std::string almacen_web::motivo() const {
    const int codigo = js_almacen_motivo();
    return frase_de_fallo(codigo);
}

std::optional<std::string> almacen_web::fallo_tardio() {
    const int codigo = js_almacen_fallo_tardio();
    // No failure gives nullopt rather than an empty phrase, so callers can test for it directly.
    if (codigo == contrato::fallo_ninguno) return std::nullopt;
    return frase_de_fallo(codigo);
}

std::string almacen_web::advertencia() const {
    if (!js_almacen_solo_local()) return {};
    return "este navegador solo lo guarda de forma provisional y puede perderse si se cierra de "
           "golpe: guarda una copia a menudo";
}

}  // namespace salud::web
