#include "diario/busqueda.h"

#include <algorithm>
#include <cstdint>

#include "diario/base_entradas.h"
#include "diario/platos.h"
#include "plataforma/cadenas.h"

namespace salud {

namespace {

// Letras de dos bytes de UTF-8 (C3 xx) sin su acento, en minúscula; 0: sin cambio.
char sin_acento(unsigned char segundo) {
    static constexpr struct {
        unsigned char desde, hasta;
        char letra;
    } tramos[] = {
        {0x80, 0x85, 'a'}, {0x87, 0x87, 'c'}, {0x88, 0x8B, 'e'}, {0x8C, 0x8F, 'i'},
        {0x91, 0x91, 'n'}, {0x92, 0x96, 'o'}, {0x99, 0x9C, 'u'}, {0x9D, 0x9D, 'y'},
        {0xA0, 0xA5, 'a'}, {0xA7, 0xA7, 'c'}, {0xA8, 0xAB, 'e'}, {0xAC, 0xAF, 'i'},
        {0xB1, 0xB1, 'n'}, {0xB2, 0xB6, 'o'}, {0xB9, 0xBC, 'u'}, {0xBD, 0xBD, 'y'},
        {0xBF, 0xBF, 'y'},
    };
    for (const auto& t : tramos)
        if (segundo >= t.desde && segundo <= t.hasta) return t.letra;
    return 0;
}

bool es_letra_o_cifra(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || u >= 0x80;
}

std::vector<std::string> palabras(std::string_view t) {
    std::vector<std::string> p;
    std::string actual;
    for (const char c : t) {
        if (es_letra_o_cifra(c)) {
            actual += c;
        } else if (!actual.empty()) {
            p.push_back(std::move(actual));
            actual.clear();
        }
    }
    if (!actual.empty()) p.push_back(std::move(actual));
    return p;
}

// Dónde empieza palabra `palabra` en `nombre` (la primera vez), o si solo está dentro.
enum class encaje { no, dentro, inicio };

encaje buscar_palabra(std::string_view nombre, std::string_view palabra) {
    // Lo más corriente, y lo que más se repite en una lista larga: el nombre empieza así.
    if (nombre.starts_with(palabra)) return encaje::inicio;
    encaje mejor = encaje::no;
    for (std::size_t p = nombre.find(palabra); p != std::string_view::npos;
         p = nombre.find(palabra, p + 1)) {
        if (p == 0 || !es_letra_o_cifra(nombre[p - 1])) return encaje::inicio;
        mejor = encaje::dentro;
    }
    return mejor;
}

}  // namespace

std::string normalizar(std::string_view texto) {
    std::string s;
    s.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const auto c = static_cast<unsigned char>(texto[i]);
        if (c >= 'A' && c <= 'Z') {
            s += char(c - 'A' + 'a');
        } else if (c == 0xC3 && i + 1 < texto.size()) {
            const char letra = sin_acento(static_cast<unsigned char>(texto[i + 1]));
            if (letra) {
                s += letra;
                ++i;
            } else {
                s += texto[i];
            }
        } else {
            s += texto[i];
        }
    }
    return s;
}

std::vector<plato_buscable> platos_buscables(const std::vector<std::string>& des_platos,
                                             const std::vector<plato_propio>& propios,
                                             const std::vector<std::string>& normales) {
    const bool normalizados = normales.size() == propios.size();
    std::vector<plato_buscable> todos;
    todos.reserve(des_platos.size() + propios.size());
    // Los sustituidos no se buscan: solo se leen en los días que ya los tienen.
    for (const int i : platos_visibles(des_platos)) {
        const auto campos = string_explode(des_platos[std::size_t(i)], ',');
        if (campos.size() < 2) continue;
        todos.push_back({false, i, campos[1], normalizar(campos[1])});
    }
    for (std::size_t i = 0; i < propios.size(); ++i) {
        const plato_propio& p = propios[i];
        if (!p.borrado)
            todos.push_back({true, p.numero, p.nombre,
                             normalizados ? normales[i] : normalizar(p.nombre),
                             !p.problema.empty()});
    }
    // En orden alfabético una vez, al entrar: así cada letra escrita no ordena nada.
    std::stable_sort(
        todos.begin(), todos.end(),
        [](const plato_buscable& a, const plato_buscable& b) { return a.normal < b.normal; });
    return todos;
}

void buscar(const std::vector<plato_buscable>& platos, std::string_view consulta,
            std::vector<std::size_t>& hallados) {
    hallados.clear();
    const auto buscadas = palabras(normalizar(consulta));
    if (buscadas.empty()) return;
    // 0: el nombre empieza por lo buscado; 1: todas empiezan palabra; 2: dentro; 3: no casa.
    std::vector<std::uint8_t> rango(platos.size(), 3);
    std::size_t cuantos[3] = {};
    for (std::size_t i = 0; i < platos.size(); ++i) {
        const std::string& nombre = platos[i].normal;
        bool todas = true;
        bool todas_al_inicio = true;
        for (const auto& palabra : buscadas) {
            const encaje e = buscar_palabra(nombre, palabra);
            if (e == encaje::no) {
                todas = false;
                break;
            }
            if (e != encaje::inicio) todas_al_inicio = false;
        }
        if (!todas) continue;
        const int r = !todas_al_inicio ? 2 : nombre.starts_with(buscadas[0]) ? 0 : 1;
        rango[i] = std::uint8_t(r);
        ++cuantos[r];
    }
    // Dentro de cada rango, en el orden de `platos`, que ya es el alfabético: ni ordenar ni
    // listas de paso.
    hallados.reserve(cuantos[0] + cuantos[1] + cuantos[2]);
    for (std::uint8_t r = 0; r < 3; ++r)
        if (cuantos[r] > 0)
            for (std::size_t i = 0; i < platos.size(); ++i)
                if (rango[i] == r) hallados.push_back(i);
}

std::vector<std::size_t> buscar(const std::vector<plato_buscable>& platos,
                                std::string_view consulta) {
    std::vector<std::size_t> hallados;
    buscar(platos, consulta, hallados);
    return hallados;
}

}  // namespace salud
