/*
 * Resets the shared state to its starting values: the given date goes to both the calendar month
 * and the selected day, and the texts come from data built into the program. Not every member is
 * assigned; des_platos and des_plantas, for instance, keep their contents across a reset.
 */
#include "app/globales.h"

#include <sstream>

#include "diario/platos.h"
#include "ui/datos_incorporados.h"

namespace salud {

namespace {
// Blank lines and lines starting with # take no slot. With fewer questions than slots, the
// remaining ones stay as empty strings.
std::array<std::string, preguntas_test> preguntas_incorporadas() {
    std::array<std::string, preguntas_test> preguntas{};
    std::istringstream entrada{std::string(dato_incorporado("preguntas.txt"))};
    std::string linea;
    std::size_t i = 0;
    // The slot count is tested before reading, so i never passes the end and surplus questions are
    // ignored.
    while (i < preguntas.size() && std::getline(entrada, linea))
        if (!linea.empty() && linea[0] != '#') preguntas[i++] = linea;
    return preguntas;
}
}  // namespace

void iniciar_estado(globales& g, fecha hoy) {
    g.imc_altura = imc_altura_inicial;
    g.imc_peso = imc_peso_inicial;
    g.tocle = 0;
    g.fnt_naranja_peq = std::make_shared<const fuente_cifras>(fuente_cifras{"fnt_naranja_peq"});
    g.fnt_naranja_big = std::make_shared<const fuente_cifras>(fuente_cifras{"fnt_naranja_big"});
    g.mes_actual_calen = hoy.mes;
    g.ano_actual_calen = hoy.ano;
    g.dia = hoy.dia;
    g.mes = hoy.mes;
    g.ano = hoy.ano;
    g.dia_actual = hoy.dia;
    g.calorias = 0;
    g.categoria_selecionada = 0;
    g.plato = {};
    g.entrada_seleccionada.clear();
    g.texto_busqueda.clear();
    g.volver_formulario = id_pantalla::menu_diario_categorias;
    g.nombre_plato_nuevo.clear();
    g.lista_comidas = std::make_shared<const lista_textos>(
        lista_textos{"Desayuno", "Media mañana", "Comida", "Merienda", "Cena"});
    // Keeps the order of categorias_platos, so position i here names entry i of that table.
    lista_textos categorias;
    for (const auto& c : categorias_platos) categorias.emplace_back(c.nombre);
    g.lista_categorias = std::make_shared<const lista_textos>(std::move(categorias));
    g.des_plantas_acual = 0;
    g.planta_mostrar = 0;
    g.categoria_mostrar = 0;
    g.listado_plan = 0;
    g.pregunta_actual = 0;
    g.respuesta_si = 0;
    g.preguntas = preguntas_incorporadas();
}

}  // namespace salud
