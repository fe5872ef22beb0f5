// Ayuda de la guía de plantas (rm_guia): los párrafos de datos/guia.txt, partidos una vez
// al entrar, bajo la cabecera de la guía. Con el texto a su tamaño cabe en la pantalla y
// no se mueve; con texto grande se arrastra, hasta que se ve su última línea.
#pragma once

#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/lista_desplazable.h"

namespace salud {

class controlador_guia : public control {
public:
    explicit controlador_guia(app& a);
    void paso(app& a) override;
    void dibujar(app& a, lienzo& l) override;

private:
    std::vector<std::string> parrafos_;
    lista_desplazable lista_{miembro_lista{.caja = {}, .regla = regla_limite::fijo}};
};

}  // namespace salud
