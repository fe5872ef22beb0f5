// Ayuda de la guía de plantas (rm_guia): los párrafos de datos/guia.txt, partidos una vez
// al entrar, bajo la cabecera de la guía. No se desplaza: el texto cabe en la pantalla.
#pragma once

#include <string>
#include <vector>

#include "ui/control.h"

namespace salud {

class controlador_guia : public control {
public:
    explicit controlador_guia(app& a);
    void dibujar(app& a, lienzo& l) override;

private:
    std::vector<std::string> parrafos_;
};

}  // namespace salud
