/*
 * Writes one day's diary summary to the given stream, for today or for a date passed as text. The
 * date is parsed first and the diary read next, so a bad date or an unreadable diary returns its
 * error before anything reaches the stream.
 */
#include "programas/resumen_archivo.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "diario/perfil.h"
#include "diario/resumen_peso.h"

namespace salud {

resultado_exportar resumir_dia(almacen_archivo& diario, std::optional<std::string_view> dia,
                               fecha hoy, std::ostream& estandar) {
    fecha f = hoy;
    if (dia) {
        const auto leida = fecha_iso(*dia);
        if (!leida)
            return {uso_incorrecto, "salud: «" + std::string(*dia) +
                                        "» no es una fecha AAAA-MM-DD (por ejemplo 2026-12-25)."};
        f = *leida;
    }
    const std::string base = diario.archivo().string();
    std::string bytes;
    if (auto leido = diario.leer()) {
        bytes = std::move(*leido);
    } else {
        // Sin diario todavía: un día sin nada.
        struct stat st {};
        // Only a missing file (ENOENT) passes as an empty day; if the file is there, the failed
        // read is reported as an error.
        if (::stat(base.c_str(), &st) == 0 || errno != ENOENT)
            return {diario_ilegible,
                    "salud: no se puede leer el diario " + base + ": " +
                        (diario.motivo().empty() ? std::strerror(errno) : diario.motivo()) + "."};
    }
    estandar << resumen_del_dia(bytes, f);
    // Flushing first brings out buffered write errors for the check below.
    estandar.flush();
    if (!estandar)
        return {no_se_pudo_escribir, "salud: no se pudo escribir en la salida estándar."};
    return {};
}

}  // namespace salud
