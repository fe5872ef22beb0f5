// Caché acotada de texturas por clave de texto, que descarta la menos usada cuando se
// llena. Guarda también el tamaño en píxeles de cada textura. No crea texturas: las
// recibe hechas del lienzo.
#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

#include "programas/escritorio/recursos_sdl.h"

namespace salud::escritorio {

struct textura_medida {
    textura_ptr textura;
    int ancho = 0;  // píxeles
    int alto = 0;
};

class cache_texturas {
  public:
    explicit cache_texturas(std::size_t capacidad) : capacidad_(capacidad) {}

    // nullptr si no está; si está, pasa a ser la más reciente.
    const textura_medida* buscar(const std::string& clave);
    const textura_medida& guardar(const std::string& clave, textura_medida t);
    void vaciar();
    std::size_t tamano() const { return indice_.size(); }

  private:
    using entrada = std::pair<std::string, textura_medida>;
    std::size_t capacidad_ = 0;
    std::list<entrada> orden_;  // la más reciente delante
    std::unordered_map<std::string, std::list<entrada>::iterator> indice_;
};

}  // namespace salud::escritorio
