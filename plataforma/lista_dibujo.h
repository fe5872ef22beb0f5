// Lista de las órdenes de dibujo de un fotograma: un lienzo que solo apunta lo que le
// piden (imágenes, textos, líneas, rectángulos, contornos), en orden, y que sabe
// repetirlo entero sobre otro lienzo. Dos listas iguales dan la misma imagen, así que el
// motor compara la del fotograma con la última presentada y solo dibuja si cambió.
// Medir texto no es dibujar: lo pregunta al lienzo real. No dibuja nada por sí misma.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "plataforma/plataforma.h"

namespace salud {

class lista_dibujo : public lienzo {
  public:
    // `medidas` responde a medir() y alto_linea().
    explicit lista_dibujo(lienzo& medidas) : medidas_(&medidas) {}

    // Vacía la lista (conserva la memoria, para que apuntar no reserve en cada fotograma).
    void comenzar_fotograma() override;
    void imagen(std::string_view sprite, int fotograma, double x, double y) override;
    void texto(std::string_view fuente, std::string_view texto, double x, double y, alineacion_h ah,
               alineacion_v av, color c) override;
    double medir(std::string_view fuente, std::string_view texto) override;
    double alto_linea(std::string_view fuente) override;
    void linea(double x1, double y1, double x2, double y2, color c, opacidad o) override;
    void rectangulo(double x1, double y1, double x2, double y2, color c, opacidad o) override;
    void contorno(double x1, double y1, double x2, double y2, double r, color c) override;

    // comenzar_fotograma() del destino y después cada orden, en el mismo orden.
    void repetir(lienzo& destino) const;
    // Si las dos listas tienen las mismas órdenes salvo algunas que cambian (un parpadeo, un
    // cursor), la zona que cubre esas órdenes, antes y después, con un margen para el
    // suavizado y el redondeo a píxeles. false si cambian cuántas son o de qué tipo, si no
    // se sabe lo que ocupa alguna (el lienzo de medidas no conoce la imagen) o si la zona
    // sería casi toda la pantalla: entonces se dibuja entera.
    bool zona_distinta(const lista_dibujo& antes, zona_dibujo& zona) const;
    std::size_t ordenes() const { return ordenes_.size(); }

    friend bool operator==(const lista_dibujo& a, const lista_dibujo& b) {
        return a.ordenes_ == b.ordenes_ && a.cadenas_ == b.cadenas_;
    }

  private:
    enum class tipo : std::uint8_t { imagen, texto, linea, rectangulo, contorno };
    // Los nombres y textos van seguidos en `cadenas_`; la orden guarda dónde empiezan.
    struct orden {
        tipo t = tipo::imagen;
        alineacion_h ah = alineacion_h::izquierda;
        alineacion_v av = alineacion_v::arriba;
        opacidad o = opacidad::completa;
        color c;
        int fotograma = 0;
        std::uint32_t nombre = 0;
        std::uint32_t largo_nombre = 0;
        std::uint32_t texto = 0;
        std::uint32_t largo_texto = 0;
        double x1 = 0;
        double y1 = 0;
        double x2 = 0;
        double y2 = 0;
        double r = 0;
        friend bool operator==(const orden&, const orden&) = default;
    };
    std::uint32_t guardar(std::string_view s);
    bool misma_orden(const orden& a, const lista_dibujo& otra, const orden& b) const;
    bool caja(const orden& o, zona_dibujo& z) const;
    std::string_view cadena(std::uint32_t inicio, std::uint32_t largo) const {
        return std::string_view(cadenas_).substr(inicio, largo);
    }

    lienzo* medidas_;
    std::vector<orden> ordenes_;
    std::string cadenas_;
};

}  // namespace salud
