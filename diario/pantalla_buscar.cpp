/*
 * Filters the catalogue plates and the user's own as the search text changes, draws the matching
 * rows and opens the one touched. The constructor builds platos and etiquetas once; after that, a
 * change in the field runs actualizar, which puts in resultados the indexes into platos that match
 * and decides whether the create button shows. dibujar turns those indexes back into rows, so
 * platos and etiquetas must keep the same order while the screen lives. The text is also kept in
 * a.g().texto_busqueda, which fills the field of the next control_buscar.
 */
#include "diario/pantalla_buscar.h"

#include "app/app.h"
#include "app/control_app.h"
#include "app/pantallas.h"
#include "diario/barra_diario.h"
#include "diario/base_entradas.h"
#include "diario/cabecera_diario.h"
#include "diario/pantalla_platos.h"
#include "diario/platos.h"
#include "ui/boton.h"
#include "ui/paleta.h"
#include "ui/texto.h"

namespace salud {

namespace {

// Tapa las filas que suben entre la máscara y el campo.
class franja_campo : public con_app<control> {
  public:
    franja_campo() : con_app("franja_buscar") { profundidad = capa::cabecera; }
    void dibujar(app&, lienzo& l) override {
        using namespace disposicion_buscar;
        // The strip covers y 126 to 190 and the field takes 132 to 184, so 6 units stay covered
        // above and below it.
        l.rectangulo(22, franja_arriba, 974, franja_abajo, paleta::blanco, opacidad::completa);
    }
};

}  // namespace

namespace {

std::string_view marca_propio(bool con_aviso) {
    return con_aviso ? "· propio: revisa sus valores" : "· propio";
}

}  // namespace

void dibujar_nombre_plato(lienzo& l, double x, double y, std::string_view nombre, bool propio,
                          bool con_aviso) {
    l.texto("fnt_categorias", nombre, x, y, alineacion_h::izquierda, alineacion_v::centro,
            paleta::texto);
    if (!propio) return;
    // The name must be measured in the font it was drawn with: at x 60 and 100 wide, the mark
    // starts at 172.
    const double ancho = l.medir("fnt_categorias", nombre);
    l.texto("fnt_letras", marca_propio(con_aviso), x + ancho + 12, y, alineacion_h::izquierda,
            alineacion_v::centro, con_aviso ? paleta::naranja : paleta::acento_oscuro);
}

std::string_view etiqueta_nombre_plato(std::string& destino, std::string_view nombre, bool propio,
                                       bool con_aviso) {
    // The view returned points into destino, so it holds until destino changes; copy it before
    // reusing the buffer. "Gazpacho", own and with a warning, gives "Gazpacho · propio: revisa sus
    // valores".
    destino.assign(nombre);
    if (propio) destino.append(1, ' ').append(marca_propio(con_aviso));
    return destino;
}

void preparar_buscar(app& a) {
    a.crear<control_buscar>(a);
}

control_buscar::control_buscar(app& a) : con_app("control_buscar"), lista(lista_buscar) {
    using namespace disposicion_buscar;
    profundidad = capa::fondo;
    lista.preparar(a);
    lista.contenido_cambiado();  // la lista vacía, antes de la primera búsqueda
    // Needs the salud:: prefix because the member platos hides the function of that name here. It
    // runs before des_platos is read below.
    salud::platos(a.g());
    const auto& propios = a.diario().platos_propios();
    platos = platos_buscables(a.g().des_platos, propios, a.diario().nombres_normalizados());
    // Lo que dice cada fila, una vez: las que no se ven se describen con esto.
    etiquetas.reserve(platos.size());
    std::string e;
    for (const auto& p : platos)
        etiquetas.emplace_back(etiqueta_nombre_plato(e, p.nombre, p.propio, p.con_aviso));
    crear_barra_diario(a, variante_barra::completa, boton_actual::menu);
    crear_volver(a, "volver_buscar", id_pantalla::menu_diario_categorias);
    crear = &a.crear<boton>(
        "bot_crear_plato", "spr_boton_grande", boton_x, boton_y,
        [this, &a](motor&) {
            // crear is read when the button fires, not when the lambda is made, so it is already
            // assigned by then. Hidden, the button does nothing.
            if (!crear->visible) return;
            a.g().nombre_plato_nuevo = campo->texto();
            a.g().volver_formulario = id_pantalla::buscar;
            a.ir_a(id_pantalla::nuevo_plato);
        },
        "Crear el plato");
    a.crear<franja_campo>();
    crear_mascara(a, "Buscar");
    campo = &a.crear<campo_texto>(a, "campo_buscar", disposicion_buscar::campo,
                                  "Nombre del plato, p. ej. limón");
    campo->profundidad = capa::cabecera;  // sobre las filas que suben
    campo->declarar(rol::campo, "Buscar un plato");
    campo->modo_teclado = "search";
    // The saved text goes in before al_cambiar is set, so restoring it cannot announce results.
    // The call to actualizar at the end runs that first search, and needs both crear and campo
    // assigned.
    campo->poner(a.g().texto_busqueda);
    campo->al_cambiar = [this, &a](motor&) {
        actualizar(a);
        anunciar_resultados(a);
    };
    campo->enfocar();
    actualizar(a);
}

void control_buscar::actualizar(app& a) {
    a.g().texto_busqueda = campo->texto();
    buscar(platos, campo->texto(), hallados_);
    // The list is told of new content just when the matches differ; typing a letter that leaves
    // the same rows skips that. The swap leaves the old matches in hallados_ as a buffer for the
    // next search.
    if (hallados_ != resultados) {
        resultados.swap(hallados_);
        lista.contenido_cambiado();
    }
    // Cada búsqueda nueva se ve desde arriba.
    a.g().offset = 0;
    lista.dragy = 0;
    lista.height = 0;
    lista.cambiar_altura_base(0);
    lista.alcanzar_ultima_fila(resultados.size());
    // True when a real search found nothing. With three spaces typed, find_first_not_of gives
    // npos, so the button stays hidden and dibujar shows the hint instead of offering to create a
    // plate.
    const bool nada = resultados.empty() && !normalizar(campo->texto()).empty() &&
                      campo->texto().find_first_not_of(' ') != std::string::npos;
    crear->visible = nada;
}

// A quien escribe sin ver la lista, cuántos platos salen. Sin ninguno, ya lo dice el aviso.
void control_buscar::anunciar_resultados(app& a) const {
    const std::size_t n = resultados.size();
    if (n == 0 || campo->texto().find_first_not_of(' ') == std::string::npos) return;
    a.anunciar(n == 1 ? std::string("1 plato") : std::to_string(n) + " platos");
}

void control_buscar::paso(app& a) {
    lista.arrastrar(a);
}

void control_buscar::dibujar(app& a, lienzo& l) {
    using namespace disposicion_filas;
    using namespace disposicion_buscar;
    l.imagen("spr_fondo_entradas", 0, 0, 0);
    const double izquierda = a.vista().izquierda;
    // Both lambdas get a row number, not a plate number: with resultados {4, 9}, row 1 is
    // platos[9] and etiquetas[9]. The value returned is a row too, negative when none was chosen.
    const int elegida = lista.pasada(
        a, resultados.size(),
        [&](std::size_t i, double arriba) {
            const plato_buscable& p = platos[resultados[i]];
            l.imagen("spr_underline", 0, izquierda + subrayado_x, arriba + subrayado_y);
            dibujar_nombre_plato(l, izquierda + subrayado_x, arriba + nombre_y, p.nombre, p.propio,
                                 p.con_aviso);
        },
        [&](std::size_t i) -> std::string_view { return etiquetas[resultados[i]]; });
    if (resultados.empty()) {
        const std::string& t = campo->texto();
        const std::string mensaje =
            crear->visible ? "Ningún plato se llama «" + t + "». ¿Lo creas?"
                           : "Escribe el nombre de un plato: con o sin acentos, da igual.";
        // Que no haya ninguno se anuncia; la explicación de la búsqueda vacía, no.
        if (crear->visible)
            dibujar_aviso(l, "fnt_letras", mensaje, izquierda + 60, mensaje_y,
                          alineacion_h::izquierda, alineacion_v::centro, paleta::texto_suave);
        else
            l.texto("fnt_letras", mensaje, izquierda + 60, mensaje_y, alineacion_h::izquierda,
                    alineacion_v::centro, paleta::texto_suave);
    }
    if (elegida >= 0) {
        const plato_buscable& p = platos[resultados[std::size_t(elegida)]];
        a.g().plato = {p.propio ? tipo_plato::propio : tipo_plato::catalogo, p.indice,
                       id_pantalla::buscar};
        a.ir_a(id_pantalla::ficha_producto);
    }
}

}  // namespace salud
