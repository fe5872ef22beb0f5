// El teclado y los lectores de pantalla sobre la pantalla actual: el foco que se mueve con
// el tabulador (y su anillo), el campo de texto que recibe lo escrito y los toques
// sintéticos (activar un control sin puntero). Convierte las teclas de un fotograma y la
// descripción accesible del último dibujo en el puntero de ese fotograma. No decide qué
// hace ningún control: un toque sintético pasa por el mismo camino que uno del dedo.
//
//   entrada del fotograma                 efecto
//   Tab / Mayús+Tab, ← / →                el foco al control siguiente o al anterior; si es
//                                         un campo de texto, ese campo toma lo escrito ya
//   ↑ / ↓                                 en una lista, la fila de al lado; sin fila
//                                         enfocada, desplaza la lista un paso de fila
//   Intro / Espacio                       toca el control enfocado en este fotograma
//   Escape                                toca el control de papel `volver`, si lo hay
//   activar(control, índice)              lo mismo, pedido por el lector de pantalla
//   escribir(campo, valor)                el campo toma el foco y `valor` es su texto
//   con un campo de texto con el foco     las teclas y lo escrito son del campo, salvo Tab
//   un dedo o el ratón pulsan             el anillo se esconde hasta la próxima tecla
//
// Un toque sintético pulsa y suelta en el centro de la caja del control en el mismo
// fotograma; si el control está en una lista y no se ve, la desplaza antes (se toca en
// cuanto se ve, a lo sumo 20 fotogramas después). La primera tecla enciende la
// descripción y se atiende en el mismo fotograma.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "plataforma/plataforma.h"
#include "ui/semantica.h"

namespace salud {

class app;
class control;
class lista_desplazable;

class foco_teclado {
  public:
    explicit foco_teclado(app& a) : a_(a) {}

    // Al entrar en otra pantalla: el foco en su título, sin campo ni toque a medias.
    void reiniciar();
    // Lo primero del fotograma: atiende sus teclas y, si hay un toque sintético que hacer,
    // lo pone en el puntero de `e`.
    void atender(entrada_fotograma& e);

    // Lo que pide quien no tiene puntero (el lector de pantalla, el espejo del navegador),
    // nombrando el control como la descripción (nodo_semantico: control e índice). activar
    // y escribir se atienden al empezar el fotograma siguiente; enfocar, en seguida, y
    // necesita la descripción encendida (app::pedir_descripcion). Nada de ello llega a otra
    // pantalla: un cambio de pantalla antes lo descarta.
    //
    // Toca el control (el índice es la fila en una lista, 0 si no) por el mismo camino que
    // un dedo: si un campo tenía el foco, termina su edición con su texto y luego actúa.
    void activar(std::string_view control, int indice);
    // Enfoca el control y, si está en una lista, la desplaza hasta que se vea; un campo de
    // texto enfocado así recibe lo escrito desde el fotograma siguiente.
    void enfocar(std::string_view control, int indice);
    // Un <input> da su valor entero: el campo `control` toma el foco (el que lo tenía lo
    // suelta con su texto) y su texto pasa a ser `valor`, por el mismo filtro que lo
    // tecleado y con su al_cambiar. Sustituye lo tecleado en ese fotograma. Si en el mismo
    // fotograma se activa otro control, el campo se queda el valor antes de soltarse.
    // Un nombre que no es un campo de la pantalla no hace nada.
    void escribir(std::string_view control, std::string valor);
    const nodo_semantico* foco() const;
    bool anillo_visible() const { return teclado_usado_ && foco_.valido; }
    // Tras el dibujo con descripción, el anillo alrededor del control enfocado.
    void dibujar_anillo(lienzo& l) const;

    // El campo de texto que recibe lo escrito (nullptr: ninguno).
    control* campo() const { return campo_; }
    void enfocar_campo(control* c) { campo_ = c; }
    // Las teclas y lo escrito de un fotograma son de un solo campo: del que tiene el foco
    // cuando lo pide por primera vez. Otro campo enfocado después en el mismo fotograma
    // (Intro pasa al siguiente) ya no las recibe.
    bool tomar_teclado(const control* c);

    void registrar_lista(lista_desplazable* l) { lista_ = l; }
    lista_desplazable* lista() const { return lista_; }
    // Un toque sintético espera a que su control se vea: los fotogramas siguientes cuentan.
    bool toque_pendiente() const { return por_tocar_.valido; }
    void desplazar_lista(double cuanto);

  private:
    struct clave_foco {
        std::string control;
        int fila = 0;  // el índice del nodo
        bool valido = false;
    };

    void tratar_tecla(tecla t);
    void mover_foco(int sentido);
    void mover_fila(int sentido);
    bool asegurar_visible(const nodo_semantico& n);
    void tocar_volver();
    void toque_sintetico(entrada_fotograma& e);
    void escritura(entrada_fotograma& e);

    app& a_;
    clave_foco foco_;
    // El control que se tocará en cuanto se vea, y cuántos fotogramas lleva esperando.
    clave_foco por_tocar_;
    int intentos_ = 0;
    // El valor que escribir() dejó para el fotograma siguiente.
    struct valor_pendiente {
        std::string control;
        std::string valor;
    };
    std::optional<valor_pendiente> por_escribir_;
    bool teclado_usado_ = false;
    control* campo_ = nullptr;
    bool teclado_tomado_ = false;
    lista_desplazable* lista_ = nullptr;
};

}  // namespace salud
