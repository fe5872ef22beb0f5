// Los bytes de base.ini en la página. La página los guarda en IndexedDB, cada escritura
// en su propia transacción de durabilidad «strict», detrás de una copia en memoria
// (js/almacen.js): escribir() vuelve enseguida y, si IndexedDB no llega a confirmarla, la
// memoria vuelve a lo guardado y fallo_tardio() da el motivo. La identidad es el contador
// de cambios de esa memoria: sube también con los de otra pestaña. Sin IndexedDB, la
// página usa localStorage y advertencia() lo dice.
// No interpreta los bytes: eso es del códec INI y del diario.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "plataforma/plataforma.h"

namespace salud::web {

class almacen_web : public almacen {
  public:
    // `clave`: la de la página, p. ej. "salud/base.ini".
    explicit almacen_web(std::string clave = "salud/base.ini");

    identidad_archivo identidad() override;
    std::optional<std::string> leer() override;
    bool escribir(std::string_view bytes) override;
    // Guarda clave.<sufijo> (o <sufijo>-2, -3…) en la primera clave libre.
    std::optional<std::string> apartar_copia(std::string_view sufijo,
                                             std::string_view bytes) override;
    std::string motivo() const override;
    std::optional<std::string> fallo_tardio() override;
    std::string advertencia() const override;

  private:
    std::string clave_;
    int id_ = -1;  // el número con que la página conoce la clave
};

}  // namespace salud::web
