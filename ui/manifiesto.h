// Manifiesto de imágenes: para cada spr_, cuántos fotogramas tiene, su tamaño y su
// origen. Con él se calculan las zonas de toque, también sin pantalla.
// No dibuja nada: el dibujo es cosa del lienzo.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "plataforma/plataforma.h"

namespace salud {

struct info_imagen {
    int fotogramas = 1;
    double ancho = 0;
    double alto = 0;
    double origen_x = 0;
    double origen_y = 0;
};

class manifiesto {
  public:
    // Líneas "spr_nombre fotogramas ancho alto origen_x origen_y"; '#' comenta.
    static manifiesto desde_texto(std::string_view texto);
    // El incorporado al programa.
    static const manifiesto& incorporado();

    const info_imagen* buscar(std::string_view sprite) const;
    // Lo que ocupa la imagen puesta en (x, y), en unidades lógicas; false si no está.
    bool caja(std::string_view sprite, double x, double y, zona_dibujo& caja) const;
    const std::unordered_map<std::string, info_imagen>& todas() const { return imagenes_; }

  private:
    std::unordered_map<std::string, info_imagen> imagenes_;
};

}  // namespace salud
