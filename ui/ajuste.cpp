/*
 * Describes an adjustable value to assistive tools, asking the reader function for its current
 * text at each description.
 */
#include "ui/ajuste.h"

#include "ui/semantica.h"

namespace salud {

ajuste::ajuste(std::string nombre, rectangulo caja, std::string etiqueta, std::string subir,
               std::string bajar, lector_t valor)
    : control(std::move(nombre)),
      caja_(caja),
      subir_(std::move(subir)),
      bajar_(std::move(bajar)),
      valor_(std::move(valor)) {
    declarar(rol::ajuste, std::move(etiqueta));
}

void ajuste::describir(const motor& m, nodo_semantico& n) const {
    control::describir(m, n);
    // Calling an empty std::function would throw, so without a reader the value is left empty.
    n.valor = valor_ ? valor_() : std::string();
    n.subir = subir_;
    n.bajar = bajar_;
}

}  // namespace salud
