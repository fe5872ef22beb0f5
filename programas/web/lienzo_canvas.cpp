/*
 * Turns drawing orders in logical units into calls to the page, which knows images, fonts and
 * texts by number. Each id_ method looks in its map, registers the item with the page the first
 * time and returns its number, and the drawing methods then pass only that number. Text widths and
 * line heights are kept too, once the font has arrived. A zone left by dibujar_solo is used up by
 * the next comenzar_fotograma, so it must be set before the frame begins.
 */
#include "programas/web/lienzo_canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "programas/arte/arte.h"
#include "programas/web/contrato.h"  // el orden de las alineaciones, que van como int
#include "programas/web/puente.h"
#include "ui/fuentes.h"
#include "ui/manifiesto.h"
#include "ui/paleta.h"

namespace salud::web {

namespace {

// Upper limits of the two text maps; on reaching its limit a map is emptied whole, not entry by
// entry.
constexpr std::size_t max_medidas = 4096;
constexpr std::size_t max_textos = 4096;
// The page is not told this width; here it only serves to work out the inset in contorno.
constexpr double grosor_contorno = 2;

double alfa(opacidad o) {
    return o == opacidad::media ? 0.5 : 1.0;
}

// La familia de @font-face es el nombre del archivo sin ".ttf".
std::string familia(std::string_view archivo) {
    // "abc.ttf" gives "abc"; a name that is just ".ttf" stays as it is, so the family is not left
    // empty by the cut.
    if (archivo.size() > 4 && archivo.substr(archivo.size() - 4) == ".ttf")
        archivo.remove_suffix(4);
    return std::string(archivo);
}

}  // namespace

lienzo_canvas::lienzo_canvas() {
    for (const info_fuente& f : fuentes()) id_fuente(f.nombre);
}

// The key joins sprite and frame, so frame 2 of "a" is "a#2". A missing image is stored as -1,
// which saves searching for it again on each frame.
int lienzo_canvas::id_imagen(std::string_view sprite, int fotograma) {
    std::string clave(sprite);
    clave += '#' + std::to_string(fotograma);
    if (const auto it = imagenes_.find(clave); it != imagenes_.end()) return it->second;
    int id = -1;
    const info_imagen* info = manifiesto::incorporado().buscar(sprite);
    const std::string svg = info ? svg_imagen(sprite, fotograma) : std::string();
    if (!svg.empty()) {
        // A counter of its own, not the size of the map, because missing images take up an entry
        // without using a number.
        id = siguiente_imagen_++;
        js_registrar_imagen(id, svg.data(), int(svg.size()), info->ancho, info->alto);
    }
    return imagenes_.emplace(std::move(clave), id).first->second;
}

int lienzo_canvas::id_fuente(std::string_view nombre) {
    // The key is the name in the record found, not the one asked for, so names that lead to the
    // same record share a number.
    const info_fuente& f = fuente(nombre);
    const std::string clave(f.nombre);
    if (const auto it = fuentes_.find(clave); it != fuentes_.end()) return it->second;
    // The size works as the next number because entries are never removed from this map.
    const int id = int(fuentes_.size());
    js_registrar_fuente(id, familia(f.archivo).c_str(), f.tamano);
    return fuentes_.emplace(clave, id).first->second;
}

void lienzo_canvas::comenzar_fotograma() {
    const zona_dibujo z = zona_;
    // The exchange reads the request and clears it, so a zone holds for one frame and the next is
    // drawn whole unless dibujar_solo is called again.
    js_comenzar(paleta::fondo.r, paleta::fondo.g, paleta::fondo.b,
                std::exchange(zona_pedida_, false) ? 1 : 0, z.izquierda, z.arriba, z.derecha,
                z.abajo);
}

bool lienzo_canvas::dibujar_solo(const zona_dibujo& z) {
    // La página dibuja entero si la vista ha cambiado desde el fotograma anterior.
    zona_ = z;
    zona_pedida_ = true;
    return true;
}

bool lienzo_canvas::caja_imagen(std::string_view sprite, int, double x, double y,
                                zona_dibujo& caja) {
    return manifiesto::incorporado().caja(sprite, x, y, caja);
}

void lienzo_canvas::imagen(std::string_view sprite, int fotograma, double x, double y) {
    const int id = id_imagen(sprite, fotograma);
    if (id < 0) return;
    const info_imagen* info = manifiesto::incorporado().buscar(sprite);
    // x, y is where the origin of the image goes: with origin (10, 5), drawing at (100, 50) puts
    // the corner at (90, 45).
    js_imagen(id, x - info->origen_x, y - info->origen_y);
}

void lienzo_canvas::texto(std::string_view fuente, std::string_view texto, double x, double y,
                          alineacion_h ah, alineacion_v av, color c) {
    if (texto.empty()) return;
    js_texto(id_fuente(fuente), id_texto(texto), x, y, int(ah), int(av), c.r, c.g, c.b);
}

int lienzo_canvas::id_texto(std::string_view texto) {
    const std::string clave(texto);
    if (const auto it = textos_.find(clave); it != textos_.end()) return it->second;
    // Numbers start again from 0 after the clearing, so the page has to forget its texts at the
    // same moment; otherwise old and new texts would share numbers.
    if (textos_.size() >= max_textos) {
        textos_.clear();
        js_olvidar_textos();
    }
    const int id = int(textos_.size());
    js_registrar_texto(id, texto.data(), int(texto.size()));
    return textos_.emplace(clave, id).first->second;
}

double lienzo_canvas::medir(std::string_view fuente, std::string_view texto) {
    if (texto.empty()) return 0;
    const int id = id_fuente(fuente);
    std::string clave(std::to_string(id));
    // The separator keeps keys apart: without it, font 1 with "2a" and font 12 with "a" would both
    // be "12a".
    clave += '\0';
    clave += texto;
    if (const auto it = medidas_.find(clave); it != medidas_.end()) return it->second;
    const double ancho = js_medir(id, texto.data(), int(texto.size()));
    // Con la cara aún de camino mide otra letra: no se guarda.
    if (!js_fuente_lista(id)) return ancho;
    if (medidas_.size() >= max_medidas) medidas_.clear();
    return medidas_[clave] = ancho;
}

double lienzo_canvas::alto_linea(std::string_view fuente) {
    const int id = id_fuente(fuente);
    if (const auto it = altos_.find(id); it != altos_.end()) return it->second;
    const double alto = js_alto_linea(id);
    // As in medir, a height taken before the font arrives is returned but not kept, so the next
    // call asks again.
    if (!js_fuente_lista(id)) return alto;
    return altos_[id] = alto;
}

void lienzo_canvas::linea(double x1, double y1, double x2, double y2, color c, opacidad o) {
    js_linea(x1, y1, x2, y2, c.r, c.g, c.b, alfa(o));
}

void lienzo_canvas::rectangulo(double x1, double y1, double x2, double y2, color c, opacidad o) {
    // The corners may come in any order: (50, 20) and (10, 60) are sent as (10, 20) and (50, 60).
    js_rectangulo(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), c.r, c.g,
                  c.b, alfa(o));
}

void lienzo_canvas::contorno(double x1, double y1, double x2, double y2, double r, color c) {
    if (std::abs(x2 - x1) < 1 || std::abs(y2 - y1) < 1) return;
    // El trazo queda dentro del rectángulo, como en el escritorio.
    const double m = grosor_contorno / 2;
    // From 10 to 50 the path runs from 11 to 49, half the stroke in from each side. A negative
    // radius becomes 0.
    js_contorno(std::min(x1, x2) + m, std::min(y1, y2) + m, std::max(x1, x2) - m,
                std::max(y1, y2) - m, std::max(0.0, r), c.r, c.g, c.b);
}

}  // namespace salud::web
