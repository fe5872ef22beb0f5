/*
 * Turns INI bytes into sections of lines and back into text. The reader walks the buffer line by
 * line, has leer_linea_ini classify each one as views, and copies those views into strings the
 * document owns. Beside the parsed lines the document keeps the written text of each section, so a
 * change rebuilds one chunk and texto() only joins them. trozos_ runs parallel to secciones_, so
 * both must grow together, and a section's lines must not change without a call to rehacer_trozo.
 */
#include "plataforma/ini.h"

#include <algorithm>

namespace salud {

namespace {

constexpr std::string_view marca_utf8 = "\xEF\xBB\xBF";

bool es_blanco(char c) {
    return c == ' ' || c == '\t';
}

std::string_view recortar(std::string_view s) {
    while (!s.empty() && es_blanco(s.front())) s.remove_prefix(1);
    while (!s.empty() && es_blanco(s.back())) s.remove_suffix(1);
    return s;
}

// Al final de un comentario tampoco cuentan los "\r" sueltos.
std::string_view recortar_comentario(std::string_view s) {
    while (!s.empty() && (es_blanco(s.back()) || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Looks only at the first character, so callers pass text that is already trimmed.
bool es_comentario(std::string_view s) {
    return !s.empty() && (s[0] == ';' || s[0] == '#');
}

// Un valor que al leerse perdería sus bordes va entre comillas.
bool necesita_comillas(std::string_view v) {
    // An empty value is written as `clave=`, which reads back as empty without quotes.
    if (v.empty()) return false;
    // Quotes count as an edge too: `"a"` written bare would lose them on reading, so it goes out
    // as `""a""` and the reader strips just the outer pair.
    const auto borde = [](char c) { return es_blanco(c) || c == '"' || c == '\r'; };
    return borde(v.front()) || borde(v.back());
}

}  // namespace

linea_leida leer_linea_ini(std::string_view linea) {
    using clase = linea_leida::clase;
    // Must come before trimming: es_blanco does not count "\r", which would otherwise stay stuck
    // to the value.
    if (linea.ends_with('\r')) linea.remove_suffix(1);
    const std::string_view t = recortar(linea);
    if (t.empty()) return {clase::adorno, {}, {}};
    if (es_comentario(t)) return {clase::adorno, {}, recortar_comentario(t)};
    if (t.front() == '[') {
        // The first "]" closes the name, so "[a]b]" is unreadable: what follows, "b]", is neither
        // empty nor a comment.
        const std::size_t cierre = t.find(']');
        if (cierre == std::string_view::npos) return {clase::ilegible, {}, {}};
        const std::string_view nombre = recortar(t.substr(1, cierre - 1));
        const std::string_view resto = recortar(t.substr(cierre + 1));
        if (nombre.empty() || !(resto.empty() || es_comentario(resto)))
            return {clase::ilegible, {}, {}};
        return {clase::seccion, nombre, recortar_comentario(resto)};
    }
    const std::size_t igual = t.find('=');
    // Without "=" the key stays empty, so the next check rejects that case together with "=5", and
    // igual + 1 is computed only from a real position.
    const std::string_view clave =
        igual == std::string_view::npos ? std::string_view{} : recortar(t.substr(0, igual));
    if (clave.empty()) return {clase::ilegible, {}, {}};
    std::string_view valor = recortar(t.substr(igual + 1));
    // The size check keeps a lone quote from serving as both opening and closing.
    if (valor.size() >= 2 && valor.front() == '"' && valor.back() == '"')
        valor = valor.substr(1, valor.size() - 2);
    return {clase::clave, clave, valor};
}

const std::string* seccion_ini::valor(std::string_view clave) const {
    for (const linea_ini& l : lineas)
        if (l.es_clave && l.clave == clave) return &l.valor;
    return nullptr;
}

documento_ini documento_ini::leer(std::string_view bytes) {
    documento_ini d;
    if (bytes.starts_with(marca_utf8)) bytes.remove_prefix(marca_utf8.size());
    // Points into secciones_, whose growth can move its elements, so it is set again after each
    // new header.
    seccion_ini* actual = &d.preambulo_;
    std::size_t numero = 0;
    const auto ilegible = [&] {
        ++d.ilegibles_;
        if (d.numeros_ilegibles_.size() < 100) d.numeros_ilegibles_.push_back(numero);
    };
    while (!bytes.empty()) {
        ++numero;
        const std::size_t fin = bytes.find('\n');
        const std::string_view linea = bytes.substr(0, fin);
        // A last line without "\n" consumes all that remains; a final "\n" does not produce an
        // extra blank line.
        bytes.remove_prefix(fin == std::string_view::npos ? bytes.size() : fin + 1);
        const linea_leida l = leer_linea_ini(linea);
        switch (l.que) {
            case linea_leida::clase::adorno:
                actual->lineas.push_back({false, {}, std::string(l.valor)});
                break;
            case linea_leida::clase::ilegible:
                ilegible();
                break;
            case linea_leida::clase::seccion:
                d.secciones_.push_back({std::string(l.nombre), {}});
                if (!l.valor.empty())
                    d.secciones_.back().lineas.push_back({false, {}, std::string(l.valor)});
                // try_emplace leaves an existing entry alone, so a repeated name still leads to
                // its first section; the later ones stay in secciones_ and are written out too.
                d.indice_.try_emplace(std::string(l.nombre), d.secciones_.size() - 1);
                actual = &d.secciones_.back();
                break;
            case linea_leida::clase::clave:
                actual->lineas.push_back({true, std::string(l.nombre), std::string(l.valor)});
                break;
        }
    }
    // rehacer_trozo indexes trozos_ by section position, so the size must be right before the
    // first call.
    d.trozos_.resize(d.secciones_.size());
    d.rehacer_trozo(d.preambulo_);
    for (const seccion_ini& s : d.secciones_) d.rehacer_trozo(s);
    return d;
}

std::string documento_ini::texto() const {
    std::string t;
    t.reserve(tamano_texto_ + marca_utf8.size());
    t += trozo_preambulo_;
    for (const std::string& trozo : trozos_) t += trozo;
    // Una primera clave que empieza por la marca de orden de bytes la perdería al leerse.
    if (t.starts_with(marca_utf8)) t.insert(0, marca_utf8);
    return t;
}

void documento_ini::rehacer_trozo(const seccion_ini& s) {
    std::string t;
    // The section is recognised by its address, so `s` must be the document's own element and not
    // a copy.
    if (&s != &preambulo_) {
        t += '[';
        t += s.nombre;
        t += "]\n";
    }
    for (const linea_ini& l : s.lineas) {
        if (l.es_clave) {
            t += l.clave;
            t += '=';
            if (necesita_comillas(l.valor)) {
                t += '"';
                t += l.valor;
                t += '"';
            } else {
                t += l.valor;
            }
        } else {
            t += l.valor;
        }
        t += '\n';
    }
    std::string& destino =
        &s == &preambulo_ ? trozo_preambulo_ : trozos_[std::size_t(&s - secciones_.data())];
    // Takes the old size out before the chunk is replaced: a total of 100 with a chunk going from
    // 20 to 25 becomes 105.
    tamano_texto_ = tamano_texto_ - destino.size() + t.size();
    destino = std::move(t);
}

const seccion_ini* documento_ini::seccion(std::string_view nombre) const {
    if (nombre.empty()) return &preambulo_;
    const auto it = indice_.find(nombre);
    return it == indice_.end() ? nullptr : &secciones_[it->second];
}

seccion_ini& documento_ini::seccion_o_nueva(std::string_view nombre) {
    if (nombre.empty()) return preambulo_;
    if (const auto it = indice_.find(nombre); it != indice_.end()) return secciones_[it->second];
    // The size is read before the push_back, so it is the position the new section will take.
    indice_.emplace(std::string(nombre), secciones_.size());
    secciones_.push_back({std::string(nombre), {}});
    trozos_.emplace_back();
    return secciones_.back();
}

void documento_ini::escribir(std::string_view seccion, std::string_view clave,
                             std::string_view valor) {
    seccion_ini& s = seccion_o_nueva(seccion);
    for (linea_ini& l : s.lineas) {
        if (l.es_clave && l.clave == clave) {
            l.valor = valor;
            rehacer_trozo(s);
            return;
        }
    }
    // Tras la última clave: los adornos del final suelen ir con la sección siguiente.
    const auto ultima = std::find_if(s.lineas.rbegin(), s.lineas.rend(),
                                     [](const linea_ini& l) { return l.es_clave; });
    // base() is the position just after the last key; with no keys it is the beginning, so the new
    // key goes ahead of any comments.
    s.lineas.insert(ultima.base(), {true, std::string(clave), std::string(valor)});
    rehacer_trozo(s);
}

}  // namespace salud
