/*
 * Builds the start screen and the main menu. Preparing the start screen creates its background and
 * enter button and schedules one reminder; the button leads to rm_portada, whose preparation
 * resets the state, loads the plants and only then creates the controller. The controller adds the
 * menu buttons in its constructor, and afterwards handles just the back key and the drawing.
 */
#include "app/portada.h"

#include <iostream>

#include "app/app.h"
#include "app/farmacias.h"
#include "app/pantallas.h"
#include "plantas/catalogo_plantas.h"
#include "ui/boton.h"
#include "ui/paleta.h"

namespace salud {

namespace {

class dibujo_preportada : public control {
  public:
    dibujo_preportada() : control("fondo") {
        sprite = "spr_fondo_preportada";
        profundidad = capa::fondo;
    }
    void dibujar(app& a, lienzo& l) override {
        // The base draw goes first so that the texts land on top of what it paints.
        control::dibujar(a, l);
        l.texto("fnt_resultado", "Tu salud, día a día", 568, 300, alineacion_h::centro,
                alineacion_v::centro, paleta::texto);
        l.texto("fnt_letras", "Diario de calorías · IMC · Test de hábitos · Plantas medicinales",
                568, 360, alineacion_h::centro, alineacion_v::centro, paleta::texto_suave);
    }
};

// With no destination for the current settings, the press does nothing.
void abrir_farmacias(app& a) {
    if (const auto direccion = destino_farmacias(a.ajustes())) a.sistema().web.abrir(*direccion);
}

}  // namespace

void preparar_preportada(app& a) {
    a.crear<dibujo_preportada>();
    a.crear<boton>(
        "entrar", "spr_boton_grande", 568, 480, [](app& x) { x.ir_a("rm_portada"); }, "Entrar");
    // El aviso se programa una vez por arranque; nada mira si el sistema lo aceptó.
    const int k = a.sistema().suerte.entero(0, 4);
    const fecha_hora cuando = sumar_horas(a.sistema().hora.ahora(), 1);
    // k indexes cuerpos_recordatorio directly, so the bounds of the draw, 0 to 4, must follow the
    // number of texts, five.
    a.sistema().avisos.programar(cuando, "Controla tu peso", cuerpos_recordatorio[std::size_t(k)],
                                 "Recordatorio");
}

void preparar_portada(app& a) {
    // Both calls come before the controller is created, so its constructor already finds the reset
    // state.
    iniciar_estado(a.g(), a.hoy());
    plantas(a.g());
    a.crear<controlador_portada>(a);
}

controlador_portada::controlador_portada(app& a) : control("controlador_portada") {
    profundidad = capa::fondo;
    crear_columna_botones(
        a, "spr_boton_portada", 568, 232, 100,
        {
            {"bot_test_imc", "Calcula tu IMC", [](app& x) { x.ir_a("rm_test_imc"); }},
            {"bot_gestionar_calorias", "Diario de calorías",
             [](app& x) { x.ir_a("rm_anadir_entrada"); }},
            {"bot_guia_plantas", "Guía de plantas", [](app& x) { x.ir_a("rm_portada_plantas"); }},
            {"bot_farmacias", "Farmacias cercanas", abrir_farmacias},
        });
    // El test de hábitos solo se abre desde este botón de la cabecera.
    auto& test = a.crear<boton>(
        "cabecera_test", "spr_boton_cabecera", 1070, 52, [](app& x) { x.ir_a("rm_test"); }, "Test");
    test.profundidad = capa::cabecera;
    test.fuente_etiqueta = "fnt_cabecera";
}

void controlador_portada::paso(app& a) {
    // The back key closes the application from here instead of going to another screen.
    if (a.entrada().tecla_atras) a.terminar();
}

void controlador_portada::dibujar(app&, lienzo& l) {
    l.imagen("spr_fondo_portada", 0, 0, 0);
    l.texto("fnt_planta_titulo", "Controla tu peso", 60, 52, alineacion_h::izquierda,
            alineacion_v::centro, paleta::blanco);
    // Right-aligned, so 1010 is where the text ends: a longer label grows to the left, away from
    // the Test button at x 1070.
    l.texto("fnt_planta_subtitulo", "Test de hábitos de salud", 1010, 52, alineacion_h::derecha,
            alineacion_v::centro, paleta::blanco);
}

}  // namespace salud
