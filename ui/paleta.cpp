#include "ui/paleta.h"

#include <algorithm>
#include <cmath>

namespace salud::paleta {

namespace {
// Luminancia relativa de sRGB.
double luminancia(color c) {
    const auto canal = [](std::uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canal(c.r) + 0.7152 * canal(c.g) + 0.0722 * canal(c.b);
}

color escalar(color c, double k) {
    const auto m = [k](std::uint8_t v) { return std::uint8_t(std::lround(v * k)); };
    return {m(c.r), m(c.g), m(c.b)};
}
}  // namespace

double razon_contraste(color a, color b) {
    const double la = luminancia(a);
    const double lb = luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

color oscurecer_hasta(color c, color fondo, double razon) {
    if (razon_contraste(c, fondo) >= razon) return c;
    // Mezclar con negro conserva el tono; se busca la mezcla más clara que llega.
    double claro = 1;   // no llega
    double oscuro = 0;  // negro: llega sobre un fondo claro
    for (int i = 0; i < 40; ++i) {
        const double k = (claro + oscuro) / 2;
        (razon_contraste(escalar(c, k), fondo) >= razon ? oscuro : claro) = k;
    }
    // El redondeo a enteros puede quedarse corto por una centésima: se baja un paso más.
    color r = escalar(c, oscuro);
    for (double k = oscuro; razon_contraste(r, fondo) < razon && k > 0; k -= 0.005)
        r = escalar(c, k);
    return r;
}

}  // namespace salud::paleta
