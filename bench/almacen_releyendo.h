// Diario de referencia para las mediciones: abre y analiza base.ini en cada lectura,
// como lo haría una capa INI sencilla sin memoria entre operaciones. Solo lee.
#pragma once

#include <filesystem>

#include "plataforma/fecha.h"

namespace salud {

class almacen_releyendo {
  public:
    explicit almacen_releyendo(std::filesystem::path archivo) : archivo_(std::move(archivo)) {}

    bool dia_con_menu(fecha f) const;
    double leer_calorias_dia(fecha f) const;

  private:
    std::filesystem::path archivo_;
};

}  // namespace salud
