/*
 * Keeps the text size and the no-flicker choice in memory and mirrors each change into a text
 * note. The constructor reads both notes back; a missing or unknown one gives size 1 or leaves the
 * choice to the system.
 */
#include "app/preferencias.h"

#include <cmath>

namespace salud {

namespace {

// Solo uno de los tamaños que «Aa» ofrece, escrito en porcentaje ("150").
std::optional<double> escala_de_nota(const std::optional<std::string>& nota) {
    // The match is exact: 1.25 is compared as "125", so "130" or "125 %" counts as no note.
    if (!nota) return std::nullopt;
    for (const double e : tamanos_texto)
        if (*nota == std::to_string(int(std::lround(e * 100)))) return e;
    return std::nullopt;
}

std::optional<bool> si_no_de_nota(const std::optional<std::string>& nota) {
    if (nota == "si") return true;
    if (nota == "no") return false;
    return std::nullopt;
}

}  // namespace

std::string porcentaje_texto(double escala) {
    return std::to_string(int(std::lround(escala * 100))) + " %";
}

preferencias::preferencias(copias_diario& notas, bool sistema_sin_movimiento)
    : notas_(notas), sistema_(sistema_sin_movimiento) {
    escala_ = escala_de_nota(notas_.nota(clave_texto)).value_or(1);
    sin_parpadeos_ = si_no_de_nota(notas_.nota(clave_parpadeos));
}

double preferencias::siguiente_escala() {
    // Starts at the smallest size, which stays when nothing larger is found: 2 wraps to 1. The
    // 0.01 margin skips the current size, so 1.25 gives 1.5, and a starting size of 1.3 also gives
    // 1.5.
    double siguiente = tamanos_texto[0];
    for (const double e : tamanos_texto)
        if (e > escala_ + 0.01) {
            siguiente = e;
            break;
        }
    cambiar_escala(siguiente);
    return escala_;
}

void preferencias::cambiar_escala(double e) {
    escala_ = e;
    // Si no se puede apuntar, el tamaño vale igual en esta sesión.
    (void)notas_.anotar(clave_texto, std::to_string(int(std::lround(e * 100))));
}

void preferencias::poner_escala_de_partida(double e) {
    // Asks the note, not escala_, because a value of 1 there could be either chosen or the
    // default.
    if (!escala_de_nota(notas_.nota(clave_texto))) escala_ = e;
}

void preferencias::cambiar_sin_parpadeos(bool si) {
    sin_parpadeos_ = si;
    (void)notas_.anotar(clave_parpadeos, si ? "si" : "no");
}

}  // namespace salud
