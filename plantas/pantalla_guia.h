// Ayuda de la guía de plantas (rm_guia): los párrafos de datos/guia.txt, partidos una vez
// al entrar, bajo la cabecera de la guía. Con el texto a su tamaño cabe en la pantalla y
// no se mueve; con texto grande se arrastra, hasta que se ve su última línea. No lee el
// catálogo de plantas.
#pragma once

#include <string>
#include <vector>

#include "app/control_app.h"
#include "ui/lista_desplazable.h"

namespace salud {

namespace disposicion_guia {
inline constexpr double texto_x = 70;
inline constexpr double primera_y = 140;
inline constexpr double ancho_texto = 860;
inline constexpr double margen_botones = 80;
inline constexpr double interlineado = 28;    // a escala de texto 1
inline constexpr double entre_parrafos = 14;  // a escala de texto 1
inline constexpr double margen_pie = 20;      // bajo la última línea, al fondo
}  // namespace disposicion_guia

class controlador_guia : public con_app<control> {
  public:
    explicit controlador_guia(app& a);
    void paso(app& a) override;
    void dibujar(app& a, lienzo& l) override;

  private:
    std::vector<std::string> parrafos_;
    // Sin filas: `paso` es lo que mueve cada flecha del teclado, línea y media de texto.
    lista_desplazable lista_{miembro_lista{.paso = 54, .caja = {}, .regla = regla_limite::fijo}};
};

}  // namespace salud
