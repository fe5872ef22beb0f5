#include "diario/base_entradas.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <utility>

#include "diario/platos.h"
#include "plataforma/ini.h"
#include "plataforma/numero.h"

namespace salud {

namespace {

constexpr std::string_view clave_menu = "menu";
constexpr std::string_view clave_calorias = "calorias";

// Un campo del menú es un plato solo si es un índice 0 a 255 escrito en cifras; lo
// demás (editado a mano) no se usa nunca para mirar el catálogo.
std::optional<int> indice_de_campo(std::string_view campo) {
    while (!campo.empty() && (campo.front() == ' ' || campo.front() == '\t')) campo.remove_prefix(1);
    while (!campo.empty() && (campo.back() == ' ' || campo.back() == '\t')) campo.remove_suffix(1);
    if (campo.empty() || campo.size() > 3) return std::nullopt;
    int valor = 0;
    for (const char c : campo) {
        if (c < '0' || c > '9') return std::nullopt;
        valor = valor * 10 + (c - '0');
    }
    if (!calorias_plato(valor)) return std::nullopt;
    return valor;
}

bool menu_con_platos(std::string_view menu) {
    while (!menu.empty()) {
        const std::size_t coma = menu.find(',');
        if (indice_de_campo(menu.substr(0, coma))) return true;
        if (coma == std::string_view::npos) break;
        menu.remove_prefix(coma + 1);
    }
    return false;
}

// Como leer_numero, pero los enteros cortos (lo normal en "calorias") sin strtod: el
// calendario lee un total por día en cada fotograma.
double numero_de(std::string_view texto) {
    if (!texto.empty() && texto.size() <= 9) {
        int valor = 0;
        const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
        if (error == std::errc{} && fin == texto.data() + texto.size()) return valor;
    }
    return leer_numero(texto);
}

std::string_view valor_o(const seccion_ini& s, std::string_view clave, std::string_view defecto) {
    const std::string* v = s.valor(clave);
    return v ? std::string_view(*v) : defecto;
}

std::string sufijo_corrupto(const std::function<fecha()>& hoy) {
    if (!hoy) return "corrupto";
    const fecha f = hoy();
    char texto[48];
    std::snprintf(texto, sizeof texto, "corrupto-%04d%02d%02d", f.ano, f.mes, f.dia);
    return texto;
}

constexpr std::string_view no_guardado_titulo = "No se ha podido guardar el diario";
constexpr std::string_view no_leido_titulo = "No se ha podido leer el diario";
constexpr std::string_view advertencia_titulo = "El diario puede perderse";

}  // namespace

struct base_entradas::estado {
    std::function<fecha()> hoy;
    documento_ini doc;
    identidad_archivo identidad;
    bool vigente = false;  // doc refleja el archivo con esa identidad
    bool cargado = false;
    std::uint64_t cambios_de_fuera = 0;
    // Un archivo que existe pero no se deja leer no se pisa nunca.
    bool se_puede_escribir = true;
    std::string motivo_lectura;
    // Bytes de un archivo con líneas ilegibles: se apartan antes de escribir encima.
    std::optional<std::string> original_ilegible;
    // Los últimos bytes apartados: el mismo estado no se aparta dos veces.
    std::optional<std::string> ultima_copia;
    bool guardado = true;
    aviso_diario aviso_guardado;
    aviso_diario aviso_mostrado;
};

// Bloquea el almacén mientras dura una operación que escribe.
struct base_entradas::cerrojo {
    explicit cerrojo(almacen& a) : datos(a), tomado(a.bloquear()) {}
    ~cerrojo() {
        if (tomado) datos.desbloquear();
    }
    cerrojo(const cerrojo&) = delete;
    cerrojo& operator=(const cerrojo&) = delete;
    almacen& datos;
    const bool tomado;
};

std::string ini_fecha(fecha f) {
    // Se llama en cada lectura del calendario: sin cadenas intermedias.
    char texto[40];
    char* p = std::to_chars(texto, texto + 12, f.ano).ptr;
    *p++ = '-';
    p = std::to_chars(p, p + 12, f.mes).ptr;
    *p++ = '-';
    p = std::to_chars(p, p + 12, f.dia).ptr;
    return std::string(texto, p);
}

std::vector<std::string> string_explode(std::string_view texto, char delimitador) {
    std::vector<std::string> campos;
    std::string actual;
    for (char c : texto) {
        if (c == delimitador) {
            campos.push_back(std::move(actual));
            actual.clear();
        } else {
            actual += c;
        }
    }
    if (!actual.empty()) campos.push_back(std::move(actual));
    return campos;
}

base_entradas::base_entradas(almacen& datos, std::function<fecha()> hoy)
    : datos_(datos), estado_(std::make_unique<estado>()) {
    estado_->hoy = std::move(hoy);
}

base_entradas::~base_entradas() = default;

const base_entradas::estado& base_entradas::al_dia() {
    estado& e = *estado_;
    if (auto tardio = datos_.fallo_tardio()) {
        e.guardado = false;
        e.aviso_guardado = {std::string(no_guardado_titulo), std::move(*tardio)};
        e.vigente = false;
    }
    const identidad_archivo id = datos_.identidad();
    if (e.vigente && id == e.identidad) return e;
    std::optional<std::string> bytes = datos_.leer();
    if (e.cargado) ++e.cambios_de_fuera;
    e.cargado = true;
    e.identidad = id;
    e.vigente = true;
    e.original_ilegible.reset();
    e.se_puede_escribir = bytes.has_value() || !id.existe;
    e.motivo_lectura = e.se_puede_escribir ? std::string() : datos_.motivo();
    if (!e.se_puede_escribir && e.motivo_lectura.empty()) e.motivo_lectura = "base.ini no se puede leer";
    e.doc = bytes ? documento_ini::leer(*bytes) : documento_ini{};
    if (e.doc.lineas_ilegibles() > 0) e.original_ilegible = std::move(bytes);
    return e;
}

bool base_entradas::no_guardado(std::string motivo) {
    estado& e = *estado_;
    e.guardado = false;
    e.vigente = false;
    e.aviso_guardado = {std::string(no_guardado_titulo), std::move(motivo)};
    return false;
}

bool base_entradas::guardar() {
    estado& e = *estado_;
    e.vigente = false;
    if (!e.se_puede_escribir) return no_guardado(e.motivo_lectura + "; no se escribe encima");
    // Nada ilegible se pierde sin una copia guardada antes.
    if (e.original_ilegible && e.original_ilegible != e.ultima_copia) {
        if (!datos_.apartar_copia(sufijo_corrupto(e.hoy), *e.original_ilegible)) {
            const std::string m = datos_.motivo();
            return no_guardado("no se ha podido apartar una copia de las líneas que no se entienden" +
                               (m.empty() ? std::string() : " (" + m + ")"));
        }
        e.ultima_copia = e.original_ilegible;
    }
    if (!datos_.escribir(e.doc.texto())) {
        const std::string m = datos_.motivo();
        return no_guardado(m.empty() ? "el almacén no ha aceptado el cambio" : m);
    }
    e.original_ilegible.reset();
    e.identidad = datos_.identidad();
    e.vigente = true;
    e.guardado = true;
    e.aviso_guardado = {};
    return true;
}

bool base_entradas::guardado() const { return estado_->guardado; }

const aviso_diario& base_entradas::aviso() const {
    estado& e = *estado_;
    if (e.aviso_guardado.hay()) {
        e.aviso_mostrado = e.aviso_guardado;
    } else if (!e.se_puede_escribir) {
        e.aviso_mostrado = {std::string(no_leido_titulo), e.motivo_lectura};
    } else if (const std::string a = datos_.advertencia(); !a.empty()) {
        e.aviso_mostrado = {std::string(advertencia_titulo), a, false};
    } else {
        e.aviso_mostrado = {};
    }
    return e.aviso_mostrado;
}

std::uint64_t base_entradas::cambios_de_fuera() {
    al_dia();
    return estado_->cambios_de_fuera;
}

double base_entradas::leer_calorias_dia(fecha f) {
    const seccion_ini* s = al_dia().doc.seccion(ini_fecha(f));
    return s ? numero_de(valor_o(*s, clave_calorias, "0")) : 0;
}

std::vector<int> base_entradas::leer_menu_dia(fecha f) {
    std::vector<int> menu;
    const seccion_ini* s = al_dia().doc.seccion(ini_fecha(f));
    if (!s) return menu;
    for (const std::string& campo : string_explode(valor_o(*s, clave_menu, ""), ','))
        if (const auto i = indice_de_campo(campo)) menu.push_back(*i);
    return menu;
}

bool base_entradas::dia_con_menu(fecha f) {
    const seccion_ini* s = al_dia().doc.seccion(ini_fecha(f));
    return s && menu_con_platos(valor_o(*s, clave_menu, ""));
}

int base_entradas::contar_plato(fecha f, int plato) {
    const auto menu = leer_menu_dia(f);
    return int(std::count(menu.begin(), menu.end(), plato));
}

double base_entradas::anadir_plato(fecha f, int plato) {
    const auto kcal = calorias_plato(plato);
    if (!kcal) return leer_calorias_dia(f);
    const cerrojo bloqueo(datos_);
    if (!bloqueo.tomado) {
        no_guardado(datos_.motivo());
        return leer_calorias_dia(f);
    }
    const std::string nombre = ini_fecha(f);
    documento_ini& doc = estado_->doc;
    const seccion_ini* s = al_dia().doc.seccion(nombre);
    std::string menu = s ? std::string(valor_o(*s, clave_menu, "")) : std::string();
    const double anterior = s ? leer_numero(valor_o(*s, clave_calorias, "0")) : 0;
    // Un menú editado a mano puede acabar sin ",": el índice nuevo no debe pegarse al último.
    if (!menu.empty() && menu.back() != ',') menu += ',';
    menu += std::to_string(plato) + ",";
    const std::string total = texto_numero(anterior + *kcal);
    // "menu" antes que "calorias": así queda al crear la sección.
    doc.escribir(nombre, clave_menu, menu);
    doc.escribir(nombre, clave_calorias, total);
    if (!guardar()) return leer_calorias_dia(f);
    return leer_numero(total);
}

double base_entradas::quitar_plato(fecha f, int plato) {
    const cerrojo bloqueo(datos_);
    if (!bloqueo.tomado) {
        no_guardado(datos_.motivo());
        return leer_calorias_dia(f);
    }
    const std::string nombre = ini_fecha(f);
    documento_ini& doc = estado_->doc;
    const seccion_ini* s = al_dia().doc.seccion(nombre);
    if (!s) return 0;
    auto campos = string_explode(valor_o(*s, clave_menu, ""), ',');
    const double anterior = leer_numero(valor_o(*s, clave_calorias, "0"));
    const auto es_el_plato = [&](const std::string& c) { return indice_de_campo(c) == plato; };
    const auto it = std::find_if(campos.begin(), campos.end(), es_el_plato);
    if (it == campos.end()) return anterior;
    campos.erase(it);
    std::string menu;
    for (const std::string& c : campos) menu += c + ",";
    const std::string total = texto_numero(anterior - *calorias_plato(plato));
    doc.escribir(nombre, clave_calorias, total);
    doc.escribir(nombre, clave_menu, menu);
    if (!guardar()) return leer_calorias_dia(f);
    return leer_numero(total);
}

}  // namespace salud
