// La barra lateral de la guía de plantas (barra_guia) y las cabeceras de sus pantallas
// (mascara2, mascara3, mascara4, mascara6). La barra lleva los cuatro controles comunes;
// el botón de volver lo pone cada pantalla en el hueco de abajo.
#pragma once

#include <string>

#include "ui/control.h"

namespace salud {

// home_plantas, bot_perder_peso, bot_abc y bot_categorias, en sus huecos.
void crear_barra_guia(app& a);

// Cabecera de una pantalla de la guía: máscara y banda verde, y sus textos en blanco.
// Se dibuja sobre el contenido desplazado.
class cabecera_guia : public control {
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
