/*
 * Generates an SVG picture for a catalogue row, built up as text from back to front: panel,
 * ground, stem, leaves, then flower or fruits. A small random generator seeded from the plant's
 * name decides the shapes, so the same name gives the same picture each time. The draws share one
 * state, so adding, removing or reordering one changes the traits drawn after it.
 */
#include "plantas/dibujo_planta.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>

#include "plantas/catalogo_plantas.h"

namespace salud {

namespace {

struct generador {
    std::uint32_t estado;
    std::uint32_t siguiente() {
        estado = estado * 1664525u + 1013904223u;
        // The state wraps modulo 2^32 by unsigned arithmetic. The low 8 bits are dropped because
        // they repeat with short periods in this kind of generator.
        return estado >> 8;
    }
    // The remainder runs from 0 to 9999 and is divided by 9999, so both ends can come out:
    // entre(-40, 40) gives -40 at 0 and 40 at 9999.
    double entre(double a, double b) { return a + (b - a) * double(siguiente() % 10000) / 9999.0; }
    // Both ends are included: entero(3, 7) takes a remainder modulo 5 and returns 3 to 7. b must
    // not be less than a; b = a - 1 would divide by zero.
    int entero(int a, int b) { return a + int(siguiente() % std::uint32_t(b - a + 1)); }
};

// 32-bit FNV-1a hash. The unsigned char keeps the bytes of accented letters from being
// sign-extended before the XOR.
std::uint32_t semilla(std::string_view nombre) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : nombre) h = (h ^ c) * 16777619u;
    return h;
}

std::string hex(color c) {
    char b[8];
    std::snprintf(b, sizeof b, "#%02x%02x%02x", c.r, c.g, c.b);
    return b;
}

color mezcla(color a, color b, double t) {
    // The parameters are int so that y - x can be negative. t must stay within 0 to 1 for the
    // result to fit a byte: from 100 to 200 with t 0.45 gives 145.
    const auto m = [t](int x, int y) { return std::uint8_t(std::lround(x + (y - x) * t)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

std::string num(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.1f", v);
    return b;
}

}  // namespace

std::string svg_planta(int registro) {
    const auto& catalogo = plantas_incorporadas();
    const bool existe = registro >= 0 && std::size_t(registro) < catalogo.size();
    const std::string lado = num(lado_dibujo_planta);
    // Only width and height follow lado; the viewBox stays at 320, so changing the constant scales
    // the picture without touching any coordinate below.
    std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + lado + "\" height=\"" +
                    lado + "\" viewBox=\"0 0 320 320\">";
    // existe is tested first, so an out-of-range row never indexes the catalogue. Missing and
    // deleted rows share the same grey sign.
    if (!existe || !es_viva(catalogo[std::size_t(registro)])) {
        s += "<rect x=\"8\" y=\"8\" width=\"304\" height=\"304\" rx=\"36\" fill=\"#eeeeee\"/>"
             "<circle cx=\"160\" cy=\"160\" r=\"60\" fill=\"none\" stroke=\"#bbbbbb\" "
             "stroke-width=\"10\"/><line x1=\"120\" y1=\"160\" x2=\"200\" y2=\"160\" "
             "stroke=\"#bbbbbb\" stroke-width=\"10\" stroke-linecap=\"round\"/></svg>";
        return s;
    }
    const auto& r = catalogo[std::size_t(registro)];
    const color tono = color_de_categoria(categoria_de(r));
    generador g{semilla(r.nombre)};
    const color blanco{255, 255, 255};
    const color verde = mezcla(color{60, 140, 70}, color{120, 170, 60}, g.entre(0, 1));
    const color verde_oscuro = mezcla(verde, color{20, 60, 30}, 0.45);

    s += "<rect x=\"8\" y=\"8\" width=\"304\" height=\"304\" rx=\"36\" fill=\"" +
         hex(mezcla(tono, blanco, 0.82)) + "\"/>";
    s += "<ellipse cx=\"160\" cy=\"282\" rx=\"96\" ry=\"16\" fill=\"" +
         hex(mezcla(tono, blanco, 0.55)) + "\"/>";
    // Tallo: una curva suave del suelo hacia arriba.
    const double curva = g.entre(-40, 40);
    // alto is the y of the stem's tip, and y grows downwards, so a smaller value makes a taller
    // plant.
    const double alto = g.entre(70, 100);
    s += "<path d=\"M160 282 Q" + num(160 + curva) + " 180 " + num(160 - curva / 3) + " " +
         num(alto) + "\" fill=\"none\" stroke=\"" + hex(verde_oscuro) +
         "\" stroke-width=\"7\" stroke-linecap=\"round\"/>";
    // Hojas alternas a lo largo del tallo.
    const int hojas = g.entero(3, 7);
    const int forma = g.entero(0, 2);  // 0 ovalada, 1 lanceolada, 2 redonda
    for (int i = 0; i < hojas; ++i) {
        // Spreads the leaves between 0.15 and 0.9 of the curve, leaving the base and the tip
        // clear. Three leaves fall at 0.275, 0.525 and 0.775.
        const double t = 0.15 + 0.75 * (i + 0.5) / hojas;
        const double u = 1 - t;
        // Punto de la curva de Bézier cuadrática del tallo.
        const double px = u * u * 160 + 2 * u * t * (160 + curva) + t * t * (160 - curva / 3);
        // These must be the same three points as in the stem's path, or the leaves would come away
        // from it.
        const double py = u * u * 282 + 2 * u * t * 180 + t * t * alto;
        const double lado_hoja = (i % 2 == 0) ? 1 : -1;
        const double largo = (forma == 1 ? 62 : forma == 2 ? 34 : 48) * (1.1 - 0.4 * t);
        const double ancho = forma == 1 ? largo * 0.28 : forma == 2 ? largo * 0.9 : largo * 0.5;
        const double giro = lado_hoja * g.entre(25, 60);
        const double cx = px + lado_hoja * largo * 0.55;
        // Positive SVG angles turn clockwise, so -giro lifts the tip of the leaf on either side:
        // right-hand leaves get a negative angle and left-hand ones a positive angle.
        s += "<g transform=\"rotate(" + num(-giro) + " " + num(px) + " " + num(py) + ")\">";
        s += "<ellipse cx=\"" + num(cx) + "\" cy=\"" + num(py) + "\" rx=\"" + num(largo / 2) +
             "\" ry=\"" + num(ancho / 2) + "\" fill=\"" +
             hex(mezcla(verde, color{40, 110, 60}, g.entre(0, 0.5))) + "\"/>";
        s += "<line x1=\"" + num(px) + "\" y1=\"" + num(py) + "\" x2=\"" +
             num(px + lado_hoja * largo * 0.95) + "\" y2=\"" + num(py) + "\" stroke=\"" +
             hex(verde_oscuro) + "\" stroke-width=\"2\"/></g>";
    }
    // Remate: flor o racimo de frutos en colores neutros. El dibujo no es la planta: con el
    // color de la categoría, el hipérico salía con flores azules y su texto dice amarillas.
    const color petalo{250, 250, 247};
    const color borde_petalo{150, 150, 140};
    const color fruto{140, 125, 110};
    const double fx = 160 - curva / 3;
    const double fy = alto;
    // Of the four values 0 to 3 only 0 leads to fruits, so about three plants in four get a
    // flower.
    if (g.entero(0, 3) > 0) {
        const int petalos = g.entero(5, 9);
        const double largo = g.entre(26, 38);
        for (int k = 0; k < petalos; ++k) {
            const double ang = 360.0 * k / petalos;
            // Each petal is drawn upright with its lower end on the centre, then rotated about it.
            // Five petals turn by 0, 72, 144, 216 and 288 degrees.
            s += "<ellipse cx=\"" + num(fx) + "\" cy=\"" + num(fy - largo / 2) + "\" rx=\"" +
                 num(largo / 3.2) + "\" ry=\"" + num(largo / 2) + "\" fill=\"" + hex(petalo) +
                 "\" stroke=\"" + hex(borde_petalo) + "\" stroke-width=\"2\" transform=\"rotate(" +
                 num(ang) + " " + num(fx) + " " + num(fy) + ")\"/>";
        }
        // Drawn after the petals to cover the point where they meet.
        s += "<circle cx=\"" + num(fx) + "\" cy=\"" + num(fy) + "\" r=\"" + num(largo / 3) +
             "\" fill=\"#f6d04d\"/>";
    } else {
        const int frutos = g.entero(4, 8);
        for (int k = 0; k < frutos; ++k) {
            const double ang = 2 * std::numbers::pi * k / frutos;
            s += "<circle cx=\"" + num(fx + 20 * std::cos(ang)) + "\" cy=\"" +
                 num(fy + 14 * std::sin(ang)) + "\" r=\"11\" fill=\"" + hex(fruto) +
                 "\" stroke=\"" + hex(mezcla(fruto, color{0, 0, 0}, 0.3)) +
                 "\" stroke-width=\"2\"/>";
        }
    }
    s += "</svg>";
    return s;
}

}  // namespace salud
