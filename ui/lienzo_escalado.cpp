#include "ui/lienzo_escalado.h"

#include "ui/fuentes.h"

namespace salud {

namespace {
// Medio punto de holgura: la medida de un backend redondea a píxeles.
constexpr double holgura = 0.5;
}  // namespace

std::string_view lienzo_escalado::fuente_para(std::string_view f, std::string_view t, double x,
                                              alineacion_h ah) {
    if (escala() <= 1) return fuente_a_escala(f, 1);
    for (auto e = std::rbegin(escalas_texto); e != std::rend(escalas_texto); ++e) {
        if (*e > escala()) continue;
        const std::string_view g = fuente_a_escala(f, *e);
        if (*e <= 1 || g == f) return g;
        const double w = real_.medir(g, t);
        const double x1 = ah == alineacion_h::izquierda ? x
                          : ah == alineacion_h::centro  ? x - w / 2
                                                        : x - w;
        if (x1 >= lim_izquierda_ - holgura && x1 + w <= lim_derecha_ + holgura) return g;
    }
    return f;
}

void lienzo_escalado::texto(std::string_view f, std::string_view t, double x, double y,
                            alineacion_h ah, alineacion_v av, color c) {
    real_.texto(fuente_para(f, t, x, ah), t, x, y, ah, av, c);
}

double lienzo_escalado::medir(std::string_view f, std::string_view t) {
    return real_.medir(fuente_a_escala(f, escala()), t);
}

double lienzo_escalado::alto_linea(std::string_view f) {
    return real_.alto_linea(fuente_a_escala(f, escala()));
}

void lienzo_escalado::limitar(double izquierda, double derecha) {
    lim_izquierda_ = izquierda;
    lim_derecha_ = derecha;
}

void lienzo_escalado::limitar() {
    tope_ = 1e9;
    lim_izquierda_ = izquierda_;
    lim_derecha_ = derecha_;
}

double lienzo_escalado::crecimiento(std::string_view f) {
    return fuente(fuente_a_escala(f, escala())).tamano / fuente(f).tamano;
}

}  // namespace salud
