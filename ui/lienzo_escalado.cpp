#include "ui/lienzo_escalado.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "ui/boton.h"
#include "ui/fuentes.h"

namespace salud {

namespace {
// Medio punto de holgura: la medida de un backend redondea a píxeles.
constexpr double holgura = 0.5;
}  // namespace

lienzo_escalado::caja lienzo_escalado::caja_de(std::string_view f, std::string_view t, double x,
                                               double y, alineacion_h ah, alineacion_v av) {
    const double w = real_.medir(f, t);
    const double h = real_.alto_linea(f);
    const double x1 = ah == alineacion_h::izquierda ? x
                      : ah == alineacion_h::centro  ? x - w / 2
                                                    : x - w;
    const double y1 = av == alineacion_v::arriba ? y : y - h / 2;
    return {x1, y1, x1 + w, y1 + h};
}

// Se pisan si comparten más de dos unidades de alto: el alto de línea lleva un poco de
// aire arriba y abajo, y las líneas de un párrafo apenas se tocan. Se mira lo ya dibujado
// y dónde iban, a su tamaño, los demás textos del fotograma anterior (el mismo texto no
// cuenta si empieza a la misma altura de x: se ha movido con su lista, o es él).
bool lienzo_escalado::pisa(const caja& c, std::string_view texto, double x_base) const {
    const auto cruzan = [&c](double x1, double y1, double x2, double y2) {
        const double comun_y = std::min(c.y2, y2) - std::max(c.y1, y1);
        return c.x1 < x2 && x1 < c.x2 && comun_y > 2;
    };
    for (const caja& o : dibujados_)
        if (cruzan(o.x1, o.y1, o.x2, o.y2)) return true;
    if (previos_)
        for (const auto& o : previos_->textos)
            if ((o.texto != texto || std::fabs(o.x1 - x_base) > 1) &&
                cruzan(o.x1, o.y1, o.x2, o.y2))
                return true;
    return false;
}

lienzo_escalado::lienzo_escalado(lienzo& real, double escala, const struct vista& v,
                                 textos_previos& previos)
    : lienzo_escalado(real, escala, v.izquierda, std::min(v.derecha(), barra_x - barra_ancho / 2)) {
    previos_ = &previos;
}

lienzo_escalado::~lienzo_escalado() {
    if (previos_) previos_->textos = std::move(estos_);
}

std::string_view lienzo_escalado::fuente_para(std::string_view f, std::string_view t, double x,
                                              double y, alineacion_h ah, alineacion_v av) {
    if (escala() <= 1) return f;
    const double x_base = caja_de(f, t, x, y, ah, av).x1;
    for (auto e = std::rbegin(escalas_texto); e != std::rend(escalas_texto); ++e) {
        if (*e > escala()) continue;
        const std::string_view g = fuente_a_escala(f, *e);
        if (*e <= 1 || g == f) return g;
        const caja c = caja_de(g, t, x, y, ah, av);
        if (c.x1 >= lim_izquierda_ - holgura && c.x2 <= lim_derecha_ + holgura &&
            !pisa(c, t, x_base))
            return g;
    }
    return f;
}

void lienzo_escalado::texto(std::string_view f, std::string_view t, double x, double y,
                            alineacion_h ah, alineacion_v av, color c) {
    const std::string_view g = fuente_para(f, t, x, y, ah, av);
    // Los de fuera de la pantalla (las filas de una lista que no se ven) no estorban.
    if (escala_ > 1 && y > -100 && y < alto_pantalla + 100) {
        dibujados_.push_back(caja_de(g, t, x, y, ah, av));
        if (previos_) {
            const caja b = caja_de(f, t, x, y, ah, av);
            estos_.push_back({std::string(t), b.x1, b.y1, b.x2, b.y2});
        }
    }
    real_.texto(g, t, x, y, ah, av, c);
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
