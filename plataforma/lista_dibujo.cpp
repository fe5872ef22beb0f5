#include "plataforma/lista_dibujo.h"

namespace salud {

void lista_dibujo::comenzar_fotograma() {
    ordenes_.clear();
    cadenas_.clear();
}

std::uint32_t lista_dibujo::guardar(std::string_view s) {
    const auto inicio = std::uint32_t(cadenas_.size());
    cadenas_ += s;
    return inicio;
}

void lista_dibujo::imagen(std::string_view sprite, int fotograma, double x, double y) {
    orden o;
    o.t = tipo::imagen;
    o.nombre = guardar(sprite);
    o.largo_nombre = std::uint32_t(sprite.size());
    o.fotograma = fotograma;
    o.x1 = x;
    o.y1 = y;
    ordenes_.push_back(o);
}

void lista_dibujo::texto(std::string_view fuente, std::string_view texto, double x, double y,
                         alineacion_h ah, alineacion_v av, color c) {
    orden o;
    o.t = tipo::texto;
    o.nombre = guardar(fuente);
    o.largo_nombre = std::uint32_t(fuente.size());
    o.texto = guardar(texto);
    o.largo_texto = std::uint32_t(texto.size());
    o.x1 = x;
    o.y1 = y;
    o.ah = ah;
    o.av = av;
    o.c = c;
    ordenes_.push_back(o);
}

double lista_dibujo::medir(std::string_view fuente, std::string_view texto) {
    return medidas_->medir(fuente, texto);
}

double lista_dibujo::alto_linea(std::string_view fuente) {
    return medidas_->alto_linea(fuente);
}

void lista_dibujo::linea(double x1, double y1, double x2, double y2, color c, opacidad op) {
    ordenes_.push_back({.t = tipo::linea, .o = op, .c = c, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2});
}

void lista_dibujo::rectangulo(double x1, double y1, double x2, double y2, color c, opacidad op) {
    ordenes_.push_back(
        {.t = tipo::rectangulo, .o = op, .c = c, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2});
}

void lista_dibujo::contorno(double x1, double y1, double x2, double y2, double r, color c) {
    ordenes_.push_back(
        {.t = tipo::contorno, .c = c, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .r = r});
}

void lista_dibujo::repetir(lienzo& d) const {
    d.comenzar_fotograma();
    for (const orden& o : ordenes_) {
        switch (o.t) {
            case tipo::imagen:
                d.imagen(cadena(o.nombre, o.largo_nombre), o.fotograma, o.x1, o.y1);
                break;
            case tipo::texto:
                d.texto(cadena(o.nombre, o.largo_nombre), cadena(o.texto, o.largo_texto), o.x1,
                        o.y1, o.ah, o.av, o.c);
                break;
            case tipo::linea:
                d.linea(o.x1, o.y1, o.x2, o.y2, o.c, o.o);
                break;
            case tipo::rectangulo:
                d.rectangulo(o.x1, o.y1, o.x2, o.y2, o.c, o.o);
                break;
            case tipo::contorno:
                d.contorno(o.x1, o.y1, o.x2, o.y2, o.r, o.c);
                break;
        }
    }
}

}  // namespace salud
