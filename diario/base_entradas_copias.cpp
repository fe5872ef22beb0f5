// Recuperar una copia y deshacerlo: lo hace el dueño de base.ini, con un solo cerrojo de la
// lectura a la escritura, y luego el diario vuelve a leer lo que quedó.
#include <new>
#include <string>
#include <string_view>

#include "diario/base_entradas.h"
#include "diario/copia_seguridad.h"
#include "plataforma/cerrojo_almacen.h"

namespace salud {

namespace {

// La frase del fallo, el motivo del almacén entre paréntesis si lo hay y lo que se puede
// hacer: "No se ha podido… (el disco está lleno). Vuelve a intentarlo."
std::string con_motivo(std::string texto, const almacen& datos, std::string_view accion) {
    const std::string m = datos.motivo();
    return texto + (m.empty() ? std::string() : " (" + m + ")") + ". " + std::string(accion);
}

// La recuperación con el almacén ya bloqueado: deshacer la usa sin soltar el cerrojo.
recuperacion recuperar_bloqueado(almacen& datos, std::string_view bytes, fecha_hora ahora) {
    recuperacion r;
    r.puesta = std::string(bytes);
    if (datos.identidad().existe) {
        const auto actual = datos.leer();
        if (!actual) {
            r.motivo =
                "No se puede leer el diario de ahora para guardarlo aparte, así que no "
                "se ha cambiado nada. Cierra y vuelve a abrir la aplicación, e inténtalo de "
                "nuevo.";
            return r;
        }
        r.anterior = *actual;
        if (!r.anterior.empty() && r.anterior != bytes) {
            const auto sufijo = datos.apartar_copia(sufijo_antes_de_recuperar(ahora), r.anterior);
            if (!sufijo) {
                r.motivo = con_motivo(
                    "No se ha podido guardar aparte el diario de ahora, así "
                    "que no se ha cambiado nada",
                    datos, "Libera espacio y vuelve a intentarlo.");
                return r;
            }
            r.apartado = *sufijo;
        }
    }
    if (!datos.escribir(bytes)) {
        r.motivo = con_motivo("No se ha podido escribir el diario recuperado; sigue el de antes",
                              datos, "Vuelve a intentarlo.");
        return r;
    }
    r.hecha = true;
    return r;
}

recuperacion ocupado(const almacen& datos) {
    recuperacion r;
    r.motivo = con_motivo("El diario está ocupado y no se ha cambiado nada", datos,
                          "Vuelve a intentarlo en un momento.");
    return r;
}

recuperacion sin_memoria() {
    recuperacion r;
    r.motivo =
        "No hay memoria suficiente y no se ha cambiado nada. Cierra otras aplicaciones y "
        "vuelve a intentarlo.";
    return r;
}

}  // namespace

std::string base_entradas::bytes() {
    try {
        return datos_.leer().value_or(std::string());
    } catch (const std::bad_alloc&) {
        return {};
    }
}

recuperacion base_entradas::recuperar(std::string_view bytes, fecha_hora ahora) {
    // Lo que haya en memoria ya no vale, salga bien o mal.
    estado_olvidado();
    try {
        const cerrojo_almacen bloqueo(datos_);
        if (!bloqueo.tomado()) return ocupado(datos_);
        return recuperar_bloqueado(datos_, bytes, ahora);
    } catch (const std::bad_alloc&) {
        return sin_memoria();
    }
}

recuperacion base_entradas::deshacer(const recuperacion& r, fecha_hora ahora) {
    estado_olvidado();
    try {
        // Un solo cerrojo de la lectura a la escritura: un guardado de otra ventana no cae
        // en medio y se pierde.
        const cerrojo_almacen bloqueo(datos_);
        if (!bloqueo.tomado()) return ocupado(datos_);
        const std::optional<std::string> actual = datos_.leer();
        // Lo puesto sigue igual: ya está en la copia de la que vino, no hace falta apartarlo.
        if (actual && *actual == r.puesta) {
            recuperacion d;
            d.anterior = *actual;
            d.puesta = r.anterior;
            d.hecha = datos_.escribir(r.anterior);
            if (!d.hecha)
                d.motivo =
                    con_motivo("No se ha podido volver al diario de antes; sigue el recuperado",
                               datos_, "Vuelve a intentarlo.");
            return d;
        }
        return recuperar_bloqueado(datos_, r.anterior, ahora);
    } catch (const std::bad_alloc&) {
        return sin_memoria();
    }
}

}  // namespace salud
