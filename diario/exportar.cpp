#include "diario/exportar.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <set>
#include <vector>

#include "diario/almacen_bytes.h"
#include "diario/base_entradas.h"
#include "diario/platos.h"
#include "diario/porciones.h"
#include "diario/registro_peso.h"
#include "diario/resumen_dia.h"
#include "plataforma/cadenas.h"
#include "plataforma/ini.h"
#include "plataforma/numero.h"

namespace salud {

std::string campo_csv(std::string_view v) {
    // Una hoja de cálculo no ejecuta nada de lo escrito en el diario: los caracteres de
    // control (salvo el tabulador) pasan a espacios, y un campo que empieza como una
    // fórmula lleva delante un apóstrofo.
    std::string limpio;
    limpio.reserve(v.size() + 1);
    for (const char ch : v) {
        const auto c = static_cast<unsigned char>(ch);
        limpio += (c < 0x20 && c != '\t') || c == 0x7f ? ' ' : ch;
    }
    if (!v.empty() && std::string_view("=+-@\t\r").find(v.front()) != std::string_view::npos)
        limpio.insert(limpio.begin(), '\'');
    if (limpio.find_first_of(",\"") == std::string::npos) return limpio;
    std::string s = "\"";
    for (const char c : limpio) {
        if (c == '"') s += '"';
        s += c;
    }
    return s + "\"";
}

std::string exportar_csv(std::string_view contenido_base_ini) {
    std::string csv =
        "\xEF\xBB\xBF"
        "fecha,platos,calorias,proteinas,grasas,carbohidratos,peso\r\n";
    const documento_ini doc = documento_ini::leer(contenido_base_ini);
    std::set<fecha> fechas;
    for (const seccion_ini& s : doc.secciones())
        if (const auto f = fecha_de_seccion(s.nombre)) fechas.insert(*f);

    almacen_solo_lectura bytes(contenido_base_ini);
    base_entradas diario(bytes);
    for (const fecha& f : fechas) {
        const std::optional<double> peso = pesada_del_dia(diario, f);
        if (!diario.dia_con_menu(f) && !peso) continue;
        std::string platos;
        for (const entrada_menu& e : diario.leer_entradas_dia(f)) {
            if (!platos.empty()) platos += "; ";
            platos += nombre_de_entrada(e);
            // Lo añadido a mano no tiene ficha: sus calorías van con el nombre; una
            // cantidad, con su cantidad y sus kcal.
            if (e.tipo == tipo_entrada::rapida)
                platos += " (" + texto_numero(e.calorias) + " kcal)";
            else if (tiene_cantidad(e))
                platos += " (" + texto_cantidad(cantidad_de_entrada(e)) + ", " +
                          texto_numero(e.calorias) + " kcal)";
        }
        // Un día en el que ninguna entrada sabe sus nutrientes no tiene 0 g: no se sabe.
        const nutrientes_dia n = sumar_nutrientes(diario.leer_entradas_dia(f));
        const std::string gramos = n.sin_nutrientes == n.entradas
                                       ? ",,"
                                       : texto_numero(n.proteinas) + "," + texto_numero(n.grasas) +
                                             "," + texto_numero(n.carbohidratos);
        char dia[32];
        std::snprintf(dia, sizeof dia, "%04d-%02d-%02d", f.ano, f.mes, f.dia);
        csv += std::string(dia) + "," + campo_csv(platos) + "," +
               campo_csv(texto_numero(diario.leer_calorias_dia(f))) + "," + gramos + "," +
               (peso ? texto_peso_ini(*peso) : std::string()) + "\r\n";
    }
    return csv;
}

}  // namespace salud
