// La barra lateral de la guía de plantas (barra_guia) y las cabeceras de sus pantallas
// (mascara2, mascara3, mascara4, mascara6). La barra lleva los cuatro controles comunes;
// el botón de volver lo pone cada pantalla en el hueco de abajo.
#pragma once

#include <string>

#include "app/control_app.h"

namespace salud {

// home_plantas, bot_perder_peso, bot_abc y bot_categorias, en sus huecos.
void crear_barra_guia(app& a);

// Botón «Aa» que cambia el tamaño del texto (100, 125, 150 y 200 %, y vuelta a empezar).
// El tamaño es de la app: vale en todas las pantallas y se guarda.
// Sin más datos va en la cabecera de la guía; otras pantallas le dan su dibujo y su sitio.
void crear_boton_texto_grande(app& a);
control& crear_boton_texto_grande(app& a, std::string sprite, double x, double y);

// Cabecera de una pantalla de la guía: máscara y banda verde, y sus textos en blanco.
// Se dibuja sobre el contenido desplazado.
class cabecera_guia : public con_app<control> {
  public:
    cabecera_guia(std::string nombre, std::string primera, std::string segunda,
                  bool primera_baja = false);
    void dibujar(app& a, lienzo& l) override;

    std::string primera;
    std::string segunda;
    bool primera_baja;
};

inline constexpr const char* titulo_guia = "Guía de plantas medicinales";

}  // namespace salud
