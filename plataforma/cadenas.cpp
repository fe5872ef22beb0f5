/*
 * Splits text in one pass, keeping empty fields except a final one: "a;;b;" gives "a", "" and "b".
 */
#include "plataforma/cadenas.h"

namespace salud {

std::vector<std::string> string_explode(std::string_view texto, char delimitador) {
    std::vector<std::string> campos;
    std::string actual;
    for (char c : texto) {
        if (c == delimitador) {
            campos.push_back(std::move(actual));
            // A moved-from string has no specified content, so it is cleared before reuse.
            actual.clear();
        } else {
            actual += c;
        }
    }
    if (!actual.empty()) campos.push_back(std::move(actual));
    return campos;
}

}  // namespace salud
