/*
 * A one-line text field with a plain or numeric variant, plus the conversion between numbers and
 * text with a decimal comma. Typed text and text set by code both go through anadir, which filters
 * it and applies the maximum, so texto_ keeps the same rules whatever its source. The motor holds
 * the focus: paso handles keys only while this field has it, and then calls al_cambiar and
 * al_terminar. dibujar shows the end of the text and the cursor.
 */
#include "ui/campo_texto.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "plataforma/numero.h"
#include "ui/paleta.h"
#include "ui/semantica.h"

namespace salud {

namespace {

constexpr double margen = 16;
// The cursor is lit for counts 0 to 14 and off for 15 to 29.
constexpr int fotogramas_parpadeo = 15;
constexpr std::string_view fuente_campo = "fnt_letras";

// Bytes of the form 10xxxxxx continue a UTF-8 character; the rest start one.
bool continua_utf8(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Counts the bytes that start a character: "año" has four bytes and gives 3.
std::size_t caracteres(std::string_view t) {
    return std::size_t(std::count_if(t.begin(), t.end(), [](char c) { return !continua_utf8(c); }));
}

}  // namespace

// Accepts digits with at most one comma or point: "1,5" gives 1.5, ",5" gives 0.5 and "5," gives
// 5. Signs, spaces, letters and a lone comma give no number.
std::optional<double> numero_con_coma(std::string_view t) {
    if (t.empty()) return std::nullopt;
    std::string s(t);
    std::replace(s.begin(), s.end(), ',', '.');
    int puntos = 0;
    for (const char c : s) {
        if (c == '.')
            ++puntos;
        else if (c < '0' || c > '9')
            return std::nullopt;
    }
    if (puntos > 1 || s == ".") return std::nullopt;
    // A lone point was rejected above, so a digit remains and front() below has something to read.
    if (s.back() == '.') s.pop_back();
    if (s.front() == '.') s.insert(s.begin(), '0');
    return leer_numero(s);
}

std::string texto_con_coma(std::optional<double> v) {
    if (!v) return {};
    std::string s = texto_numero(*v);
    // Without this check a whole "70" would lose its zero and become "7". With decimals, "72.50"
    // ends as "72,5" and "70.00" as "70".
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

campo_texto::campo_texto(motor& mo, std::string nombre, rectangulo c, std::string r,
                         variante_campo v, std::size_t m)
    : control(std::move(nombre)), caja(c), rotulo(std::move(r)), variante(v), maximo(m), m_(mo) {
    x = c.izquierda;
    y = c.arriba;
    // Para el teclado y los lectores de pantalla, un campo; su nombre es el rótulo que
    // la pantalla dibuja encima, y lo declara quien lo crea (declarar).
    papel = rol::campo;
    modo_teclado = v == variante_campo::numerico ? "decimal" : "text";
}

void campo_texto::describir(const motor& m, nodo_semantico& n) const {
    control::describir(m, n);
    // Sin nombre declarado, el rótulo gris lo nombra; con él, es la pista.
    if (n.etiqueta.empty())
        n.etiqueta = rotulo;
    else
        n.descripcion = rotulo;
    n.valor = texto_;
    n.teclado = modo_teclado;
}

bool campo_texto::enfocado() const {
    return m_.foco_texto() == this;
}

void campo_texto::enfocar() {
    m_.enfocar_texto(this);
    parpadeo_ = 0;
}

void campo_texto::al_soltar(motor&) {
    enfocar();
    if (al_enfocar) al_enfocar(m_);
}

// Passes through the same filter as typing, so "72.5" is stored as "72,5" in a numeric field;
// al_cambiar isn't called.
void campo_texto::poner(std::string_view t) {
    texto_.clear();
    anadir(t);
}

std::optional<double> campo_texto::numero() const {
    return numero_con_coma(texto_);
}

// Skips characters that aren't allowed and stops at the maximum, keeping what came before. In a
// numeric field "72.5 kg" leaves "72,5".
void campo_texto::anadir(std::string_view t) {
    for (std::size_t i = 0; i < t.size();) {
        // Un carácter UTF-8 entero cada vez.
        std::size_t n = 1;
        while (i + n < t.size() && continua_utf8(t[i + n])) ++n;
        const std::string_view c = t.substr(i, n);
        i += n;
        // Stays at '\0' for a character of several bytes, which the numeric variant then refuses.
        const char solo = c.size() == 1 ? c[0] : '\0';
        // Control codes such as tab or line feed would break the single line.
        if (c.size() == 1 && (static_cast<unsigned char>(solo) < 0x20 || solo == 0x7f)) continue;
        if (variante == variante_campo::numerico) {
            const bool cifra = solo >= '0' && solo <= '9';
            // A point is stored as a comma, so looking for the comma is enough to refuse a second
            // separator.
            const bool coma = (solo == ',' || solo == '.') && texto_.find(',') == std::string::npos;
            if (!cifra && !coma) continue;
            if (caracteres(texto_) >= maximo) break;
            texto_ += coma ? ',' : solo;  // "." vale como coma
            continue;
        }
        if (caracteres(texto_) >= maximo) break;
        texto_ += c;
    }
}

// Removes a whole character: for "á" the loop drops the second byte and the line after it the
// first.
void campo_texto::borrar_ultimo() {
    while (!texto_.empty() && continua_utf8(texto_.back())) texto_.pop_back();
    if (!texto_.empty()) texto_.pop_back();
}

// With parpadeo_ at 0 there are 14 steps without change; at 14 there are none, since the next one
// reaches 15.
int campo_texto::pasos_sin_cambio(const motor&) const {
    if (!enfocado()) return pasos_sin_fin;
    // El cursor cambia cuando parpadeo_ llega al siguiente múltiplo.
    return fotogramas_parpadeo - parpadeo_ % fotogramas_parpadeo - 1;
}

void campo_texto::paso(motor&) {
    motor& a = m_;
    if (!enfocado()) return;
    ++parpadeo_;
    // Las teclas del fotograma son de un solo campo: si Intro aquí enfoca el siguiente,
    // el siguiente ya no la recibe en este fotograma.
    if (!a.tomar_teclado(this)) return;
    const entrada_fotograma& e = a.entrada();
    // Compared after all the input of the frame, so al_cambiar is called at most once, and not if
    // the text ends up the same.
    const std::string antes = texto_;
    bool terminar = false;
    bool soltar = false;
    for (const tecla t : e.teclas) {
        if (t == tecla::borrar) borrar_ultimo();
        if (t == tecla::intro) terminar = true;
        if (t == tecla::escape) soltar = true;
    }
    // Goes after the deletions and before finishing: Backspace and "d" on "abc" give "abd", and
    // al_terminar already finds the text complete.
    anadir(e.texto);
    if (texto_ != antes) {
        parpadeo_ = 0;
        if (al_cambiar) al_cambiar(a);
    }
    if (terminar || soltar) {
        // al_cambiar may have moved the focus, so it is dropped only if still here. It goes before
        // al_terminar, which can then focus another field without losing it. Escape drops the
        // focus, keeps the text and doesn't call al_terminar.
        if (enfocado()) a.enfocar_texto(nullptr);
        if (terminar && al_terminar) al_terminar(a);
    }
}

void campo_texto::dibujar(motor&, lienzo& l) {
    if (!visible) return;
    const bool foco = enfocado();
    m_.publicar_campo({caja.izquierda, caja.arriba, caja.derecha, caja.abajo,
                       variante == variante_campo::numerico, foco, texto_});
    l.rectangulo(caja.izquierda, caja.arriba, caja.derecha, caja.abajo, paleta::blanco,
                 opacidad::completa);
    l.contorno(caja.izquierda, caja.arriba, caja.derecha, caja.abajo, 12,
               foco ? paleta::acento_oscuro : paleta::borde);
    const double cy = (caja.arriba + caja.abajo) / 2;
    const double ancho = caja.derecha - caja.izquierda - 2 * margen;
    // Si no cabe, se ve el final, que es donde se escribe.
    std::string_view visible_txt = texto_;
    // Cuts a view from the front, one whole character at a time; texto_ stays intact.
    while (!visible_txt.empty() && l.medir(fuente_campo, visible_txt) > ancho) {
        visible_txt.remove_prefix(1);
        while (!visible_txt.empty() && continua_utf8(visible_txt.front()))
            visible_txt.remove_prefix(1);
    }
    if (texto_.empty()) {
        l.texto(fuente_campo, rotulo, caja.izquierda + margen, cy, alineacion_h::izquierda,
                alineacion_v::centro, paleta::texto_suave);
    } else {
        l.texto(fuente_campo, visible_txt, caja.izquierda + margen, cy, alineacion_h::izquierda,
                alineacion_v::centro, paleta::texto);
    }
    // Sin parpadeos, el cursor se queda encendido.
    if (foco && (m_.movimiento_reducido() || (parpadeo_ / fotogramas_parpadeo) % 2 == 0)) {
        // Measures the visible part, not the whole text, so the cursor stays inside the box. In an
        // empty field it ignores the grey label and sits at the start.
        const double cx =
            caja.izquierda + margen + (texto_.empty() ? 0 : l.medir(fuente_campo, visible_txt)) + 2;
        l.rectangulo(cx, caja.arriba + 12, cx + 2, caja.abajo - 12, paleta::texto,
                     opacidad::completa);
    }
}

}  // namespace salud
