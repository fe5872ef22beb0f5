#include "app/pantalla_portada.h"

#include "app/app.h"
#include "app/control_app.h"
#include "app/farmacias.h"
#include "app/pantallas.h"
#include "plantas/barra_guia.h"
#include "plantas/catalogo_plantas.h"
#include "ui/boton.h"
#include "ui/paleta.h"
#include "ui/texto.h"

namespace salud {

namespace {

void abrir_farmacias(app& a) {
    if (const auto direccion = destino_farmacias(a.ajustes())) a.sistema().web.abrir(*direccion);
}

// «Sin parpadeos»: un interruptor que se llama como lo que dice, con su estado. Cambia al
// momento el aviso, el interruptor de las estadísticas, el cursor y las listas.
class interruptor_parpadeos : public con_app<control> {
  public:
    interruptor_parpadeos() : con_app("sin_parpadeos") {
        sprite = "spr_boton_mediano";
        declarar(rol::interruptor, "Sin parpadeos");
        x = 330;
        y = 150;
        profundidad = capa::controles;
    }
    void al_soltar(app& a) override {
        auto& p = a.preferencias_usuario();
        p.cambiar_sin_parpadeos(!p.sin_parpadeos());
        a.anunciar(p.sin_parpadeos() ? "Sin parpadeos: activado" : "Sin parpadeos: desactivado");
    }
    void describir(const app& a, nodo_semantico& n) const override {
        n.papel = papel;
        n.etiqueta = etiqueta_accesible;
        n.estado = a.movimiento_reducido() ? "activado" : "desactivado";
    }
    void dibujar(app& a, lienzo& l) override {
        control::dibujar(a, l);
        const rectangulo z = zona();
        const double cy = (z.arriba + z.abajo) / 2;
        // La casilla dice el estado sin color: vacía o con su marca.
        const double c1 = z.izquierda + 22;
        l.contorno(c1, cy - 14, c1 + 28, cy + 14, 6, paleta::blanco);
        if (a.movimiento_reducido())
            l.rectangulo(c1 + 6, cy - 8, c1 + 22, cy + 8, paleta::blanco, opacidad::completa);
        l.limitar(c1 + 40, z.derecha - 12);
        l.texto("fnt_menu_cat", "Sin parpadeos", c1 + 40, cy, alineacion_h::izquierda,
                alineacion_v::centro, paleta::blanco);
        l.limitar();
    }
};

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
    // Los dos ajustes de lectura, a mano en la primera pantalla: valen en todas.
    crear_boton_texto_grande(a, "spr_boton_tamano", 110, 150);
    a.crear<interruptor_parpadeos>();
}

void controlador_portada::paso(app& a) {
    if (a.entrada().tecla_atras) a.terminar();
}

void controlador_portada::dibujar(app&, lienzo& l) {
    l.imagen("spr_fondo_portada", 0, 0, 0);
    // Con el texto grande, el título y el rótulo del test se reparten la cabecera.
    l.limitar(60, 560);
    dibujar_titulo(l, "fnt_planta_titulo", "Tu salud", 60, 52, alineacion_h::izquierda,
                   alineacion_v::centro, paleta::blanco);
    l.limitar(580, 1010);
    l.texto("fnt_planta_subtitulo", "Test de hábitos de salud", 1010, 52, alineacion_h::derecha,
            alineacion_v::centro, paleta::blanco);
    l.limitar();
}

}  // namespace salud
