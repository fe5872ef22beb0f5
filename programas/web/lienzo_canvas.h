// Lienzo sobre el Canvas 2D de la página: la pantalla lógica de 1136 × 640 encajada con
// bandas en el lienzo, a la escala real de píxeles del teléfono. Las imágenes son los
// SVG incorporados, que el navegador dibuja por sí mismo; el texto usa las DejaVu de la
// página. Guarda las medidas de texto ya pedidas (las de una cara que aún no ha llegado
// no, porque son de otra letra). No lee el puntero ni sabe de pantallas.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "plataforma/plataforma.h"

namespace salud::web {

class lienzo_canvas : public lienzo {
  public:
    lienzo_canvas();

    void comenzar_fotograma() override;
    void imagen(std::string_view sprite, int fotograma, double x, double y) override;
    void texto(std::string_view fuente, std::string_view texto, double x, double y, alineacion_h ah,
               alineacion_v av, color c) override;
    double medir(std::string_view fuente, std::string_view texto) override;
    double alto_linea(std::string_view fuente) override;
    void linea(double x1, double y1, double x2, double y2, color c, opacidad o) override;
    void rectangulo(double x1, double y1, double x2, double y2, color c, opacidad o) override;
    void contorno(double x1, double y1, double x2, double y2, double r, color c) override;
    bool caja_imagen(std::string_view sprite, int fotograma, double x, double y,
                     zona_dibujo& caja) override;
    bool dibujar_solo(const zona_dibujo& zona) override;

  private:
    // Número con que la página conoce la imagen; -1 si no existe.
    int id_imagen(std::string_view sprite, int fotograma);
    int id_fuente(std::string_view nombre);
    // Cada texto distinto cruza a la página una sola vez; después se dibuja por su número,
    // sin crear cadenas de JavaScript en cada fotograma.
    int id_texto(std::string_view texto);

    std::unordered_map<std::string, int> imagenes_;
    std::unordered_map<std::string, int> fuentes_;
    std::unordered_map<std::string, int> textos_;
    std::unordered_map<std::string, double> medidas_;
    std::unordered_map<int, double> altos_;
    int siguiente_imagen_ = 0;
    zona_dibujo zona_;
    bool zona_pedida_ = false;
};

}  // namespace salud::web
