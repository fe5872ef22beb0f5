// Objetivo de libFuzzer del códec INI y del diario. La entrada es un base.ini precedido
// de unas operaciones: el primer byte dice cuántas, y cada una ocupa tres bytes (qué,
// día, plato); las hay con platos del catálogo, con platos propios, con calorías
// añadidas a mano y las que hacen fallar las escrituras o las copias aparte. Se
// comprueban los invariantes: lo escrito se vuelve a leer igual, nada fuera del día
// tocado cambia, el total sigue a los platos añadidos y quitados, lo que el diario tiene
// en memoria es lo que hay guardado, y lo que no llega a guardarse se dice y no cambia
// nada.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "diario/base_entradas.h"
#include "diario/platos.h"
#include "diario/platos_propios.h"
#include "plataforma/ini.h"
#include "plataforma/numero.h"
#include "programas/prueba/prueba.h"

namespace {

using salud::base_entradas;
using salud::documento_ini;
using salud::fecha;

void exigir(bool cierto, const char* que) {
    if (cierto) return;
    std::fprintf(stderr, "invariante rota: %s\n", que);
    std::abort();
}

void codec_estable(std::string_view bytes) {
    const documento_ini doc = documento_ini::leer(bytes);
    const std::string texto = doc.texto();
    const documento_ini otra = documento_ini::leer(texto);
    exigir(otra == doc, "lo escrito se lee igual");
    exigir(otra.lineas_ilegibles() == 0, "lo escrito no tiene líneas ilegibles");
    exigir(otra.texto() == texto, "escribir dos veces da lo mismo");
}

// La sección como queda al escribir encima: sin la entrada cortada al final del menú de
// un día, que se quita tras apartar el archivo.
salud::seccion_ini sin_cortada(salud::seccion_ini s) {
    if (!salud::fecha_de_seccion(s.nombre)) return s;
    for (auto& l : s.lineas) {
        if (!l.es_clave || l.clave != "menu") continue;
        l.valor.resize(l.valor.size() - salud::entrada_cortada(l.valor).size());
        break;
    }
    return s;
}

// Fuera de la primera sección del día, el archivo nuevo tiene lo mismo que el anterior
// (salvo las entradas cortadas, que se quitan).
void solo_cambia_el_dia(const std::string& antes, const std::string& despues,
                        const std::string& dia) {
    const documento_ini a = documento_ini::leer(antes);
    const documento_ini d = documento_ini::leer(despues);
    exigir(d.lineas_ilegibles() == 0, "el diario escribe INI legible");
    exigir(a.preambulo() == d.preambulo(), "el preámbulo no cambia");
    const auto& sa = a.secciones();
    const auto& sd = d.secciones();
    const bool nueva = !a.seccion(dia);
    exigir(sd.size() == sa.size() + (nueva ? 1 : 0), "solo se añade la sección del día");
    if (nueva) exigir(sd.back().nombre == dia, "la sección nueva va al final");
    bool tocada = nueva;
    for (std::size_t i = 0; i < sa.size(); ++i) {
        if (!tocada && sa[i].nombre == dia) {
            tocada = true;
            continue;
        }
        const bool primera = a.seccion(sa[i].nombre) == &sa[i];
        exigir((primera ? sin_cortada(sa[i]) : sa[i]) == sd[i], "las demás secciones no cambian");
    }
    const auto* s = d.seccion(dia);
    exigir(s && s->valor("menu") && s->valor("calorias"), "el día tiene menu y calorias");
}

// Lo que da el diario vivo es lo que da uno recién abierto sobre lo guardado.
void igual_que_recien_abierto(base_entradas& vivo, salud::almacen& datos, fecha f, int plato) {
    base_entradas nuevo(datos);
    exigir(vivo.leer_menu_dia(f) == nuevo.leer_menu_dia(f), "menú en memoria = guardado");
    exigir(vivo.leer_calorias_dia(f) == nuevo.leer_calorias_dia(f), "total en memoria = guardado");
    exigir(vivo.contar_plato(f, plato) == nuevo.contar_plato(f, plato),
           "cuenta en memoria = guardada");
    exigir(vivo.leer_entradas_dia(f) == nuevo.leer_entradas_dia(f),
           "entradas en memoria = guardadas");
    exigir(vivo.platos_propios() == nuevo.platos_propios(),
           "platos propios en memoria = guardados");
    const auto menu = vivo.leer_menu_dia(f);
    const auto entradas = vivo.leer_entradas_dia(f);
    // Un día sin "calorias" tiene por total la suma de sus entradas.
    const documento_ini guardado = documento_ini::leer(datos.leer().value_or(""));
    const auto* s = guardado.seccion(salud::ini_fecha(f));
    if (s && !s->valor("calorias")) {
        double suma = 0;
        for (const auto& e : entradas) suma += e.calorias;
        exigir(vivo.leer_calorias_dia(f) == salud::leer_numero(salud::texto_numero(suma)),
               "sin total, la suma de las entradas");
    }
    exigir(vivo.dia_con_menu(f) == !entradas.empty(), "dia_con_menu = hay entradas");
    for (int p : menu) exigir(salud::calorias_plato(p).has_value(), "solo índices de plato");
    std::vector<int> del_catalogo;
    for (const auto& e : entradas) {
        if (e.tipo == salud::tipo_entrada::catalogo) del_catalogo.push_back(e.indice);
        exigir(salud::entrada_de_campo(salud::campo_de_entrada(e)) == e,
               "cada entrada se relee igual");
    }
    exigir(del_catalogo == menu, "leer_menu_dia = las entradas del catálogo");
}

// Una entrada propia o rápida hecha con dos bytes.
salud::entrada_menu entrada_de_bytes(std::uint8_t a, std::uint8_t b) {
    salud::entrada_menu e;
    e.tipo = a & 1 ? salud::tipo_entrada::propio : salud::tipo_entrada::rapida;
    e.indice = 1 + (a >> 1) % 4;
    e.calorias = b * 7.25;
    static const char* const nombres[] = {"", "Tortilla", "a,b:c%", "12", "ñ\n\"x\""};
    e.nombre = nombres[b % 5];
    if (e.tipo == salud::tipo_entrada::propio) {
        if (e.nombre.empty()) e.nombre = "x";
        e.proteinas = b & 8 ? "1.50" : "";
    }
    return e;
}

// Si el diario aparta estos bytes antes de escribir encima: tienen líneas ilegibles o una
// entrada cortada al final del menú de un día.
bool se_aparta(std::string_view bytes) {
    const documento_ini doc = documento_ini::leer(bytes);
    if (doc.lineas_ilegibles() > 0) return true;
    for (const auto& s : doc.secciones()) {
        const std::string* menu = s.valor("menu");
        if (salud::fecha_de_seccion(s.nombre) && doc.seccion(s.nombre) == &s && menu &&
            !salud::entrada_cortada(*menu).empty())
            return true;
    }
    return false;
}

// Si escribir sobre estos bytes pide antes apartar una copia que aún no está hecha.
bool pide_copia(const salud::prueba::almacen_memoria& m, const std::optional<std::string>& bytes) {
    if (!bytes || !se_aparta(*bytes)) return false;
    return std::none_of(m.copias.begin(), m.copias.end(),
                        [&](const auto& c) { return c.second == *bytes; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    if (tamano == 0) return 0;
    const std::size_t n = std::min<std::size_t>(datos[0] % 9, (tamano - 1) / 3);
    const std::uint8_t* ops = datos + 1;
    const std::string original(reinterpret_cast<const char*>(datos + 1 + 3 * n),
                               tamano - 1 - 3 * n);
    codec_estable(original);

    salud::prueba::almacen_memoria m;
    m.contenido = original;
    base_entradas diario(m, [] { return fecha{2026, 12, 23}; });
    bool cambiado_por_fuera = false;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t que = ops[3 * i] % 9;
        const std::uint8_t b_dia = ops[3 * i + 1];
        const std::uint8_t b_plato = ops[3 * i + 2];
        // Pocos días, para que las operaciones caigan en las mismas secciones.
        const fecha f{2026, 3, 1 + b_dia % 4};
        const int plato = int(b_plato) + (b_dia & 0x40 ? 100 : 0) - (b_dia & 0x20 ? 100 : 0);
        const std::string dia = salud::ini_fecha(f);
        const auto antes = m.contenido;
        const double total_antes = diario.leer_calorias_dia(f);
        const int cuenta_antes = diario.contar_plato(f, plato);
        const auto kcal = salud::calorias_plato(plato);
        // Se escribe si se quiere, si el almacén escribe y si la copia aparte que haga falta
        // se puede guardar antes.
        const bool puede = !m.falla_escritura && !(m.falla_copia && pide_copia(m, antes));

        if (que == 0 || que == 1) {
            const double r = diario.anadir_plato(f, plato);
            const bool escrito = kcal && puede;
            exigir(r == diario.leer_calorias_dia(f), "añadir da el total guardado");
            if (kcal) exigir(diario.guardado() == escrito, "guardado() dice si llegó");
            if (kcal) exigir(diario.aviso().hay() != escrito, "lo que no llega se avisa");
            if (escrito) {
                exigir(r == salud::leer_numero(salud::texto_numero(total_antes + *kcal)),
                       "añadir suma las calorías del plato");
                exigir(diario.contar_plato(f, plato) == cuenta_antes + 1, "añadir suma uno");
                solo_cambia_el_dia(antes.value_or(""), *m.contenido, dia);
            } else {
                exigir(m.contenido == antes && r == total_antes, "sin escribir no cambia nada");
            }
        } else if (que == 2) {
            const double r = diario.quitar_plato(f, plato);
            exigir(r == diario.leer_calorias_dia(f), "quitar da el total guardado");
            if (cuenta_antes > 0) exigir(diario.guardado() == puede, "guardado() dice si llegó");
            if (cuenta_antes > 0 && puede) {
                exigir(r == salud::leer_numero(salud::texto_numero(total_antes - *kcal)),
                       "quitar resta las calorías del plato");
                exigir(diario.contar_plato(f, plato) == cuenta_antes - 1, "quitar resta uno");
                solo_cambia_el_dia(antes.value_or(""), *m.contenido, dia);
            } else {
                exigir(m.contenido == antes && r == total_antes,
                       "quitar lo que no está no cambia nada");
            }
        } else if (que == 3) {
            // Otro programa recorta el archivo: el diario debe verlo.
            if (m.contenido) m.contenido->resize(m.contenido->size() * b_plato / 256);
            ++m.generacion;
            cambiado_por_fuera = true;
        } else if (que == 4) {
            m.falla_escritura = !m.falla_escritura;
        } else if (que == 5 || que == 6) {
            const auto e = entrada_de_bytes(b_dia, b_plato);
            const std::string clave = salud::clave_de_entrada(e);
            const int antes_clave = diario.contar_entrada(f, clave);
            const bool anade = que == 5;
            const double r = anade ? diario.anadir_entrada(f, e) : diario.quitar_entrada(f, clave);
            exigir(r == diario.leer_calorias_dia(f), "la entrada da el total guardado");
            // Un plato propio con un valor editado a mano que no vale no se añade: lo dice.
            const documento_ini doc_antes = documento_ini::leer(antes.value_or(""));
            const auto* seccion = e.tipo == salud::tipo_entrada::propio
                                      ? doc_antes.seccion(salud::seccion_de_plato_propio(e.indice))
                                      : nullptr;
            const bool no_vale =
                anade && seccion && !salud::propios::leer(*seccion, e.indice).problema.empty();
            if (no_vale) exigir(!diario.guardado(), "lo que no se añade no se da por guardado");
            const bool escrito = puede && !no_vale && (anade || antes_clave > 0);
            if (escrito) {
                exigir(diario.contar_entrada(f, clave) == antes_clave + (anade ? 1 : -1),
                       "la cuenta de la entrada sigue");
                if (anade)
                    exigir(r == salud::leer_numero(salud::texto_numero(total_antes + e.calorias)),
                           "añadir suma sus calorías");
                solo_cambia_el_dia(antes.value_or(""), *m.contenido, dia);
            } else {
                exigir(m.contenido == antes && r == total_antes, "sin escribir no cambia nada");
            }
        } else if (que == 7) {
            int mayor = 0;
            for (const auto& p : diario.platos_propios()) mayor = std::max(mayor, p.numero);
            salud::plato_propio p;
            p.nombre = entrada_de_bytes(1, b_plato).nombre;
            p.calorias = b_plato;
            const int n = diario.crear_plato_propio(p);
            if (puede) exigir(n == mayor + 1, "el número nuevo sigue al mayor");
            if (n > 0) exigir(!diario.borrar_plato_propio(n) == m.falla_escritura, "se borra");
        } else if (que == 8) {
            m.falla_copia = !m.falla_copia;
        }
        igual_que_recien_abierto(diario, m, f, plato);
    }

    // Un archivo con líneas ilegibles o entradas cortadas se aparta, tal cual y una vez,
    // antes de pisarlo.
    if (!cambiado_por_fuera && m.contenido != original && se_aparta(original)) {
        exigir(m.copias.size() == 1 && m.copias[0].second == original &&
                   m.copias[0].first == "corrupto-20261223",
               "la copia aparte es el original");
    }
    if (!cambiado_por_fuera) {
        exigir(m.copias.size() <= 1, "como mucho una copia aparte");
        for (const auto& [sufijo, bytes] : m.copias)
            exigir(bytes == original, "solo se aparta el original");
    }
    // Cada estado ilegible distinto tiene su copia, con su nombre; ninguna se repite.
    for (std::size_t i = 0; i < m.copias.size(); ++i)
        for (std::size_t j = i + 1; j < m.copias.size(); ++j)
            exigir(
                m.copias[i].second != m.copias[j].second && m.copias[i].first != m.copias[j].first,
                "copias distintas con nombres distintos");
    return 0;
}
