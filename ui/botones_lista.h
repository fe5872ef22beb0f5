// Los botones pequeños de subir y bajar junto a una lista más alta que su ventana: quien
// no puede arrastrar (un ratón sin rueda, un puntero de cabeza, un dedo que tiembla) la
// recorre con toques. Cada toque mueve tres filas (o 160 en un texto), dentro de los
// límites del arrastre. Solo se ven, se tocan y se leen mientras hay algo que desplazar.
// Su toque no elige la fila que quede debajo.
#pragma once

#include "ui/control.h"
#include "ui/motor.h"

namespace salud {

class lista_desplazable;

namespace disposicion_botones_lista {
inline constexpr double lado = 56;
}  // namespace disposicion_botones_lista

// Dónde van: por omisión abajo a la derecha del contenido, antes de la barra y bajo la
// imagen de la planta. Una pantalla con algo ahí los pone en otro sitio.
struct sitio_botones_lista {
    double x = 938;
    double subir_y = 504;
    double bajar_y = 572;
};

class boton_lista : public control {
  public:
    // sentido: -1 sube (enseña lo de arriba), +1 baja.
    boton_lista(lista_desplazable& l, int sentido, const sitio_botones_lista& sitio);

    rectangulo zona() const override;
    void paso(motor& m) override;
    // Aparece o se va con la lista (cuando su alto cambia), no con una entrada.
    int pasos_sin_cambio(const motor& m) const override;
    void al_soltar(motor& m) override;
    void dibujar(motor& m, lienzo& l) override;

  private:
    lista_desplazable& lista_;
    int sentido_;
    bool pulsado_ = false;
};

// Crea los dos botones de la lista; devuelve el primero.
control& crear_botones_lista(motor& m, lista_desplazable& l);

}  // namespace salud
