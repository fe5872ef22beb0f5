#include "diario/pantalla_categorias.h"

#include <utility>

#include "app/app.h"
#include "app/control_app.h"
#include "app/pantallas.h"
#include "diario/barra_diario.h"
#include "diario/cabecera_diario.h"
#include "diario/platos.h"
#include "ui/boton.h"
#include "ui/campo_texto.h"
#include "ui/paleta.h"

namespace salud {

namespace {

class fila_categoria : public con_app<control> {
  public:
    fila_categoria(app& a, std::string texto, int categoria, double px, double py,
                   std::string nombre = "let_2")
        : con_app(std::move(nombre)),
          mi_texto(std::move(texto)),
          mi_categoria(categoria),
          ancho(a.sistema().pantalla.medir("fnt_categorias", mi_texto)) {
        x = px;
        y = py;
        profundidad = capa::contenido;
        papel = rol::boton;
    }

    // La caja de toque es el recuadro dibujado, con sus bordes dentro.
    bool dentro(double px, double py) const {
        using namespace disposicion_categorias;
        return px >= x - margen_recuadro && px <= x + ancho + margen_recuadro &&
               py >= y - caja_arriba && py <= y + caja_abajo;
    }

    // Solo para quien toca por el nombre: los manejadores de puntero no hacen nada.
    rectangulo zona() const override {
        using namespace disposicion_categorias;
        return {x - margen_recuadro, y - caja_arriba, x + ancho + margen_recuadro, y + caja_abajo};
    }

    void paso(app& a) override {
        // El soltar que abrió esta pantalla (una fila de comida debajo) no es para ella.
        if (std::exchange(recien_creada_, false)) return;
        const auto& p = a.entrada().puntero;
        // La suelta que abrió esta pantalla desde una fila de comida ya cambió de pantalla
        // en este fotograma: no elige también una categoría.
        if (p.soltado && dentro(p.x, p.y) && !a.cambio_pedido()) {
            if (mi_categoria == categoria_recientes) {
                a.ir_a(id_pantalla::recientes);
                return;
            }
            a.g().categoria_selecionada = mi_categoria;
            a.ir_a(id_pantalla::menu_platos);
        }
    }

    void dibujar(app&, lienzo& l) override {
        using namespace disposicion_categorias;
        if (mi_categoria == categoria_recientes)
            // Dentro del contorno redondeado: las esquinas no asoman.
            l.rectangulo(x - margen_recuadro + 4, y - caja_arriba + 4,
                         x + ancho + margen_recuadro - 4, y + caja_abajo - 4, paleta::columna,
                         opacidad::completa);
        l.contorno(x - margen_recuadro, y - caja_arriba, x + ancho + margen_recuadro,
                   y + caja_abajo, 12, paleta::acento);
        l.texto("fnt_categorias", mi_texto, x, y - texto_sobre_fila, alineacion_h::izquierda,
                alineacion_v::arriba, paleta::texto);
    }

    std::string mi_texto;
    int mi_categoria = 0;
    double ancho = 0;

  private:
    bool recien_creada_ = true;
};

}  // namespace

void preparar_menu_diario_categorias(app& a) {
    a.crear<controlador_menu_diario_categorias>(a);
}

controlador_menu_diario_categorias::controlador_menu_diario_categorias(app& a)
    : con_app("controlador_menu_diario_categorias") {
    using namespace disposicion_categorias;
    profundidad = capa::fondo;
    crear_barra_diario(a, variante_barra::completa, boton_actual::menu);
    crear_volver(a, "volver_menu1", id_pantalla::menu_diario);
    // Lo último que se añadió, la primera fila (arriba a la izquierda y la primera que se
    // lee): un toque y se ve. Las categorías siguen detrás, en su orden.
    a.crear<fila_categoria>(a, "Recientes", categoria_recientes, columna_izquierda_x,
                            primera_fila_y, "bot_recientes");
    if (a.g().lista_categorias) {
        int i = 1;
        for (const std::string& nombre : *a.g().lista_categorias) {
            const bool izquierda = i < filas_izquierda;
            const int linea = izquierda ? i : i - filas_izquierda;
            a.crear<fila_categoria>(a, nombre, indice_categoria(nombre),
                                    izquierda ? columna_izquierda_x : columna_derecha_x,
                                    primera_fila_y + entre_filas * linea);
            ++i;
        }
    }
    crear_cabecera_diario(a, "Elige qué comes");
    crear_accesos_diario(a, id_pantalla::menu_diario_categorias);
    auto& buscar = a.crear<campo_texto>(a, "campo_buscar_categorias", campo_buscar,
                                        "Buscar un plato por su nombre");
    buscar.al_enfocar = [](motor& m) { m.ir_a(id_pantalla::buscar); };
    buscar.declarar(rol::campo, "Buscar un plato");
    buscar.modo_teclado = "search";
    a.crear<boton>(
        "bot_nuevo_plato", "spr_boton_mediano", nuevo_x, nuevo_y,
        [&a](motor&) {
            a.g().nombre_plato_nuevo.clear();
            a.g().volver_formulario = id_pantalla::menu_diario_categorias;
            a.ir_a(id_pantalla::nuevo_plato);
        },
        "Nuevo plato");
}

void crear_accesos_diario(app& a, id_pantalla volver) {
    using namespace disposicion_categorias;
    auto& b = a.crear<boton>(
        "bot_anadir_calorias", "spr_boton_mediano", calorias_x, calorias_y,
        [volver, &a](motor&) {
            a.g().volver_formulario = volver;
            a.ir_a(id_pantalla::anadir_calorias);
        },
        "Añadir calorías");
    b.profundidad = capa::cabecera;
}

void controlador_menu_diario_categorias::dibujar(app&, lienzo& l) {
    l.imagen("spr_fondo_entradas", 0, 0, 0);
}

}  // namespace salud
