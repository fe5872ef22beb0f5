// Los bytes de base.ini en una carpeta del sistema de archivos (POSIX). Sustituye el
// archivo de forma atómica y duradera: temporal junto al archivo, fsync, rename encima
// y fsync de su carpeta; una caída deja el archivo viejo o el nuevo, nunca uno a medias.
// Si base.ini es un enlace simbólico, se sustituye el archivo al que apunta y el enlace
// sigue siendo enlace. Solo lee archivos normales de hasta 64 MiB, sin quedarse nunca
// esperando (una tubería, un dispositivo o una carpeta no se leen ni se pisan).
// El cerrojo entre procesos es un flock sobre la carpeta donde vive el archivo de verdad
// (la del destino del enlace, si base.ini lo es): no deja archivos de más.
// No interpreta los bytes: eso es del códec INI y del diario.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "plataforma/plataforma.h"

namespace salud {

// Un motivo de fallo del sistema (errno) en palabras para el usuario.
std::string motivo_de_error(int error);

class almacen_archivo : public almacen {
  public:
    static constexpr std::uint64_t tamano_maximo = tamano_maximo_diario;

    // Guarda en carpeta/base.ini; la carpeta se crea al escribir si falta. Borra los
    // temporales que dejó una escritura interrumpida, solo si nadie está escribiendo.
    explicit almacen_archivo(std::filesystem::path carpeta);
    ~almacen_archivo() override;
    almacen_archivo(const almacen_archivo&) = delete;
    almacen_archivo& operator=(const almacen_archivo&) = delete;

    identidad_archivo identidad() override;
    std::optional<std::string> leer() override;
    bool escribir(std::string_view bytes) override;
    std::optional<std::string> apartar_copia(std::string_view sufijo,
                                             std::string_view bytes) override;
    bool bloquear() override;
    void desbloquear() override;
    std::string motivo() const override { return motivo_; }

    const std::filesystem::path& archivo() const { return archivo_; }
    // El archivo que de verdad se escribe: base.ini, o aquel al que apunta su enlace.
    std::filesystem::path destino() const;

  protected:
    // Costura de las pruebas: escribe todos los bytes en fd; `copia` si es una copia
    // aparte. false con errno puesto si no caben.
    virtual bool escribir_bytes(int fd, std::string_view bytes, bool copia);

  private:
    // Un temporal nuevo junto a `junto_a` con los bytes y fsync; "" si falla.
    std::string temporal_con(const std::filesystem::path& junto_a, std::string_view bytes,
                             bool copia);
    bool sincronizar_carpeta(const std::filesystem::path& carpeta);
    void limpiar_temporales();
    bool fallo(std::string que);

    std::filesystem::path carpeta_;
    std::filesystem::path archivo_;
    int cerrojo_ = -1;  // la carpeta del destino abierta, mientras está bloqueada
    std::string motivo_;
};

}  // namespace salud
