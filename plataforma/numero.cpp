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

std::string texto_numero_es(double valor) {
    std::string s = texto_numero(valor);
    if (s.find_first_of("eE") != std::string::npos) return s;
    const std::size_t punto = s.find('.');
    if (punto != std::string::npos) s[punto] = ',';
    const std::size_t inicio = s.front() == '-' ? 1 : 0;
    const std::size_t fin = punto == std::string::npos ? s.size() : punto;
    if (fin - inicio < 5) return s;
    constexpr std::string_view espacio = "\u00A0";
    for (std::size_t i = fin; i > inicio + 3;) {
        i -= 3;
        s.insert(i, espacio);
    }
    return s;
}

namespace {

bool es_cifra(char c) {
    return c >= '0' && c <= '9';
}

// Cifras con signo, una coma o un punto decimal y un exponente: ni inf ni nan, que strtod
// aceptaría.
bool forma_decimal(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    std::size_t cifras = 0;
    while (i < t.size() && es_cifra(t[i])) ++i, ++cifras;
    if (i < t.size() && (t[i] == '.' || t[i] == ',')) {
        ++i;
        while (i < t.size() && es_cifra(t[i])) ++i, ++cifras;
    }
    if (cifras == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
        std::size_t exponente = 0;
        while (i < t.size() && es_cifra(t[i])) ++i, ++exponente;
        if (exponente == 0) return false;
    }
    return i == t.size();
}

// "0x10", "-0X1A", "0x1p4": las versiones de antes leían con strtod y daban 16 a "0x10";
// un archivo editado así se sigue leyendo igual. Solo cifras hexadecimales, un punto y
// un exponente p.
bool forma_hexadecimal(std::string_view t) {
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) t.remove_prefix(1);
    if (t.size() < 3 || t[0] != '0' || (t[1] != 'x' && t[1] != 'X')) return false;
    return t.substr(2).find_first_not_of("0123456789abcdefABCDEF.pP+-") == std::string_view::npos;
}

}  // namespace

double leer_numero(std::string_view texto) {
    while (!texto.empty() && (texto.front() == ' ' || texto.front() == '\t'))
        texto.remove_prefix(1);
    while (!texto.empty() && (texto.back() == ' ' || texto.back() == '\t')) texto.remove_suffix(1);
    const bool hexadecimal = forma_hexadecimal(texto);
    if (!hexadecimal && !forma_decimal(texto)) return 0;
    // strtod y no from_chars: la libc++ de Emscripten no trae from_chars de coma flotante.
    // La coma decimal de quien escribe en castellano es el punto de strtod.
    std::string copia(texto);
    for (char& c : copia)
        if (c == ',' && !hexadecimal) c = '.';
    char* fin = nullptr;
    const double valor = std::strtod(copia.c_str(), &fin);
    if (fin != copia.c_str() + copia.size() || !std::isfinite(valor)) return 0;
    return valor;
}

}  // namespace salud
