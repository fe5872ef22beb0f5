#include "ui/lista_desplazable.h"

#include <algorithm>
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
    offset += dragy;
    mouse_yprevious = p.y;
    // La rueda y el panel táctil mueven el contenido sin deslizamiento.
    if (a.entrada().rueda != 0) {
        dragy = 0;
        offset -= a.entrada().rueda;
    }
    limitar(a);
    a.registrar_lista(this);
    // Una lista más alta que su ventana lleva botones para subir y bajar sin arrastrar.
    if (!botones_) botones_ = &crear_botones_lista(a, *this);
}

bool lista_desplazable::se_desplaza(motor& a) const {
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

int lista_desplazable::pasada(motor& a, std::size_t filas,
                              const std::function<void(std::size_t, double)>& dibujar_fila) {
    const auto& v = a.vista();
    const auto& p = a.entrada().puntero;
    double y = v.arriba + m_.inicio + a.offset();
    height = base_;
    selected_item = -1;
    // Un toque sobre un control dibujado encima de la lista (el campo de buscar sobre las
    // filas que suben) es de ese control, no de la fila de debajo.
    const bool tapado = (p.pulsado || p.soltado) && a.tapado(p.x, p.y);
    for (std::size_t i = 0; i < filas; ++i) {
        if (!puntero_en_boton && !tapado &&
            in_rectangle(p, v.izquierda + m_.caja.desde_izquierda, y + m_.caja.arriba,
                         v.derecha() + m_.caja.desde_derecha, y + m_.caja.abajo)) {
            if (p.pulsado) pressed = p.y;
            if (p.soltado) released = p.y;
        }
        if (lienzo_descriptor* d = a.descriptor()) {
            // Para leerla y enfocarla: la caja de toque, hasta la fila siguiente y sin
            // pasar bajo la barra lateral.
            const bool dada = m_.visible_abajo > m_.visible_arriba;
            const double arriba = y + (dada ? m_.visible_arriba : m_.caja.arriba);
            const double abajo =
                dada ? y + m_.visible_abajo : std::min(y + m_.caja.abajo, arriba + m_.paso);
            const bool ancho_dado = m_.visible_derecha > m_.visible_izquierda;
            const double izquierda =
                v.izquierda + (ancho_dado ? m_.visible_izquierda : m_.caja.desde_izquierda);
            const double derecha = ancho_dado
                                       ? v.izquierda + m_.visible_derecha
                                       : std::min(v.derecha() + m_.caja.desde_derecha, 996.0);
            d->abrir_fila(int(i), {izquierda, arriba, derecha, abajo});
            if (dibujar_fila) dibujar_fila(i, y);
            d->cerrar_fila();
        } else if (dibujar_fila) {
            dibujar_fila(i, y);
        }
        y += m_.paso;
        height += 54;
        if (std::fabs(pressed - released) < 10) {
            selected_item = int(i);
            released = -99999;
        }
    }
    released = -9999;
    puntero_en_boton = false;
    // Con un cambio de pantalla ya pedido en este fotograma, la acción de la fila perdería:
    // no se ejecuta, para que no deje nada escrito.
    return a.cambio_pedido() ? -1 : selected_item;
}

}  // namespace salud
