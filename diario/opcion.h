// Una opción que se elige entre varias (sexo, meta, periodo de la gráfica): una píldora
// blanca con aro verde, verde llena cuando está elegida. Actúa al soltar sobre ella, como
// un botón; no guarda nada: la pantalla dice cuál está elegida y qué hace al elegirla.
// Declarada como interruptor (una sola opción que se marca y se desmarca), se describe
// activada o desactivada.
//
//   momento                     aspecto                      efecto
//   creada                      según `elegida`
//   soltado sobre ella          (la pantalla cambia elegida)  al_elegir
#pragma once

#include <functional>
#include <string>

#include "app/control_app.h"

namespace salud {

class opcion : public con_app<control> {
  public:
    opcion(std::string nombre, std::string texto, double x, double y,
           std::function<void(app&)> al_elegir);
    void al_soltar(app& a) override;
    void dibujar(app& a, lienzo& l) override;
    void describir(const app& a, nodo_semantico& n) const override;

    std::string texto;
    bool elegida = false;
    std::function<void(app&)> al_elegir;
};

}  // namespace salud
