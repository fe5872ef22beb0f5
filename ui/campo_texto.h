// Campo de texto de una línea: un recuadro blanco que toma el texto del teclado del
// sistema (en el navegador, un <input> oculto con el foco, así que abre el teclado del
// teléfono; en el escritorio, la entrada de texto de SDL). Solo se escribe y se borra al
// final, como en un buscador. No dibuja etiqueta: la pone la pantalla.
//
//   fotograma                                   efecto
//   creado                                      sin foco; vacío enseña el rótulo en gris
//   soltado sobre el campo                      toma el foco (app::enfocar); cursor al
//                                               final; al_enfocar
//   con foco: tecla::borrar (n veces)           quita n caracteres del final; la tecla atrás
//                                               del fotograma no llega a la pantalla
//   con foco: entrada.texto                     lo añade tras borrar, filtrado (el numérico
//                                               solo cifras y una coma; "." vale como coma)
//                                               hasta `maximo` caracteres; al_cambiar
//   con foco: tecla::intro                      suelta el foco y llama a al_terminar (que
//                                               suele enfocar el campo siguiente: ese ya no
//                                               recibe las teclas de este fotograma)
//   con foco: tecla::escape                     suelta el foco
//   con foco: soltado en otro control o fuera   el motor le da antes su paso (toma lo
//                                               escrito en ese fotograma) y le quita el
//                                               foco antes de que actúe lo tocado; el
//                                               texto se queda
//   enfocado por el tabulador                   toma lo escrito desde ese fotograma
//   con foco, cada 15 fotogramas                el cursor se enciende o se apaga
//
// Cada fotograma publica su recuadro en app::campos_visibles() para el backend.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ui/control.h"
#include "ui/motor.h"

namespace salud {

enum class variante_campo { texto, numerico };

class campo_texto : public control {
  public:
    using aviso_t = std::function<void(motor&)>;

    campo_texto(motor& m, std::string nombre, rectangulo caja, std::string rotulo,
                variante_campo variante = variante_campo::texto, std::size_t maximo = 51);

    void al_soltar(motor&) override;
    void paso(motor&) override;
    int pasos_sin_cambio(const motor&) const override;  // con el foco, el cursor parpadea
    void dibujar(motor&, lienzo& l) override;
    rectangulo zona() const override { return caja; }
    // Un campo, con lo escrito por valor, el rótulo gris por pista y su teclado.
    void describir(const motor& m, nodo_semantico& n) const override;

    bool enfocado() const;
    void enfocar();
    // Cambia el texto desde el programa (un nombre sugerido, un valor al editar).
    void poner(std::string_view t);
    const std::string& texto() const { return texto_; }
    // El valor del numérico ("12,5" da 12.5); nada si está vacío o no es un número.
    std::optional<double> numero() const;

    rectangulo caja;
    std::string rotulo;
    variante_campo variante;
    std::size_t maximo;  // caracteres, no bytes
    // El teclado que pide al navegador (inputmode): "text", "decimal" en el numérico, o
    // "search" en un buscador.
    std::string modo_teclado;
    aviso_t al_cambiar;
    aviso_t al_terminar;
    aviso_t al_enfocar;  // al tomar el foco con un toque

  private:
    void anadir(std::string_view t);
    void borrar_ultimo();

    motor& m_;
    std::string texto_;
    int parpadeo_ = 0;
};

// "12,5" o "12.5" a número; nada si no lo es.
std::optional<double> numero_con_coma(std::string_view t);
// Texto de número para un campo: con coma decimal ("12,5"); "" si no hay valor.
std::string texto_con_coma(std::optional<double> v);

}  // namespace salud
