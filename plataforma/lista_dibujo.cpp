/*
 * Records a frame's drawing calls as flat orders, replays them on another canvas and finds the
 * rectangle where two recorded frames differ. Names and texts share one buffer, and each order
 * keeps an offset and a length into it, so orders and buffer are emptied together. Measuring is
 * passed on to the canvas in medidas_, which must outlive the list. The comparison pairs orders by
 * position, skips those that draw the same and joins the boxes of the rest.
 */
#include "plataforma/lista_dibujo.h"

#include <algorithm>

namespace salud {

namespace {

// Lo que puede pasar de su caja lo dibujado: el suavizado, el redondeo a píxeles, el
// grosor de un contorno o de una línea.
constexpr double margen = 4;
// Una zona mayor que esta parte de la pantalla lógica se dibuja entera.
constexpr double parte_maxima = 0.5;
// 1136 × 640 = 727040 square units, so the largest partial zone is 363520.
constexpr double pantalla_logica = ancho_pantalla * alto_pantalla;

// The first box replaces `a` instead of joining it; otherwise the zeros of a default zone would
// stretch the result to the top left corner.
void unir(zona_dibujo& a, const zona_dibujo& b, bool& vacia) {
    if (vacia) {
        a = b;
        vacia = false;
        return;
    }
    a = {std::min(a.izquierda, b.izquierda), std::min(a.arriba, b.arriba),
         std::max(a.derecha, b.derecha), std::max(a.abajo, b.abajo)};
}

}  // namespace

void lista_dibujo::comenzar_fotograma() {
    ordenes_.clear();
    cadenas_.clear();
}

// Returns an offset and not a view, because the buffer may move as it grows. There is no
// separator: after a 5-byte name the next string starts at 5, and only the stored length tells
// them apart.
std::uint32_t lista_dibujo::guardar(std::string_view s) {
    const auto inicio = std::uint32_t(cadenas_.size());
    cadenas_ += s;
    return inicio;
}

void lista_dibujo::imagen(std::string_view sprite, int fotograma, double x, double y) {
    orden o;
    o.t = tipo::imagen;
    o.nombre = guardar(sprite);
    o.largo_nombre = std::uint32_t(sprite.size());
    o.fotograma = fotograma;
    o.x1 = x;
    o.y1 = y;
    ordenes_.push_back(o);
}

void lista_dibujo::texto(std::string_view fuente, std::string_view texto, double x, double y,
                         alineacion_h ah, alineacion_v av, color c) {
    orden o;
    o.t = tipo::texto;
    o.nombre = guardar(fuente);
    o.largo_nombre = std::uint32_t(fuente.size());
    o.texto = guardar(texto);
    o.largo_texto = std::uint32_t(texto.size());
    o.x1 = x;
    o.y1 = y;
    o.ah = ah;
    o.av = av;
    o.c = c;
    ordenes_.push_back(o);
}

// Leaves no order behind, so measuring does not affect whether two lists are equal.
double lista_dibujo::medir(std::string_view fuente, std::string_view texto) {
    return medidas_->medir(fuente, texto);
}

double lista_dibujo::alto_linea(std::string_view fuente) {
    return medidas_->alto_linea(fuente);
}

void lista_dibujo::linea(double x1, double y1, double x2, double y2, color c, opacidad op) {
    // Fields not named here keep their defaults, so they never make two lines differ.
    ordenes_.push_back({.t = tipo::linea, .o = op, .c = c, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2});
}

void lista_dibujo::rectangulo(double x1, double y1, double x2, double y2, color c, opacidad op) {
    ordenes_.push_back(
        {.t = tipo::rectangulo, .o = op, .c = c, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2});
}

void lista_dibujo::contorno(double x1, double y1, double x2, double y2, double r, color c) {
    ordenes_.push_back(
        {.t = tipo::contorno, .c = c, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .r = r});
}

void lista_dibujo::repetir(lienzo& d) const {
    // The destination must not be this same list, since starting its frame would empty the orders
    // about to be replayed.
    d.comenzar_fotograma();
    for (const orden& o : ordenes_) {
        switch (o.t) {
            case tipo::imagen:
                d.imagen(cadena(o.nombre, o.largo_nombre), o.fotograma, o.x1, o.y1);
                break;
            case tipo::texto:
                d.texto(cadena(o.nombre, o.largo_nombre), cadena(o.texto, o.largo_texto), o.x1,
                        o.y1, o.ah, o.av, o.c);
                break;
            case tipo::linea:
                d.linea(o.x1, o.y1, o.x2, o.y2, o.c, o.o);
                break;
            case tipo::rectangulo:
                d.rectangulo(o.x1, o.y1, o.x2, o.y2, o.c, o.o);
                break;
            case tipo::contorno:
                d.contorno(o.x1, o.y1, o.x2, o.y2, o.r, o.c);
                break;
        }
    }
}

// Each order's strings are looked up in its own list. If an earlier text goes from "9" to "10",
// all later offsets shift by one, yet those orders still count as the same here, unlike with
// operator==.
bool lista_dibujo::misma_orden(const orden& a, const lista_dibujo& otra, const orden& b) const {
    // Las cadenas se comparan por lo que dicen: dónde empiezan depende de las de antes.
    return a.t == b.t && a.ah == b.ah && a.av == b.av && a.o == b.o && a.c == b.c &&
           a.fotograma == b.fotograma && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 &&
           a.y2 == b.y2 && a.r == b.r &&
           cadena(a.nombre, a.largo_nombre) == otra.cadena(b.nombre, b.largo_nombre) &&
           cadena(a.texto, a.largo_texto) == otra.cadena(b.texto, b.largo_texto);
}

bool lista_dibujo::caja(const orden& o, zona_dibujo& z) const {
    switch (o.t) {
        case tipo::imagen:
            // Only the measuring canvas knows an image's size; if it does not, there is no box and
            // the caller gives up on a partial zone.
            if (!medidas_->caja_imagen(cadena(o.nombre, o.largo_nombre), o.fotograma, o.x1, o.y1,
                                       z))
                return false;
            break;
        case tipo::texto: {
            const std::string_view fuente = cadena(o.nombre, o.largo_nombre);
            const double ancho = medidas_->medir(fuente, cadena(o.texto, o.largo_texto));
            const double alto = medidas_->alto_linea(fuente);
            // A text 100 wide and 20 high centred on (500, 300) spans 450 to 550 and 290 to 310.
            // The slack of 5 widens it to 445 to 555, and the final margin gives 441 to 559 by 286
            // to 314.
            const double x = o.ah == alineacion_h::centro    ? o.x1 - ancho / 2
                             : o.ah == alineacion_h::derecha ? o.x1 - ancho
                                                             : o.x1;
            const double y = o.av == alineacion_v::centro ? o.y1 - alto / 2 : o.y1;
            // Una letra inclinada o con cola sale de su ancho de avance: hasta un cuarto
            // del alto de la línea a cada lado.
            const double sale = alto / 4;
            z = {x - sale, y, x + ancho + sale, y + alto};
            break;
        }
        case tipo::linea:
        case tipo::rectangulo:
        case tipo::contorno:
            // The corners may come in either order. A horizontal line has no height here; the
            // margin below gives it 8 units.
            z = {std::min(o.x1, o.x2), std::min(o.y1, o.y2), std::max(o.x1, o.x2),
                 std::max(o.y1, o.y2)};
            break;
    }
    z = {z.izquierda - margen, z.arriba - margen, z.derecha + margen, z.abajo + margen};
    return true;
}

// `zona` means something only when the result is true: it may already hold a partial union when a
// later order makes this return false.
bool lista_dibujo::zona_distinta(const lista_dibujo& antes, zona_dibujo& zona) const {
    if (ordenes_.size() != antes.ordenes_.size()) return false;
    bool vacia = true;
    for (std::size_t i = 0; i < ordenes_.size(); ++i) {
        const orden& a = ordenes_[i];
        const orden& b = antes.ordenes_[i];
        if (a.t != b.t) return false;
        if (misma_orden(a, antes, b)) continue;
        zona_dibujo z;
        // Both boxes are needed: the new one to draw what is there now, the old one to clear what
        // was there before.
        if (!caja(a, z)) return false;
        unir(zona, z, vacia);
        if (!antes.caja(b, z)) return false;
        unir(zona, z, vacia);
    }
    // Nothing differs, so there is no zone to give; false here does not mean that the frame
    // changed.
    if (vacia) return false;
    // The area is that of the single enclosing rectangle, gaps included, so two small changes in
    // opposite corners can exceed the limit. A 600 × 600 zone (360000) passes; 610 × 600 (366000)
    // does not.
    const double area = (zona.derecha - zona.izquierda) * (zona.abajo - zona.arriba);
    return area <= parte_maxima * pantalla_logica;
}

}  // namespace salud
