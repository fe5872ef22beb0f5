#include "plataforma/numero.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace salud {

std::string texto_numero(double valor) {
    if (!std::isfinite(valor)) return "0";
    char buf[64];
    // Más allá de lo que un double cuenta en unidades (solo un archivo editado a mano
    // llega ahí), notación científica corta en vez de cientos de cifras.
    if (std::fabs(valor) >= 1e15) {
        std::snprintf(buf, sizeof buf, "%.6g", valor);
        return buf;
    }
    if (valor == std::floor(valor)) {
        std::snprintf(buf, sizeof buf, "%.0f", valor == 0 ? 0.0 : valor);
    } else {
        std::snprintf(buf, sizeof buf, "%.2f", valor);
    }
    std::string s = buf;
    if (s == "-0.00") s = "0.00";
    return s;
}

double leer_numero(std::string_view texto) {
    while (!texto.empty() && (texto.front() == ' ' || texto.front() == '\t')) texto.remove_prefix(1);
    while (!texto.empty() && (texto.back() == ' ' || texto.back() == '\t')) texto.remove_suffix(1);
    if (!texto.empty() && texto.front() == '+') texto.remove_prefix(1);
    if (texto.empty()) return 0;
    // strtod y no from_chars: la libc++ de Emscripten no trae from_chars de coma flotante.
    const std::string copia(texto);
    char* fin = nullptr;
    const double valor = std::strtod(copia.c_str(), &fin);
    if (fin != copia.c_str() + copia.size() || !std::isfinite(valor)) return 0;
    return valor;
}

}  // namespace salud
