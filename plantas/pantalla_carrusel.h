// El carrusel de plantas (rm_menu2): doce botones con los nombres de doce registros
// seguidos, desde des_plantas_acual; el control de avance los corre uno al pulsar. No
// vuelve al principio tras el último registro: más allá del catálogo no hay planta.
#pragma once

#include "app/control_app.h"
#include "ui/boton.h"

namespace salud {

// Doce botones en cuatro filas de tres; la flecha de avance y su tira, debajo.
namespace disposicion_carrusel {
inline constexpr int botones = 12;
inline constexpr int columnas = 3;
inline constexpr double primera_x = 175;  // centro del primer botón
inline constexpr double primera_y = 185;
inline constexpr double entre_columnas = 323;
inline constexpr double entre_filas = 92;
inline constexpr double ancho_nombre = 280;
inline constexpr double interlineado_nombre = 26;
inline constexpr double aviso_x = 90;
inline constexpr double aviso_y = 530;
inline constexpr double tira_x = 90;
inline constexpr double flecha_x = 880;
inline constexpr double flecha_y = 560;  // también la de la tira
}  // namespace disposicion_carrusel

class boton_carrusel : public con_app<boton> {
  public:
    boton_carrusel(int n, double px, double py);
    void paso(app& a) override;
    void al_soltar(app& a) override;
    void describir(const app& a, nodo_semantico& n) const override;

    int n;  // 1 a 12
    int planta_id = 0;
};

class menu_draw : public con_app<control> {
  public:
    menu_draw();
    void dibujar(app& a, lienzo& l) override;
};

// Avanza la ventana al pulsar (no al soltar), una vez por pulsación.
class bot_slider : public con_app<control> {
  public:
    bot_slider();
    void al_pulsar(app& a) override;
};

// Posición del botón n (1 a 12) del carrusel.
double carrusel_x(int n);
double carrusel_y(int n);

}  // namespace salud
