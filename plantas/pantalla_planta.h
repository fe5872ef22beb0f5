// Ficha de una planta (rm_planta, draw_objetos_planta): la columna de textos que se
// arrastra (beneficios, descripción, subtítulo, cuerpo), la cabecera fija con la imagen
// y los nombres, y pie_categorias, que vuelve a la lista de la que se vino. No cambia
// el registro mostrado: lo elige la lista o el carrusel en planta_mostrar.
#pragma once

#include "app/control_app.h"
#include "app/globales.h"
#include "ui/lista_desplazable.h"

namespace salud {

// El offset baja hasta -500 como poco y, si la columna es más larga, lo justo para que
// su última línea quede a margen_pie_planta del borde de abajo de la vista.
// La columna de textos a la izquierda; en la cabecera fija, la imagen a la derecha y los
// nombres centrados sobre la columna.
namespace disposicion_planta {
inline constexpr double columna_x = 80;
inline constexpr double interlineado = 30;  // a escala de texto 1
inline constexpr double ancho_beneficios = 530;
inline constexpr double ancho_descripcion = 480;  // deja sitio a la imagen
inline constexpr double ancho_columna = 550;      // subtítulo y cuerpo
inline constexpr double hueco_etiqueta = 10;      // entre beneficios y etiqueta, con texto grande
inline constexpr double hueco_subtitulo = 40;     // bajo la descripción
inline constexpr double hueco_cuerpo = 45;
inline constexpr double imagen_x = 650;
inline constexpr double imagen_y = 140;
inline constexpr double nombres_x = 314;
inline constexpr double nombre_y = 15;
inline constexpr double latin_y = 70;
}  // namespace disposicion_planta

inline constexpr double limite_minimo_planta = -500;
inline constexpr double margen_pie_planta = 20;

// Solo el arrastre de la columna de textos; el límite fijo lo pone cada dibujo. Sin filas,
// `paso` es lo que mueve cada flecha del teclado: línea y media de texto.
inline constexpr miembro_lista lista_ficha_planta{
    .paso = 54, .caja = {}, .regla = regla_limite::fijo, .limite_fijo = limite_minimo_planta};

// Alturas de la columna de textos, sin offset, medidas con el lienzo.
struct maquetacion_planta {
    double beneficios = 130;
    double alto_beneficios = 0;
    double etiqueta = 250;
    double descripcion = 280;
    double alto_descripcion = 0;  // H3
    double subtitulo = 0;
    double alto_subtitulo = 0;  // H4
    double cuerpo = 0;
    double alto_cuerpo = 0;
    double fin = 0;  // bajo la última línea de la columna
};
// Con texto grande (escala 1,25 o 1,5) las letras y el interlineado crecen, y la
// etiqueta baja si los beneficios no le caben encima.
maquetacion_planta maquetar_planta(lienzo& l, const registro_planta& r, double escala = 1);

// El límite de abajo del offset para una columna medida.
double limite_planta(const maquetacion_planta& m, double abajo_vista);

class draw_objetos_planta : public con_app<control> {
  public:
    explicit draw_objetos_planta(app& a);
    void paso(app& a) override;
    void dibujar(app& a, lienzo& l) override;

    color color_texto{};

  private:
    lista_desplazable lista_;
};

class mascara2 : public con_app<control> {
  public:
    mascara2();
    void dibujar(app& a, lienzo& l) override;
};

class pie_categorias : public con_app<control> {
  public:
    pie_categorias();
    void al_soltar(app& a) override;
};

}  // namespace salud
