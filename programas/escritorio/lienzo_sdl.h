// Lienzo sobre un SDL_Renderer: la pantalla lógica de 1136 × 640 encajada con bandas en
// la salida, dibujada nítida a la escala real de píxeles. Las imágenes SVG se rasterizan
// una vez por (imagen, fotograma, escala) y el texto una vez por (texto, fuente, color);
// después cada fotograma solo copia texturas. No posee el renderizador ni presenta el
// fotograma: eso es del bucle que lo usa.
#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "plataforma/plataforma.h"
#include "programas/escritorio/cache_texturas.h"
#include "programas/escritorio/recursos_sdl.h"

namespace salud::escritorio {

class lienzo_sdl : public lienzo {
  public:
    // Las fuentes se buscan en `carpeta_fuentes` y, si falta alguna, en la del sistema.
    explicit lienzo_sdl(SDL_Renderer* r, std::filesystem::path carpeta_fuentes = SALUD_DIR_FUENTES);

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
    // Con el renderizador de software, lo presentado se queda en la superficie de la ventana:
    // el fotograma siguiente se dibuja solo dentro de la zona, si la salida no ha cambiado
    // de tamaño desde el último fotograma entero.
    bool dibujar_solo(const zona_dibujo& zona) override;

    // Píxeles de salida por unidad lógica.
    float escala() const { return escala_; }
    // Rasterizaciones hechas (SVG o texto): con la pantalla quieta no debe crecer.
    std::uint64_t rasterizados() const { return rasterizados_; }
    std::uint64_t fotogramas() const { return fotogramas_; }
    // De ellos, los dibujados solo en una zona.
    std::uint64_t parciales() const { return parciales_; }

  private:
    void actualizar_escala();
    TTF_Font* fuente_ttf(std::string_view nombre);
    const textura_medida* textura_texto(std::string_view fuente, std::string_view texto, color c);
    // Textura vacía si el SVG no se puede rasterizar.
    textura_medida rasterizar_svg(const std::string& svg, int ancho, int alto);
    // Copia la textura con la esquina en (x, y) lógicos, ajustada a la rejilla de píxeles.
    void copiar(const textura_medida& t, double x, double y);
    void color_dibujo(color c, opacidad o);
    void avisar_una_vez(const std::string& que);

    SDL_Renderer* r_ = nullptr;
    std::filesystem::path carpeta_fuentes_;
    float escala_ = 1;
    std::unordered_map<std::string, fuente_ptr> fuentes_;       // por archivo TTF
    std::unordered_map<std::string, textura_medida> imagenes_;  // vacía si falta la imagen
    cache_texturas textos_{512};
    cache_texturas contornos_{128};
    std::unordered_map<std::string, double> medidas_;
    std::set<std::string> avisados_;
    std::uint64_t rasterizados_ = 0;
    std::uint64_t fotogramas_ = 0;
    std::uint64_t parciales_ = 0;
    bool por_software_ = false;
    bool zona_pedida_ = false;
    SDL_Rect zona_{};
    int ancho_salida_ = 0;  // el tamaño de la salida en el último fotograma
    int alto_salida_ = 0;
};

}  // namespace salud::escritorio
