// Cadenas JSON de lo que el programa del navegador pasa a la página: comillas, barras
// y caracteres de control escapados. No valida UTF-8: el núcleo solo escribe UTF-8.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace salud::web {

inline void escapar_json(std::string& s, std::string_view t) {
    s += '"';
    for (const char c : t) {
        if (c == '"' || c == '\\') {
            s += '\\';
            s += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char u[8];
            std::snprintf(u, sizeof u, "\\u%04x", unsigned(c));
            s += u;
        } else {
            s += c;
        }
    }
    s += '"';
}

}  // namespace salud::web
