/*
 * Shows one month of the diary as a text summary or as a graph, according to tocle, which the view
 * switch flips between 0 and 1. The month on show lives in the globals mes_actual_calen and
 * ano_actual_calen: the constructor sets them to today and the arrows step them. After either
 * change refrescar has to run, because drawing uses the figures it stored while the heading reads
 * the globals directly. Switching view needs no refresh, since both views draw from the same
 * stored results.
 */
#include "diario/pantalla_estadisticas.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "app/app.h"
#include "app/pantallas.h"
#include "diario/barra_diario.h"
#include "diario/base_entradas.h"
#include "diario/registro_peso.h"
#include "plataforma/numero.h"
#include "ui/boton.h"
#include "ui/fuentes.h"
#include "ui/paleta.h"
#include "ui/texto.h"

namespace salud {

namespace {

constexpr double banda_y = 134;       // arriba de spr_fondo_filtro
constexpr double encabezado_y = 164;  // centro de la banda
constexpr double columna_izquierda = 110;
constexpr double columna_derecha = 500;
constexpr double primera_fila_y = 222;
constexpr double paso_fila_resumen = 52;
constexpr double paso_fila_con_objetivo = 44;
constexpr double linea_objetivo_y = 418;
// La media diaria de nutrientes, bajo el total del mes: un título, los tres en fila y,
// si las hay, cuántas entradas no los tienen.
constexpr double centro_x = 498;
// Distance between the centres of the three nutrients, counted from centro_x: 258, 498 and 738.
constexpr double paso_media_x = 240;
constexpr double media_titulo_y = 552;
constexpr double media_valores_y = 588;
constexpr double media_sin_y = 622;

}  // namespace

void preparar_estadisticas(app& a) {
    a.crear<control_estadisticas>(a);
}

std::string encabezado_mes(int mes, int ano) {
    return mes_en_minusculas(mes) + " de " + texto_numero(ano);
}

interruptor_vista::interruptor_vista(double px, double py) : con_app("interruptor_vista") {
    sprite = "spr_interruptor_vista";
    papel = rol::interruptor;
    x = px;
    y = py;
    profundidad = capa::cabecera;
}

std::string interruptor_vista::rotulo(const app& a) {
    return a.g().tocle == 0 ? "Ver gráfica" : "Ver resumen";
}

// Shows the current view at once when the switch is pressed or left, whatever the blink was doing.
// It leaves temporizador_ alone, so the next blink may come sooner than a full period.
void interruptor_vista::igualar(app& a) {
    fotograma = a.g().tocle == 0 ? 0 : 1;
}

// tocle has to change before igualar, which picks the frame from it. The controller reads tocle on
// each draw, so the new view appears without any further call.
void interruptor_vista::al_soltar(app& a) {
    a.g().tocle = a.g().tocle == 0 ? 1 : 0;
    igualar(a);
}

void interruptor_vista::describir(const app& a, nodo_semantico& n) const {
    // Se llama como lo que dice su rótulo (el nombre contiene lo que se ve), con su estado.
    n.papel = papel;
    n.etiqueta = rotulo(a);
    n.estado = a.g().tocle == 0 ? "desactivado" : "activado";
}

void interruptor_vista::paso(app& a) {
    // Con menos movimiento pedido, no parpadea: enseña la vista en que se está.
    if (a.movimiento_reducido()) {
        igualar(a);
        return;
    }
    // The decrement comes before the test: from 15, the first fourteen steps return here and the
    // fifteenth reaches 0, flips the frame and starts the count again.
    if (--temporizador_ > 0) return;
    fotograma = fotograma_entero() == 0 ? 1 : 0;
    temporizador_ = periodo_parpadeo;
}

int interruptor_vista::pasos_sin_cambio(const motor& m) const {
    // Cambia de imagen en el paso en que el temporizador llega a 0.
    return m.movimiento_reducido() ? pasos_sin_fin : std::max(0, temporizador_ - 1);
}

void interruptor_vista::dibujar(app& a, lienzo& l) {
    control::dibujar(a, l);
    // El rótulo dice a qué vista lleva el toque.
    const rectangulo z = zona();
    // The label keeps 40 free on the left and 4 on the right. The centre of what remains is (40 -
    // 4) / 2 = 18 to the right of the centre of the zone, hence the + 18 below; change these
    // numbers together.
    l.limitar(z.izquierda + 40, z.derecha - 4);
    l.texto("fnt_menu_cat", rotulo(a), (z.izquierda + z.derecha) / 2 + 18, (z.arriba + z.abajo) / 2,
            alineacion_h::centro, alineacion_v::centro, paleta::blanco);
    l.limitar();
}

control_estadisticas::control_estadisticas(app& a) : con_app("control_estadisticas") {
    profundidad = capa::fondo;
    crear_barra_diario(a);
    crear_volver(a, "volver_estadisticas", id_pantalla::anadir_entrada);
    a.crear<interruptor_vista>(850, 50);
    // Makes the action of an arrow, with sentido -1 or +1. The inner closure outlives this call,
    // so it copies sentido and this. Month and year go together to paso_mes because a step past
    // January or December also changes the year.
    const auto flecha = [this, &a](int sentido) {
        return [this, sentido, &a](motor&) {
            paso_mes(a.g().mes_actual_calen, a.g().ano_actual_calen, sentido);
            refrescar(a);
        };
    };
    auto& izquierda =
        a.crear<boton>("bot_izq_filtro", "spr_flecha_izquierda", 100, encabezado_y, flecha(-1));
    izquierda.margen_toque = margen_toque_flecha;
    izquierda.declarar(rol::flecha, "Mes anterior");
    auto& derecha =
        a.crear<boton>("bot_der_filtro", "spr_flecha_derecha", 896, encabezado_y, flecha(+1));
    derecha.margen_toque = margen_toque_flecha;
    derecha.declarar(rol::flecha, "Mes siguiente");
    // Each entry starts at the current month, replacing whatever month the globals held. This must
    // come before refrescar, which takes the month from them.
    const fecha hoy = a.hoy();
    a.g().mes_actual_calen = hoy.mes;
    a.g().ano_actual_calen = hoy.ano;
    refrescar(a);
}

// Recomputes what both views need for the month in the globals. The totals and the nutrient
// average are always renewed; the goal figures only when some day of the month has a goal.
void control_estadisticas::refrescar(app& a) {
    const int ano = a.g().ano_actual_calen;
    const int m = a.g().mes_actual_calen;
    mes = refrescar_estadisticas(lector_de(a.diario()), ano, m);
    media = media_del_mes([&a](fecha f) { return a.diario().leer_entradas_dia(f); }, ano, m);
    const int n = dias_del_mes(ano, m);
    const objetivos_mes o = objetivos_por_dia(a.diario(), {ano, m, 1}, n);
    con_objetivo = std::any_of(o.begin(), o.end(), [](const auto& v) { return v.has_value(); });
    // From here objetivo_acumulado_mes and cuenta keep the values of the last month that had a
    // goal, so they may only be read after checking con_objetivo, as the drawing methods do.
    if (!con_objetivo) return;
    std::vector<lectura_dia> dias;
    const lector_dias leer = lector_de(a.diario());
    // Days are read from 1 to n so that dias[d - 1] is day d, in step with the goals in o, which
    // also start on day 1.
    for (int d = 1; d <= n; ++d) dias.push_back(leer({ano, m, d}));
    objetivo_acumulado_mes = objetivo_acumulado(dias, o);
    cuenta = contar_objetivo(dias, o, ano, m, a.hoy());
}

void control_estadisticas::dibujar(app& a, lienzo& l) {
    // El panel va debajo: es de pantalla completa.
    l.imagen("spr_fondo_entradas", 0, 0, 0);
    l.imagen("spr_titulo_estadisticas", 0, 0, 0);
    dibujar_titulo(l, "fnt_planta_titulo", "Estadísticas", 40, 47, alineacion_h::izquierda,
                   alineacion_v::centro, paleta::blanco);
    l.imagen("spr_fondo_filtro", 0, 60, banda_y);
    l.texto("fnt_categorias", encabezado_mes(a.g().mes_actual_calen, a.g().ano_actual_calen), 498,
            encabezado_y, alineacion_h::centro, alineacion_v::centro,
            fuente("fnt_categorias").tinta);
    if (a.g().tocle == 1) {
        // Para quien no ve las barras, la gráfica es la lista de los días con platos; los
        // números de los ejes no se leen.
        // Los rótulos de los ejes van entre las marcas: crecen solo hasta el 125 %.
        l.marcar(marca::omitir);
        l.topar_escala(1.25);
        if (con_objetivo)
            dibujar_grafica_con_objetivo(l, "fnt_graph", 50, 210, ancho_pantalla - 140,
                                         alto_pantalla - 120, mes.data, objetivo_acumulado_mes);
        else
            draw_graph_bar(l, "fnt_graph", 50, 210, ancho_pantalla - 140, alto_pantalla - 120,
                           mes.data);
        l.limitar();
        l.marcar(marca::cierre);
        // Comes after marca::cierre so that the list of days stays outside the stretch marked to
        // be skipped. Without a descriptor there is nobody to describe the graph to, and it is
        // left out.
        if (lienzo_descriptor* d = a.descriptor()) describir_grafica(*d, a.g().mes_actual_calen);
        l.texto("fnt_letras",
                con_objetivo ? "Calorías acumuladas día a día; en verde, tu objetivo acumulado"
                             : "Calorías acumuladas día a día",
                498, 590, alineacion_h::centro, alineacion_v::centro, paleta::texto_suave);
    } else {
        dibujar_resumen(l);
    }
}

// Adds one sentence per day in mes.dias, all under the same list name, or a single sentence if
// there are none. Day 2 with 500 kcal, 900 so far and an accumulated goal of 950 reads "2 de
// marzo: 500 kcal; 900 acumuladas de 950 del objetivo".
void control_estadisticas::describir_grafica(lienzo_descriptor& d, int numero_mes) const {
    constexpr const char* lista = "Calorías de cada día";
    if (mes.dias.empty()) {
        d.anadir_texto("Ningún día con platos este mes", lista);
        return;
    }
    // El nombre del mes lleva espacios para el encabezado; aquí va dentro de la frase.
    std::string nombre;
    // The cast matters: std::tolower with a negative char is undefined behaviour. It works byte by
    // byte, which is enough for the Spanish month names, as they have no accents.
    for (const char c : nombre_mes(numero_mes))
        if (c != ' ') nombre += char(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& dia : mes.dias) {
        std::string t = texto_numero(dia.dia) + " de " + nombre + ": " +
                        texto_numero(dia.calorias) + " kcal; " + texto_numero(dia.acumuladas) +
                        " acumuladas";
        // Days count from 1 and the vector from 0. A day 0 would wrap round to a huge index and
        // fail the size test below, so the goal would simply be left out.
        const std::size_t i = std::size_t(dia.dia - 1);
        if (con_objetivo && i < objetivo_acumulado_mes.size())
            t += " de " + texto_numero(objetivo_acumulado_mes[i]) + " del objetivo";
        d.anadir_texto(t, lista);
    }
}

void control_estadisticas::dibujar_resumen(lienzo& l) const {
    // Each row is a label and its value. Both calorie rows carry the same label, and only the date
    // row above tells the highest from the lowest, so the order must be kept.
    const std::string filas[4][2] = {
        {"Día con más calorías", mes.calorias_max_fecha},
        {"Calorías consumidas", texto_numero_es(mes.calorias_max) + " kcal"},
        {"Día con menos calorías", mes.calorias_min_fecha},
        {"Calorías consumidas", texto_numero_es(minimo_a_mostrar(mes)) + " kcal"},
    };
    // The four rows start at 222, 274, 326 and 378. With a goal they start at 222, 266, 310 and
    // 354, which leaves room for the goal line centred at 418.
    double y = primera_fila_y;
    for (const auto& fila : filas) {
        l.texto("fnt_letras", fila[0], columna_izquierda, y, alineacion_h::izquierda,
                alineacion_v::arriba, paleta::texto_suave);
        l.texto("fnt_letras", fila[1], columna_derecha, y, alineacion_h::izquierda,
                alineacion_v::arriba, paleta::texto);
        // Con objetivo, las filas se juntan un poco para que quepa su línea bajo ellas.
        y += con_objetivo ? paso_fila_con_objetivo : paso_fila_resumen;
    }
    // Drawn before the early return for months without a goal, so the average appears in both
    // cases.
    dibujar_media(l);
    l.imagen("spr_underline", 0, 258, 450);
    l.texto("fnt_categorias", "Total del mes: " + texto_numero_es(mes.total_calorias) + " kcal",
            498, 500, alineacion_h::centro, alineacion_v::centro, fuente("fnt_categorias").tinta);
    if (!con_objetivo) return;
    // Only the first count carries its unit, so only that one needs the singular: 1 gives "1 día",
    // while 0 and 2 give "0 días" and "2 días".
    const auto dias = [](int n) {
        return n == 1 ? std::string("1 día") : std::to_string(n) + " días";
    };
    l.texto("fnt_letras",
            "Con tu objetivo: " + dias(cuenta.en_objetivo) + " en el objetivo, " +
                std::to_string(cuenta.por_encima) + " de más y " +
                std::to_string(cuenta.por_debajo) + " de menos",
            498, linea_objetivo_y, alineacion_h::centro, alineacion_v::centro, paleta::texto);
}

void control_estadisticas::dibujar_media(lienzo& l) const {
    // With no days to average, the whole block goes, including its title and the line about
    // entries without nutrients.
    if (media.dias == 0) return;
    const alineacion_h centro = alineacion_h::centro;
    const alineacion_v medio = alineacion_v::centro;
    l.texto("fnt_letras", "Media al día", centro_x, media_titulo_y, centro, medio,
            paleta::texto_suave);
    const std::pair<const char*, double> nutrientes[] = {
        {"Proteínas", media.proteinas},
        {"Grasas", media.grasas},
        {"Carbohidratos", media.carbohidratos},
    };
    double x = centro_x - paso_media_x;
    for (const auto& [nombre, gramos] : nutrientes) {
        // Grams are rounded to whole numbers only for display: 63.5 is shown as 64 and media keeps
        // its decimals.
        l.texto("fnt_letras", std::string(nombre) + ": " + texto_numero(std::round(gramos)) + " g",
                x, media_valores_y, centro, medio, paleta::texto);
        x += paso_media_x;
    }
    if (media.sin_nutrientes > 0)
        l.texto("fnt_calen_mini", texto_sin_nutrientes(media.sin_nutrientes), centro_x, media_sin_y,
                centro, medio, paleta::texto_suave);
}

}  // namespace salud
