/*
 * Draws the diary's top band and wraps it in a control that screens can create. The control takes
 * its goal from the diary once, in its constructor, and passes it with the shared globals to the
 * free drawing function on every draw. The total and the date are therefore current on each draw,
 * while the goal stays that of the date selected at creation. The plain header and the mask are
 * the same class, told apart by a flag.
 */
#include "diario/cabecera_diario.h"

#include <cmath>

#include "app/app.h"
#include "app/control_app.h"
#include "diario/barra_objetivo.h"
#include "diario/registro_peso.h"
#include "plataforma/numero.h"
#include "ui/fuentes.h"
#include "ui/paleta.h"
#include "ui/texto.h"

namespace salud {

namespace {
// The globals may hold no font; the built-in name then stands in, so the caller always has a name
// to draw with.
std::string nombre_fuente(const std::shared_ptr<const fuente_cifras>& f, const char* de_serie) {
    return f ? f->nombre : de_serie;
}
}  // namespace

void dibujar_cabecera_diario(const globales& g, lienzo& l, std::string_view rotulo,
                             std::optional<double> objetivo) {
    using namespace disposicion_cabecera;
    l.imagen("spr_titulo_comida", 0, 0, 0);
    // Con el texto grande, cada texto crece hasta llenar su sitio en la cabecera.
    l.limitar(rotulo_x, total_x - total_medio_ancho - 8);
    if (!rotulo.empty())
        dibujar_titulo(l, "fnt_calen_blanco", rotulo, rotulo_x, centro_y, alineacion_h::izquierda,
                       alineacion_v::centro, fuente("fnt_calen_blanco").tinta);
    // Las cuatro cifras se leen juntas, con lo que son.
    const std::string total = objetivo ? descripcion_objetivo(g.calorias, *objetivo)
                                       : "Total del día: " + texto_numero(g.calorias) + " calorías";
    // Opens a group that the closing mark at the end of the function must match, so an early
    // return in between would leave it open.
    l.marcar(marca::grupo, total + ". Fecha: " + texto_numero(g.dia) + "/" + texto_numero(g.mes) +
                               "/" + texto_numero(g.ano));
    const std::string grande = nombre_fuente(g.fnt_naranja_big, "fnt_naranja_big");
    const std::string pequena = nombre_fuente(g.fnt_naranja_peq, "fnt_naranja_peq");
    // The range is 498 - 125 + 5 = 378 to 498 + 125 - 5 = 618.
    l.limitar(total_x - total_medio_ancho + margen_pastilla,
              total_x + total_medio_ancho - margen_pastilla);
    l.texto(grande, texto_numero(g.calorias), total_x, centro_y, alineacion_h::centro,
            alineacion_v::centro, fuente(grande).tinta);
    const struct {
        double x;
        int valor;
        double medio_ancho;
    } fecha[] = {{dia_x, g.dia, 28 - margen_pastilla},
                 {mes_x, g.mes, 28 - margen_pastilla},
                 {ano_x, g.ano, 42 - margen_pastilla}};
    for (const auto& f : fecha) {
        // Each number gets its own range: the day, at 790 with half width 23, may fill 767 to 813.
        l.limitar(f.x - f.medio_ancho, f.x + f.medio_ancho);
        l.texto(pequena, texto_numero(f.valor), f.x, centro_y, alineacion_h::centro,
                alineacion_v::centro, fuente(pequena).tinta);
    }
    if (objetivo) {
        // «quedan» / «530», o «120» / «de más»: dos líneas cortas caben antes de la fecha.
        const double resto = std::round(*objetivo - g.calorias);
        const std::string cifra = texto_numero(std::abs(resto));
        const std::string arriba = resto >= 0 ? "quedan" : cifra;
        const std::string abajo = resto >= 0 ? cifra : "de más";
        // From 640 to 757, which is where the day's box starts, less the margin.
        l.limitar(quedan_x, dia_x - 28 - margen_pastilla);
        l.texto("fnt_cabecera", arriba, quedan_x, quedan_arriba_y, alineacion_h::izquierda,
                alineacion_v::centro, paleta::blanco);
        l.texto("fnt_cabecera", abajo, quedan_x, quedan_abajo_y, alineacion_h::izquierda,
                alineacion_v::centro, paleta::blanco);
        l.limitar();
        dibujar_barra_objetivo(l, 0, barra_y1, barra_x2, barra_y2, g.calorias, *objetivo,
                               fondo_barra::verde);
    }
    l.limitar();
    l.marcar(marca::cierre);
}

std::string anuncio_con_total(std::string_view hecho, double calorias) {
    return std::string(hecho) + ". Total del día: " + texto_numero(calorias) + " calorías.";
}

namespace {
// La máscara es la cabecera con el fondo del panel debajo.
class cabecera : public con_app<control> {
  public:
    cabecera(app& a, std::string nombre, std::string r, bool con_mascara)
        : con_app(std::move(nombre)),
          rotulo(std::move(r)),
          con_mascara(con_mascara),
          objetivo(objetivo_del_dia(a.diario(), a.g().seleccionada())) {
        profundidad = capa::cabecera;
    }
    void dibujar(app& a, lienzo& l) override {
        if (con_mascara) l.imagen("spr_mascara", 0, 0, 0);
        dibujar_cabecera_diario(a.g(), l, rotulo, objetivo);
    }

    std::string rotulo;
    bool con_mascara = false;
    std::optional<double> objetivo;
};
}  // namespace

control& crear_cabecera_diario(app& a, std::string rotulo) {
    return a.crear<cabecera>(a, "cabecera_diario", std::move(rotulo), false);
}

control& crear_mascara(app& a, std::string rotulo) {
    return a.crear<cabecera>(a, "mascara", std::move(rotulo), true);
}

}  // namespace salud
