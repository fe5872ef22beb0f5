/*
 * Works out the body mass index once, on entering the screen, and draws it with its class, the
 * legend and a paragraph of advice. preparar_imc_resultado creates the controller, and its
 * constructor reads height and weight from `globales`, so both have to be set before that. From
 * then on dibujar relies on resultado_imc alone, and takes an empty text from the helpers to mean
 * there is no index to show.
 */
#include "salud/pantalla_imc_resultado.h"

#include <array>
#include <string_view>

#include "app/app.h"
#include "app/pantallas.h"
#include "diario/barra_diario.h"
#include "salud/imc.h"
#include "ui/boton.h"
#include "ui/paleta.h"
#include "ui/texto.h"

namespace salud {

namespace {

struct linea_leyenda {
    std::string_view clase;
    std::string_view texto;
    color muestra;
};
constexpr std::array<linea_leyenda, 4> leyenda{{
    {"Bajo peso", "Bajo peso = menos de 18.5", {66, 128, 190}},
    {"Peso normal", "Peso normal = 18.5 - 24.9", {110, 140, 20}},
    {"Sobrepeso", "Sobrepeso = 25 - 29.9", {214, 122, 18}},
    {"Obesidad", "Obesidad = IMC de 30 o más", {200, 66, 60}},
}};

// Bajo la leyenda: el IMC no vale para todos, y a quién preguntar.
constexpr std::string_view consejo_imc =
    "El IMC es orientativo en adultos; no sirve en el embarazo, en niños ni en deportistas. Si "
    "está fuera de 18,5–24,9, coméntelo con su médico o farmacéutico.";

// Matches by exact text, so the names in `leyenda` must stay equal to those clase_imc_mostrado
// returns; a name not found there is drawn in the ordinary text colour.
color color_de_clase(std::string_view clase) {
    for (const auto& l : leyenda)
        if (l.clase == clase) return l.muestra;
    return paleta::texto;
}

}  // namespace

void preparar_imc_resultado(app& a) {
    a.crear<controlador_imc_resultado>(a);
}

// resultado_imc is const and set here, so later changes to height or weight don't reach a screen
// already open.
controlador_imc_resultado::controlador_imc_resultado(app& a)
    : con_app("controlador_imc_resultado"),
      resultado_imc(indice_masa_corporal(a.g().imc_altura, a.g().imc_peso)) {
    profundidad = capa::fondo;
    crear_barra_diario(a, variante_barra::solo_home);
    crear_volver(a, "volver_imc", id_pantalla::test_imc);
}

void controlador_imc_resultado::dibujar(app&, lienzo& l) {
    using namespace disposicion_imc_resultado;
    l.imagen("spr_fondo_entradas", 0, 0, 0);
    l.imagen("spr_resultado", 0, 0, 0);
    dibujar_titulo(l, "fnt_planta_titulo", "Tu resultado", 40, 47, alineacion_h::izquierda,
                   alineacion_v::centro, paleta::blanco);

    // "Tu IMC:" y el número, como una sola fila centrada.
    const std::string rotulo = "Tu IMC:";
    const std::string numero = texto_imc(resultado_imc);
    // The gap goes away with the number, so that the label alone stays centred.
    const double hueco = numero.empty() ? 0 : 18;
    const double ancho_rotulo = l.medir("fnt_resultado", rotulo);
    const double ancho = ancho_rotulo + hueco + l.medir("fnt_resultado", numero);
    // With a label 100 wide and a number 60 wide, the row measures 100 + 18 + 60 = 178: it starts
    // at 498 - 89 = 409 and the number at 527.
    const double izquierda = centro_x - ancho / 2;
    l.texto("fnt_resultado", rotulo, izquierda, fila_indice_y, alineacion_h::izquierda,
            alineacion_v::centro, paleta::texto);
    if (!numero.empty())
        l.texto("fnt_resultado", numero, izquierda + ancho_rotulo + hueco, fila_indice_y,
                alineacion_h::izquierda, alineacion_v::centro, paleta::naranja);

    const std::string_view clase = clase_imc_mostrado(resultado_imc);
    if (!clase.empty())
        l.texto("fnt_resultado", clase, centro_x, clase_y, alineacion_h::centro,
                alineacion_v::centro, color_de_clase(clase));
    else
        dibujar_aviso(l, "fnt_letras", "Indica una altura mayor que 0 cm", centro_x, clase_y,
                      alineacion_h::centro, alineacion_v::centro, paleta::texto_suave);

    double y = leyenda_y;
    for (const auto& linea : leyenda) {
        // A 22 by 22 swatch centred on the line's y; the four lines fall at 362, 412, 462 and 512,
        // above the advice at 548.
        l.rectangulo(leyenda_x - 40, y - 11, leyenda_x - 18, y + 11, linea.muestra,
                     opacidad::completa);
        l.texto("fnt_letras", linea.texto, leyenda_x, y, alineacion_h::izquierda,
                alineacion_v::centro, paleta::texto);
        y += leyenda_paso;
    }
    l.marcar(marca::grupo, consejo_imc);
    dibujar_partido(l, "fnt_descripcion", consejo_imc, centro_x, consejo_y, ancho_consejo, 28,
                    alineacion_h::centro, paleta::texto);
    l.marcar(marca::cierre);
}

}  // namespace salud
