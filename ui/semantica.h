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

// Lo que hace falta para saber que un tramo de filas sin dibujar dice lo mismo que en el
// fotograma anterior: la versión de lo que enseña la lista (única entre todas las listas;
// 0, sin versión), qué filas y dónde caen.
struct firma_filas {
    std::uint64_t contenido = 0;
    std::size_t desde = 0;
    std::size_t hasta = 0;
    double y0 = 0;
    double izquierda = 0;
    double derecha = 0;
    friend bool operator==(const firma_filas&, const firma_filas&) = default;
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
    // Una fila que no se dibuja, con la etiqueta que le darían sus textos: sin pasar por el
    // dibujo, para que una lista de 20.000 filas cueste poco más que sus etiquetas.
    void describir_fila(int fila, struct rectangulo caja, std::string_view etiqueta);
    // Si el mismo tramo de filas se describió en el fotograma anterior en este mismo sitio,
    // se deja como estaba sin pasar por él (devuelve true); si no, quien llama describe sus
    // hasta - desde filas a continuación.
    bool reutilizar_filas(const firma_filas& f);
    // Mientras dura, lo que se dibuja solo se anota (la fila que no se ve): no llega al
    // lienzo real y medir da 0.
    void solo_describir(bool si) { callado_ = si; }
    // Un texto en su propio nodo, fuera de lo dibujado (la gráfica en palabras).
    void anadir_texto(std::string etiqueta, std::string lista = {});
    // Un anuncio para quien usa un lector de pantalla; sale en la vista del fotograma
    // siguiente que se termine. Varios en un fotograma se dicen juntos.
    void anunciar(std::string_view texto);
    // Ordena y deja en vista() la descripción del fotograma. Hasta el siguiente `terminar`,
    // vista() es la del fotograma anterior solo en parte: se reescribe en su sitio.
    const vista_semantica& terminar();
    const vista_semantica& vista() const { return vista_; }
    // Si el último `terminar` dejó una vista distinta de la anterior.
    bool cambio() const { return cambio_; }
    // Vacía la vista (nadie la pide ya).
    void olvidar();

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
    // Los nodos se escriben cada fotograma en su sitio de la vista anterior y solo se
    // cuenta si alguno cambia: una lista de 20.000 filas no se copia, ni se mueve, ni se
    // compara entera con la vista de antes. La vista va por franjas (título, cabecera,
    // contenido, barra, volver); las filas son del contenido, que va en su sitio desde
    // `base_`; las otras franjas, de pocos nodos, se recogen aparte y se ponen al terminar.
    struct sitio {
        int franja = 2;
        std::size_t i = 0;  // en el contenido, desde base_; en las otras, en otros_[franja]
    };
    // Dónde van los textos: un nodo abierto (control, fila, grupo, título) recoge los
    // suyos en su etiqueta si no trae una propia.
    struct abierto {
        sitio s;
        bool junta_textos;
        bool es_control;
        // Ya tiene sitio (un grupo sin nombre, al recoger su primer texto). En el contenido,
        // lo que había en su sitio está en antes_, para compararlo al cerrar.
        bool colocado;
        nodo_semantico espera;  // el grupo aún sin sitio
    };
    sitio reservar(int franja);
    nodo_semantico& en(sitio s);
    // Un nodo ya hecho en un sitio nuevo.
    void anadir(nodo_semantico n);
    // Un nodo que recogerá textos: queda abierto hasta su cierre.
    void abrir(nodo_semantico n, bool junta_textos, bool es_control);
    void colocar_abierto(abierto& ab, nodo_semantico n);
    void cerrar_ultimo();
    void poner(nodo_semantico& destino, nodo_semantico&& n);
    struct rectangulo caja_texto(std::string_view fuente, std::string_view texto, double x,
                                 double y, alineacion_h ah, alineacion_v av);

    lienzo* real_;
    vista_semantica vista_;
    std::size_t base_ = 0;                  // dónde empieza el contenido en vista_.nodos
    std::size_t contenido_ = 0;             // nodos del contenido en este fotograma
    std::vector<nodo_semantico> otros_[5];  // las franjas 0, 1, 3 y 4 de este fotograma
    std::vector<nodo_semantico> antes_;     // lo que había en el sitio de cada nodo abierto
    std::vector<abierto> abiertos_;
    bool cambiado_ = false;  // algo distinto desde el último terminar
    bool cambio_ = false;
    bool terminado_ = true;
    // El tramo de filas que se escribe es nuevo en su sitio (y cambiado_ ya lo dice): sus
    // filas se escriben sin compararlas con lo que había.
    bool sin_comparar_ = false;
    // Los tramos de filas de este fotograma y del anterior, con su sitio en el contenido.
    std::vector<std::pair<firma_filas, std::size_t>> tramos_;
    std::vector<std::pair<firma_filas, std::size_t>> tramos_antes_;
    int omitir_ = 0;
    bool callado_ = false;
    capa capa_actual_ = capa::contenido;
    std::string_view control_actual_;
    std::vector<marca> marcas_;
    std::unordered_map<std::string, double> anchos_;
    std::unordered_map<std::string_view, int> nombres_;  // controles dibujados, por nombre
    std::string pendiente_;                              // anuncios aún no publicados
    std::vector<std::string> avisos_antes_;              // los avisos del fotograma anterior
    std::vector<std::string> avisos_contenido_;          // los del contenido, al cerrarse
};

}  // namespace salud
