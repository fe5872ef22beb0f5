// Un almacén de solo lectura sobre unos bytes que no son base.ini (una copia, un diario
// que se exporta): el diario lee de él como de base.ini, así que cada día da lo mismo que
// en la aplicación. Nunca escribe.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "plataforma/plataforma.h"

namespace salud {

class almacen_solo_lectura : public almacen {
  public:
    explicit almacen_solo_lectura(std::string_view bytes) : bytes_(bytes) {}
    identidad_archivo identidad() override { return {true, bytes_.size(), 0, 0, 1}; }
    std::optional<std::string> leer() override { return std::string(bytes_); }
    bool escribir(std::string_view) override { return false; }
    std::optional<std::string> apartar_copia(std::string_view, std::string_view) override {
        return std::nullopt;
    }

  private:
    std::string_view bytes_;
};

}  // namespace salud
