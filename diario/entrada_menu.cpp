/*
 * Converts menu entries between their text field and entrada_menu, in both directions, and derives
 * keys, shown names and validity checks from them. Reading goes from entrada_de_campo to
 * leer_campo, which chooses a form by the first character and splits the rest at ":"; writing goes
 * through campo_de_entrada. Both directions must agree on the order of pieces and on the escaping,
 * or saved entries stop being readable. No state is kept between calls, and a field that fails a
 * check gives nullopt, not a half-filled entry.
 */
#include "diario/entrada_menu.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "diario/base_entradas.h"
#include "diario/platos.h"
#include "plataforma/numero.h"

namespace salud {

namespace {

constexpr char separador = ':';

bool es_control(unsigned char c) {
    return c < 0x20 || c == 0x7f;
}

std::string codificar(std::string_view texto) {
    static constexpr char cifras[] = "0123456789ABCDEF";
    std::string s;
    for (const char ch : texto) {
        const auto c = static_cast<unsigned char>(ch);
        // A raw comma would end the field inside the menu, and a raw "%" would be taken for an
        // escape on reading. "a,b" becomes "a%2Cb". Bytes from 0x80 up pass unchanged, so accented
        // letters stay as UTF-8.
        if (c == '%' || c == ',' || c == separador || es_control(c)) {
            s += '%';
            s += cifras[c >> 4];
            s += cifras[c & 15];
        } else {
            s += ch;
        }
    }
    return s;
}

int valor_hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Cada "%" lleva dos cifras hexadecimales detrás; "%00" no, porque ningún nombre lleva
// un carácter nulo. Un carácter de control sin escapar tampoco: codificar nunca lo deja.
std::optional<std::string> decodificar(std::string_view texto) {
    std::string s;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (es_control(static_cast<unsigned char>(texto[i]))) return std::nullopt;
        if (texto[i] != '%') {
            s += texto[i];
            continue;
        }
        // i + 2 is the position of the second digit and must lie inside the text. In "a%4" i is 1
        // and the size 3, so 3 >= 3 rejects it before anything is read past the end.
        if (i + 2 >= texto.size()) return std::nullopt;
        const int a = valor_hex(texto[i + 1]), b = valor_hex(texto[i + 2]);
        if (a < 0 || b < 0 || (a == 0 && b == 0)) return std::nullopt;
        // "%2C" gives 2 * 16 + 12 = 44, the comma. An escaped control character is accepted here;
        // only a raw one is refused above.
        s += char(a * 16 + b);
        i += 2;
    }
    return s;
}

// Un número sin signo en cifras con, a lo sumo, un punto decimal y dos decimales: lo que
// escribe texto_numero, que así se vuelve a escribir igual. Otra cosa no es un campo
// nuestro.
std::optional<double> numero_estricto(std::string_view t) {
    if (t.empty() || t.size() > 12) return std::nullopt;
    const std::size_t punto = t.find('.');
    // Only the first point is exempt, so a second one fails the digit test. Without a point, punto
    // is npos and no position matches it.
    for (std::size_t i = 0; i < t.size(); ++i)
        if (i != punto && (t[i] < '0' || t[i] > '9')) return std::nullopt;
    // Refuses ".5" and "5.". Without a point, npos + 1 wraps round to 0, which a non-empty text
    // never has as its size, so whole numbers go on.
    if (punto == 0 || punto + 1 == t.size()) return std::nullopt;
    // "7.50" has 4 - 1 - 1 = 2 decimals and passes; "7.505" has 3 and does not.
    if (punto != std::string_view::npos && t.size() - punto - 1 > 2) return std::nullopt;
    return leer_numero(t);
}

// Las kcal de una entrada: de 0 a kcal_entrada_max.
std::optional<double> kcal_estrictas(std::string_view t) {
    const auto v = numero_estricto(t);
    // Only the upper limit needs a test: numero_estricto admits no sign, so the value cannot be
    // negative.
    if (!v || *v > kcal_entrada_max) return std::nullopt;
    return v;
}

bool numero_o_vacio(std::string_view t) {
    return t.empty() || numero_estricto(t).has_value();
}

// Un número de plato propio: 1 o más, solo cifras, sin ceros delante ni signo.
std::optional<int> entero_estricto(std::string_view t) {
    // Six digits keep v at 999999 at most, so the sum below cannot overflow an int. Refusing a
    // leading 0 rules out zero itself and leaves each number a single spelling.
    if (t.empty() || t.size() > 6 || t.front() == '0') return std::nullopt;
    int v = 0;
    for (const char c : t) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

// Parte por ":" en, como mucho, `n` trozos: el último se queda el resto.
std::vector<std::string_view> partir(std::string_view t, std::size_t n) {
    std::vector<std::string_view> trozos;
    // Stops after n - 1 cuts: "3:350:a:b" with n = 3 gives "3", "350" and "a:b". With fewer
    // separators the list is shorter, which is why callers check its size. The pieces are views,
    // so the original text must outlive them.
    while (trozos.size() + 1 < n) {
        const std::size_t p = t.find(separador);
        if (p == std::string_view::npos) break;
        trozos.push_back(t.substr(0, p));
        t.remove_prefix(p + 1);
    }
    trozos.push_back(t);
    return trozos;
}

std::string texto_opcional(const std::optional<double>& v) {
    return v ? texto_numero(*v) : std::string();
}

std::string texto_de_cantidad(const entrada_menu& e) {
    return texto_numero(e.cantidad) + (e.gramos ? "g" : "");
}

// "1.5" son raciones, "150g" gramos; nunca 0.
bool leer_cantidad(std::string_view t, entrada_menu& e) {
    // Writes to e before the number is checked, so after a false result e must be discarded, as
    // both callers do.
    e.gramos = t.ends_with('g');
    if (e.gramos) t.remove_suffix(1);
    const auto v = numero_estricto(t);
    // numero_estricto accepts "0" and "0.00", so zero has to be refused here.
    if (!v || *v <= 0) return false;
    e.cantidad = *v;
    return true;
}

std::optional<entrada_menu> catalogo_con_cantidad(std::string_view resto) {
    // A surplus ":" stays in the sixth piece, where numero_o_vacio then rejects it.
    const auto t = partir(resto, 6);
    if (t.size() != 6 || t[0].empty() || t[0].size() > 4) return std::nullopt;
    entrada_menu e;
    // The catalogue starts at index 0, which entero_estricto refuses, so "0" is handled apart.
    // "05" is still refused.
    const auto indice = t[0] == "0" ? std::optional<int>(0) : entero_estricto(t[0]);
    const auto kcal = kcal_estrictas(t[2]);
    if (!indice || !calorias_plato(*indice) || !kcal || !leer_cantidad(t[1], e))
        return std::nullopt;
    if (!numero_o_vacio(t[3]) || !numero_o_vacio(t[4]) || !numero_o_vacio(t[5]))
        return std::nullopt;
    e.indice = *indice;
    // These are the kcal stored for the whole amount, not those of the catalogue, which is
    // consulted only to confirm that the index exists.
    e.calorias = *kcal;
    e.proteinas = t[3];
    e.grasas = t[4];
    e.carbohidratos = t[5];
    return e;
}

std::optional<entrada_menu> propio_con_cantidad(std::string_view resto) {
    // The name comes last so that partir leaves it whole.
    const auto t = partir(resto, 7);
    if (t.size() != 7) return std::nullopt;
    entrada_menu e;
    const auto numero = entero_estricto(t[0]);
    const auto kcal = kcal_estrictas(t[2]);
    auto nombre = decodificar(t[6]);
    if (!numero || !kcal || !nombre || nombre->empty() || !leer_cantidad(t[1], e))
        return std::nullopt;
    if (!numero_o_vacio(t[3]) || !numero_o_vacio(t[4]) || !numero_o_vacio(t[5]))
        return std::nullopt;
    e.tipo = tipo_entrada::propio;
    e.indice = *numero;
    e.calorias = *kcal;
    e.proteinas = t[3];
    e.grasas = t[4];
    e.carbohidratos = t[5];
    e.nombre = std::move(*nombre);
    return e;
}

}  // namespace

bool tiene_cantidad(const entrada_menu& e) {
    // The unit is tested apart from the number: with cantidad alone, 1 gram would pass for one
    // portion and lose its "g" when written.
    return e.tipo != tipo_entrada::rapida && (e.gramos || e.cantidad != 1);
}

std::string campo_de_entrada(const entrada_menu& e) {
    const std::string kcal = texto_numero(e.calorias);
    // Nutrients are copied as text, so an unknown one stays empty and is not confused with "0".
    const std::string nutrientes = e.proteinas + separador + e.grasas + separador + e.carbohidratos;
    // The two forms with an amount must come before the switch, which would write the plain form
    // and drop the amount.
    if (tiene_cantidad(e) && e.tipo == tipo_entrada::catalogo)
        return "c" + std::to_string(e.indice) + separador + texto_de_cantidad(e) + separador +
               kcal + separador + nutrientes;
    if (tiene_cantidad(e) && e.tipo == tipo_entrada::propio)
        return "q" + std::to_string(e.indice) + separador + texto_de_cantidad(e) + separador +
               kcal + separador + nutrientes + separador + codificar(e.nombre);
    switch (e.tipo) {
        case tipo_entrada::catalogo:
            return std::to_string(e.indice);
        case tipo_entrada::propio:
            return "p" + std::to_string(e.indice) + separador + kcal + separador + e.proteinas +
                   separador + e.grasas + separador + e.carbohidratos + separador +
                   codificar(e.nombre);
        case tipo_entrada::rapida:
            // The explicit std::string matters: a literal "r" plus a char would be pointer
            // arithmetic, not joined text.
            return std::string("r") + separador + kcal + separador + codificar(e.nombre);
    }
    return {};
}

namespace {

std::optional<entrada_menu> leer_campo(std::string_view campo) {
    entrada_menu e;
    if (campo.empty()) return std::nullopt;
    if (campo.front() == 'p') {
        const auto t = partir(campo.substr(1), 6);
        if (t.size() != 6) return std::nullopt;
        const auto numero = entero_estricto(t[0]);
        const auto kcal = kcal_estrictas(t[1]);
        auto nombre = decodificar(t[5]);
        if (!numero || !kcal || !nombre || nombre->empty()) return std::nullopt;
        if (!numero_o_vacio(t[2]) || !numero_o_vacio(t[3]) || !numero_o_vacio(t[4]))
            return std::nullopt;
        e.tipo = tipo_entrada::propio;
        e.indice = *numero;
        e.calorias = *kcal;
        e.proteinas = t[2];
        e.grasas = t[3];
        e.carbohidratos = t[4];
        e.nombre = std::move(*nombre);
        return e;
    }
    if (campo.front() == 'c') return catalogo_con_cantidad(campo.substr(1));
    if (campo.front() == 'q') return propio_con_cantidad(campo.substr(1));
    if (campo.front() == 'r') {
        const auto t = partir(campo.substr(1), 3);
        // "r:250:Bar" without its "r" splits into "", "250" and "Bar". The first piece must be
        // empty, so "r5:250:Bar" is refused.
        if (t.size() != 3 || !t[0].empty()) return std::nullopt;
        const auto kcal = kcal_estrictas(t[1]);
        auto nombre = decodificar(t[2]);
        if (!kcal || !nombre) return std::nullopt;
        e.tipo = tipo_entrada::rapida;
        e.calorias = *kcal;
        e.nombre = std::move(*nombre);
        return e;
    }
    // Como siempre: un índice del catálogo en cifras, con blancos alrededor si acaso.
    while (!campo.empty() && (campo.front() == ' ' || campo.front() == '\t'))
        campo.remove_prefix(1);
    while (!campo.empty() && (campo.back() == ' ' || campo.back() == '\t')) campo.remove_suffix(1);
    // Three digits at most keep valor under 1000. Leading zeros are accepted in this form: "005"
    // reads as 5.
    if (campo.empty() || campo.size() > 3) return std::nullopt;
    int valor = 0;
    for (const char c : campo) {
        if (c < '0' || c > '9') return std::nullopt;
        valor = valor * 10 + (c - '0');
    }
    const auto kcal = calorias_plato(valor);
    if (!kcal) return std::nullopt;
    e.indice = valor;
    // A bare index carries no kcal, so they are taken from the catalogue at every reading.
    e.calorias = *kcal;
    return e;
}

}  // namespace

std::optional<entrada_menu> entrada_de_campo(std::string_view campo) {
    // Un campo que no se puede leer (ni siquiera por falta de memoria) no se entiende.
    try {
        return leer_campo(campo);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string_view entrada_cortada(std::string_view menu) {
    if (menu.empty() || menu.back() == ',') return {};
    const std::size_t coma = menu.rfind(',');
    const std::string_view ultimo = coma == std::string_view::npos ? menu : menu.substr(coma + 1);
    // ultimo has at least one character, because a menu that is empty or ends in a comma has
    // already returned.
    const auto c = static_cast<unsigned char>(ultimo.front());
    const bool letra = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    // "p3:35" has two pieces instead of six, so it is returned as cut. The result is a view into
    // menu.
    if (!letra || entrada_de_campo(ultimo)) return {};
    return ultimo;
}

std::string clave_de_entrada(const entrada_menu& e) {
    switch (e.tipo) {
        case tipo_entrada::catalogo:
            return tiene_cantidad(e) ? campo_de_entrada(e) : std::to_string(e.indice);
        case tipo_entrada::propio:
            // Two entries of dish 3 saved with 350 and 400 kcal share "p3", while 1.5 and 2
            // portions of it get different keys.
            return tiene_cantidad(e) ? campo_de_entrada(e) : clave_de_plato_propio(e.indice);
        case tipo_entrada::rapida:
            return campo_de_entrada(e);
    }
    return {};
}

std::string clave_de_plato_propio(int numero) {
    return "p" + std::to_string(numero);
}

std::string nombre_de_entrada(const entrada_menu& e) {
    if (e.tipo == tipo_entrada::catalogo) {
        const auto& p = platos_incorporados();
        // An entrada_menu can be filled without going through entrada_de_campo, so the index is
        // checked again before it is used.
        if (e.indice < 0 || std::size_t(e.indice) >= p.size()) return {};
        return p[std::size_t(e.indice)].nombre;
    }
    if (e.tipo == tipo_entrada::rapida && e.nombre.empty()) return "Calorías añadidas";
    return e.nombre;
}

std::string seccion_de_plato_propio(int numero) {
    return std::string(prefijo_seccion_propia) + std::to_string(numero);
}

std::optional<int> numero_de_seccion_propia(std::string_view seccion) {
    if (!seccion.starts_with(prefijo_seccion_propia)) return std::nullopt;
    // With no leading zeros allowed, "plato-propio-03" is not a second name for section 3.
    const auto n = entero_estricto(seccion.substr(prefijo_seccion_propia.size()));
    if (!n || *n < 1) return std::nullopt;
    return n;
}

std::optional<double> energia_no_cuadra(double kcal, double proteinas, double grasas,
                                        double carbohidratos, int categoria) {
    constexpr int bebidas = 1;
    const double estimada = 4 * proteinas + 9 * grasas + 4 * carbohidratos;
    // With 10 g, 10 g and 20 g the estimate is 40 + 90 + 80 = 210 and the margin 31.5, so 178.5 to
    // 241.5 kcal fit. Below an estimate of 80 the fixed 12 is the larger margin.
    const double tolerancia = std::max(12.0, 0.15 * estimada);
    const double techo = estimada + tolerancia + (categoria == bebidas ? 200 : 0);
    if (kcal >= estimada - tolerancia && kcal <= techo) return std::nullopt;
    return estimada;
}

std::string problema_de_plato_propio(const plato_propio& p) {
    // A missing value is not bad. isfinite rejects NaN and infinities.
    const auto malo = [](const std::optional<double>& v) {
        return v && !(std::isfinite(*v) && *v >= 0 && *v <= kcal_entrada_max);
    };
    if (malo(p.calorias))
        return "Las calorías no valen (de 0 a 100.000): toca «Cambiar» y corrígelas.";
    if (malo(p.proteinas))
        return "Las proteínas no valen (de 0 a 100.000): toca «Cambiar» y corrígelas.";
    if (malo(p.grasas)) return "Las grasas no valen (de 0 a 100.000): toca «Cambiar» y corrígelas.";
    if (malo(p.carbohidratos))
        return "Los carbohidratos no valen (de 0 a 100.000): toca «Cambiar» y corrígelos.";
    return {};
}

entrada_menu entrada_de_plato_propio(const plato_propio& p) {
    // cantidad and gramos keep their defaults, one portion, so the entry is written in the "p"
    // form.
    entrada_menu e;
    e.tipo = tipo_entrada::propio;
    e.indice = p.numero;
    e.calorias = p.calorias;
    e.nombre = p.nombre;
    e.proteinas = texto_opcional(p.proteinas);
    e.grasas = texto_opcional(p.grasas);
    e.carbohidratos = texto_opcional(p.carbohidratos);
    return e;
}

std::string limpiar_nombre(std::string_view texto) {
    std::string s;
    for (const char c : texto)
        if (!es_control(static_cast<unsigned char>(c))) s += c;
    // Trimming comes after removing control characters, so that the space in "\t Pan" is at the
    // edge and goes too.
    const auto primero = s.find_first_not_of(' ');
    if (primero == std::string::npos) return {};
    const auto ultimo = s.find_last_not_of(' ');
    return s.substr(primero, ultimo - primero + 1);
}

std::size_t largo_utf8(std::string_view texto) {
    std::size_t n = 0;
    // Continuation bytes have the form 10xxxxxx, so counting the others counts characters: "ñ" is
    // 0xC3 0xB1 and adds 1.
    for (const char c : texto)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace salud
