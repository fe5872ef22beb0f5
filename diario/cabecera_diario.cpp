#include "diario/cabecera_diario.h"

#include "app/app.h"
#include "plataforma/numero.h"
#include "ui/fuentes.h"

namespace salud {

namespace {
std::string nombre_fuente(const std::shared_ptr<const fuente_cifras>& f, const char* de_serie) {
    return f ? f->nombre : de_serie;
}
}  // namespace

void dibujar_cabecera_diario(const globales& g, lienzo& l, std::string_view rotulo) {
    using namespace disposicion_cabecera;
    l.imagen("spr_titulo_comida", 0, 0, 0);
    if (!rotulo.empty())
        l.texto("fnt_calen_blanco", rotulo, rotulo_x, centro_y, alineacion_h::izquierda,
                alineacion_v::centro, fuente("fnt_calen_blanco").tinta);
    const std::string grande = nombre_fuente(g.fnt_naranja_big, "fnt_naranja_big");
    const std::string pequena = nombre_fuente(g.fnt_naranja_peq, "fnt_naranja_peq");
    l.texto(grande, texto_numero(g.calorias), total_x, centro_y, alineacion_h::centro,
            alineacion_v::centro, fuente(grande).tinta);
    const struct {
        double x;
        int valor;
    } fecha[] = {{dia_x, g.dia}, {mes_x, g.mes}, {ano_x, g.ano}};
    for (const auto& f : fecha)
        l.texto(pequena, texto_numero(f.valor), f.x, centro_y, alineacion_h::centro,
                alineacion_v::centro, fuente(pequena).tinta);
}

cabecera_diario::cabecera_diario(std::string r) : control("cabecera_diario"), rotulo(std::move(r)) {
    profundidad = capa::cabecera;
}

void cabecera_diario::dibujar(app& a, lienzo& l) { dibujar_cabecera_diario(a.g(), l, rotulo); }

mascara::mascara(std::string r) : control("mascara"), rotulo(std::move(r)) {
    profundidad = capa::cabecera;
}

void mascara::dibujar(app& a, lienzo& l) {
    l.imagen("spr_mascara", 0, 0, 0);
    dibujar_cabecera_diario(a.g(), l, rotulo);
}

}  // namespace salud
