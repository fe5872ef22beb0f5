#include "ui/lista_desplazable.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "ui/botones_lista.h"
#include "ui/motor.h"
#include "ui/semantica.h"

namespace salud {

namespace {

// Prueba estricta del puntero: un punto en un borde queda fuera.
bool in_rectangle(const estado_puntero& p, double izquierda, double arriba, double derecha,
                  double abajo) {
    return p.x > izquierda && p.x < derecha && p.y > arriba && p.y < abajo;
}

}  // namespace

void lista_desplazable::contenido_cambiado() {
    // Única entre todas las listas: la de otra pantalla no puede pasar por esta.
    static std::atomic<std::uint64_t> siguiente{0};
    contenido_ = ++siguiente;
}

void lista_desplazable::preparar(motor& a) {
    a.ajustar_vista();
    a.offset() = 0;
    a.banner_height() = m_.banner_height;
    mouse_yprevious = a.entrada().puntero.y;
}

void lista_desplazable::arrastrar(motor& a) {
    a.ajustar_vista();
    const auto& p = a.entrada().puntero;
    auto& offset = a.offset();
    if (p.pulsado) mouse_yprevious = p.y;
    if (p.mantenido) dragy = p.y - mouse_yprevious;
    // Con menos movimiento pedido, el contenido se para al soltar.
    else if (a.movimiento_reducido())
        dragy = 0;
    const double antes = offset;
    offset += dragy;
    mouse_yprevious = p.y;
    // La rueda y el panel táctil mueven el contenido sin deslizamiento.
    if (a.entrada().rueda != 0) {
        dragy = 0;
        offset -= a.entrada().rueda;
    }
    limitar(a);
    se_movio_ = offset != antes;
    a.registrar_lista(this);
    // Una lista más alta que su ventana lleva botones para subir y bajar sin arrastrar.
    if (!botones_) botones_ = &crear_botones_lista(a, *this);
}

bool lista_desplazable::se_desplaza(const motor& a) const {
    if (m_.regla == regla_limite::fijo) return limite_ < 0;
    return height > a.vista().alto - a.banner_height();
}

void lista_desplazable::desplazar(motor& a, double cuanto) {
    dragy = 0;
    a.offset() += cuanto;
    limitar(a);
}

void lista_desplazable::limitar(motor& a) {
    auto& offset = a.offset();
    if (offset > 0) offset = 0;
    if (m_.regla == regla_limite::contenido) {
        const double visible = a.vista().alto - a.banner_height();
        if (height > visible)
            offset = std::max(offset, visible - height - m_.margen_extra);
        else
            offset = 0;
    } else {
        offset = std::max(offset, limite_);
    }
}

void lista_desplazable::alcanzar_ultima_fila(std::size_t filas) {
    if (filas == 0) return;
    const double n = double(filas);
    // Límite: offset = vista - banner - (base + 54 n) - margen; la caja de la última fila
    // acaba en inicio + offset + paso (n - 1) + caja.abajo, que no debe pasar de la vista.
    const double necesaria =
        m_.inicio - m_.banner_height - m_.margen_extra + m_.paso * (n - 1) + m_.caja.abajo - 54 * n;
    base_ = std::max(base_, necesaria);
}

std::pair<std::size_t, std::size_t> lista_desplazable::ventana(const struct vista& v, double y0,
                                                               std::size_t filas) const {
    if (m_.paso <= 0 || filas == 0) return {0, filas};
    // Lo que ocupa una fila desde su parte de arriba: la caja de toque, lo visible y el paso.
    const double sube = std::min({0.0, m_.caja.arriba, m_.visible_arriba});
    const double baja = std::max({m_.paso, m_.caja.abajo, m_.visible_abajo});
    // Las filas que tocan la vista y una más a cada lado.
    const double primera = std::floor((v.arriba - y0 - baja) / m_.paso);
    const double ultima = std::ceil((v.arriba + v.alto - y0 - sube) / m_.paso) + 1;
    const double n = double(filas);
    return {std::size_t(std::clamp(primera, 0.0, n)), std::size_t(std::clamp(ultima, 0.0, n))};
}

rectangulo lista_desplazable::caja_descrita(const struct vista& v, double y) const {
    // Para leerla y enfocarla: la caja de toque, hasta la fila siguiente y sin pasar bajo
    // la barra lateral.
    const bool dada = m_.visible_abajo > m_.visible_arriba;
    const double arriba = y + (dada ? m_.visible_arriba : m_.caja.arriba);
    const double abajo =
        dada ? y + m_.visible_abajo : std::min(y + m_.caja.abajo, arriba + m_.paso);
    const bool ancho_dado = m_.visible_derecha > m_.visible_izquierda;
    const double izquierda =
        v.izquierda + (ancho_dado ? m_.visible_izquierda : m_.caja.desde_izquierda);
    const double derecha = ancho_dado ? v.izquierda + m_.visible_derecha
                                      : std::min(v.derecha() + m_.caja.desde_derecha, 996.0);
    return {izquierda, arriba, derecha, abajo};
}

int lista_desplazable::pasada(motor& a, std::size_t filas,
                              const std::function<void(std::size_t, double)>& dibujar_fila,
                              const std::function<std::string_view(std::size_t)>& etiqueta_fila) {
    const auto& v = a.vista();
    const auto& p = a.entrada().puntero;
    const double y0 = v.arriba + m_.inicio + a.offset();
    height = base_ + 54 * double(filas);
    selected_item = -1;
    // Un toque sobre un control dibujado encima de la lista (el campo de buscar sobre las
    // filas que suben) es de ese control, no de la fila de debajo.
    const bool tapado = (p.pulsado || p.soltado) && a.tapado(p.x, p.y);
    lienzo_descriptor* d = a.descriptor();
    // Fuera de la ventana una fila no se ve ni se toca: solo se describe, con los textos
    // que dibujaría pero sin dibujarla, para que el lector de pantalla llegue a todas.
    const auto describir_sin_dibujar = [&](std::size_t i) {
        const double y = y0 + m_.paso * double(i);
        if (etiqueta_fila) {
            d->describir_fila(int(i), caja_descrita(v, y), etiqueta_fila(i));
            return;
        }
        d->abrir_fila(int(i), caja_descrita(v, y));
        if (dibujar_fila) {
            d->solo_describir(true);
            dibujar_fila(i, y);
            d->solo_describir(false);
        }
        d->cerrar_fila();
    };
    const auto describir_tramo = [&](std::size_t desde, std::size_t hasta) {
        if (desde == hasta ||
            d->reutilizar_filas({contenido_, desde, hasta, y0, v.izquierda, v.derecha()}))
            return;
        for (std::size_t i = desde; i < hasta; ++i) describir_sin_dibujar(i);
    };
    const auto [desde, hasta] = ventana(v, y0, filas);
    if (d) describir_tramo(0, desde);
    for (std::size_t i = desde; i < hasta; ++i) {
        const double y = y0 + m_.paso * double(i);
        if (!puntero_en_boton && !tapado &&
            in_rectangle(p, v.izquierda + m_.caja.desde_izquierda, y + m_.caja.arriba,
                         v.derecha() + m_.caja.desde_derecha, y + m_.caja.abajo)) {
            if (p.pulsado) pressed = p.y;
            if (p.soltado) released = p.y;
        }
        if (d) {
            d->abrir_fila(int(i), caja_descrita(v, y));
            if (dibujar_fila) dibujar_fila(i, y);
            d->cerrar_fila();
        } else if (dibujar_fila) {
            dibujar_fila(i, y);
        }
        if (std::fabs(pressed - released) < 10) {
            selected_item = int(i);
            released = -99999;
        }
    }
    if (d) describir_tramo(hasta, filas);
    released = -9999;
    puntero_en_boton = false;
    // Con un cambio de pantalla ya pedido en este fotograma, la acción de la fila perdería:
    // no se ejecuta, para que no deje nada escrito.
    return a.cambio_pedido() ? -1 : selected_item;
}

}  // namespace salud
