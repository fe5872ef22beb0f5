// Menú de dolencias (rm_menu, control_dolencias): trece botones de categoría que se
// mueven juntos con el arrastre, entre 0 y -300. Cada botón abre su lista al soltar
// sobre él, aunque antes se haya arrastrado.
#pragma once

#include "ui/control.h"
#include "ui/lista_desplazable.h"

namespace salud {

// Solo el arrastre: los botones se tocan por sí mismos, la lista no elige filas.
inline constexpr miembro_lista lista_dolencias{
    .caja = {}, .regla = regla_limite::fijo, .limite_fijo = -300};

class boton_dolencia : public control {
public:
    boton_dolencia(int categoria, double altura_base);
    void paso(app& a) override;
    void al_soltar(app& a) override;
    void dibujar(app& a, lienzo& l) override;

    int categoria;
    double altura_base;
};

class control_dolencias : public control {
public:
    explicit control_dolencias(app& a);
    void paso(app& a) override;
    void dibujar(app& a, lienzo& l) override;

private:
    lista_desplazable lista_;
};

}  // namespace salud
