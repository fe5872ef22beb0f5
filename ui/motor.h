// Lo que los controles de ui/ usan del motor que los aloja, sin conocerlo: la entrada
// del fotograma, la zona visible, el desplazamiento de la lista de la pantalla, ir a otra
// pantalla y añadir controles a la actual. La app (app/app.h) lo implementa; así ui/ no
// incluye nada de app/. No guarda estado ni dibuja.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "plataforma/plataforma.h"
#include "ui/control.h"

namespace salud {

class lienzo_descriptor;
class lista_desplazable;

// El identificador de una pantalla. Sus valores los declara app/pantallas.h: aquí solo se
// pasa de mano en mano (el destino de un botón de volver, la pantalla actual).
enum class id_pantalla : std::uint8_t;

// La zona visible tras el ajuste de vista, en unidades lógicas.
struct vista {
    double izquierda = 0;
    double arriba = 0;
    double ancho = ancho_pantalla;
    double alto = alto_pantalla;
    double derecha() const { return izquierda + ancho; }
};

class motor {
  public:
    // Pide entrar en una pantalla; gana la primera petición del fotograma. Pedir la
    // pantalla actual la reinicia.
    virtual void ir_a(id_pantalla p) = 0;
    virtual id_pantalla pantalla_actual() const = 0;
    // Si ya se pidió un cambio de pantalla en este fotograma: otra petición perdería, así
    // que quien la haría tampoco debe tocar el estado que la acompaña.
    virtual bool cambio_pedido() const = 0;
    virtual const entrada_fotograma& entrada() const = 0;
    virtual void ajustar_vista() = 0;
    virtual const struct vista& vista() const = 0;
    // Desplazamiento vertical de la lista de la pantalla y alto de la cabecera que la tapa.
    virtual double& offset() = 0;
    virtual double& banner_height() = 0;
    virtual double banner_height() const = 0;
    // Mientras se dibuja con la descripción accesible, el lienzo que la recoge; si no, nullptr.
    virtual lienzo_descriptor* descriptor() = 0;
    // La lista que se desplaza en la pantalla; el teclado y el lector de pantalla la mueven.
    virtual void registrar_lista(lista_desplazable* l) = 0;
    // El sistema pide menos movimiento: sin parpadeos ni deslizamientos tras soltar.
    virtual bool movimiento_reducido() const = 0;
    // El campo de texto con el foco (nullptr: ninguno) y cambiarlo; y dejar el recuadro
    // de un campo dibujado para el backend (campos_visibles de la app).
    virtual control* foco_texto() const = 0;
    virtual void enfocar_texto(control* campo) = 0;
    virtual void publicar_campo(campo_visible c) = 0;
    // Las teclas y lo escrito del fotograma, para el campo con el foco: true una sola vez
    // por fotograma, al primero que las pide con el foco.
    virtual bool tomar_teclado(const control* campo) = 0;
    // Si un control dibujado encima del que está en marcha (en su paso o en su dibujo)
    // cubre ese punto: un toque ahí es de ese control, no de lo que hay debajo.
    virtual bool tapado(double x, double y) const = 0;
    // Dice algo en voz alta a quien usa un lector de pantalla (vista_semantica::anuncio):
    // lo que cambió tras una acción que no cambia de pantalla. Corto y en español.
    virtual void anunciar(std::string_view texto) = 0;

    // Crea un control en la pantalla actual; vive hasta que se cambia de pantalla.
    template <class T, class... A>
    T& crear(A&&... args) {
        auto nuevo = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *nuevo;
        anadir(std::move(nuevo));
        return ref;
    }

  protected:
    ~motor() = default;
    virtual void anadir(std::unique_ptr<control> c) = 0;
};

}  // namespace salud
