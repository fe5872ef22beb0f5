#include "diario/exportar.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <set>
#include <vector>

#include "diario/base_entradas.h"
#include "diario/platos.h"
#include "plataforma/ini.h"
#include "plataforma/numero.h"

namespace salud {

namespace {

// Almacén de solo lectura sobre unos bytes: el diario lee de él como de base.ini, y
// así cada día da lo mismo que en la aplicación.
class almacen_solo_lectura : public almacen {
public:
    explicit almacen_solo_lectura(std::string_view bytes) : bytes_(bytes) {}
    identidad_archivo identidad() override { return {true, bytes_.size(), 0, 0, 1}; }
    std::optional<std::string> leer() override { return std::string(bytes_); }
    bool escribir(std::string_view) override { return false; }
    std::optional<std::string> apartar_copia(std::string_view, std::string_view) override {
        return std::nullopt;
    }

private:
    std::string_view bytes_;
};

std::optional<int> entero(std::string_view s) {
    int v = 0;
    const auto [fin, error] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (error != std::errc{} || fin != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

// La fecha de un nombre de sección, solo si es exactamente lo que ini_fecha escribe.
std::optional<fecha> fecha_de_seccion(std::string_view nombre) {
    const auto partes = string_explode(nombre, '-');
    if (partes.size() != 3) return std::nullopt;
    const auto a = entero(partes[0]), m = entero(partes[1]), d = entero(partes[2]);
    if (!a || !m || !d || !es_fecha_valida(*a, *m, *d)) return std::nullopt;
    const fecha f{*a, *m, *d};
    if (ini_fecha(f) != nombre) return std::nullopt;
    return f;
}

}  // namespace

std::string campo_csv(std::string_view v) {
    if (v.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(v);
    std::string s = "\"";
    for (const char c : v) {
        if (c == '"') s += '"';
        s += c;
    }
    return s + "\"";
}

std::string exportar_csv(std::string_view contenido_base_ini) {
    std::string csv = "\xEF\xBB\xBF" "fecha,platos,calorias\r\n";
    const documento_ini doc = documento_ini::leer(contenido_base_ini);
    std::set<fecha> fechas;
    for (const seccion_ini& s : doc.secciones())
        if (const auto f = fecha_de_seccion(s.nombre)) fechas.insert(*f);

    almacen_solo_lectura bytes(contenido_base_ini);
    base_entradas diario(bytes);
    for (const fecha& f : fechas) {
        if (!diario.dia_con_menu(f)) continue;
        std::string platos;
        for (const entrada_menu& e : diario.leer_entradas_dia(f)) {
            if (!platos.empty()) platos += "; ";
            platos += nombre_de_entrada(e);
            // Lo añadido a mano no tiene ficha: sus calorías van con el nombre.
            if (e.tipo == tipo_entrada::rapida) platos += " (" + texto_numero(e.calorias) + " kcal)";
        }
        char dia[32];
        std::snprintf(dia, sizeof dia, "%04d-%02d-%02d", f.ano, f.mes, f.dia);
        csv += std::string(dia) + "," + campo_csv(platos) + "," +
               campo_csv(texto_numero(diario.leer_calorias_dia(f))) + "\r\n";
    }
    return csv;
}

}  // namespace salud
