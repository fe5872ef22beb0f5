/*
 * Shows one dish, from the catalogue or the user's own, and adds the chosen quantity of it to the
 * selected day. The constructor loads the dish and creates the selector and the buttons. From then
 * on entrada_elegida turns the selector's value into an entry, and both the figures on screen and
 * the add button use it, so what is shown is what gets added. With large text, drawing also yields
 * the lower edge of the lines, which decides the text size and where the buttons go.
 */
#include "diario/pantalla_ficha_producto.h"

#include <algorithm>

#include "app/app.h"
#include "app/pantallas.h"
#include "diario/barra_diario.h"
#include "diario/base_entradas.h"
#include "diario/cabecera_diario.h"
#include "diario/selector_cantidad.h"
#include "plantas/barra_guia.h"
#include "ui/boton.h"
#include "ui/fuentes.h"
#include "ui/texto.h"

namespace salud {

namespace {
// Works in three passes: the name first, because its height decides where the rows begin; then the
// rows of both columns; last the note, at its fixed place. The result is the lower edge of the
// name and rows, without the note.
double dibujar_lineas_grandes(lienzo& l, const std::vector<linea_ficha>& lineas, double escala) {
    using namespace disposicion_ficha;
    const double paso = entre_lineas * escala;
    // El nombre arriba, partido a todo el panel; las filas empiezan bajo él.
    double filas_y = nombre_y;
    for (const auto& linea : lineas) {
        if (linea.columna != columna_ficha::izquierda || linea.fila != 0) continue;
        const std::string_view f = fuente_a_escala(linea.fuente, escala);
        // nombre_y is the centre of the line, but wrapped text is placed by its top edge, so half
        // a line is taken off.
        const double arriba = nombre_y - l.alto_linea(f) / 2;
        const double alto =
            dibujar_partido(l, f, linea.texto, izquierda_x, arriba, panel_derecha - izquierda_x,
                            l.alto_linea(f), alineacion_h::izquierda, fuente(linea.fuente).tinta);
        l.imagen("spr_underline", 0, izquierda_x, arriba + alto + 4);
        filas_y = arriba + alto + 4 + paso / 2;
    }
    // Cada columna baja lo que ocupe su línea anterior si esta se partió.
    double abajo_izquierda = 0, abajo_derecha = 0, abajo = filas_y;
    for (const auto& linea : lineas) {
        if (linea.columna == columna_ficha::pie || linea.fila == 0) continue;
        const bool derecha = linea.columna == columna_ficha::derecha;
        const double x = derecha ? derecha_grande_x : izquierda_x;
        // The right column is 940 - 500 = 440 wide. The left one stops 20 short of it: 500 - 20 -
        // 60 = 420.
        const double ancho = derecha ? panel_derecha - derecha_grande_x : derecha_grande_x - 20 - x;
        const std::string_view f = fuente_a_escala(linea.fuente, escala);
        double& cursor = derecha ? abajo_derecha : abajo_izquierda;
        // A row keeps its place on the grid unless the one before it in its column reaches further
        // down. With a step of 66, a first row 100 high pushes the second to 100 below filas_y
        // instead of 66. For this to work, the lines of each column must come in ascending order
        // of fila.
        const double arriba = std::max(cursor, filas_y + paso * (linea.fila - 1));
        cursor = arriba + dibujar_partido(l, f, linea.texto, x, arriba, ancho, l.alto_linea(f),
                                          alineacion_h::izquierda, fuente(linea.fuente).tinta);
        abajo = std::max(abajo, cursor);
    }
    for (const auto& linea : lineas)
        if (linea.columna == columna_ficha::pie)
            l.texto(linea.fuente, linea.texto, izquierda_x, nota_y, alineacion_h::izquierda,
                    alineacion_v::centro, fuente(linea.fuente).tinta);
    return abajo;
}
}  // namespace

double dibujar_lineas_ficha(lienzo& l, const std::vector<linea_ficha>& lineas, double escala) {
    using namespace disposicion_ficha;
    if (escala > 1) return dibujar_lineas_grandes(l, lineas, escala);
    for (const auto& linea : lineas) {
        double x = izquierda_x;
        // Row 1 falls at 262, row 2 at 306 and row 3 at 350. The name and the note have row 0 and
        // get their own height just below.
        double y = primera_linea_y + entre_lineas * (linea.fila - 1);
        if (linea.columna == columna_ficha::derecha) x = derecha_x;
        if (linea.columna == columna_ficha::pie) y = nota_y;
        if (linea.columna == columna_ficha::izquierda && linea.fila == 0) {
            y = nombre_y;
            l.imagen("spr_underline", 0, x, y + 22);
        }
        l.texto(linea.fuente, linea.texto, x, y, alineacion_h::izquierda, alineacion_v::centro,
                fuente(linea.fuente).tinta);
    }
    // With 0 the caller's maximum leaves the buttons at boton_y: max(480, 0 + 12 + 48) is 480.
    return 0;
}

void preparar_ficha_producto(app& a) {
    a.crear<control_producto>(a);
}

control_producto::control_producto(app& a) : con_app("control_producto") {
    using namespace disposicion_ficha;
    profundidad = capa::fondo;
    crear_barra_diario(a, variante_barra::completa, boton_actual::menu);
    const plato_elegido elegido = a.g().plato;
    crear_volver(a, "volver_producto", elegido.desde);
    const int numero = elegido.numero;
    if (elegido.propio())
        for (const plato_propio& p : a.diario().platos_propios())
            if (p.numero == numero && !p.borrado) propio = p;
    // One of the user's own dishes was chosen but its number is no longer among those not deleted.
    // The constructor still finishes, with the add button hidden, and paso goes back to the list.
    falta_ = elegido.propio() && !propio;
    anadir_ = &a.crear<boton>(
        "bot_anadir_menu", "spr_boton_grande", propio ? propio_boton_x : boton_x, boton_y,
        [this, &a](motor&) {
            // The quantity is read at the moment of the tap, so the button can be created before
            // the selector exists. With a quantity that is not valid the tap does nothing.
            const auto e = entrada_elegida();
            if (!e) return;
            const fecha dia = a.g().seleccionada();
            a.g().calorias = a.diario().anadir_entrada(dia, *e);
            // La cuenta sube solo si el plato llegó a guardarse.
            if (!a.diario().guardado()) return;
            ++ya_lo_tengo;
            en_menu = sumar_cantidades(en_menu, cantidad_de_entrada(*e), campos.nombre);
            a.anunciar(anuncio_con_total("Añadido al menú: " + campos.nombre, a.g().calorias));
        },
        "Añadir al menú");
    if (propio) {
        campos = campos_de_plato_propio(*propio);
        ya_lo_tengo = 0;
        const std::string clave = clave_de_plato_propio(numero);
        for (const entrada_menu& e : a.diario().leer_entradas_dia(a.g().seleccionada()))
            if (clave_de_racion(e) == clave) ++ya_lo_tengo;
        a.crear<boton>(
            "bot_cambiar_plato", "spr_boton_mediano", cambiar_x, cambiar_y,
            [&a](motor&) {
                a.g().volver_formulario = id_pantalla::ficha_producto;
                a.ir_a(id_pantalla::nuevo_plato);
            },
            "Cambiar");
        // Borrar pide un segundo toque: la etiqueta lo dice.
        auto& borrar = a.crear<boton>("bot_borrar_plato", "spr_boton_mediano", cambiar_x, borrar_y,
                                      nullptr, "Borrar");
        // The action is set after creation because it needs a reference to the button itself to
        // change its label. Nothing here sets confirmar_borrado back to false: once armed, the
        // next tap deletes, however much later it comes. If the deletion returns false, the screen
        // stays.
        borrar.accion = [this, &borrar, &a](motor&) {
            if (!confirmar_borrado) {
                confirmar_borrado = true;
                borrar.etiqueta = "Toca otra vez para borrar";
                return;
            }
            if (a.diario().borrar_plato_propio(propio->numero)) a.ir_a(a.g().plato.desde);
        };
    } else if (!falta_) {
        const auto& des = a.g().des_platos;
        const int plato = numero;
        plato_ = plato;
        // The sign is checked before the cast, as a negative number would become a huge index.
        // Outside the catalogue campos stays empty, and entrada_elegida then refuses to add
        // anything.
        if (plato >= 0 && std::size_t(plato) < des.size())
            campos = campos_de_registro(des[std::size_t(plato)]);
        ya_lo_tengo = 0;
        // The type is compared as well as the index, so that only catalogue entries count. This
        // counts entries, not rations: one entry of two rations adds 1 here, while en_menu carries
        // the quantity.
        for (const entrada_menu& e : a.diario().leer_entradas_dia(a.g().seleccionada()))
            if (e.tipo == tipo_entrada::catalogo && e.indice == plato) ++ya_lo_tengo;
        tamano_ = &crear_boton_texto_grande(a, "spr_boton_tamano", tamano_x, boton_y);
    }
    const std::string clave =
        propio ? clave_de_plato_propio(propio->numero) : std::to_string(numero);
    en_menu = en_el_menu(a.diario().leer_entradas_dia(a.g().seleccionada()), clave, campos.nombre);
    selector_ = &a.crear<selector_cantidad>(a, cantidad_inicial(campos.nombre), boton_y);
    // Enter in the selector does the same as the add button, but not while that button is hidden.
    // The cast holds because anadir_ is only ever assigned a boton.
    selector_->al_intro = [this, &a] {
        if (anadir_->visible) static_cast<boton*>(anadir_)->accion(a);
    };
    // Sin plato no hay nada que añadir.
    anadir_->visible = !falta_;
    crear_cabecera_diario(a, propio ? "Tu plato" : "Ficha del plato");
}

// Gives the entry for the current quantity, or nothing if the dish is gone, the quantity is not
// valid or the dish has no name. Until the selector exists it takes a default cantidad.
std::optional<entrada_menu> control_producto::entrada_elegida() const {
    if (falta_) return std::nullopt;
    const auto c = selector_ ? selector_->elegida() : std::optional<cantidad>(cantidad{});
    if (!c) return std::nullopt;
    if (propio) return entrada_con_cantidad(entrada_de_plato_propio(*propio), *c);
    // Un índice que no es del catálogo no se añade.
    if (campos.nombre.empty()) return std::nullopt;
    return entrada_con_cantidad(plato_, *c);
}

void control_producto::paso(app& a) {
    if (falta_) a.ir_a(a.g().plato.desde);
}

void control_producto::dibujar(app& a, lienzo& l) {
    using namespace disposicion_ficha;
    l.imagen("spr_fondo_entradas", 0, 0, 0);
    // While the quantity is not valid there is no entry, and the figures fall back to those of one
    // ration.
    const auto e = entrada_elegida();
    auto lineas =
        lineas_ficha(e ? campos_escalados(campos, *e) : campos, texto_cantidad(en_menu), !propio);
    // Entre las calorías y lo que hay en el menú: el texto grande las coloca en su orden.
    lineas.insert(lineas.begin() + 2,
                  {"fnt_categorias", selector_->linea(), columna_ficha::izquierda, 2});
    // Un valor editado a mano que no vale se dice aquí, antes de tocar «Añadir al menú».
    if (propio)
        lineas.push_back({"fnt_calen_mini",
                          propio->problema.empty() ? "Es un plato tuyo. Si lo cambias, los días "
                                                     "que ya lo tienen conservan sus calorías."
                                                   : propio->problema,
                          columna_ficha::pie, 0});
    // La ficha de un plato propio no tiene sitio para el texto grande: va a su tamaño. La
    // del catálogo crece hasta el mayor tamaño con que sus botones no bajan hasta la nota.
    double escala = 1;
    // Tries the sizes in turn and keeps the last one that fits. Measuring goes through a canvas
    // that only measures, so nothing is painted yet. The 0.01 absorbs rounding when comparing with
    // the chosen scale.
    if (tamano_)
        for (const double e : escalas_texto) {
            lienzo_solo_medidas m(l);
            if (e > a.escala_texto() + 0.01) break;
            l.topar_escala(e);
            // boton_maximo_y is 604 - 10 - 48 = 546, so the text may reach down to 546 - 12 - 48 =
            // 486. Scale 1 is exempt, so there is always a size to fall back on.
            if (e > 1 && dibujar_lineas_ficha(m, lineas, e) + hueco_botones + 48 > boton_maximo_y)
                break;
            escala = e;
        }
    // Lo que la ficha no escala ella misma (la nota) va al mismo tamaño que lo demás.
    l.topar_escala(escala);
    const double abajo = dibujar_lineas_ficha(l, lineas, escala);
    l.limitar();
    // Only the catalogue screen moves its buttons; a dish of the user's own keeps its fixed
    // places.
    if (!tamano_) return;
    // Los botones bajan si el texto grande llega a ellos; desde el fotograma siguiente.
    const double y = std::max(boton_y, abajo + hueco_botones + 48);
    anadir_->y = y;
    tamano_->y = y;
    selector_->mover(y);
}

}  // namespace salud
