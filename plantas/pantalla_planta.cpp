/*
 * Shows the record in planta_mostrar as a scrolling column of texts under a fixed header. Each
 * draw measures the column with maquetar_planta, derives the scroll limit from it and then paints
 * every block at its measured height plus the shared offset. The next drag uses that limit, so a
 * change of text scale needs no separate notice.
 */
#include "plantas/pantalla_planta.h"

#include <algorithm>

#include "app/app.h"
#include "app/pantallas.h"
#include "plantas/barra_guia.h"
#include "plantas/catalogo_plantas.h"
#include "ui/boton.h"
#include "ui/fuentes.h"
#include "ui/paleta.h"
#include "ui/texto.h"

namespace salud {

using namespace disposicion_planta;

namespace {
constexpr const char* fuente_texto = "fnt_descripcion";
constexpr const char* fuente_beneficios = "fnt_planta_subtitulo2";
// Goes through planta_o_inexistente instead of indexing the catalogue with planta_mostrar
// directly.
const registro_planta& registro_mostrado(const globales& g) {
    return planta_o_inexistente(g.des_plantas, g.planta_mostrar);
}
}  // namespace

// Positions are worked out from top to bottom, since each block depends on the heights measured
// before it. The offset is left out, so the result also serves to compute the scroll limit.
maquetacion_planta maquetar_planta(lienzo& l, const registro_planta& r, double escala) {
    maquetacion_planta m;
    const double linea = interlineado * escala;
    const std::string_view texto = fuente_a_escala(fuente_texto, escala);
    m.alto_beneficios = alto_partido(l, fuente_a_escala(fuente_beneficios, escala), r.beneficios,
                                     ancho_beneficios, linea);
    if (escala > 1) {
        // The label only moves down, never up. At scale 1.25, benefits 150 high end at 280, so the
        // label goes to 290 and the description to 290 + 37.5 = 327.5. At scale 1 both keep their
        // default heights.
        m.etiqueta = std::max(m.etiqueta, m.beneficios + m.alto_beneficios + hueco_etiqueta);
        m.descripcion = m.etiqueta + linea;
    }
    m.alto_descripcion = alto_partido(l, texto, r.descripcion, ancho_descripcion, linea);
    // At scale 1, a description 90 high puts the subtitle at 280 + 40 + 90 = 410.
    m.subtitulo = m.descripcion + hueco_subtitulo * escala + m.alto_descripcion;
    m.alto_subtitulo = alto_partido(l, texto, r.subtitulo, ancho_columna, linea);
    // Both gaps count from the description, so they are not added together: with that 90 and a
    // subtitle 30 high, the body starts at 280 + 45 + 90 + 30 = 445, only 5 below the subtitle.
    m.cuerpo = m.descripcion + hueco_cuerpo * escala + m.alto_descripcion + m.alto_subtitulo;
    m.alto_cuerpo = alto_partido(l, texto, r.cuerpo, ancho_columna, linea);
    // Un bloque vacío no alarga la columna, aunque el de debajo cuente con su hueco.
    m.fin = std::max(
        {m.beneficios + m.alto_beneficios, m.etiqueta + linea, m.descripcion + m.alto_descripcion});
    if (m.alto_subtitulo > 0) m.fin = std::max(m.fin, m.subtitulo + m.alto_subtitulo);
    if (m.alto_cuerpo > 0) m.fin = std::max(m.fin, m.cuerpo + m.alto_cuerpo);
    return m;
}

// Offsets are negative, so the minimum is the longer travel. With the view ending at 640, a column
// ending at 900 gives -280 and keeps -500; one ending at 1300 gives -680.
double limite_planta(const maquetacion_planta& m, double abajo_vista) {
    return std::min(limite_minimo_planta, abajo_vista - margen_pie_planta - m.fin);
}

draw_objetos_planta::draw_objetos_planta(app& a)
    : con_app("draw_objetos_planta"), lista_(lista_ficha_planta) {
    profundidad = capa::contenido;
    // The offset is shared with other screens, so the column starts at the top only if it is
    // cleared here.
    a.g().offset = 0;
    // Computed once, so planta_mostrar must be set before this screen is created.
    color_texto = color_texto_ficha(categoria_de(registro_mostrado(a.g())));
    a.crear<pie_categorias>();
    a.crear<mascara2>();
    crear_boton_texto_grande(a);
    crear_barra_guia(a);
}

void draw_objetos_planta::paso(app& a) {
    lista_.arrastrar(a);
}

void draw_objetos_planta::dibujar(app& a, lienzo& l) {
    const auto& g = a.g();
    const auto& r = registro_mostrado(g);
    const double o = g.offset;
    l.imagen("spr_fondo_entradas", 0, 0, 0);
    const double escala = a.escala_texto();
    const auto m = maquetar_planta(l, r, escala);
    // El arrastre del fotograma siguiente ya sujeta con lo medido ahora.
    lista_.cambiar_limite_fijo(limite_planta(m, a.vista().arriba + a.vista().alto));
    const double linea = interlineado * escala;
    const std::string_view texto = fuente_a_escala(fuente_texto, escala);
    dibujar_partido(l, fuente_a_escala(fuente_beneficios, escala), r.beneficios, columna_x,
                    m.beneficios + o, ancho_beneficios, linea, alineacion_h::izquierda,
                    paleta::negro);
    l.texto(texto, "Descripción:", columna_x, m.etiqueta + o, alineacion_h::izquierda,
            alineacion_v::arriba, color_texto);
    dibujar_partido(l, texto, r.descripcion, columna_x, m.descripcion + o, ancho_descripcion, linea,
                    alineacion_h::izquierda, paleta::negro);
    dibujar_partido(l, texto, r.subtitulo, columna_x, m.subtitulo + o, ancho_columna, linea,
                    alineacion_h::izquierda, color_texto);
    dibujar_partido(l, texto, r.cuerpo, columna_x, m.cuerpo + o, ancho_columna, linea,
                    alineacion_h::izquierda, paleta::negro);
}

mascara2::mascara2() : con_app("mascara2") {
    profundidad = capa::cabecera;
}

void mascara2::dibujar(app& a, lienzo& l) {
    const auto& g = a.g();
    l.imagen("spr_mascara", 0, 0, 0);
    l.imagen("spr_cabecera_simple", 0, 0, 0);
    // The record index is also the frame number, so the frames of this sprite must follow the
    // catalogue order.
    l.imagen("spr_plantas", g.planta_mostrar, imagen_x, imagen_y);
    // Los dos nombres, uno sobre otro en la banda de la cabecera: hasta el 125 %.
    l.topar_escala(1.25);
    dibujar_titulo(l, "fnt_planta_titulo", registro_mostrado(g).nombre, nombres_x, nombre_y,
                   alineacion_h::centro, alineacion_v::arriba, paleta::blanco);
    l.texto("fnt_planta_subtitulo", registro_mostrado(g).nombre_latino, nombres_x, latin_y,
            alineacion_h::centro, alineacion_v::arriba, paleta::blanco);
    l.limitar();
}

pie_categorias::pie_categorias() : con_app("pie_categorias") {
    sprite = "spr_volver";
    declarar(rol::volver, "Volver");
    x = barra_x;
    y = barra_y(4);
    profundidad = capa::barra;
}

void pie_categorias::al_soltar(app& a) {
    // The way back depends on listado_plan: 0 returns to the alphabetical list, anything else to
    // the category list.
    a.ir_a(a.g().listado_plan == 0 ? id_pantalla::menu_abc : id_pantalla::menu_categorias);
}

void preparar_planta(app& a) {
    a.crear<draw_objetos_planta>(a);
}

}  // namespace salud
