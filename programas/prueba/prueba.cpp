/*
 * Records what the tests draw and keeps their diary in memory, with no screen or disk involved.
 * Drawing calls append one trazo each to a shared list, in call order, so a test can read a frame
 * back stroke by stroke. The store holds its bytes in a string and refuses a write, a side copy or
 * the lock when the matching flag is set.
 */
#include "programas/prueba/prueba.h"

#include <algorithm>

#include "ui/fuentes.h"

namespace salud::prueba {

namespace {
// Counts UTF-8 code points by skipping continuation bytes (10xxxxxx): "año" takes 4 bytes and
// counts as 3.
std::size_t caracteres(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

void lienzo_grabador::imagen(std::string_view sprite, int fotograma, double x, double y) {
    trazo t;
    t.tipo = tipo_trazo::imagen;
    t.nombre = sprite;
    t.fotograma = fotograma;
    t.x = x;
    t.y = y;
    trazos.push_back(std::move(t));
}

void lienzo_grabador::texto(std::string_view fuente, std::string_view texto, double x, double y,
                            alineacion_h ah, alineacion_v av, color c) {
    trazo t;
    t.tipo = tipo_trazo::texto;
    t.nombre = fuente;
    t.texto = texto;
    t.x = x;
    t.y = y;
    t.ah = ah;
    t.av = av;
    t.c = c;
    trazos.push_back(std::move(t));
}

double lienzo_grabador::medir(std::string_view f, std::string_view texto) {
    // At size 20, "año" measures 3 * 20 / 2 = 30.
    return double(caracteres(texto)) * fuente(f).tamano / 2;
}

double lienzo_grabador::alto_linea(std::string_view f) {
    return fuente(f).tamano;
}

void lienzo_grabador::linea(double x1, double y1, double x2, double y2, color c, opacidad o) {
    trazos.push_back({tipo_trazo::linea, {}, {}, 0, x1, y1, x2, y2, {}, {}, c, o});
}

void lienzo_grabador::rectangulo(double x1, double y1, double x2, double y2, color c, opacidad o) {
    trazos.push_back({tipo_trazo::rectangulo, {}, {}, 0, x1, y1, x2, y2, {}, {}, c, o});
}

// The fifth number is not recorded, so outlines that differ only in it leave equal strokes.
void lienzo_grabador::contorno(double x1, double y1, double x2, double y2, double, color c) {
    trazos.push_back({tipo_trazo::contorno, {}, {}, 0, x1, y1, x2, y2, {}, {}, c, {}});
}

identidad_archivo almacen_memoria::identidad() {
    // An empty string still counts as an existing diary; only an unset one gives the default
    // identity.
    if (!contenido) return {};
    return {true, contenido->size(), 0, 0, generacion};
}

bool almacen_memoria::escribir(std::string_view bytes) {
    // Counted before the checks below, so a refused write made without the lock counts too.
    if (!bloqueado) ++escrituras_sin_cerrojo;
    if (falla_escritura || bytes.size() > maximo) return false;
    contenido = std::string(bytes);
    // Rewriting the same bytes also changes the identity.
    ++generacion;
    return true;
}

std::optional<std::string> almacen_memoria::apartar_copia(std::string_view sufijo,
                                                          std::string_view bytes) {
    if (falla_copia) return std::nullopt;
    // With "x" and "x-2" already taken, the copy is named "x-3".
    for (int n = 1;; ++n) {
        const std::string nombre = std::string(sufijo) + (n == 1 ? "" : "-" + std::to_string(n));
        const bool libre = std::none_of(copias.begin(), copias.end(),
                                        [&](const auto& c) { return c.first == nombre; });
        if (!libre) continue;
        copias.emplace_back(nombre, std::string(bytes));
        return nombre;
    }
}

bool almacen_memoria::bloquear() {
    if (falla_cerrojo) return false;
    bloqueado = true;
    return true;
}

}  // namespace salud::prueba
