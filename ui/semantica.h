// La descripción accesible de un fotograma: cada control que actúa (botón, fila de una
// lista, interruptor, flecha, campo) y cada texto que informa, con su papel, su etiqueta
// en español, su estado y su caja en unidades lógicas, en orden de lectura.
//
// La recoge `lienzo_descriptor`, que envuelve al lienzo de verdad durante el dibujo: lo
// que se dibuja pasa al lienzo real y, además, los textos se anotan. El motor le dice
// qué control se está dibujando y la lista le dice qué fila; las marcas del lienzo
// (título, grupo, omitir) agrupan lo demás. Solo existe cuando alguien la pide: sin
// petición el motor dibuja directamente en el lienzo real y no cuesta nada.
//
// Cada control declara al crearse su papel y su etiqueta (control::declarar); el título lo
// marca quien lo dibuja (dibujar_titulo). Orden de lectura, por la capa de cada control:
// el título; la cabecera; el contenido; la barra lateral y, al final, su botón de volver;
// dentro de cada capa, en orden de dibujo.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "plataforma/plataforma.h"
#include "ui/control.h"

namespace salud {

struct nodo_semantico {
    rol papel = rol::texto;
    std::string etiqueta;
    std::string estado;  // "actual" (sección en que se está), "activado", "" si no hay
    rectangulo caja;
    std::string control;  // el control que actúa (el controlador, en una fila)
    // Con control, lo nombra: en una fila, su número; si no, cuántos controles con el
    // mismo nombre se dibujaron antes (las casillas del calendario se llaman igual).
    int indice = 0;
    std::string descripcion;  // la pista de un campo ("si lo sabes")
    std::string valor;        // lo escrito en un campo; el valor de un ajuste
    std::string teclado;      // campos: el inputmode del navegador ("text", "decimal", "search")
    // Ajustes: los controles (índice 0) que suben y bajan el valor.
    std::string subir;
    std::string bajar;
    // Si es un elemento de una lista de textos (la gráfica en palabras), su nombre.
    std::string lista;
    friend bool operator==(const nodo_semantico&, const nodo_semantico&) = default;

    bool actua() const {
        return papel != rol::texto && papel != rol::titulo && papel != rol::aviso;
    }
    bool es(std::string_view c, int i) const { return actua() && control == c && indice == i; }
};

struct vista_semantica {
    std::string pantalla;
    std::vector<nodo_semantico> nodos;
    // Lo último que hay que decir en voz alta (role="status"), y su número: sube con cada
    // anuncio, aunque repita el texto. 0: ninguno aún.
    std::string anuncio;
    std::uint64_t numero_anuncio = 0;
    friend bool operator==(const vista_semantica&, const vista_semantica&) = default;

    const nodo_semantico* titulo() const;
    // El primer nodo con esa etiqueta (y ese papel, si se da); nullptr si no hay.
    const nodo_semantico* buscar(std::string_view etiqueta) const;
    const nodo_semantico* buscar(std::string_view etiqueta, rol papel) const;
};

class lienzo_descriptor : public lienzo {
  public:
    explicit lienzo_descriptor(lienzo& real) : real_(&real) {}

    void empezar(std::string_view pantalla);
    void abrir_control(const motor& a, const control& c);
    void cerrar_control();
    // Una fila del control que se está dibujando (el controlador de la lista).
    void abrir_fila(int fila, struct rectangulo caja);
    void cerrar_fila();
    // Mientras dura, lo que se dibuja solo se anota (la fila que no se ve): no llega al
    // lienzo real y medir da 0.
    void solo_describir(bool si) { callado_ = si; }
    // Un texto en su propio nodo, fuera de lo dibujado (la gráfica en palabras).
    void anadir_texto(std::string etiqueta, std::string lista = {});
    // Un anuncio para quien usa un lector de pantalla; sale en la vista del fotograma
    // siguiente que se termine. Varios en un fotograma se dicen juntos.
    void anunciar(std::string_view texto);
    // Ordena y entrega la descripción del fotograma.
    const vista_semantica& terminar();
    const vista_semantica& vista() const { return vista_; }
    // Pasa la vista terminada a `destino` sin copiar sus nodos: con una lista de 20.000 filas,
    // copiarlos sería otra pasada entera por ellos. Los nodos de `destino` vuelven aquí y
    // `empezar` los vacía; hasta el siguiente `terminar`, vista() ya no es la entregada.
    void entregar(vista_semantica& destino);

    void comenzar_fotograma() override { real_->comenzar_fotograma(); }
    void imagen(std::string_view sprite, int fotograma, double x, double y) override {
        if (!callado_) real_->imagen(sprite, fotograma, x, y);
    }
    void texto(std::string_view fuente, std::string_view texto, double x, double y, alineacion_h ah,
               alineacion_v av, color c) override;
    double medir(std::string_view fuente, std::string_view texto) override {
        return callado_ ? 0 : real_->medir(fuente, texto);
    }
    double alto_linea(std::string_view fuente) override { return real_->alto_linea(fuente); }
    void linea(double x1, double y1, double x2, double y2, color c, opacidad o) override {
        if (!callado_) real_->linea(x1, y1, x2, y2, c, o);
    }
    void rectangulo(double x1, double y1, double x2, double y2, color c, opacidad o) override {
        if (!callado_) real_->rectangulo(x1, y1, x2, y2, c, o);
    }
    void contorno(double x1, double y1, double x2, double y2, double r, color c) override {
        if (!callado_) real_->contorno(x1, y1, x2, y2, r, c);
    }
    void marcar(marca m, std::string_view etiqueta) override;
    void limitar(double izquierda, double derecha) override { real_->limitar(izquierda, derecha); }
    void limitar() override { real_->limitar(); }
    void topar_escala(double e) override { real_->topar_escala(e); }
    double crecimiento(std::string_view fuente) override { return real_->crecimiento(fuente); }

  private:
    // Dónde van los textos: un nodo abierto (control, fila, grupo, título) recoge los
    // suyos en su etiqueta si no trae una propia.
    struct abierto {
        std::size_t nodo;
        bool junta_textos;
        bool es_control;
    };
    std::size_t anadir(nodo_semantico n);
    struct rectangulo caja_texto(std::string_view fuente, std::string_view texto, double x,
                                 double y, alineacion_h ah, alineacion_v av);

    lienzo* real_;
    vista_semantica vista_;
    std::vector<capa> capas_;  // por nodo: la capa del control que lo dibujó (filas: contenido)
    std::vector<abierto> abiertos_;
    std::vector<nodo_semantico> ordenados_;  // se reutiliza: sin reservar memoria cada fotograma
    int omitir_ = 0;
    bool callado_ = false;
    capa capa_actual_ = capa::contenido;
    std::string_view control_actual_;
    std::vector<marca> marcas_;
    std::unordered_map<std::string, double> anchos_;
    std::unordered_map<std::string_view, int> nombres_;  // controles dibujados, por nombre
    std::string pendiente_;                              // anuncios aún no publicados
    std::vector<std::string> avisos_antes_;              // los avisos del fotograma anterior
};

}  // namespace salud
