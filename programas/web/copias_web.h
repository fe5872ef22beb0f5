// Copias del diario en el navegador: compartir o descargar el archivo, y el selector de
// archivos, por Module.salud.copias (js/copias.js). Como el navegador solo lo deja dentro
// del gesto del usuario, preparar_gesto() pasa a la página la zona de cada botón y sus
// archivos, y la página actúa en el mismo toque. Las notas van en localStorage.
#pragma once

#include "plataforma/plataforma.h"

namespace salud::web {

class copias_web : public copias_diario {
  public:
    copias_web();
    void preparar_gesto(gesto_copia g, double x1, double y1, double x2, double y2,
                        const std::vector<archivo_copia>& archivos) override;
    void olvidar_gestos() override;
    void guardar(const std::vector<archivo_copia>& archivos) override;
    void elegir() override;
    novedad_copia leer(const copia_hallada&) override;
    std::optional<novedad_copia> novedad() override;
    std::optional<std::string> nota(std::string_view clave) override;
    bool anotar(std::string_view clave, std::string_view valor) override;
};

}  // namespace salud::web
