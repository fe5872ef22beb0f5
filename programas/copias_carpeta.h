// Copias del diario en una carpeta del sistema de archivos (POSIX): la de documentos en el
// escritorio, una temporal en las pruebas. Cada archivo se escribe de forma atómica
// (temporal en la misma carpeta, fsync, rename, fsync de la carpeta); una copia del mismo
// día con otro contenido nunca pisa la anterior: lleva "-2", "-3"… Las notas (la fecha de
// la última copia) van en su propio archivo, nunca en base.ini. No interpreta los bytes
// más que para reconocer el nombre de una copia.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plataforma/plataforma.h"

namespace salud {

// Lee un archivo que dice ser una copia: solo archivos normales y no más grandes que un
// diario posible, sin quedarse esperando nunca (una tubería o un dispositivo no se leen).
novedad_copia leer_archivo_copia(const std::filesystem::path& ruta);
// Lo mismo, dando los bytes a trozos de 64 KiB; la novedad no lleva los bytes.
novedad_copia leer_archivo_copia(const std::filesystem::path& ruta,
                                 const std::function<void(std::string_view)>& trozo);

class copias_carpeta : public copias_diario {
  public:
    // `carpeta`: donde van las copias (se crea al guardar); `notas`: el archivo de notas.
    copias_carpeta(std::filesystem::path carpeta, std::filesystem::path notas);

    void guardar(const std::vector<archivo_copia>& archivos) override;
    bool tiene_carpeta() const override { return true; }
    std::string carpeta() const override { return carpeta_.string(); }
    std::vector<copia_hallada> buscar() override;
    novedad_copia leer(const copia_hallada& c) override;
    novedad_copia leer_a_trozos(const copia_hallada& c,
                                const std::function<void(std::string_view)>& trozo) override;
    std::optional<novedad_copia> novedad() override;
    std::optional<std::string> nota(std::string_view clave) override;
    bool anotar(std::string_view clave, std::string_view valor) override;

  private:
    std::filesystem::path carpeta_;
    std::filesystem::path notas_;
    std::deque<novedad_copia> novedades_;
};

}  // namespace salud
