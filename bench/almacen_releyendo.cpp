/*
 * Each query parses the whole diary again and looks up the section named after the date, so no
 * parsed state is shared between calls.
 */
#include "bench/almacen_releyendo.h"

#include <fstream>
#include <sstream>

#include "diario/base_entradas.h"
#include "plataforma/ini.h"
#include "plataforma/numero.h"

namespace salud {

namespace {
documento_ini abrir(const std::filesystem::path& archivo) {
    std::ifstream entrada(archivo, std::ios::binary);
    std::ostringstream bytes;
    // If the file cannot be opened, nothing is copied and the parser gets empty text.
    bytes << entrada.rdbuf();
    return documento_ini::leer(bytes.str());
}
}  // namespace

bool almacen_releyendo::dia_con_menu(fecha f) const {
    const documento_ini doc = abrir(archivo_);
    const seccion_ini* s = doc.seccion(ini_fecha(f));
    const std::string* menu = s ? s->valor("menu") : nullptr;
    // No section, no key and an empty value all count as no menu.
    return menu && !menu->empty();
}

double almacen_releyendo::leer_calorias_dia(fecha f) const {
    const documento_ini doc = abrir(archivo_);
    const seccion_ini* s = doc.seccion(ini_fecha(f));
    const std::string* calorias = s ? s->valor("calorias") : nullptr;
    // A day without the key reads as 0, just like a stored 0.
    return calorias ? leer_numero(*calorias) : 0;
}

}  // namespace salud
