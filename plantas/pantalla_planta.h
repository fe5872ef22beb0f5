// Ficha de una planta (rm_planta, draw_objetos_planta): la columna de textos que se
// arrastra (beneficios, descripción, subtítulo, cuerpo), la cabecera fija con la imagen
// y los nombres, y pie_categorias, que vuelve a la lista de la que se vino.
#pragma once

#include "ui/control.h"
#include "ui/lista_desplazable.h"

namespace salud {

// Solo el arrastre de la columna de textos, hasta -500.
inline constexpr miembro_lista lista_ficha_planta{
    .caja = {}, .regla = regla_limite::fijo, .limite_fijo = -500};

// Alturas de la columna de textos, sin offset, medidas con el lienzo.
struct maquetacion_planta {
    double beneficios = 130;
    double etiqueta = 250;
    double descripcion = 280;
    double alto_descripcion = 0;  // H3
    double subtitulo = 0;
    double alto_subtitulo = 0;  // H4
    double cuerpo = 0;
};
maquetacion_planta maquetar_planta(lienzo& l, std::string_view descripcion,
                                   std::string_view subtitulo);

class draw_objetos_planta : public control {
public:
    explicit draw_objetos_planta(app& a);
    void paso(app& a) override;
    void dibujar(app& a, lienzo& l) override;

    color color_texto{};

private:
    lista_desplazable lista_;
};

class mascara2 : public control {
public:
    mascara2();
    void dibujar(app& a, lienzo& l) override;
};

class pie_categorias : public control {
public:
    pie_categorias();
    void al_soltar(app& a) override;
};

}  // namespace salud
