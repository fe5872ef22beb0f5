// Un valor que se sube y se baja con dos botones (la altura y el peso del IMC, la
// categoría de un plato nuevo). Para quien usa un lector de pantalla es un botón de
// número con su valor; los dos botones siguen siendo botones. No dibuja ni actúa: la
// pantalla pinta el valor y los botones lo cambian.
#pragma once

#include <functional>
#include <string>

#include "ui/control.h"
#include "ui/motor.h"

namespace salud {

class ajuste : public control {
  public:
    using lector_t = std::function<std::string()>;

    // subir y bajar: los nombres de los botones que lo cambian.
    ajuste(std::string nombre, rectangulo caja, std::string etiqueta, std::string subir,
           std::string bajar, lector_t valor);

    rectangulo zona() const override { return caja_; }
    void dibujar(motor&, lienzo&) override {}
    void describir(const motor& m, nodo_semantico& n) const override;

  private:
    rectangulo caja_;
    std::string subir_;
    std::string bajar_;
    lector_t valor_;
};

}  // namespace salud
