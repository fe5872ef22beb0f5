// Las copias halladas en la carpeta de copias (rm_copia_lista, en el escritorio), la más
// nueva primero: su fecha, su nombre y lo que guarda. Tocar una la lee y la examina; si es
// un diario, lleva a rm_copia_confirmar; si no, dice aquí por qué. No cambia el diario.
#pragma once

#include <string>
#include <vector>

#include "app/control_app.h"
#include "diario/copia_seguridad.h"

namespace salud {

namespace disposicion_copia_lista {
inline constexpr double texto_x = 60;
inline constexpr double primera_fila_y = 170;  // centro de la primera fila
inline constexpr double entre_filas = 76;
inline constexpr int filas_visibles = 5;
inline constexpr double fila_x1 = 40;
inline constexpr double fila_x2 = 956;
inline constexpr double aviso_y = 556;
}  // namespace disposicion_copia_lista

struct copia_en_lista {
    copia_hallada copia;
    std::string detalle;  // lo que guarda, o por qué no se puede leer
};

class controlador_copia_lista : public con_app<control> {
  public:
    explicit controlador_copia_lista(app& a);
    void dibujar(app& a, lienzo& l) override;

    std::vector<copia_en_lista> filas;
    std::size_t total = 0;
    std::string carpeta;
    std::string aviso;  // por qué la copia tocada no se puede recuperar
};

}  // namespace salud
