// Portada de la guía de plantas (rm_portada_plantas): tres botones de entrada, la
// cabecera con sus botones (carrusel, dolencias, cómo usar la guía) y la barra lateral.
// No lee el catálogo: solo lleva a las pantallas que lo muestran.
#pragma once

#include "app/control_app.h"

namespace salud {

// Los botones de entrada en columna a la izquierda; la imagen y su texto a la derecha.
namespace disposicion_portada_plantas {
inline constexpr double entradas_x = 290;
inline constexpr double primera_entrada_y = 230;
inline constexpr double entre_entradas = 115;
inline constexpr double carrusel_x = 632;  // botones de la cabecera
inline constexpr double dolencias_x = 774;
inline constexpr double ayuda_x = 916;
inline constexpr double cabecera_y = 55;
inline constexpr double imagen_x = 650;
inline constexpr double imagen_y = 140;
inline constexpr double aviso_x = 810;  // centro del texto
inline constexpr double aviso_y = 478;
inline constexpr double ancho_aviso = 360;
inline constexpr double interlineado_aviso = 28;
}  // namespace disposicion_portada_plantas

class controlador_portada_plantas : public con_app<control> {
  public:
    explicit controlador_portada_plantas(app& a);
    void dibujar(app& a, lienzo& l) override;
};

}  // namespace salud
