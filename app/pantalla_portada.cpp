#include "app/pantalla_portada.h"

#include "app/app.h"
#include "app/farmacias.h"
#include "app/pantallas.h"
#include "plantas/catalogo_plantas.h"
#include "ui/boton.h"
#include "ui/paleta.h"
#include "ui/texto.h"

namespace salud {

namespace {

void abrir_farmacias(app& a) {
    if (const auto direccion = destino_farmacias(a.ajustes())) a.sistema().web.abrir(*direccion);
}

}  // namespace

void preparar_portada(app& a) {
    a.crear<controlador_portada>(a);
}

controlador_portada::controlador_portada(app& a) : con_app("controlador_portada") {
    iniciar_estado(a.g(), a.hoy());
    plantas(a.g());
    profundidad = capa::fondo;
    crear_columna_botones(
        a, "spr_boton_portada", 568, 232, 100,
        {
            {"bot_test_imc", "Calcula tu IMC", [](motor& x) { x.ir_a(id_pantalla::test_imc); }},
            {"bot_gestionar_calorias", "Diario de calorías",
             [](motor& x) { x.ir_a(id_pantalla::anadir_entrada); }},
            {"bot_guia_plantas", "Guía de plantas",
             [](motor& x) { x.ir_a(id_pantalla::portada_plantas); }},
            {"bot_farmacias", "Farmacias cercanas", [&a](motor&) { abrir_farmacias(a); }},
        });
    // El test de hábitos solo se abre desde este botón de la cabecera.
    auto& test = a.crear<boton>(
        "cabecera_test", "spr_boton_cabecera", 1070, 52,
        [](motor& x) { x.ir_a(id_pantalla::test); }, "Test");
    test.profundidad = capa::barra;  // en la columna de la barra: se lee al final
    test.fuente_etiqueta = "fnt_cabecera";
}

void controlador_portada::paso(app& a) {
    if (a.entrada().tecla_atras) a.terminar();
}

void controlador_portada::dibujar(app&, lienzo& l) {
    l.imagen("spr_fondo_portada", 0, 0, 0);
    dibujar_titulo(l, "fnt_planta_titulo", "Tu salud", 60, 52, alineacion_h::izquierda,
                   alineacion_v::centro, paleta::blanco);
    l.texto("fnt_planta_subtitulo", "Test de hábitos de salud", 1010, 52, alineacion_h::derecha,
            alineacion_v::centro, paleta::blanco);
}

}  // namespace salud
