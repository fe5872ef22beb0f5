// Convierte los sucesos del puntero (ratón, dedo o lápiz, ya en unidades lógicas) que
// llegan entre dos fotogramas en el estado del puntero de un fotograma. Un cambio (bajar
// o subir) se informa en un fotograma y el siguiente en el fotograma siguiente, para que
// un toque rápido no se pierda. No lee ningún sistema: el bucle de cada backend
// (escritorio, navegador) le pasa los sucesos.
//
//   sucesos entre N-1 y N     fotograma N                 fotograma N+1
//   bajar                     pulsado, mantenido          mantenido
//   bajar, subir              pulsado, mantenido          soltado
//   subir                     soltado                     nada
//   cancelar                  soltado fuera de pantalla   nada
#pragma once

#include <cstddef>
#include <deque>

#include "plataforma/plataforma.h"

namespace salud {

class lector_puntero {
  public:
    void bajar(double x, double y);
    void subir(double x, double y);
    void mover(double x, double y);
    // El sistema se quedó el gesto (un navegador que desplaza la página): se suelta lejos
    // de todo control, para que nada actúe.
    void cancelar();
    // Estado del fotograma que empieza; consume a lo sumo un cambio pendiente.
    estado_puntero siguiente();

  private:
    struct cambio {
        bool baja = false;
        double x = 0;
        double y = 0;
    };
    // Así un cúmulo de clics no crece sin límite.
    static constexpr std::size_t max_pendientes = 16;
    static constexpr double fuera = -100000;

    std::deque<cambio> pendientes_;
    bool abajo_ = false;            // tras el último cambio recibido
    bool abajo_informado_ = false;  // tras el último fotograma
    // Fuera de la pantalla hasta que el puntero se mueva.
    double x_ = -1;
    double y_ = -1;
};

}  // namespace salud
