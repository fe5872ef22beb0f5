// Los bytes de base.ini en una carpeta del sistema de archivos (POSIX). Sustituye el
// archivo de forma atómica y duradera: temporal en la misma carpeta, fsync, rename
// encima de base.ini y fsync de la carpeta; una caída deja el archivo viejo o el nuevo,
// nunca uno a medias. No interpreta los bytes: eso es del códec INI y del diario.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "plataforma/plataforma.h"

namespace salud {

class almacen_archivo : public almacen {
public:
    // Guarda en carpeta/base.ini; la carpeta se crea al escribir si falta.
    explicit almacen_archivo(std::filesystem::path carpeta);

    identidad_archivo identidad() override;
    std::optional<std::string> leer() override;
    bool escribir(std::string_view bytes) override;
    // Escribe base.ini.<sufijo> solo si aún no existe; true si la ha escrito ahora.
    bool apartar_copia(std::string_view sufijo, std::string_view bytes) override;

    const std::filesystem::path& archivo() const { return archivo_; }

private:
    // Escribe bytes en un temporal nuevo de la carpeta, con fsync; "" si falla.
    std::string temporal_con(std::string_view bytes) const;
    bool sincronizar_carpeta() const;

    std::filesystem::path carpeta_;
    std::filesystem::path archivo_;
};

}  // namespace salud
