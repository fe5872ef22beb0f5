// El selector de cantidad de las fichas: «−» y «+» (bot_porcion_menos, bot_porcion_mas)
// en la fila de los botones o, en un plato que se pide en gramos, el campo de gramos
// campo_gramos (10 a 2.000 g) en su lugar; la línea "Ración: 1½" (o "Cantidad: 150 g")
// la pone la ficha entre sus líneas, con linea(). Solo lleva la cantidad elegida y avisa
// cuando cambia; la ficha la lee, escala lo que enseña y la guarda.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "diario/porciones.h"
#include "ui/control.h"
#include "ui/motor.h"

namespace salud {

class boton;
class campo_texto;

namespace disposicion_selector {
// A la izquierda de la fila de botones de la ficha.
inline constexpr double menos_x = 108;
inline constexpr double mas_x = 232;
inline constexpr double campo_izquierda = 60;
inline constexpr double campo_derecha = 280;
inline constexpr double campo_alto = 56;
inline constexpr double medio_ancho_boton = 48;
}  // namespace disposicion_selector

class selector_cantidad : public control {
  public:
    selector_cantidad(motor& a, cantidad inicial, double y);
    void dibujar(motor&, lienzo&) override {}
    // Con raciones, para un lector de pantalla es un botón de número («Ración», «1½») que
    // suben y bajan bot_porcion_mas y bot_porcion_menos; con gramos lo dice el campo.
    rectangulo zona() const override;
    void describir(const motor& m, nodo_semantico& n) const override;

    // La cantidad elegida; nada si los gramos escritos no valen.
    std::optional<cantidad> elegida() const;
    // "Ración: 1½", "Cantidad: 150 g" o, con gramos que no valen, lo que se puede escribir.
    std::string linea() const;
    // Pone los controles a otra altura (el texto grande baja la fila de botones).
    void mover(double y);

    std::function<void()> al_cambiar;
    // Intro en el campo de gramos: el botón principal de la ficha que lo lleva.
    std::function<void()> al_intro;

  private:
    void cambiar(motor& m, int sentido);

    cantidad actual_;
    double y_ = 0;
    boton* menos_ = nullptr;
    boton* mas_ = nullptr;
    campo_texto* gramos_ = nullptr;
};

}  // namespace salud
