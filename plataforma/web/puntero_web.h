// Convierte los sucesos de puntero del navegador (dedo, lápiz o ratón, ya en unidades
// lógicas) que llegan entre dos fotogramas en el estado del puntero de un fotograma.
// Cada cambio (bajar o subir) se informa en su propio fotograma, para que un toque
// rápido no se pierda. No lee el navegador: el bucle le pasa los sucesos.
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

namespace salud::web {

class puntero_web {
public:
    void bajar(double x, double y);
    void subir(double x, double y);
    void mover(double x, double y);
    // El navegador se quedó el gesto: se suelta lejos de todo control.
    void cancelar();
    // Estado del fotograma que empieza; consume a lo sumo un cambio pendiente.
    estado_puntero siguiente();

private:
    struct cambio {
        bool baja = false;
        double x = 0;
        double y = 0;
    };
    static constexpr std::size_t max_pendientes = 16;
    static constexpr double fuera = -100000;

    std::deque<cambio> pendientes_;
    bool abajo_ = false;
    bool abajo_informado_ = false;
    double x_ = fuera;
    double y_ = fuera;
};

}  // namespace salud::web
