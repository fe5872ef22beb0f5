// El tamaño del texto («Aa») en todas las pantallas: un lienzo que envuelve al del
// fotograma y dibuja y mide cada texto con la fuente a ese tamaño (fuente_a_escala). Las
// pantallas que ya maquetan a escala piden la fuente escalada y esta se queda como está.
// Un texto de una línea que a ese tamaño se sale de su sitio (el de su botón, o la
// pantalla) o pisa otro texto ya dibujado baja al mayor tamaño con que cabe: crece lo que
// puede, nunca se corta y no tapa a otro. Vive un fotograma.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "plataforma/plataforma.h"
#include "ui/motor.h"

namespace salud {

// Dónde iban los textos del fotograma anterior a su tamaño de siempre: uno que crece no se
// mete donde va otro que aún no se ha dibujado. La guarda quien dibuja, de un fotograma al
// siguiente.
struct textos_previos {
    struct texto_en {
        std::string texto;
        double x1, y1, x2, y2;
    };
    std::vector<texto_en> textos;
};

class lienzo_escalado final : public lienzo {
  public:
    // Cuando nadie lo limita, el sitio de los textos es la vista sin la barra lateral.
    lienzo_escalado(lienzo& real, double escala, const struct vista& v, textos_previos& previos);
    lienzo_escalado(lienzo& real, double escala, double izquierda, double derecha)
        : real_(real),
          escala_(escala),
          izquierda_(izquierda),
          derecha_(derecha),
          lim_izquierda_(izquierda),
          lim_derecha_(derecha) {}
    ~lienzo_escalado() override;
    lienzo_escalado(const lienzo_escalado&) = delete;
    lienzo_escalado& operator=(const lienzo_escalado&) = delete;

    void comenzar_fotograma() override { real_.comenzar_fotograma(); }
    void imagen(std::string_view sprite, int fotograma, double x, double y) override {
        real_.imagen(sprite, fotograma, x, y);
    }
    void texto(std::string_view fuente, std::string_view texto, double x, double y, alineacion_h ah,
               alineacion_v av, color c) override;
    double medir(std::string_view fuente, std::string_view texto) override;
    double alto_linea(std::string_view fuente) override;
    void linea(double x1, double y1, double x2, double y2, color c, opacidad o) override {
        real_.linea(x1, y1, x2, y2, c, o);
    }
    void rectangulo(double x1, double y1, double x2, double y2, color c, opacidad o) override {
        real_.rectangulo(x1, y1, x2, y2, c, o);
    }
    void contorno(double x1, double y1, double x2, double y2, double r, color c) override {
        real_.contorno(x1, y1, x2, y2, r, c);
    }
    void marcar(marca m, std::string_view etiqueta) override { real_.marcar(m, etiqueta); }
    void limitar(double izquierda, double derecha) override;
    void limitar() override;
    void topar_escala(double escala) override { tope_ = escala; }
    double crecimiento(std::string_view fuente) override;

  private:
    // La fuente a la que se dibuja ese texto en ese sitio.
    std::string_view fuente_para(std::string_view fuente, std::string_view texto, double x,
                                 double y, alineacion_h ah, alineacion_v av);
    struct caja {
        double x1, y1, x2, y2;
    };
    caja caja_de(std::string_view fuente, std::string_view texto, double x, double y,
                 alineacion_h ah, alineacion_v av);
    bool pisa(const caja& c, std::string_view texto, double x_base) const;

    lienzo& real_;
    double escala_;
    double tope_ = 1e9;
    double escala() const { return escala_ < tope_ ? escala_ : tope_; }
    double izquierda_;
    double derecha_;
    double lim_izquierda_;
    double lim_derecha_;
    // Los textos ya dibujados en este fotograma: uno que crece no pisa a otro.
    std::vector<caja> dibujados_;
    textos_previos* previos_ = nullptr;
    std::vector<textos_previos::texto_en> estos_;  // los de este fotograma, a su tamaño
};

}  // namespace salud
