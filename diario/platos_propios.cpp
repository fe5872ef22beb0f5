/*
 * Maps a person's own dishes to and from numbered sections of an ini document held in memory. One
 * reader and one writer handle a whole dish, and creating, changing and deleting are thin layers
 * over them that guard the numbering. Deleting rewrites the section with a mark, and since its
 * number stays in the document, crear can find the next free one from the sections alone.
 */
#include "diario/platos_propios.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "plataforma/numero.h"

namespace salud::propios {

namespace {

// Missing and empty both mean unknown, which must stay apart from a 0 that someone wrote.
std::optional<double> numero_opcional(const seccion_ini& s, std::string_view clave) {
    const std::string* v = s.valor(clave);
    if (!v || v->empty()) return std::nullopt;
    return leer_numero(*v);
}

// Un valor escrito a mano que no es un número ("nan", "mucho"): leer_numero lo da por 0.
bool no_es_numero(const seccion_ini& s, std::string_view clave) {
    const std::string* v = s.valor(clave);
    // A result other than 0 proves that a number was read, so only zeros need a closer look at the
    // text.
    if (!v || v->empty() || leer_numero(*v) != 0) return false;
    // Un cero en hexadecimal ("0x0") también es un cero.
    std::string_view t = *v;
    while (!t.empty() &&
           (t.front() == ' ' || t.front() == '\t' || t.front() == '+' || t.front() == '-'))
        t.remove_prefix(1);
    // A bare "0x" is not shortened, so its x remains and the test below reports it.
    if ((t.starts_with("0x") || t.starts_with("0X")) && t.size() > 2) t.remove_prefix(2);
    // What is left must contain a zero and nothing beyond zeros, separators, signs and blanks:
    // "0,00" passes as a number, "nan" has letters, and "-" has no zero.
    return t.find_first_not_of("0.,+- \t") != std::string_view::npos ||
           t.find('0') == std::string_view::npos;
}

}  // namespace

plato_propio leer(const seccion_ini& s, int numero) {
    plato_propio p;
    p.numero = numero;
    if (const std::string* v = s.valor("nombre")) p.nombre = *v;
    if (const auto v = numero_opcional(s, "calorias")) p.calorias = *v;
    p.proteinas = numero_opcional(s, "proteinas");
    p.grasas = numero_opcional(s, "grasas");
    p.carbohidratos = numero_opcional(s, "carbohidratos");
    const auto cat = numero_opcional(s, "categoria");
    // A missing or out-of-range category becomes 8, and a fraction is cut, so 3.7 gives 3.
    p.categoria = cat && *cat >= 0 && *cat <= 8 ? int(*cat) : 8;
    const std::string* borrado = s.valor("borrado");
    p.borrado = borrado && *borrado == "1";
    // Lo que no vale se dice al leerlo, en la ficha, y no al tocar «Añadir al menú».
    p.problema = problema_de_plato_propio(p);
    // The raw text is examined because `p` no longer shows the difference between a written 0 and
    // a word. A problem already found is kept, and the first one wins.
    for (const std::string_view clave : {"calorias", "proteinas", "grasas", "carbohidratos"})
        if (p.problema.empty() && no_es_numero(s, clave))
            p.problema = "Un valor no es un número: toca «Cambiar» y corrígelo.";
    return p;
}

namespace {

std::string texto_opcional(const std::optional<double>& v) {
    return v ? texto_numero(*v) : std::string();
}

void escribir(documento_ini& doc, const plato_propio& p) {
    const std::string seccion = seccion_de_plato_propio(p.numero);
    // Unknown values are written as empty text, so a figure the user has cleared replaces the one
    // stored before.
    doc.escribir(seccion, "nombre", limpiar_nombre(p.nombre));
    doc.escribir(seccion, "calorias", texto_numero(p.calorias));
    doc.escribir(seccion, "proteinas", texto_opcional(p.proteinas));
    doc.escribir(seccion, "grasas", texto_opcional(p.grasas));
    doc.escribir(seccion, "carbohidratos", texto_opcional(p.carbohidratos));
    doc.escribir(seccion, "categoria", std::to_string(p.categoria));
    // The mark is written only when set, so cambiar does not bring back a dish whose section
    // already carries it.
    if (p.borrado) doc.escribir(seccion, "borrado", "1");
}

}  // namespace

std::vector<plato_propio> leer_todos(const documento_ini& doc) {
    std::vector<plato_propio> lista;
    for (const seccion_ini& s : doc.secciones()) {
        const auto n = numero_de_seccion_propia(s.nombre);
        // Comparing addresses keeps a section only if the lookup by name returns that very one,
        // which drops later duplicates. It needs `s` to be a reference, as a copy would never
        // match.
        if (!n || doc.seccion(s.nombre) != &s) continue;
        lista.push_back(leer(s, *n));
    }
    std::sort(lista.begin(), lista.end(),
              [](const plato_propio& a, const plato_propio& b) { return a.numero < b.numero; });
    return lista;
}

int crear(documento_ini& doc, plato_propio p) {
    int mayor = 0;
    for (const seccion_ini& s : doc.secciones())
        if (const auto n = numero_de_seccion_propia(s.nombre)) mayor = std::max(mayor, *n);
    // Sections 2 and 5 lead to 6, and with none the first number is 1, which is why cambiar and
    // borrar refuse anything lower. Whatever number the caller set is ignored.
    p.numero = mayor + 1;
    p.borrado = false;
    escribir(doc, p);
    return p.numero;
}

bool cambiar(documento_ini& doc, const plato_propio& p) {
    // Writing to an unknown number would create a section, as crear relies on, so existence is
    // checked first.
    if (p.numero < 1 || !doc.seccion(seccion_de_plato_propio(p.numero))) return false;
    escribir(doc, p);
    return true;
}

bool borrar(documento_ini& doc, int numero) {
    const seccion_ini* s = numero < 1 ? nullptr : doc.seccion(seccion_de_plato_propio(numero));
    if (!s) return false;
    // The dish is read back first because escribir writes the whole section, and the days that use
    // it still need its name and figures.
    plato_propio p = leer(*s, numero);
    p.borrado = true;
    escribir(doc, p);
    return true;
}

}  // namespace salud::propios
