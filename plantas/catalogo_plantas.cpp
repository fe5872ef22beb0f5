/*
 * Turns the embedded tab-separated table into plant records and answers queries about them. The
 * filters return row indices into the table they were given, not copies of records, so those
 * indices hold only while its order stays the same.
 */
#include "plantas/catalogo_plantas.h"

#include <array>
#include <sstream>

#include "plataforma/numero.h"
#include "ui/datos_incorporados.h"
#include "ui/paleta.h"

namespace salud {

namespace {
std::vector<registro_planta> leer_catalogo() {
    std::vector<registro_planta> tabla;
    std::istringstream entrada{std::string(dato_incorporado("plantas.tsv"))};
    std::string linea;
    // Each line adds one record, even a blank line, so line position is the row index that
    // ultimo_registro_abc counts on.
    while (std::getline(entrada, linea)) {
        std::array<std::string, 7> campos{};
        std::size_t campo = 0;
        std::size_t inicio = 0;
        while (campo < campos.size()) {
            const auto tab = linea.find('\t', inicio);
            // For the last field tab is npos, and substr clamps the huge length to the end of the
            // line. Fields that are absent stay empty, and text after a seventh tab is ignored.
            campos[campo++] = linea.substr(inicio, tab - inicio);
            if (tab == std::string::npos) break;
            inicio = tab + 1;
        }
        auto& [nombre, latino, beneficios, descripcion, subtitulo, cuerpo, categoria] = campos;
        tabla.push_back({std::move(nombre), std::move(latino), std::move(beneficios),
                         std::move(descripcion), std::move(subtitulo), std::move(cuerpo),
                         int(leer_numero(categoria))});
    }
    return tabla;
}
}  // namespace

const std::vector<registro_planta>& plantas_incorporadas() {
    static const std::vector<registro_planta> tabla = leer_catalogo();
    return tabla;
}

void plantas(globales& g) {
    // This is a copy: later edits to g.des_plantas do not reach the embedded table, which
    // svg_planta reads directly.
    g.des_plantas = plantas_incorporadas();
}

int categoria_de(const registro_planta& r) {
    return r.categoria;
}

bool es_viva(const registro_planta& r) {
    return categoria_de(r) != categoria_borrada;
}

std::vector<int> plantas_de_categoria(const std::vector<registro_planta>& des_plantas, int cat) {
    std::vector<int> filas;
    for (std::size_t i = 0; i < des_plantas.size(); ++i)
        if (categoria_de(des_plantas[i]) == cat) filas.push_back(int(i));
    return filas;
}

std::vector<int> plantas_abc(const std::vector<registro_planta>& des_plantas) {
    std::vector<int> filas;
    for (std::size_t i = 0; i < des_plantas.size() && int(i) <= ultimo_registro_abc; ++i)
        if (es_viva(des_plantas[i])) filas.push_back(int(i));
    return filas;
}

color color_de_categoria(int cat) {
    if (cat < 0 || cat >= categorias_dolencias) return {0, 0, 0};
    return color_texto_cat[std::size_t(cat)];
}

color color_texto_ficha(int cat) {
    return paleta::oscurecer_hasta(color_de_categoria(cat), paleta::blanco, contraste_texto_ficha);
}

const registro_planta& planta_o_inexistente(const std::vector<registro_planta>& des_plantas,
                                            int r) {
    // Static, so the returned reference stays valid after the call. The normal return points into
    // the caller's vector and lasts only as long as that element.
    static const registro_planta inexistente{"0", "0", "0", "0", "0", "0", categoria_borrada};
    if (r < 0 || std::size_t(r) >= des_plantas.size()) return inexistente;
    return des_plantas[std::size_t(r)];
}

}  // namespace salud
