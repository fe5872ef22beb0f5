// Los bytes de base.ini en el localStorage de la página. localStorage es síncrono: al
// volver escribir(), el contenido ya está guardado. La identidad es un contador de
// generación guardado al lado, que cambia en cada escritura (también si escribe otra
// pestaña), así que comprobarla no obliga a leer el archivo entero.
// Si el navegador rechaza guardar (cuota, modo privado), los bytes se quedan en la
// memoria de la página para que la aplicación siga funcionando en esta visita.
// No interpreta los bytes: eso es del códec INI y del diario.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "plataforma/plataforma.h"

namespace salud::web {

class almacen_web : public almacen {
public:
    // `clave`: la del localStorage, p. ej. "salud/base.ini".
    explicit almacen_web(std::string clave = "salud/base.ini");

    identidad_archivo identidad() override;
    std::optional<std::string> leer() override;
    bool escribir(std::string_view bytes) override;
    // Guarda clave.<sufijo> (o <sufijo>-2, -3…) en la primera clave libre.
    std::optional<std::string> apartar_copia(std::string_view sufijo,
                                             std::string_view bytes) override;

private:
    std::string clave_;
    std::string clave_generacion_;
    int id_ = -1;  // el número con que la página conoce las dos claves
};

}  // namespace salud::web
