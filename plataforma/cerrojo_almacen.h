// El cerrojo del almacén como un objeto: mientras vive, ningún otro proceso escribe en el
// almacén, así que leer, cambiar y escribir no pisa el cambio de otro. Es el único modo
// en que el núcleo bloquea el almacén; cada almacén dice qué bloquea (almacen::bloquear).
// No se anida: quien ya lo tiene llama a lo que supone el almacén bloqueado.
#pragma once

#include "plataforma/plataforma.h"

namespace salud {

class cerrojo_almacen {
  public:
    explicit cerrojo_almacen(almacen& a) : datos_(a), tomado_(a.bloquear()) {}
    ~cerrojo_almacen() {
        if (tomado_) datos_.desbloquear();
    }
    cerrojo_almacen(const cerrojo_almacen&) = delete;
    cerrojo_almacen& operator=(const cerrojo_almacen&) = delete;

    // false: no se pudo bloquear (el motivo, en almacen::motivo()).
    bool tomado() const { return tomado_; }

  private:
    almacen& datos_;
    const bool tomado_;
};

}  // namespace salud
