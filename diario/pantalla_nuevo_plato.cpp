/*
 * Builds the form for one own dish, checks what was typed and writes it to the diary. The
 * constructor decides between changing and creating, and keeps that decision in numero, where 0
 * stands for a dish not yet stored. The fields hold raw text until guardar calls leido, which
 * turns them into a plato_propio or leaves a message in error. guardar then stores the dish,
 * points globales::plato at it and opens its page. dibujar works out aviso again on each call, so
 * the energy warning follows the typing and does not block a save.
 */
#include "diario/pantalla_nuevo_plato.h"

#include <cmath>

#include "app/app.h"
#include "app/pantallas.h"
#include "diario/barra_diario.h"
#include "diario/base_entradas.h"
#include "diario/cabecera_diario.h"
#include "diario/platos.h"
#include "plataforma/numero.h"
#include "ui/ajuste.h"
#include "ui/boton.h"
#include "ui/paleta.h"
#include "ui/texto.h"

namespace salud {

namespace {

// Pairs a field's box with its label, so that the constructor and dibujar take both from one
// place.
struct rotulo_campo {
    rectangulo caja;
    const char* rotulo;
};
// Position matters: crear_campo picks its entry by an index from 0 to 4, so reordering these rows
// means changing those calls too.
constexpr rotulo_campo rotulos_nuevo[] = {
    {disposicion_nuevo::campo_nombre, "Nombre"},
    {disposicion_nuevo::campo_kcal, "Calorías (kcal)"},
    {disposicion_nuevo::campo_proteinas, "Proteínas (g)"},
    {disposicion_nuevo::campo_grasas, "Grasas (g)"},
    {disposicion_nuevo::campo_carbohidratos, "Carbohidratos (g)"},
};

// Upper limits for leido, both inclusive. Its error messages repeat the figures as plain text, so
// a change here needs the same change there.
constexpr double maximo_kcal = 5000;
constexpr double maximo_gramos = 1000;

// Nombre de una categoría por su índice, de lista_categorias.
std::string nombre_categoria(const globales& g, int categoria) {
    if (g.lista_categorias)
        for (const std::string& n : *g.lista_categorias)
            if (indice_categoria(n) == categoria) return n;
    // Reached when there is no list, and also when no name in it has this index.
    return "Otros";
}

// Las categorías en el orden de la lista de categorías.
int siguiente_categoria(const globales& g, int categoria, int paso) {
    // With nothing to walk through, the category stays put; this also keeps n from being 0 in the
    // remainder below.
    if (!g.lista_categorias || g.lista_categorias->empty()) return categoria;
    const auto& lista = *g.lista_categorias;
    const int n = int(lista.size());
    // Stays at 0 if the category is not in the list, so the step then counts from the first entry.
    int pos = 0;
    for (int i = 0; i < n; ++i)
        if (indice_categoria(lista[std::size_t(i)]) == categoria) pos = i;
    // A C++ remainder keeps the sign of the dividend, hence the extra + n and second % n. With 9
    // entries, pos 0 and paso -1, -1 % 9 is -1 and adding 9 gives 8, the last entry; from 8, a
    // step of +1 comes back to 0.
    return indice_categoria(lista[std::size_t(((pos + paso) % n + n) % n)]);
}

}  // namespace

void preparar_nuevo_plato(app& a) {
    a.crear<control_nuevo_plato>(a);
}

control_nuevo_plato::control_nuevo_plato(app& a) : con_app("control_nuevo_plato") {
    using namespace disposicion_nuevo;
    profundidad = capa::fondo;
    // Filled only if the form was opened from the dish page and the chosen own dish is still in
    // the diary and not deleted. Otherwise it stays empty and the form creates a dish.
    std::optional<plato_propio> editado;
    const plato_elegido& elegido = a.g().plato;
    if (a.g().volver_formulario == id_pantalla::ficha_producto && elegido.propio())
        for (const plato_propio& p : a.diario().platos_propios())
            if (p.numero == elegido.numero && !p.borrado) editado = p;
    numero = editado ? editado->numero : 0;
    crear_barra_diario(a, variante_barra::completa, boton_actual::menu);
    crear_volver(a, "volver_nuevo_plato",
                 editado ? id_pantalla::ficha_producto : a.g().volver_formulario);
    crear_cabecera_diario(a, editado ? "Cambiar el plato" : "Nuevo plato");
    // Cada campo se llama como el rótulo que se dibuja encima (rotulos_nuevo).
    const auto crear_campo = [&](const char* n, int k, const char* rotulo, variante_campo v,
                                 std::size_t maximo) {
        const rotulo_campo& r = rotulos_nuevo[std::size_t(k)];
        auto& c = a.crear<campo_texto>(a, n, r.caja, rotulo, v, maximo);
        c.declarar(rol::campo, r.rotulo);
        // An edit drops the last error, which also lets dibujar show the energy warning again.
        c.al_cambiar = [this](motor&) { error.clear(); };
        return &c;
    };
    nombre = crear_campo("campo_nombre", 0, "p. ej. Tortilla de mi madre", variante_campo::texto,
                         largo_maximo_nombre);
    kcal = crear_campo("campo_kcal", 1, "kcal", variante_campo::numerico, 8);
    proteinas = crear_campo("campo_proteinas", 2, "si lo sabes", variante_campo::numerico, 7);
    grasas = crear_campo("campo_grasas", 3, "si lo sabes", variante_campo::numerico, 7);
    carbohidratos =
        crear_campo("campo_carbohidratos", 4, "si lo sabes", variante_campo::numerico, 7);
    // Intro pasa al campo siguiente; en el último, guarda.
    nombre->al_terminar = [this](motor&) { kcal->enfocar(); };
    kcal->al_terminar = [this](motor&) { proteinas->enfocar(); };
    proteinas->al_terminar = [this](motor&) { grasas->enfocar(); };
    grasas->al_terminar = [this](motor&) { carbohidratos->enfocar(); };
    carbohidratos->al_terminar = [this, &a](motor&) { guardar(a); };
    if (editado) {
        nombre->poner(editado->nombre);
        kcal->poner(texto_con_coma(editado->calorias));
        proteinas->poner(texto_con_coma(editado->proteinas));
        grasas->poner(texto_con_coma(editado->grasas));
        carbohidratos->poner(texto_con_coma(editado->carbohidratos));
        categoria = editado->categoria;
    } else {
        nombre->poner(limpiar_nombre(a.g().nombre_plato_nuevo));
        // Only 0 to 8 is taken over; -1, for instance, becomes 8.
        categoria = a.g().categoria_selecionada >= 0 && a.g().categoria_selecionada <= 8
                        ? a.g().categoria_selecionada
                        : 8;
    }
    // Las flechas cambian la categoría y la dicen; entre ellas, la categoría es un ajuste.
    const auto cambiar = [this, &a](int paso) {
        // paso is captured by value because the outer call has long returned when the arrow is
        // pressed.
        return [this, paso, &a](motor& m) {
            categoria = siguiente_categoria(a.g(), categoria, paso);
            m.anunciar("Categoría: " + nombre_categoria(a.g(), categoria));
        };
    };
    a.crear<boton>("bot_categoria_anterior", "spr_flecha_izquierda", flecha_izquierda_x,
                   categoria_y, cambiar(-1))
        .declarar(rol::flecha, "Categoría anterior");
    a.crear<boton>("bot_categoria_siguiente", "spr_flecha_derecha", flecha_derecha_x, categoria_y,
                   cambiar(+1))
        .declarar(rol::flecha, "Categoría siguiente");
    // The callback below captures g by reference, which binds to the globales object and not to
    // this local name, so it can still be used after the constructor ends. The box fits between
    // the arrows: x from 90 + 40 = 130 to 480 - 40 = 440.
    const globales& g = a.g();
    a.crear<ajuste>("ajuste_categoria",
                    rectangulo{flecha_izquierda_x + 40, categoria_y - 30, flecha_derecha_x - 40,
                               categoria_y + 30},
                    "Categoría", "bot_categoria_siguiente", "bot_categoria_anterior",
                    [this, &g] { return nombre_categoria(g, categoria); });
    a.crear<boton>(
        "bot_guardar_plato", "spr_boton_grande", boton_x, boton_y,
        [this, &a](motor&) { guardar(a); }, "Guardar");
}

// Stops at the first failure, so error names one problem at a time: name, then calories, then
// nutrients.
std::optional<plato_propio> control_nuevo_plato::leido() {
    plato_propio p;
    p.numero = numero;
    p.nombre = limpiar_nombre(nombre->texto());
    p.categoria = categoria;
    // Measured after cleaning, and not with size(), which counts bytes: in UTF-8 an ñ takes two.
    const std::size_t largo = largo_utf8(p.nombre);
    if (largo < 1 || largo > largo_maximo_nombre) {
        error = "Ponle un nombre (hasta 51 caracteres).";
        return std::nullopt;
    }
    const auto k = kcal->numero();
    if (!k || *k > maximo_kcal) {
        error = "Escribe sus calorías: de 0 a 5000 kcal.";
        return std::nullopt;
    }
    p.calorias = leer_numero(texto_numero(*k));
    // The pointers lead into the local p, so the loop fills the result directly and the three
    // nutrients share one check.
    const struct {
        campo_texto* campo;
        std::optional<double>* destino;
    } nutrientes[] = {
        {proteinas, &p.proteinas}, {grasas, &p.grasas}, {carbohidratos, &p.carbohidratos}};
    for (const auto& n : nutrientes) {
        // A blank field is skipped before numero is asked, so an unknown amount is neither an
        // error nor a typed 0.
        if (n.campo->texto().empty()) continue;
        const auto v = n.campo->numero();
        if (!v || *v > maximo_gramos) {
            error = "Los gramos van de 0 a 1000, o se dejan en blanco.";
            return std::nullopt;
        }
        *n.destino = leer_numero(texto_numero(*v));
    }
    return p;
}

std::string control_nuevo_plato::aviso() const {
    const auto k = kcal->numero();
    const auto p = proteinas->numero(), g = grasas->numero(), c = carbohidratos->numero();
    // The comparison needs all four figures; with one missing there is nothing to compare.
    if (!k || !p || !g || !c) return {};
    const auto estimada = energia_no_cuadra(*k, *p, *g, *c, categoria);
    if (!estimada) return {};
    return "Ojo: con esos nutrientes saldrían unas " + texto_numero(std::round(*estimada)) +
           " kcal. Revísalo o guárdalo así.";
}

void control_nuevo_plato::guardar(app& a) {
    const auto p = leido();
    if (!p) return;
    // From here n carries the outcome: the number of the stored dish, or 0 if either branch
    // failed. On failure the form stays open with its text, ready for another try.
    int n = p->numero;
    if (n > 0) {
        if (!a.diario().cambiar_plato_propio(*p)) n = 0;
    } else {
        n = a.diario().crear_plato_propio(*p);
    }
    if (n == 0) {
        error = "No se ha podido guardar el plato: vuelve a tocar «Guardar».";
        return;
    }
    // Uno nuevo se ve en su ficha, que vuelve a la lista de su categoría.
    a.g().plato = {tipo_plato::propio, n,
                   p->numero == 0 ? id_pantalla::menu_platos : a.g().plato.desde};
    // Follows a category changed in the form, so globales does not keep the one selected before.
    a.g().categoria_selecionada = p->categoria;
    a.ir_a(id_pantalla::ficha_producto);
}

void control_nuevo_plato::dibujar(app& a, lienzo& l) {
    using namespace disposicion_nuevo;
    l.imagen("spr_fondo_entradas", 0, 0, 0);
    for (const auto& r : rotulos_nuevo)
        l.texto("fnt_letras", r.rotulo, r.caja.izquierda, r.caja.arriba - rotulo_sobre_campo,
                alineacion_h::izquierda, alineacion_v::centro, paleta::texto);
    l.texto("fnt_categorias", nombre_categoria(a.g(), categoria),
            (flecha_izquierda_x + flecha_derecha_x) / 2, categoria_y, alineacion_h::centro,
            alineacion_v::centro, paleta::texto);
    l.texto("fnt_letras", "Categoría", flecha_derecha_x + 50, categoria_y, alineacion_h::izquierda,
            alineacion_v::centro, paleta::texto_suave);
    // Both messages share the spot at mensaje_y, so at most one is drawn and error goes first.
    const std::string av = aviso();
    if (!error.empty())
        dibujar_aviso(l, "fnt_letras", error, campo_nombre.izquierda, mensaje_y,
                      alineacion_h::izquierda, alineacion_v::centro, paleta::aviso);
    else if (!av.empty())
        dibujar_aviso(l, "fnt_letras", av, campo_nombre.izquierda, mensaje_y,
                      alineacion_h::izquierda, alineacion_v::centro, paleta::aviso_oscuro);
}

}  // namespace salud
