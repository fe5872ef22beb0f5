// Solo en la compilación de pruebas: un lienzo que pasa cada orden a otro y apunta los
// textos del fotograma con su caja en unidades lógicas, para que las pruebas del
// navegador sepan qué muestra el lienzo.
#pragma once

#include <string>
#include <vector>

#include "plataforma/plataforma.h"

namespace salud::web {

struct texto_dibujado {
    std::string texto;
    std::string fuente;
    double izquierda = 0;
    double arriba = 0;
    double ancho = 0;
    double alto = 0;
};

class lienzo_observado : public lienzo {
  public:
    explicit lienzo_observado(lienzo& real) : real_(real) {}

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
                     zona_dibujo& caja) override {
        return real_.caja_imagen(sprite, fotograma, x, y, caja);
    }
    bool dibujar_solo(const zona_dibujo& zona) override { return real_.dibujar_solo(zona); }

    const std::vector<texto_dibujado>& textos() const { return textos_; }

  private:
    lienzo& real_;
    std::vector<texto_dibujado> textos_;
};

}  // namespace salud::web
