/*
 * Hands the diary's copies to the page and turns what the page reports back into news for the
 * application. Both a prepared gesture and a direct save pass the files first and then name the
 * gesture that uses them. The outcome is not returned by those calls: novedad() asks for it later,
 * takes the code, name and bytes, and words the sentence here.
 */
#include "programas/web/copias_web.h"

#include "diario/copia_seguridad.h"
#include "programas/web/contrato.h"
#include "programas/web/puente.h"

namespace salud::web {

namespace {

void pasar_archivos(const std::vector<archivo_copia>& archivos) {
    js_copias_empezar_archivos();
    for (const archivo_copia& a : archivos)
        js_copias_archivo(a.nombre.c_str(), a.bytes.data(), int(a.bytes.size()));
}

// La página cuenta qué pasó con un código y el nombre del archivo; la frase, aquí.
std::string frase_de(int detalle, const std::string& nombre) {
    switch (detalle) {
        case contrato::detalle_descargada:
            return "Copia descargada: " + nombre +
                   ". Está en las descargas del teléfono; guárdala también en tu nube o en tu "
                   "correo.";
        case contrato::detalle_enviada:
            return "Copia enviada: " + nombre + ".";
        case contrato::detalle_sin_descarga:
            return "el navegador no deja descargar el archivo";
        case contrato::detalle_envio_cancelado:
            return "el envío no se ha completado";
        case contrato::detalle_sin_compartir:
            return "el navegador no deja compartir ni descargar";
        case contrato::detalle_demasiado_grande:
            return "el archivo es demasiado grande para ser una copia del diario";
        case contrato::detalle_sin_lectura:
            return "el navegador no ha dejado leer " + nombre;
        // detalle_ninguno and unknown codes give an empty sentence.
        default:
            return {};
    }
}

}  // namespace

copias_web::copias_web() {
    js_copias_maximo(double(tamano_maximo_copia));
}

void copias_web::preparar_gesto(gesto_copia g, double x1, double y1, double x2, double y2,
                                const std::vector<archivo_copia>& archivos) {
    pasar_archivos(archivos);
    js_copias_preparar(int(g), x1, y1, x2, y2);
}

void copias_web::olvidar_gestos() {
    js_copias_olvidar();
}

void copias_web::guardar(const std::vector<archivo_copia>& archivos) {
    // The first file alone decides: «x.csv» goes as a table, «x.ini» or an empty list as a plain
    // copy. The empty check comes first because front() needs an element.
    const bool tabla = !archivos.empty() && archivos.front().nombre.ends_with(".csv");
    pasar_archivos(archivos);
    js_copias_guardar(int(tabla ? gesto_copia::guardar_tabla : gesto_copia::guardar));
}

void copias_web::elegir() {
    js_copias_elegir();
}

novedad_copia copias_web::leer(const copia_hallada&) {
    return {novedad_copia::clase::no_elegida, "el navegador no tiene carpeta de copias", {}};
}

std::optional<novedad_copia> copias_web::novedad() {
    const int que = js_copias_tomar();
    // With -1 there is no news, and 4 or more has no class; both leave before the cast, which only
    // sees 0 to 3.
    if (que < contrato::novedad_guardada || que > contrato::novedad_no_elegida) return std::nullopt;
    novedad_copia n;
    n.que = static_cast<novedad_copia::clase>(que);
    n.archivo.nombre = tomar_cadena(js_copias_nombre()).value_or("");
    // The sentence takes the name now, before the failures lose it below.
    n.texto = frase_de(js_copias_detalle(), n.archivo.nombre);
    // Las que no traen archivo llevan el nombre solo en la frase.
    if (n.que != novedad_copia::clase::elegida && n.que != novedad_copia::clase::guardada)
        n.archivo.nombre.clear();
    // The buffer gets its full size first because the page writes straight into it; with length 0
    // the copy is skipped.
    n.archivo.bytes.resize(std::size_t(js_copias_largo_bytes()));
    if (!n.archivo.bytes.empty()) js_copias_copiar_bytes(n.archivo.bytes.data());
    return n;
}

std::optional<std::string> copias_web::nota(std::string_view clave) {
    // A string_view need not end in a zero, so it is copied before c_str().
    return tomar_cadena(js_copias_nota(std::string(clave).c_str()));
}

bool copias_web::anotar(std::string_view clave, std::string_view valor) {
    return js_copias_anotar(std::string(clave).c_str(), std::string(valor).c_str()) != 0;
}

}  // namespace salud::web
