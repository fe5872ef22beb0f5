// Los ajustes de la persona que duran entre sesiones: el tamaño del texto («Aa») y «Sin
// parpadeos». Se guardan como notas de copias_diario (copias.ini en el escritorio,
// localStorage en el navegador), fuera de base.ini: una copia recuperada no los cambia, y
// una versión anterior conserva las claves que no conoce. Una nota que falta o que no se
// entiende vale lo de siempre: 100 % y lo que pida el sistema.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "plataforma/plataforma.h"

namespace salud {

// Los tamaños del texto, en el orden en que «Aa» los recorre.
inline constexpr double tamanos_texto[] = {1, 1.25, 1.5, 2};

// "125 %".
std::string porcentaje_texto(double escala);

class preferencias {
  public:
    // Lee las notas; sistema_sin_movimiento es lo que pide el sistema al arrancar.
    preferencias(copias_diario& notas, bool sistema_sin_movimiento);

    double escala_texto() const { return escala_; }
    // El tamaño siguiente (tras 200 %, vuelta a 100 %), guardado; devuelve el nuevo.
    double siguiente_escala();
    void cambiar_escala(double e);
    // El tamaño de partida que pide el navegador o el sistema: vale solo si nunca se eligió
    // uno con «Aa», y no se guarda, así que la próxima vez sigue a lo que pida entonces.
    void poner_escala_de_partida(double e);

    // Sin parpadeos ni deslizamientos: lo elegido en la aplicación o, si nunca se eligió,
    // lo del sistema.
    bool sin_parpadeos() const { return sin_parpadeos_.value_or(sistema_); }
    void cambiar_sin_parpadeos(bool si);

    static constexpr std::string_view clave_texto = "tamano_texto";
    static constexpr std::string_view clave_parpadeos = "sin_parpadeos";

  private:
    copias_diario& notas_;
    bool sistema_;
    double escala_ = 1;
    std::optional<bool> sin_parpadeos_;
};

}  // namespace salud
