// El botón de toda la aplicación. Actúa al soltar sobre él, empiece donde empiece la
// pulsación; una pulsación sola nunca actúa.
//
//   momento                        fotograma   efecto
//   creado                         0
//   pulsado sobre el botón         1
//   el puntero sale del botón      0           (si tiene_salida; si no, sigue en 1)
//   soltado sobre el botón         0           y luego la acción
//
// Una pulsación que sale del botón y vuelve a soltarse sobre él actúa igual.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "ui/control.h"
#include "ui/motor.h"

namespace salud {

class boton : public control {
  public:
    using accion_t = std::function<void(motor&)>;

    boton(std::string nombre, std::string sprite, double x, double y, accion_t accion,
          std::string etiqueta = {});

    void al_pulsar(motor&) override;
    void al_salir(motor&) override;
    void al_soltar(motor& a) override;
    void dibujar(motor& a, lienzo& l) override;
    // Su etiqueta, o la de su icono; "actual" cuando marca la sección en que se está.
    void describir(const motor& a, nodo_semantico& n) const override;

    accion_t accion;
    std::string etiqueta;  // texto centrado sobre la imagen, si lo tiene
    std::string fuente_etiqueta = "fnt_boton";
    bool tiene_salida = true;
    // Lo que la zona de toque crece por cada lado sobre la imagen, sin verse.
    double margen_toque = 0;
    rectangulo zona() const override;
};

// Un botón pequeño (las flechas de mes, de 60) llega así a 74 de lado: 45 px CSS en un
// teléfono de 844 × 390, donde una unidad es 0,61 px.
inline constexpr double margen_toque_flecha = 7;

// Una columna de botones con etiqueta, de arriba abajo, todos con la misma imagen.
struct fila_boton {
    const char* nombre;
    const char* etiqueta;
    boton::accion_t accion;
};
void crear_columna_botones(motor& a, std::string_view sprite, double x, double y, double paso,
                           std::initializer_list<fila_boton> filas);

// Huecos de la barra lateral (a la derecha, cinco de arriba abajo): centro de cada hueco.
inline constexpr double barra_x = 1066;
inline constexpr double barra_ancho = 140;
double barra_y(int hueco);  // 0 arriba .. 4 abajo (el de volver)

// Botón de volver: se coloca siempre en el hueco de abajo de la barra lateral.
class boton_volver : public boton {
  public:
    boton_volver(std::string nombre, accion_t accion);
};

// Volver a una pantalla fija, que da quien lo crea.
boton_volver& crear_volver(motor& a, std::string nombre, id_pantalla destino);

}  // namespace salud
