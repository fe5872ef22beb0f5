#include "diario/pantalla_quitar_menu.h"

#include "app/app.h"
#include "app/pantallas.h"
#include "diario/barra_diario.h"
#include "diario/base_entradas.h"
#include "diario/cabecera_diario.h"
#include "diario/pantalla_ficha_producto.h"
#include "diario/selector_cantidad.h"
#include "ui/boton.h"
#include "ui/paleta.h"

namespace salud {

namespace {

// La cantidad de una entrada como la enseña el selector: en gramos si el plato se pide así.
cantidad para_el_selector(const entrada_menu& e) {
    const std::string nombre = nombre_de_entrada(e);
    const cantidad c = cantidad_de_entrada(e);
    if (const auto g = gramos_del_nombre(nombre); g && !c.gramos)
        return {factor_de(c, nombre) * *g, true};
    return c;
}

}  // namespace

void preparar_quitar_menu(app& a) {
    a.crear<control_quitar>(a);
}

control_quitar::control_quitar(app& a) : con_app("control_quitar") {
    using namespace disposicion_ficha;
    profundidad = capa::fondo;
    crear_barra_diario(a, variante_barra::completa, boton_actual::cesta);
    crear_volver(a, "volver_quitar", id_pantalla::mi_menu);
    a.crear<boton>(
        "bot_quitar_menu", "spr_boton_grande", boton_x, boton_y,
        [this, &a](motor&) {
            // Si el plato ya no está (el archivo cambió por fuera), no se quita
            // nada: el total no debe bajar por un plato que no se comió.
            if (ya_lo_tengo > 0) {
                const fecha dia = a.g().seleccionada();
                const std::string& clave = a.g().entrada_seleccionada;
                a.g().calorias = clave.empty() ? a.diario().quitar_plato(dia, a.g().plato.numero)
                                               : a.diario().quitar_entrada(dia, clave);
                // Lo que no llegó a guardarse sigue en el menú: la tarjeta se queda.
                if (!a.diario().guardado()) return;
                a.anunciar(anuncio_con_total("Quitado del menú: " + campos.nombre, a.g().calorias));
            }
            --ya_lo_tengo;
            a.ir_a(ya_lo_tengo <= 0 ? id_pantalla::mi_menu : id_pantalla::quitar_menu);
        },
        "Quitar del menú");
    const std::string& clave = a.g().entrada_seleccionada;
    const auto menu = a.diario().leer_entradas_dia(a.g().seleccionada());
    const std::string buscada = clave.empty() ? std::to_string(a.g().plato.numero) : clave;
    for (const entrada_menu& e : menu) {
        if (clave_de_entrada(e) != buscada) continue;
        // Lo que el día guardó de ella, aunque el plato propio ya no exista.
        if (!entrada) entrada = e;
        ++ya_lo_tengo;
    }
    if (entrada) {
        campos = campos_de_entrada(*entrada);
        en_menu = en_el_menu(menu, clave_de_racion(*entrada), campos.nombre);
    } else if (clave.empty()) {
        // Un plato que ya no está: se enseña su registro y no se quita nada.
        const auto& des = a.g().des_platos;
        const int plato = a.g().plato.numero;
        if (plato >= 0 && std::size_t(plato) < des.size())
            campos = campos_de_registro(des[std::size_t(plato)]);
        en_menu = {0, false};
    }
    if (entrada && entrada->tipo != tipo_entrada::rapida) {
        selector_ = &a.crear<selector_cantidad>(a, para_el_selector(*entrada), boton_y);
        selector_->al_intro = [this, &a] { cambiar_cantidad(a); };
        a.crear<boton>(
            "bot_cambiar_cantidad", "spr_boton_mediano", disposicion_quitar::cambiar_x, boton_y,
            [this, &a](motor&) { cambiar_cantidad(a); }, "Cambiar cantidad");
    }
    crear_cabecera_diario(a, "Quitar del menú");
}

std::optional<entrada_menu> control_quitar::entrada_elegida() const {
    if (!entrada || !selector_) return std::nullopt;
    const auto c = selector_->elegida();
    if (!c) return std::nullopt;
    if (entrada->tipo == tipo_entrada::catalogo) return entrada_con_cantidad(entrada->indice, *c);
    return entrada_con_cantidad(una_racion_de(*entrada), *c);
}

void control_quitar::cambiar_cantidad(app& a) {
    const auto nueva = entrada_elegida();
    if (!nueva || !entrada || ya_lo_tengo <= 0) return;
    if (campo_de_entrada(*nueva) == campo_de_entrada(*entrada)) {
        a.ir_a(id_pantalla::mi_menu);
        return;
    }
    a.g().calorias =
        a.diario().cambiar_entrada(a.g().seleccionada(), clave_de_entrada(*entrada), *nueva);
    if (!a.diario().guardado()) {
        aviso_ = "No se ha podido guardar: la cantidad sigue como estaba.";
        return;
    }
    a.ir_a(id_pantalla::mi_menu);
}

void control_quitar::dibujar(app&, lienzo& l) {
    l.imagen("spr_fondo_entradas", 0, 0, 0);
    const auto nueva = entrada_elegida();
    auto lineas =
        lineas_ficha(nueva ? campos_de_entrada(*nueva) : campos, texto_cantidad(en_menu), false);
    if (selector_)
        lineas.insert(lineas.begin() + 2,
                      {"fnt_categorias", selector_->linea(), columna_ficha::izquierda, 2});
    dibujar_lineas_ficha(l, lineas);
    if (!aviso_.empty())
        l.texto("fnt_letras", aviso_, disposicion_ficha::izquierda_x, disposicion_ficha::nota_y,
                alineacion_h::izquierda, alineacion_v::centro, paleta::aviso);
}

}  // namespace salud
