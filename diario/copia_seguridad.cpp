/*
 * Decides whether some bytes are a diary that can be recovered, sums up what they hold, and writes
 * and reads the names and dates of copies. There are two routes to a verdict: examinar_copia
 * parses the whole content at once and also fills in the notes and the cut warning, while
 * examen_a_trozos takes chunks through anadir and gives its verdict in fin. Both apply the same
 * rejection checks in the same order and share their reasons, so a change in one has to be made in
 * the other. The nota_ functions then turn the counts of an examination into sentences for the
 * user.
 */
#include "diario/copia_seguridad.h"

#include <array>
#include <cstdio>
#include <map>
#include <stdexcept>

#include "diario/base_entradas.h"
#include "diario/entrada_menu.h"
#include "diario/peso.h"
#include "plataforma/cadenas.h"
#include "plataforma/ini.h"
#include "plataforma/numero.h"

namespace salud {

namespace {

// fecha_de_copia strips this prefix, but nombre_copia writes the same text inside its own format
// string: change both together or new copies stop being recognised.
constexpr std::string_view prefijo_copia = "diario-salud-";
constexpr std::string_view marca_utf8 = "\xEF\xBB\xBF";

constexpr std::array<std::string_view, 12> meses{"enero",      "febrero", "marzo",     "abril",
                                                 "mayo",       "junio",   "julio",     "agosto",
                                                 "septiembre", "octubre", "noviembre", "diciembre"};

// Los mismos motivos para el examen entero y para el de la lista, a trozos.
constexpr std::string_view motivo_vacio =
    "El archivo está vacío: no es una copia del diario. Elige otro.";
constexpr std::string_view motivo_grande =
    "El archivo es demasiado grande para ser una copia del diario. Elige otro.";
constexpr std::string_view motivo_binario =
    "No es un archivo de texto, así que no puede ser una copia del diario. Elige otro.";

// Lo que delatan los primeros bytes de los archivos que un teléfono suele ofrecer.
std::string_view tipo_por_firma(std::string_view b) {
    // RIFF also opens other formats, such as WAV, so WEBP must follow at byte 8. The size test
    // comes first because substr throws when its start lies past the end.
    if (b.starts_with("\x89PNG") || b.starts_with("\xFF\xD8\xFF") || b.starts_with("GIF8") ||
        (b.size() >= 12 && b.starts_with("RIFF") && b.substr(8, 4) == "WEBP"))
        return "Es una imagen, no una copia del diario. Elige un archivo «diario-salud-….ini».";
    if (b.starts_with("%PDF"))
        return "Es un documento PDF, no una copia del diario. Elige un archivo "
               "«diario-salud-….ini».";
    if (b.starts_with("PK\x03\x04"))
        return "Es un archivo comprimido: descomprímelo y elige el archivo .ini que lleva dentro.";
    return {};
}

// El largo de la secuencia UTF-8 bien formada que empieza en b[i]; 0 si no lo es.
std::size_t largo_utf8_en(std::string_view b, std::size_t i) {
    const auto c = static_cast<unsigned char>(b[i]);
    // The high bits of the first byte give the length: 0xC3 shifted right by 5 is 6, so "ñ" (C3
    // B1) takes 2 bytes. A continuation byte in first place matches no case and gives 0. The
    // caller must pass an i inside b.
    const std::size_t largo = c < 0x80           ? 1
                              : (c >> 5) == 0x6  ? 2
                              : (c >> 4) == 0xE  ? 3
                              : (c >> 3) == 0x1E ? 4
                                                 : 0;
    if (largo == 0 || i + largo > b.size()) return 0;
    for (std::size_t k = 1; k < largo; ++k)
        if ((static_cast<unsigned char>(b[i + k]) >> 6) != 0x2) return 0;
    return largo;
}

// Binario: un byte nulo, o más de un carácter de control (salvo tabulador y saltos) de
// cada cien. Un texto con alguna letra en otra codificación no lo es.
bool es_binario(std::string_view b) {
    std::size_t control = 0;
    for (const char ch : b) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == 0) return true;
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') || c == 0x7f) ++control;
    }
    // Multiplying avoids the rounding of a division: 200 bytes may hold 2 control characters, and
    // a third makes them binary. examen_a_trozos::fin repeats this rule with its running counts.
    return control * 100 > b.size();
}

std::size_t bytes_no_utf8(std::string_view b) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < b.size();) {
        const std::size_t largo = largo_utf8_en(b, i);
        if (largo == 0) ++n;
        // After a bad byte the scan moves on by just one, so the next good character is still
        // recognised. A three-byte character that has lost its last byte counts as 2.
        i += largo == 0 ? 1 : largo;
    }
    return n;
}

std::string_view linea_numero(std::string_view b, std::size_t numero) {
    if (b.starts_with(marca_utf8)) b.remove_prefix(marca_utf8.size());
    // Lines count from 1. A number past the end leaves b empty, and the result is then an empty
    // view, not an error.
    for (std::size_t n = 1; n < numero && !b.empty(); ++n) {
        const std::size_t fin = b.find('\n');
        b.remove_prefix(fin == std::string_view::npos ? b.size() : fin + 1);
    }
    b = b.substr(0, b.find('\n'));
    if (b.ends_with('\r')) b.remove_suffix(1);
    return b;
}

// Como mucho `n` caracteres, sin partir uno de varios bytes.
std::string recortado(std::string_view bruto, std::size_t n) {
    // Bad bytes are replaced before cutting, so the loop below can trust that the bytes of the
    // form 10xxxxxx after a first byte belong to the same character.
    const std::string visible = texto_visible(bruto);
    const std::string_view t = visible;
    std::size_t i = 0, cuenta = 0;
    while (i < t.size() && cuenta < n) {
        ++i;
        while (i < t.size() && (static_cast<unsigned char>(t[i]) >> 6) == 0x2) ++i;
        ++cuenta;
    }
    return std::string(t.substr(0, i)) + (i < t.size() ? "…" : "");
}

// Takes either the whole file or, from examen_a_trozos::fin, just its first useful line; both work
// because only that line decides the reason.
std::string motivo_sin_dias(std::string_view b) {
    if (b.starts_with(marca_utf8)) b.remove_prefix(marca_utf8.size());
    // La primera línea con algo que no sea un comentario.
    std::string_view primera;
    while (!b.empty() && primera.empty()) {
        const std::size_t fin = b.find('\n');
        std::string_view l = b.substr(0, fin);
        b.remove_prefix(fin == std::string_view::npos ? b.size() : fin + 1);
        while (!l.empty() && (l.front() == ' ' || l.front() == '\t')) l.remove_prefix(1);
        // The carriage return goes too, so a blank line with Windows line endings still counts as
        // empty and the search goes on.
        while (!l.empty() && (l.back() == ' ' || l.back() == '\t' || l.back() == '\r'))
            l.remove_suffix(1);
        if (!l.empty() && l.front() != ';' && l.front() != '#') primera = l;
    }
    // This has to come before the general test for commas, which would also match the header of
    // the diary's own table and give a less precise reason.
    if (primera.starts_with("fecha,platos,calorias"))
        return "Es la tabla del diario (CSV): sirve para una hoja de cálculo, pero no se "
               "puede recuperar. Elige el archivo .ini.";
    if (primera.find(',') != std::string_view::npos || primera.find(';') != std::string_view::npos)
        return "Parece una tabla (CSV), no una copia del diario. Elige un archivo "
               "«diario-salud-….ini».";
    return "No es una copia del diario: no tiene ningún día. Elige un archivo "
           "«diario-salud-….ini».";
}

}  // namespace

resumen_diario resumir_diario(std::string_view bytes) {
    // Una sola lectura: cada día, como lo lee el diario (su primera sección, las entradas
    // de "menu" que se entienden).
    const documento_ini doc = documento_ini::leer(bytes);
    // The map keeps the days ordered by date, so its two ends are the first and last day whatever
    // the order of the sections in the file.
    std::map<fecha, int> entradas;
    int pesadas = 0;
    for (const seccion_ini& s : doc.secciones()) {
        const auto f = fecha_de_seccion(s.nombre);
        // Comparing addresses, not names, is what drops repeats: a second section with the same
        // name is a different object from the one the lookup returns.
        if (!f || doc.seccion(s.nombre) != &s) continue;
        // The weight is counted before looking at the dishes, so a day with a weight and no dishes
        // adds to pesadas but not to dias.
        if (const std::string* peso = s.valor("peso"); peso && leer_peso(*peso)) ++pesadas;
        const std::string* menu = s.valor("menu");
        int n = 0;
        for (const std::string& campo : string_explode(menu ? *menu : "", ','))
            if (entrada_de_campo(campo)) ++n;
        if (n > 0) entradas[*f] = n;
    }
    resumen_diario r;
    r.dias = int(entradas.size());
    r.pesadas = pesadas;
    for (const auto& [f, n] : entradas) r.platos += n;
    if (!entradas.empty()) {
        r.primera = entradas.begin()->first;
        r.ultima = entradas.rbegin()->first;
    }
    return r;
}

namespace {

// es_diario stays false by default, so a rejection carries its reason and nothing else.
examen_copia rechazo(std::string motivo) {
    examen_copia e;
    e.motivo = std::move(motivo);
    return e;
}

// "2026-01-05", "2026-2-30": cifras y guiones como una fecha, aunque el diario no la lea.
bool parece_fecha(std::string_view nombre) {
    const auto partes = string_explode(nombre, '-');
    if (partes.size() != 3) return false;
    for (const std::string& p : partes) {
        if (p.empty() || p.size() > 4) return false;
        for (const char c : p)
            if (c < '0' || c > '9') return false;
    }
    return true;
}

// Lo que sumarían las entradas que se entienden, con las kcal que la aplicación añade.
double suma_de_menu(std::string_view menu) {
    double suma = 0;
    for (const std::string& campo : string_explode(menu, ','))
        if (const auto e = entrada_de_campo(campo)) suma += e->calorias;
    // The sum goes to text and back so that it keeps just the precision texto_numero writes,
    // without the tail that adding doubles can leave.
    return leer_numero(texto_numero(suma));
}

// El último campo de un menú que no acaba en ",": "" si acaba bien.
std::string_view campo_sin_coma(std::string_view menu) {
    // "a,b," gives an empty view because each entry is closed, while "a,b" gives "b", the entry
    // that may have been cut.
    if (menu.empty() || menu.back() == ',') return {};
    const std::size_t coma = menu.rfind(',');
    return coma == std::string_view::npos ? menu : menu.substr(coma + 1);
}

// Qué le pasa a un día de una copia cortada o que no cuadra; "" si nada.
std::string problema_del_dia(const seccion_ini& s, bool es_la_ultima, bool acaba_a_medias) {
    const std::string* menu = s.valor(clave_menu_diario);
    const std::string* total = s.valor(clave_calorias_diario);
    // Signs of a cut are checked before the totals, because a half-written menu or total would
    // usually fail to add up as well, and the cut is the more useful explanation.
    if (es_la_ultima && acaba_a_medias)
        return "el archivo acaba en medio de ese día: puede que la copia esté cortada";
    if (menu && !campo_sin_coma(*menu).empty())
        return "una entrada no tiene la coma final: puede que la copia esté cortada";
    const double suma = menu ? suma_de_menu(*menu) : 0;
    if (!total) {
        // No total and nothing to add up is a normal day, for instance one that only has a weight.
        if (suma == 0) return {};
        return "no tiene total: el diario lo calcula de sus platos (" + texto_numero(suma) +
               " kcal)";
    }
    // Both figures are compared as texto_numero writes them, so the warning does not show the user
    // two numbers that look the same.
    if (texto_numero(leer_numero(*total)) != texto_numero(suma))
        return "su total (" + texto_numero(leer_numero(*total)) +
               " kcal) no cuadra con sus platos (" + texto_numero(suma) + " kcal)";
    return {};
}

examen_copia examinar(std::string_view bytes) {
    examen_copia e;
    // The cheap checks go first, so the parser does not get an oversized, binary or plainly
    // foreign file.
    if (bytes.empty()) return rechazo(std::string(motivo_vacio));
    if (bytes.size() > tamano_maximo_copia) return rechazo(std::string(motivo_grande));
    if (const auto t = tipo_por_firma(bytes); !t.empty()) return rechazo(std::string(t));
    if (es_binario(bytes)) return rechazo(std::string(motivo_binario));
    const documento_ini doc = documento_ini::leer(bytes);
    // Lo que esta versión no usa se cuenta y se conserva: una clave o una sección que no
    // conoce, una fecha escrita de otro modo, una sección repetida (vale la primera).
    bool con_dias = false;
    // Keys before the first section belong to no day, so they count as unused.
    for (const linea_ini& l : doc.preambulo().lineas)
        if (l.es_clave) ++e.lineas_no_usadas;
    for (const seccion_ini& s : doc.secciones()) {
        const bool del_diario = pertenece_al_diario(s.nombre, "");
        con_dias = con_dias || del_diario || parece_fecha(s.nombre);
        if (!del_diario || doc.seccion(s.nombre) != &s) {
            // The header counts as a line as well: a repeated section with 2 keys adds 3.
            e.lineas_no_usadas += 1;
            for (const linea_ini& l : s.lineas)
                if (l.es_clave) ++e.lineas_no_usadas;
            continue;
        }
        for (const linea_ini& l : s.lineas)
            if (l.es_clave && !pertenece_al_diario(s.nombre, l.clave)) ++e.lineas_no_usadas;
    }
    // A file whose only sections are dates the diary cannot read gets past this point, and its
    // summary then has 0 days.
    if (!con_dias) return rechazo(motivo_sin_dias(bytes));
    e.es_diario = true;
    e.resumen = resumir_diario(bytes);
    e.lineas_ilegibles = doc.lineas_ilegibles();
    if (!doc.numeros_ilegibles().empty()) {
        e.primera_ilegible = doc.numeros_ilegibles().front();
        // The number comes from the parser and the text from the raw bytes, so linea_numero must
        // count lines as the parser does.
        e.texto_ilegible = recortado(linea_numero(bytes, e.primera_ilegible), 40);
    }
    e.bytes_no_utf8 = bytes_no_utf8(bytes);
    // El primer día cortado o que no cuadra, en el orden del archivo.
    const bool acaba_a_medias = !bytes.ends_with('\n') && !doc.secciones().empty() &&
                                !doc.secciones().back().lineas.empty() &&
                                doc.secciones().back().lineas.back().es_clave;
    const auto& secciones = doc.secciones();
    // The loop ends at the first warning. Sections that are not a day, or that repeat one, are
    // passed over, but they still count when deciding which section is the last of the file.
    for (std::size_t i = 0; i < secciones.size() && e.aviso_corte.empty(); ++i) {
        const auto f = fecha_de_seccion(secciones[i].nombre);
        if (!f || doc.seccion(secciones[i].nombre) != &secciones[i]) continue;
        const std::string p =
            problema_del_dia(secciones[i], i + 1 == secciones.size(), acaba_a_medias);
        if (!p.empty()) e.aviso_corte = "El " + texto_fecha(*f) + ", " + p + ".";
    }
    return e;
}

}  // namespace

examen_copia examinar_copia(std::string_view bytes) {
    // Ningún archivo, por raro que sea, acaba con el programa: lo que falle es un rechazo.
    try {
        // bad_alloc derives from std::exception, so its handler must stay first or the advice
        // about memory would never be given.
        return examinar(bytes);
    } catch (const std::bad_alloc&) {
        return rechazo(
            "No hay memoria suficiente para leer este archivo. Cierra otras "
            "aplicaciones y vuelve a intentarlo.");
    } catch (const std::exception&) {
        return rechazo("Este archivo no se ha podido leer como copia del diario. Elige otro.");
    }
}

namespace {

constexpr int anos_vistos = 10000;
// Bounds pendiente_, the one buffer that would otherwise grow with the file when it has no line
// breaks.
constexpr std::size_t largo_maximo_linea = std::size_t(1) << 20;

}  // namespace

// One flag for each possible day, 10000 * 12 * 31 = 3,720,000 in all, reserved at the start so
// that memory does not depend on how many sections the file has.
examen_a_trozos::examen_a_trozos() : vistos_(std::size_t(anos_vistos) * 12 * 31) {}

// Chunks must arrive in file order, since a line, a section and the first bytes may each continue
// from one call to the next. After a failure the remaining chunks are ignored.
void examen_a_trozos::anadir(std::string_view trozo) {
    // Como examinar_copia, nunca lanza: lo que falle aquí es un rechazo al final.
    if (fallo_) return;
    try {
        leer(trozo);
    } catch (const std::exception&) {
        fallo_ = true;
    }
}

void examen_a_trozos::leer(std::string_view trozo) {
    // Gathers the first 16 bytes even if they come one at a time. The longest signature in
    // tipo_por_firma needs 12.
    if (inicio_.size() < 16) inicio_.append(trozo.substr(0, 16 - inicio_.size()));
    tamano_ += trozo.size();
    // Con una tabla y sin saltos: contar los bytes es lo que más cuesta de leer 64 MiB.
    static constexpr auto tabla = [] {
        // The low bit marks a control character and the next one a null byte, so the loop below
        // can add up the first and combine the second without branching.
        std::array<unsigned char, 256> t{};
        for (int c = 0; c < 0x20; ++c)
            t[std::size_t(c)] = c == '\t' || c == '\n' || c == '\r' || c == '\f' ? 0 : 1;
        t[0x7f] = 1;
        // Must come after the loop, which has already given byte 0 the value 1.
        t[0] = 3;  // control y nulo
        return t;
    }();
    std::size_t control = 0;
    unsigned nulos = 0;
    for (const char ch : trozo) {
        const unsigned char clase = tabla[static_cast<unsigned char>(ch)];
        control += clase & 1;
        nulos |= clase & 2;
    }
    control_ += control;
    nulo_ = nulo_ || nulos != 0;
    // Splits the chunk into lines. With "ab\ncd" and then "ef\n", "ab" is read straight from the
    // chunk, "cd" waits in pendiente_, and the second call completes "cdef".
    while (!trozo.empty()) {
        const std::size_t fin = trozo.find('\n');
        const std::string_view parte = trozo.substr(0, fin);
        // Una línea entera dentro del trozo se lee sin copiarla.
        if (fin != std::string_view::npos && pendiente_.empty() && !linea_larga_ &&
            parte.size() <= largo_maximo_linea) {
            linea(parte);
            trozo.remove_prefix(fin + 1);
            continue;
        }
        // Once a line passes the limit, what was kept of it is thrown away and linea_larga_ makes
        // the rest be skipped, over as many chunks as needed, until its line break.
        if (!linea_larga_ && pendiente_.size() + parte.size() <= largo_maximo_linea)
            pendiente_.append(parte);
        else
            linea_larga_ = true, pendiente_.clear();
        // Without a line break the line is still open, so its state must survive until the next
        // chunk or fin.
        if (fin == std::string_view::npos) break;
        if (!linea_larga_) linea(pendiente_);
        pendiente_.clear();
        linea_larga_ = false;
        trozo.remove_prefix(fin + 1);
    }
}

void examen_a_trozos::linea(std::string_view l) {
    if (primera_ && l.starts_with(marca_utf8)) l.remove_prefix(marca_utf8.size());
    primera_ = false;
    // Solo importan las cabeceras de sección y el "menu" y el "peso" de un día; el resto de
    // líneas (casi todas en una copia grande) se salta sin leerla, salvo hasta ver la
    // primera útil.
    std::size_t i = 0;
    while (i < l.size() && (l[i] == ' ' || l[i] == '\t')) ++i;
    const std::string_view resto = l.substr(i);
    // This is a quick filter by prefix, so a key that merely begins like "peso" gets through; the
    // exact name is compared after parsing.
    if (!primera_util_.empty() && !resto.starts_with('[') &&
        !(dia_ && !menu_visto_ && resto.starts_with(clave_menu_diario)) &&
        !(dia_ && !peso_visto_ && resto.starts_with("peso")))
        return;
    const linea_leida leida = leer_linea_ini(l);
    // Serves motivo_sin_dias if no day turns up. Cutting it at 200 bytes avoids keeping a huge
    // line, and being non-empty is what switches on the filter above.
    if (leida.que != linea_leida::clase::adorno && primera_util_.empty())
        primera_util_ = std::string(l.substr(0, 200));
    if (leida.que == linea_leida::clase::seccion) {
        // A section that is not a day leaves dia_ empty, and with it the keys that follow are
        // ignored until the next header.
        dia_ = fecha_de_seccion(leida.nombre);
        con_dias_ = con_dias_ || dia_ || pertenece_al_diario(leida.nombre, "") ||
                    parece_fecha(leida.nombre);
        menu_visto_ = false;
        peso_visto_ = false;
        // Solo la primera sección de cada día cuenta, como en el diario.
        if (dia_ && dia_->ano >= 0 && dia_->ano < anos_vistos) {
            // Each month takes 31 places, so two dates never share one: 5 January 2026 gives (2026
            // * 12 + 0) * 31 + 4 = 753676. 31 December 9999 gives 3719999, the last place of
            // vistos_.
            const std::size_t i =
                std::size_t((dia_->ano * 12 + dia_->mes - 1) * 31 + dia_->dia - 1);
            // Forgetting the day makes the keys of the repeated section be skipped, the same
            // result resumir_diario gets by comparing addresses.
            if (vistos_[i])
                dia_.reset();
            else
                vistos_[i] = true;
        }
    } else if (leida.que == linea_leida::clase::clave && dia_ && !peso_visto_ &&
               leida.nombre == "peso") {
        // La primera clave peso del día, como la lee el diario.
        peso_visto_ = true;
        // The key is already marked as seen, so if its value cannot be read, a second "peso" in
        // the same section is not tried.
        if (leer_peso(leida.valor)) ++resumen_.pesadas;
    } else if (leida.que == linea_leida::clase::clave && dia_ && !menu_visto_ &&
               leida.nombre == clave_menu_diario) {
        menu_visto_ = true;
        // Campo a campo sin copiarlos, como los parte string_explode.
        int n = 0;
        for (std::string_view resto = leida.valor; !resto.empty();) {
            const std::size_t coma = resto.find(',');
            if (entrada_de_campo(resto.substr(0, coma))) ++n;
            // The last field may have no comma; taking away all that is left is what ends the
            // loop.
            resto.remove_prefix(coma == std::string_view::npos ? resto.size() : coma + 1);
        }
        // A day whose entries cannot be understood does not count, as in resumir_diario.
        if (n == 0) return;
        ++resumen_.dias;
        resumen_.platos += n;
        // Days may come in any order, so the earliest and latest are updated one by one instead of
        // storing and sorting them all.
        if (!resumen_.primera || *dia_ < *resumen_.primera) resumen_.primera = dia_;
        if (!resumen_.ultima || *resumen_.ultima < *dia_) resumen_.ultima = dia_;
    }
}

examen_copia examen_a_trozos::fin() {
    try {
        // Throwing here reuses the handler below, so a failure in an earlier chunk and one in this
        // call give the same reason.
        if (fallo_) throw std::runtime_error("lectura");
        // A file that does not end in a line break leaves its last line pending. It has to be read
        // before the checks, because it may hold the only header or the last menu.
        if (!pendiente_.empty() && !linea_larga_) linea(pendiente_);
        pendiente_.clear();
        if (tamano_ == 0) return rechazo(std::string(motivo_vacio));
        if (tamano_ > tamano_maximo_copia) return rechazo(std::string(motivo_grande));
        if (const auto t = tipo_por_firma(inicio_); !t.empty()) return rechazo(std::string(t));
        if (nulo_ || control_ * 100 > tamano_) return rechazo(std::string(motivo_binario));
        if (!con_dias_) return rechazo(motivo_sin_dias(primera_util_));
        // Only the verdict and the summary are filled in; the counts and the warning keep their
        // empty defaults.
        examen_copia e;
        e.es_diario = true;
        e.resumen = resumen_;
        return e;
    } catch (const std::exception&) {
        return rechazo("Este archivo no se ha podido leer como copia del diario. Elige otro.");
    }
}

std::string nota_ilegibles(const examen_copia& e) {
    if (e.lineas_ilegibles == 0) return {};
    // Singular and plural differ in the verbs too: "No cuenta … se conserva" for one line, "No
    // cuentan … se conservan" for several.
    const bool una = e.lineas_ilegibles == 1;
    const std::string cuantas =
        una ? "1 línea no se entiende"
            : std::to_string(e.lineas_ilegibles) + " líneas no se entienden";
    return cuantas + " (la " + std::to_string(e.primera_ilegible) + ": «" + e.texto_ilegible +
           "»). No cuenta" + (una ? "" : "n") + " en ningún día, pero se conserva" +
           (una ? "" : "n") +
           " tal cual en el diario y, cuando el diario cambie, en una copia aparte.";
}

std::string nota_no_usadas(const examen_copia& e) {
    if (e.lineas_no_usadas == 0) return {};
    if (e.lineas_no_usadas == 1) return "1 línea que esta versión no usa: se conserva.";
    return std::to_string(e.lineas_no_usadas) + " líneas que esta versión no usa: se conservan.";
}

std::string nota_no_utf8(const examen_copia& e) {
    if (e.bytes_no_utf8 == 0) return {};
    // These three bytes are U+FFFD, the same character texto_visible puts in place of each bad
    // byte.
    return "Algunas letras están escritas en otra codificación: se conservan tal cual y aquí "
           "se ven como «\xEF\xBF\xBD».";
}

std::string texto_visible(std::string_view bytes) {
    std::string r;
    r.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t largo = largo_utf8_en(bytes, i);
        // Each bad byte becomes three, so the result can be longer than the space reserved, and
        // the string then grows by itself.
        if (largo == 0) {
            r += "\xEF\xBF\xBD";
            ++i;
        } else {
            r.append(bytes.substr(i, largo));
            i += largo;
        }
    }
    return r;
}

std::string nombre_copia(fecha f, std::string_view extension) {
    char texto[64];
    // The format already ends in a dot, so the extension is passed without one. The zero padding
    // matters: fecha_de_copia looks for the digits at fixed positions.
    std::snprintf(texto, sizeof texto, "diario-salud-%04d-%02d-%02d.", f.ano, f.mes, f.dia);
    return texto + std::string(extension);
}

std::optional<fecha> fecha_de_copia(std::string_view nombre) {
    // Only the .ini form is a copy that can be recovered, so the name of an exported .csv gives
    // nullopt.
    if (!nombre.starts_with(prefijo_copia) || !nombre.ends_with(".ini")) return std::nullopt;
    nombre.remove_prefix(prefijo_copia.size());
    nombre.remove_suffix(4);
    // The size is checked first because the fixed positions read below, up to index 9, need those
    // 10 characters.
    if (nombre.size() < 10 || nombre[4] != '-' || nombre[7] != '-') return std::nullopt;
    int v[3] = {};
    const std::size_t inicio[3] = {0, 5, 8}, largo[3] = {4, 2, 2};
    for (int i = 0; i < 3; ++i) {
        for (std::size_t k = 0; k < largo[i]; ++k) {
            const char c = nombre[inicio[i] + k];
            if (c < '0' || c > '9') return std::nullopt;
            v[i] = v[i] * 10 + (c - '0');
        }
    }
    // Digits in the right places are not enough: "2026-02-30" gets this far and is rejected here.
    if (!es_fecha_valida(v[0], v[1], v[2])) return std::nullopt;
    // Lo que queda: nada, "-N" o " (N)" con N en cifras.
    std::string_view resto = nombre.substr(10);
    // For " (1)" the size is 4, so substr(2, 1) leaves "1".
    if (resto.starts_with(" (") && resto.ends_with(")"))
        resto = resto.substr(2, resto.size() - 3);
    else if (resto.starts_with("-"))
        resto.remove_prefix(1);
    else if (!resto.empty())
        return std::nullopt;
    // Rejects names that end in "-" or " ()": there was a suffix, but no number is left in it.
    if (nombre.size() > 10 && resto.empty()) return std::nullopt;
    for (const char c : resto)
        if (c < '0' || c > '9') return std::nullopt;
    return fecha{v[0], v[1], v[2]};
}

std::string texto_fecha(fecha f) {
    // The table starts at 0, hence the subtraction. A month out of range shows "?" instead of
    // reading outside the array.
    const std::string_view mes =
        f.mes >= 1 && f.mes <= 12 ? meses[std::size_t(f.mes - 1)] : std::string_view("?");
    return std::to_string(f.dia) + " de " + std::string(mes) + " de " + std::to_string(f.ano);
}

std::string sufijo_antes_de_recuperar(fecha_hora a) {
    char texto[80];
    // Fixed-width fields from year to second make these suffixes sort by time when sorted as text.
    std::snprintf(texto, sizeof texto, "antes-de-recuperar-%04d%02d%02d-%02d%02d%02d", a.dia.ano,
                  a.dia.mes, a.dia.dia, a.hora, a.minuto, a.segundo);
    return texto;
}

}  // namespace salud
