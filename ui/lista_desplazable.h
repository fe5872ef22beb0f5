// Lista que se arrastra con el dedo, sigue deslizándose al soltar a velocidad constante
// hasta un límite, y elige una fila con un toque (pulsar y soltar a menos de 10 píxeles
// de altura). No dibuja nada por sí misma: la pantalla dibuja cada fila. Solo se dibujan
// y se prueban las filas que tocan la vista y una más a cada lado, así que un fotograma
// cuesta lo mismo con 20 filas que con 20.000; la descripción accesible lleva todas.
//
//   fotograma   puntero            efecto
//   pulsa       en y0              mouse_yprevious = y0, dragy = 0: un deslizamiento se para
//   mantiene    en y1              dragy = y1 - y(anterior); offset += dragy
//   suelta      -                  dragy conserva el último movimiento: sigue deslizando
//   siguientes  -                  offset += dragy hasta que un límite lo sujeta
//
// Los números de cada lista (miembro_lista) están junto a su pantalla.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "ui/botones_lista.h"
#include "ui/motor.h"

namespace salud {

enum class regla_limite { contenido, fijo };

// Caja de toque de una fila: bordes relativos a la vista (izquierda, derecha) y a la
// parte de arriba de la fila (arriba, abajo).
struct caja_fila {
    double desde_izquierda = 0;
    double desde_derecha = 0;
    double arriba = 0;
    double abajo = 0;
};

struct miembro_lista {
    double inicio = 0;  // primera fila bajo la parte de arriba de la vista, más offset
    double paso = 0;    // separación entre filas; lo que mueve cada flecha del teclado
    caja_fila caja;
    double altura_base = 0;  // height = base + 54 por fila
    regla_limite regla = regla_limite::contenido;
    double margen_extra = 0;  // regla de contenido
    double limite_fijo = 0;   // regla fija
    double banner_height = 72;
    // Lo que se ve de una fila, desde su parte de arriba, para la descripción accesible y
    // el anillo de foco; su centro debe elegir la fila. Sin darlo (abajo 0), la caja de
    // toque hasta la fila siguiente.
    double visible_arriba = 0;
    double visible_abajo = 0;
    // Lo mismo a lo ancho, desde el borde izquierdo de la vista.
    double visible_izquierda = 0;
    double visible_derecha = 0;
};

class lista_desplazable {
  public:
    explicit lista_desplazable(const miembro_lista& m) : m_(m) {}

    // En la preparación de la pantalla: ajuste de vista, offset 0, banner_height.
    void preparar(motor& a);
    // Paso de arrastre, en la lógica de cada fotograma, con sus límites.
    void arrastrar(motor& a);
    // Desplazamiento pedido por el teclado o el lector de pantalla: para el deslizamiento
    // y mueve el contenido, dentro de los mismos límites que el arrastre.
    void desplazar(motor& a, double cuanto);
    // Pasada de dibujo con prueba de toque. dibujar_fila(i, arriba_de_la_fila). Un toque
    // en un punto que tapa otro control dibujado encima no elige ninguna fila.
    // Devuelve la fila elegida o -1 (también si ya se pidió otra pantalla en el fotograma);
    // la acción de la elección es de la pantalla.
    // `etiqueta_fila(i)`, si se da, es lo que dirían los textos de la fila i (unidos por un
    // espacio): las filas fuera de la ventana se describen con ella, sin dibujarlas, así
    // que una lista larga con la descripción encendida cuesta poco más que sus etiquetas.
    int pasada(motor& a, std::size_t filas,
               const std::function<void(std::size_t, double)>& dibujar_fila,
               const std::function<std::string_view(std::size_t)>& etiqueta_fila = {});

    const miembro_lista& miembro() const { return m_; }
    double altura_base() const { return base_; }
    void cambiar_altura_base(double b) { base_ = b; }
    // Con filas a más de 54 de separación, una base fija deja fuera de alcance las últimas
    // filas de una lista larga; esto la sube lo justo para que, en el límite de abajo, la
    // caja de la última fila quepa entera en la vista. Nunca la baja.
    void alcanzar_ultima_fila(std::size_t filas);
    void cambiar_limite_fijo(double l) { limite_ = l; }
    // Si el contenido es más alto que su ventana (hay algo que desplazar).
    bool se_desplaza(const motor& a) const;
    // Los botones de subir y bajar (ui/botones_lista.h) lo ponen mientras el puntero está
    // sobre ellos: así su toque no elige la fila de debajo.
    bool puntero_en_boton = false;
    sitio_botones_lista sitio_botones;
    // La pantalla lo llama cada vez que cambian sus filas o lo que dicen (con etiqueta_fila):
    // mientras no lo llame y la lista no se mueva, las filas que no se ven no se vuelven a
    // describir. Sin llamarlo nunca, se describen en cada fotograma.
    void contenido_cambiado();
    // Si el último arrastre la movió: un deslizamiento que un límite ya sujeta no la mueve.
    bool se_movio() const { return se_movio_; }

    double height = 0;
    double dragy = 0;
    double mouse_yprevious = 0;
    double pressed = -1;
    double released = 1000000;
    int selected_item = -1;

  private:
    void limitar(motor& a);
    // Las filas [desde, hasta) que se dibujan, con la primera fila en y0.
    std::pair<std::size_t, std::size_t> ventana(const struct vista& v, double y0,
                                                std::size_t filas) const;
    rectangulo caja_descrita(const struct vista& v, double y) const;

    control* botones_ = nullptr;
    miembro_lista m_;
    double base_ = m_.altura_base;
    double limite_ = m_.limite_fijo;
    bool se_movio_ = false;
    std::uint64_t contenido_ = 0;
};

}  // namespace salud
