// Menú de dolencias (rm_menu, control_dolencias): trece botones de categoría que se
// mueven juntos con el arrastre, entre 0 y -300. Cada botón abre su lista al soltar
// sobre él, aunque antes se haya arrastrado. Los botones van cada 50 y su imagen mide
// 44 de alto: la zona de toque llena los 50, sin pisar la del vecino (30 px CSS en un
// teléfono de 844 × 390; los 44 px del dedo no caben sin separar las filas). No hay
// botón para la categoría 7, que no tiene registros.
#pragma once

#include "app/control_app.h"
#include "ui/lista_desplazable.h"

namespace salud {

// Solo el arrastre: los botones se tocan por sí mismos, la lista no elige filas.
inline constexpr miembro_lista lista_dolencias{
    .caja = {}, .regla = regla_limite::fijo, .limite_fijo = -300};
inline constexpr double entre_dolencias = 50;

// Una columna de botones centrada en boton_x; la barra de desplazamiento a su derecha.
namespace disposicion_dolencias {
inline constexpr double boton_x = 320;
inline constexpr double primer_boton_y = 165;
inline constexpr double barra_x = 640;
inline constexpr double barra_y = 150;
}  // namespace disposicion_dolencias

class boton_dolencia : public con_app<control> {
  public:
    boton_dolencia(int categoria, double altura_base);
    void paso(app& a) override;
    void al_soltar(app& a) override;
    void dibujar(app& a, lienzo& l) override;
    rectangulo zona() const override;

    int categoria;
    double altura_base;
};

class control_dolencias : public con_app<control> {
  public:
    explicit control_dolencias(app& a);
    void paso(app& a) override;
    void dibujar(app& a, lienzo& l) override;

  private:
    lista_desplazable lista_;
};

}  // namespace salud
