/*
 * Lets the user choose how much of a dish to eat, with two step buttons for portions or a text
 * field for grams. The constructor picks the mode from the initial quantity and it stays fixed: a
 * non-null gramos_ is what the other methods test. With portions the choice lives in actual_,
 * while with grams elegida reads it from the field each time.
 */
#include "diario/selector_cantidad.h"

#include "plataforma/numero.h"
#include "ui/boton.h"
#include "ui/campo_texto.h"
#include "ui/semantica.h"

namespace salud {

namespace {
rectangulo caja_gramos(double y) {
    using namespace disposicion_selector;
    return {campo_izquierda, y - campo_alto / 2, campo_derecha, y + campo_alto / 2};
}
}  // namespace

selector_cantidad::selector_cantidad(motor& a, cantidad inicial, double y)
    : control("selector_cantidad"), actual_(inicial), y_(y) {
    using namespace disposicion_selector;
    profundidad = capa::contenido;
    if (actual_.gramos) {
        gramos_ = &a.crear<campo_texto>(a, "campo_gramos", caja_gramos(y_), "gramos",
                                        variante_campo::numerico, 4);
        gramos_->declarar(rol::campo, "Gramos (de 10 a 2.000)");
        gramos_->poner(texto_numero(actual_.valor));
        // Set after poner, so the initial text cannot trigger it. The selector's own callback is
        // looked up on each call, so the owner may assign it after construction.
        gramos_->al_cambiar = [this](motor&) {
            if (al_cambiar) al_cambiar();
        };
        gramos_->al_terminar = [this](motor&) {
            if (al_intro) al_intro();
        };
        return;
    }
    menos_ = &a.crear<boton>("bot_porcion_menos", "spr_imc_menos", menos_x, y_,
                             [this](motor& m) { cambiar(m, -1); });
    menos_->declarar(rol::boton, "Menos cantidad");
    mas_ = &a.crear<boton>("bot_porcion_mas", "spr_imc_mas", mas_x, y_,
                           [this](motor& m) { cambiar(m, +1); });
    mas_->declarar(rol::boton, "Más cantidad");
    declarar(rol::ajuste, "Ración");
}

// With portions the area spans both buttons, x from 108 - 48 = 60 to 232 + 48 = 280; with grams it
// is empty.
rectangulo selector_cantidad::zona() const {
    using namespace disposicion_selector;
    if (gramos_) return {};
    return {menos_x - medio_ancho_boton, y_ - medio_ancho_boton, mas_x + medio_ancho_boton,
            y_ + medio_ancho_boton};
}

void selector_cantidad::describir(const motor& m, nodo_semantico& n) const {
    control::describir(m, n);
    if (gramos_) return;
    n.valor = texto_cantidad(actual_);
    n.subir = "bot_porcion_mas";
    n.bajar = "bot_porcion_menos";
}

void selector_cantidad::cambiar(motor& m, int sentido) {
    const cantidad nueva = cantidad_vecina(actual_, sentido);
    // At either end of the scale cantidad_vecina returns the same value, so nothing is announced
    // or notified. Otherwise actual_ must change first, because linea reads it.
    if (nueva == actual_) return;
    actual_ = nueva;
    m.anunciar(linea());
    if (al_cambiar) al_cambiar();
}

std::optional<cantidad> selector_cantidad::elegida() const {
    if (!gramos_) return actual_;
    const auto v = gramos_->numero();
    if (!v) return std::nullopt;
    // actual_ still holds the initial grams here, so the typed number is checked instead: 150
    // passes, 5 gives nothing.
    const cantidad c{*v, true};
    if (!cantidad_valida(c)) return std::nullopt;
    return c;
}

void selector_cantidad::mover(double y) {
    // zona uses y_, so it has to move along with the controls.
    y_ = y;
    if (menos_) menos_->y = y;
    if (mas_) mas_->y = y;
    if (gramos_) gramos_->caja = caja_gramos(y);
}

std::string selector_cantidad::linea() const {
    if (!gramos_) return "Ración: " + texto_cantidad(actual_);
    const auto c = elegida();
    return c ? "Cantidad: " + texto_cantidad(*c) : "Cantidad: de 10 a 2.000 g";
}

}  // namespace salud
