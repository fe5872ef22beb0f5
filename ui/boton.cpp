#include "ui/boton.h"

#include <algorithm>

#include "ui/fuentes.h"
#include "ui/semantica.h"

namespace salud {

boton::boton(std::string nombre, std::string spr, double px, double py, accion_t a,
             std::string texto)
    : control(std::move(nombre)), accion(std::move(a)), etiqueta(std::move(texto)) {
    sprite = std::move(spr);
    papel = rol::boton;
    x = px;
    y = py;
}

rectangulo boton::zona() const {
    rectangulo z = control::zona();
    z.izquierda -= margen_toque;
    z.arriba -= margen_toque;
    z.derecha += margen_toque;
    z.abajo += margen_toque;
    return z;
}

void boton::al_pulsar(motor&) {
    fotograma = 1;
}

void boton::al_salir(motor&) {
    if (tiene_salida) fotograma = 0;
}

void boton::al_soltar(motor& a) {
    fotograma = 0;
    if (accion) accion(a);
}

void boton::dibujar(motor& a, lienzo& l) {
    control::dibujar(a, l);
    if (!visible || etiqueta.empty()) return;
    const rectangulo z = zona();
    const double cx = (z.izquierda + z.derecha) / 2;
    // Pulsado, la etiqueta baja un poco, como el botón.
    const double cy = (z.arriba + z.abajo) / 2 + (fotograma_entero() == 1 ? 2 : 0);
    // Con el texto grande, la etiqueta crece hasta lo que quepa en el botón.
    // Un octavo a cada lado: las imágenes anchas llevan ahí su flecha.
    const double margen = std::max(8.0, (z.derecha - z.izquierda) / 8);
    l.limitar(z.izquierda + margen, z.derecha - margen);
    l.texto(fuente_etiqueta, etiqueta, cx, cy, alineacion_h::centro, alineacion_v::centro,
            fuente(fuente_etiqueta).tinta);
    l.limitar();
}

void boton::describir(const motor&, nodo_semantico& n) const {
    n.papel = papel;
    n.etiqueta = etiqueta.empty() ? etiqueta_accesible : etiqueta;
    // En la barra el fotograma 1 marca la sección; los demás botones solo lo tienen pulsados.
    if (!tiene_salida && fotograma_entero() == 1) n.estado = "actual";
}

void crear_columna_botones(motor& a, std::string_view sprite, double x, double y, double paso,
                           std::initializer_list<fila_boton> filas) {
    for (const auto& f : filas) {
        a.crear<boton>(f.nombre, std::string(sprite), x, y, f.accion, f.etiqueta);
        y += paso;
    }
}

double barra_y(int hueco) {
    return 64 + 128.0 * hueco;
}

boton_volver::boton_volver(std::string nombre, accion_t a)
    : boton(std::move(nombre), "spr_volver", barra_x, barra_y(4), std::move(a)) {
    profundidad = capa::barra;
    declarar(rol::volver, "Volver");
}

// El motor que crea el botón es el que luego llama a su acción, y vive más que ella.
boton_volver& crear_volver(motor& a, std::string nombre, id_pantalla destino) {
    return a.crear<boton_volver>(std::move(nombre), [&a, destino](motor&) { a.ir_a(destino); });
}

}  // namespace salud
