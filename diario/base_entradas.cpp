#include "diario/base_entradas.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <functional>
#include <new>
#include <optional>
#include <utility>

#include "diario/busqueda.h"
#include "diario/perfil.h"
#include "diario/platos.h"
#include "diario/platos_propios.h"
#include "plataforma/cadenas.h"
#include "plataforma/cerrojo_almacen.h"
#include "plataforma/ini.h"
#include "plataforma/numero.h"

namespace salud {

namespace {

constexpr std::string_view clave_menu = clave_menu_diario;
constexpr std::string_view clave_calorias = clave_calorias_diario;
constexpr std::string_view clave_peso = "peso";

// Un campo del menú es un plato del catálogo solo si es un índice del catálogo escrito en
// cifras; lo demás que no sea una entrada propia o rápida (editado a mano) no se usa
// nunca para mirar el catálogo. Una ración entera: lo que lleva cantidad va con sus kcal
// y se quita por su campo entero.
std::optional<int> indice_de_campo(std::string_view campo) {
    const auto e = entrada_de_campo(campo);
    if (!e || e->tipo != tipo_entrada::catalogo || tiene_cantidad(*e)) return std::nullopt;
    return e->indice;
}

bool menu_con_platos(std::string_view menu) {
    while (!menu.empty()) {
        const std::size_t coma = menu.find(',');
        if (entrada_de_campo(menu.substr(0, coma))) return true;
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

// El total del día: el escrito, que se respeta aunque no cuadre; si falta (un archivo
// cortado o editado a mano), la suma de sus entradas con las kcal que la aplicación añade,
// para que el total nunca diga 0 con platos en el menú.
double total_de(const seccion_ini& s) {
    if (const std::string* v = s.valor(clave_calorias)) return numero_de(*v);
    double suma = 0;
    for (const std::string& campo : string_explode(valor_o(s, clave_menu, ""), ','))
        if (const auto e = entrada_de_campo(campo)) suma += e->calorias;
    return leer_numero(texto_numero(suma));
}

// El menú sin la entrada cortada del final, si la tiene.
std::string menu_sin_cortada(std::string_view menu) {
    return std::string(menu.substr(0, menu.size() - entrada_cortada(menu).size()));
}

// Si algún día tiene una entrada cortada al final: entonces el archivo se aparta, como el
// que tiene líneas ilegibles, antes de escribir encima sin ella.
bool hay_cortadas(const documento_ini& doc) {
    for (const seccion_ini& s : doc.secciones())
        if (fecha_de_seccion(s.nombre) && doc.seccion(s.nombre) == &s &&
            !entrada_cortada(valor_o(s, clave_menu, "")).empty())
            return true;
    return false;
}

// Quita las entradas cortadas de todos los días: tras la copia aparte, de una vez, para
// que el mismo archivo no se aparte dos veces.
void quitar_cortadas(documento_ini& doc) {
    std::vector<std::string> dias;
    for (const seccion_ini& s : doc.secciones())
        if (fecha_de_seccion(s.nombre) && doc.seccion(s.nombre) == &s &&
            !entrada_cortada(valor_o(s, clave_menu, "")).empty())
            dias.push_back(s.nombre);
    for (const std::string& d : dias)
        doc.escribir(d, clave_menu, menu_sin_cortada(valor_o(*doc.seccion(d), clave_menu, "")));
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
constexpr std::string_view no_anadido_titulo = "No se ha añadido";
// Lo que puede hacer quien lee la banda: sin ello, un fallo solo asusta.
// La banda tiene dos líneas: la frase entera cabe en unos 145 caracteres.
constexpr std::string_view tras_no_guardar =
    "; vuelve a intentarlo y, si sigue, guarda una copia del diario";
constexpr std::string_view tras_no_leer =
    "; no se escribe encima: cierra y vuelve a abrir la aplicación, o recupera una copia";

std::string y_que_hacer(const std::string& motivo) {
    return (motivo.empty() ? std::string("el diario no ha podido escribirse") : motivo) +
           std::string(tras_no_guardar);
}
constexpr std::string_view lleno_titulo = "El diario está lleno";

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
    // Tamaño y huella de cada estado ya apartado: el mismo no se aparta dos veces, aunque
    // el archivo vuelva a él tras otro distinto (guardar los bytes enteros costaría hasta
    // 64 MiB por copia).
    std::vector<std::pair<std::size_t, std::size_t>> apartadas;
    bool guardado = true;
    // Los platos propios de doc y sus nombres normalizados, leídos una vez por cambio.
    std::optional<std::vector<plato_propio>> propios;
    // Las pesadas de doc, leídas una vez por cambio.
    std::optional<std::vector<pesada>> pesadas;
    std::vector<std::string> normales;
    aviso_diario aviso_guardado;
    aviso_diario aviso_mostrado;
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

std::optional<fecha> fecha_de_seccion(std::string_view nombre) {
    // Sin reservar memoria ni volver a escribir la fecha: la lista de copias lo pregunta por
    // cada sección de copias de 64 MiB. Lo que ini_fecha escribe: cifras sin ceros delante.
    int v[3] = {};
    std::string_view resto = nombre;
    for (int i = 0; i < 3; ++i) {
        const std::size_t guion = i < 2 ? resto.find('-') : resto.size();
        if (guion == std::string_view::npos) return std::nullopt;
        const std::string_view p = resto.substr(0, guion);
        if (p.empty() || p.size() > 9 || (p.size() > 1 && p.front() == '0')) return std::nullopt;
        for (const char c : p) {
            if (c < '0' || c > '9') return std::nullopt;
            v[i] = v[i] * 10 + (c - '0');
        }
        resto.remove_prefix(std::min(resto.size(), guion + 1));
    }
    if (!es_fecha_valida(v[0], v[1], v[2])) return std::nullopt;
    return fecha{v[0], v[1], v[2]};
}

bool pertenece_al_diario(std::string_view seccion, std::string_view clave) {
    if (fecha_de_seccion(seccion))
        return clave.empty() || clave == clave_menu || clave == clave_calorias ||
               clave == clave_peso;
    if (seccion == seccion_perfil) return clave.empty() || es_clave_de_perfil(clave);
    if (numero_de_seccion_propia(seccion)) {
        for (const std::string_view c : {"", "nombre", "calorias", "proteinas", "grasas",
                                         "carbohidratos", "categoria", "borrado"})
            if (clave == c) return true;
    }
    return false;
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
        e.aviso_guardado = {std::string(no_guardado_titulo), y_que_hacer(*tardio)};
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
    e.propios.reset();
    e.pesadas.reset();
    e.normales.clear();
    e.se_puede_escribir = bytes.has_value() || !id.existe;
    e.motivo_lectura = e.se_puede_escribir ? std::string() : datos_.motivo();
    if (!e.se_puede_escribir && e.motivo_lectura.empty())
        e.motivo_lectura = "el archivo base.ini no se puede leer";
    try {
        e.doc = bytes ? documento_ini::leer(*bytes) : documento_ini{};
    } catch (const std::bad_alloc&) {
        // Un archivo que no cabe en memoria no acaba con el programa: ni se lee ni se pisa.
        e.doc = documento_ini{};
        e.se_puede_escribir = false;
        e.motivo_lectura = "no hay memoria suficiente para leer el diario";
        return e;
    }
    if (e.doc.lineas_ilegibles() > 0 || hay_cortadas(e.doc)) e.original_ilegible = std::move(bytes);
    return e;
}

void base_entradas::estado_olvidado() {
    estado_->vigente = false;
}

bool base_entradas::no_guardado(std::string motivo, std::string_view titulo) {
    estado& e = *estado_;
    e.guardado = false;
    e.vigente = false;
    e.aviso_guardado = {std::string(titulo.empty() ? no_guardado_titulo : titulo),
                        std::move(motivo)};
    return false;
}

bool base_entradas::guardar() {
    estado& e = *estado_;
    e.vigente = false;
    e.propios.reset();
    e.pesadas.reset();
    e.normales.clear();
    if (!e.se_puede_escribir) return no_guardado(e.motivo_lectura + std::string(tras_no_leer));
    // Un diario que luego no se podría leer no se escribe: lo de antes sigue entero. La
    // frase cabe en las dos líneas de la banda.
    std::string texto = e.doc.texto();
    if (texto.size() > datos_.tamano_maximo())
        return no_guardado(
            "Con este cambio el diario pasaría del tamaño que se puede leer, así que no se ha "
            "guardado. Guarda una copia y empieza un diario nuevo.",
            lleno_titulo);
    // Nada ilegible se pierde sin una copia guardada antes.
    const auto huella = [](const std::string& b) {
        return std::pair(b.size(), std::hash<std::string>{}(b));
    };
    if (e.original_ilegible && std::find(e.apartadas.begin(), e.apartadas.end(),
                                         huella(*e.original_ilegible)) == e.apartadas.end()) {
        if (!datos_.apartar_copia(sufijo_corrupto(e.hoy), *e.original_ilegible)) {
            const std::string m = datos_.motivo();
            return no_guardado(
                "no se ha podido apartar una copia de las líneas que no se entienden" +
                (m.empty() ? std::string() : " (" + m + ")") + std::string(tras_no_guardar));
        }
        e.apartadas.push_back(huella(*e.original_ilegible));
    }
    if (e.original_ilegible) {
        quitar_cortadas(e.doc);
        texto = e.doc.texto();
    }
    if (!datos_.escribir(texto)) {
        const std::string m = datos_.motivo();
        return no_guardado(y_que_hacer(m));
    }
    e.original_ilegible.reset();
    e.identidad = datos_.identidad();
    e.vigente = true;
    e.guardado = true;
    e.aviso_guardado = {};
    return true;
}

bool base_entradas::guardado() const {
    return estado_->guardado;
}

const aviso_diario& base_entradas::aviso() const {
    estado& e = *estado_;
    if (e.aviso_guardado.hay()) {
        e.aviso_mostrado = e.aviso_guardado;
    } else if (!e.se_puede_escribir) {
        e.aviso_mostrado = {std::string(no_leido_titulo),
                            e.motivo_lectura + std::string(tras_no_leer)};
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
    return s ? total_de(*s) : 0;
}

std::vector<int> base_entradas::leer_menu_dia(fecha f) {
    std::vector<int> menu;
    const seccion_ini* s = al_dia().doc.seccion(ini_fecha(f));
    if (!s) return menu;
    for (const std::string& campo : string_explode(valor_o(*s, clave_menu, ""), ','))
        if (const auto i = indice_de_campo(campo)) menu.push_back(*i);
    return menu;
}

std::vector<entrada_menu> base_entradas::leer_entradas_dia(fecha f) {
    std::vector<entrada_menu> entradas;
    const seccion_ini* s = al_dia().doc.seccion(ini_fecha(f));
    if (!s) return entradas;
    for (const std::string& campo : string_explode(valor_o(*s, clave_menu, ""), ','))
        if (auto e = entrada_de_campo(campo)) entradas.push_back(std::move(*e));
    return entradas;
}

int base_entradas::contar_entrada(fecha f, std::string_view clave) {
    int n = 0;
    for (const entrada_menu& e : leer_entradas_dia(f))
        if (clave_de_entrada(e) == clave) ++n;
    return n;
}

bool base_entradas::dia_con_menu(fecha f) {
    const seccion_ini* s = al_dia().doc.seccion(ini_fecha(f));
    return s && menu_con_platos(valor_o(*s, clave_menu, ""));
}

int base_entradas::contar_dias_con_menu(int tope) {
    int n = 0;
    for (const seccion_ini& s : al_dia().doc.secciones()) {
        if (n >= tope) break;
        if (fecha_de_seccion(s.nombre) && menu_con_platos(valor_o(s, clave_menu, ""))) ++n;
    }
    return n;
}

int base_entradas::contar_plato(fecha f, int plato) {
    const auto menu = leer_menu_dia(f);
    return int(std::count(menu.begin(), menu.end(), plato));
}

double base_entradas::anadir_plato(fecha f, int plato) {
    const auto kcal = calorias_plato(plato);
    if (!kcal) return leer_calorias_dia(f);
    return anadir_campo(f, std::to_string(plato), *kcal);
}

double base_entradas::anadir_entrada(fecha f, const entrada_menu& e) {
    if (e.tipo == tipo_entrada::catalogo && !tiene_cantidad(e)) return anadir_plato(f, e.indice);
    entrada_menu redondeada = e;
    redondeada.calorias = leer_numero(texto_numero(e.calorias));
    if (e.tipo == tipo_entrada::rapida) {
        // Una rápida no tiene número, nutrientes ni cantidad: solo calorías y nombre.
        redondeada = entrada_menu{};
        redondeada.tipo = tipo_entrada::rapida;
        redondeada.calorias = leer_numero(texto_numero(e.calorias));
        redondeada.nombre = e.nombre;
    } else if (e.tipo == tipo_entrada::catalogo) {
        // Del catálogo con cantidad: el nombre es el del catálogo, no se guarda.
        redondeada.nombre.clear();
    }
    // Un plato propio con un valor editado a mano que no vale no se añade: su ficha ya lo
    // dice, y la banda lo repite.
    if (e.tipo == tipo_entrada::propio) {
        if (const seccion_ini* s = al_dia().doc.seccion(seccion_de_plato_propio(e.indice))) {
            const plato_propio p = propios::leer(*s, e.indice);
            if (!p.problema.empty()) {
                no_guardado("«" + p.nombre + "» no se ha añadido. " + p.problema,
                            no_anadido_titulo);
                return leer_calorias_dia(f);
            }
        }
    }
    const std::string campo = campo_de_entrada(redondeada);
    // Solo lo que se volverá a leer igual: un campo ilegible sumaría calorías de nada. Lo
    // que no se guarda no se da por guardado: la pantalla lo dice.
    if (entrada_de_campo(campo) != redondeada) {
        no_guardado("«" + nombre_de_entrada(e) +
                        "» tiene calorías o nutrientes que no se pueden guardar; cámbialos y "
                        "vuelve a añadirlo",
                    no_anadido_titulo);
        return leer_calorias_dia(f);
    }
    return anadir_campo(f, campo, redondeada.calorias);
}

double base_entradas::anadir_campo(fecha f, const std::string& campo, double kcal) {
    const cerrojo_almacen bloqueo(datos_);
    if (!bloqueo.tomado()) {
        no_guardado(y_que_hacer(datos_.motivo()));
        return leer_calorias_dia(f);
    }
    const std::string nombre = ini_fecha(f);
    documento_ini& doc = estado_->doc;
    const seccion_ini* s = al_dia().doc.seccion(nombre);
    // La entrada cortada no se queda pegada a la nueva: se quita (tras la copia aparte).
    std::string menu = s ? menu_sin_cortada(valor_o(*s, clave_menu, "")) : std::string();
    const double anterior = s ? total_de(*s) : 0;
    // Un menú editado a mano puede acabar sin ",": el campo nuevo no debe pegarse al último.
    if (!menu.empty() && menu.back() != ',') menu += ',';
    menu += campo + ",";
    const std::string total = texto_numero(anterior + kcal);
    // "menu" antes que "calorias": así queda al crear la sección.
    doc.escribir(nombre, clave_menu, menu);
    doc.escribir(nombre, clave_calorias, total);
    if (!guardar()) return leer_calorias_dia(f);
    return leer_numero(total);
}

double base_entradas::quitar_plato(fecha f, int plato) {
    if (!calorias_plato(plato)) return leer_calorias_dia(f);
    return quitar_entrada(f, std::to_string(plato));
}

double base_entradas::quitar_entrada(fecha f, std::string_view clave) {
    const cerrojo_almacen bloqueo(datos_);
    if (!bloqueo.tomado()) {
        no_guardado(y_que_hacer(datos_.motivo()));
        return leer_calorias_dia(f);
    }
    const std::string nombre = ini_fecha(f);
    documento_ini& doc = estado_->doc;
    const seccion_ini* s = al_dia().doc.seccion(nombre);
    if (!s) return 0;
    auto campos = string_explode(menu_sin_cortada(valor_o(*s, clave_menu, "")), ',');
    const double anterior = total_de(*s);
    std::optional<entrada_menu> quitada;
    const auto it = std::find_if(campos.begin(), campos.end(), [&](const std::string& c) {
        quitada = entrada_de_campo(c);
        return quitada && clave_de_entrada(*quitada) == clave;
    });
    if (it == campos.end()) return anterior;
    campos.erase(it);
    std::string menu;
    for (const std::string& c : campos) menu += c + ",";
    const std::string total = texto_numero(anterior - quitada->calorias);
    doc.escribir(nombre, clave_calorias, total);
    doc.escribir(nombre, clave_menu, menu);
    if (!guardar()) return leer_calorias_dia(f);
    return leer_numero(total);
}

std::optional<seccion_ini> base_entradas::leer_seccion(std::string_view nombre) {
    const seccion_ini* s = al_dia().doc.seccion(nombre);
    if (!s) return std::nullopt;
    return *s;
}

bool base_entradas::escribir_claves(
    std::string_view seccion, const std::vector<std::pair<std::string, std::string>>& claves) {
    const cerrojo_almacen bloqueo(datos_);
    if (!bloqueo.tomado()) return no_guardado(datos_.motivo());
    al_dia();
    for (const auto& [clave, valor] : claves) estado_->doc.escribir(seccion, clave, valor);
    return guardar();
}

std::vector<std::pair<fecha, std::string>> base_entradas::valores_por_dia(std::string_view clave) {
    std::vector<std::pair<fecha, std::string>> valores;
    const documento_ini& doc = al_dia().doc;
    for (const seccion_ini& s : doc.secciones()) {
        const std::string* v = s.valor(clave);
        if (!v || v->empty()) continue;
        const auto f = fecha_de_seccion(s.nombre);
        if (f && doc.seccion(s.nombre) == &s) valores.emplace_back(*f, *v);
    }
    return valores;
}

const std::vector<pesada>& base_entradas::pesadas() {
    if (const estado& e = al_dia(); e.pesadas) return *e.pesadas;
    std::vector<pesada> v;
    for (const auto& [f, texto] : valores_por_dia(clave_peso))
        if (const auto kg = leer_peso(texto)) v.push_back({f, *kg});
    // El archivo suele ir en orden, pero un día antiguo anotado después va al final.
    const auto antes = [](const pesada& a, const pesada& b) { return a.dia < b.dia; };
    if (!std::is_sorted(v.begin(), v.end(), antes)) std::sort(v.begin(), v.end(), antes);
    return estado_->pesadas.emplace(std::move(v));
}

const std::vector<plato_propio>& base_entradas::platos_propios() {
    const estado& e = al_dia();
    if (e.propios) return *e.propios;
    std::vector<plato_propio> lista = propios::leer_todos(e.doc);
    estado_->normales.clear();
    for (const plato_propio& p : lista) estado_->normales.push_back(normalizar(p.nombre));
    return estado_->propios.emplace(std::move(lista));
}

const std::vector<std::string>& base_entradas::nombres_normalizados() const {
    return estado_->normales;
}

// Crear, cambiar y borrar son de diario/platos_propios; aquí solo se bloquea, se relee y
// se guarda, como en cualquier otra operación que escribe.
int base_entradas::crear_plato_propio(plato_propio p) {
    if (const std::string m = problema_de_plato_propio(p); !m.empty())
        return no_guardado(m, no_anadido_titulo), 0;
    const cerrojo_almacen bloqueo(datos_);
    if (!bloqueo.tomado()) {
        no_guardado(y_que_hacer(datos_.motivo()));
        return 0;
    }
    al_dia();
    const int numero = propios::crear(estado_->doc, std::move(p));
    return guardar() ? numero : 0;
}

bool base_entradas::cambiar_plato_propio(const plato_propio& p) {
    if (const std::string m = problema_de_plato_propio(p); !m.empty())
        return no_guardado(m, no_anadido_titulo);
    const cerrojo_almacen bloqueo(datos_);
    if (!bloqueo.tomado()) return no_guardado(y_que_hacer(datos_.motivo()));
    al_dia();
    return propios::cambiar(estado_->doc, p) && guardar();
}

bool base_entradas::borrar_plato_propio(int numero) {
    const cerrojo_almacen bloqueo(datos_);
    if (!bloqueo.tomado()) return no_guardado(y_que_hacer(datos_.motivo()));
    al_dia();
    return propios::borrar(estado_->doc, numero) && guardar();
}

// --- Cantidades y copias de un día --------------------------------------------------

double base_entradas::cambiar_entrada(fecha f, std::string_view clave, const entrada_menu& nueva) {
    const std::string campo_nuevo = campo_de_entrada(nueva);
    const auto releida = entrada_de_campo(campo_nuevo);
    // Solo lo que se volverá a leer igual, y nunca una entrada por otra de otro plato.
    if (!releida || releida->tipo == tipo_entrada::rapida) return leer_calorias_dia(f);
    const cerrojo_almacen bloqueo(datos_);
    if (!bloqueo.tomado()) {
        no_guardado(datos_.motivo());
        return leer_calorias_dia(f);
    }
    const std::string nombre = ini_fecha(f);
    const seccion_ini* s = al_dia().doc.seccion(nombre);
    if (!s) return 0;
    // Como al quitar: sin la entrada cortada del final y, sin total, la suma de las entradas.
    auto campos = string_explode(menu_sin_cortada(valor_o(*s, clave_menu, "")), ',');
    const double anterior = total_de(*s);
    std::optional<entrada_menu> vieja;
    const auto it = std::find_if(campos.begin(), campos.end(), [&](const std::string& c) {
        vieja = entrada_de_campo(c);
        return vieja && clave_de_entrada(*vieja) == clave;
    });
    if (it == campos.end() || vieja->tipo != releida->tipo || vieja->indice != releida->indice)
        return anterior;
    *it = campo_nuevo;
    std::string menu;
    for (const std::string& c : campos) menu += c + ",";
    const std::string total = texto_numero(anterior - vieja->calorias + releida->calorias);
    documento_ini& doc = estado_->doc;
    doc.escribir(nombre, clave_calorias, total);
    doc.escribir(nombre, clave_menu, menu);
    if (!guardar()) return leer_calorias_dia(f);
    return leer_numero(total);
}

double base_entradas::copiar_dia(fecha origen, fecha destino) {
    if (origen == destino) return leer_calorias_dia(destino);
    const cerrojo_almacen bloqueo(datos_);
    if (!bloqueo.tomado()) {
        no_guardado(datos_.motivo());
        return leer_calorias_dia(destino);
    }
    const documento_ini& leido = al_dia().doc;
    const seccion_ini* o = leido.seccion(ini_fecha(origen));
    std::string copiados;
    double kcal = 0;
    if (o) {
        // Los campos tal cual: una entrada copiada significa lo mismo que la de origen.
        for (const std::string& c :
             string_explode(menu_sin_cortada(valor_o(*o, clave_menu, "")), ','))
            if (const auto e = entrada_de_campo(c)) {
                copiados += c + ",";
                kcal += e->calorias;
            }
    }
    if (copiados.empty()) return leer_calorias_dia(destino);
    const std::string nombre = ini_fecha(destino);
    const seccion_ini* s = leido.seccion(nombre);
    // Como al añadir: la entrada cortada del final no se queda pegada a lo copiado.
    std::string menu = s ? menu_sin_cortada(valor_o(*s, clave_menu, "")) : std::string();
    const double anterior = s ? total_de(*s) : 0;
    if (!menu.empty() && menu.back() != ',') menu += ',';
    menu += copiados;
    const std::string total = texto_numero(anterior + kcal);
    documento_ini& doc = estado_->doc;
    doc.escribir(nombre, clave_menu, menu);
    doc.escribir(nombre, clave_calorias, total);
    if (!guardar()) return leer_calorias_dia(destino);
    return leer_numero(total);
}

std::vector<fecha> base_entradas::dias_con_entradas() {
    std::vector<fecha> dias;
    for (const seccion_ini& s : al_dia().doc.secciones()) {
        const auto f = fecha_de_seccion(s.nombre);
        if (f && menu_con_platos(valor_o(s, clave_menu, ""))) dias.push_back(*f);
    }
    std::sort(dias.begin(), dias.end(), [](const fecha& a, const fecha& b) { return b < a; });
    dias.erase(std::unique(dias.begin(), dias.end()), dias.end());
    return dias;
}

}  // namespace salud
