/*
 * Shows the weight screen and records today's weight. Data moves in two steps: releer takes the
 * weighings and the trend from the diary, then elegir_periodo turns them into chart points in
 * screen units. Drawing works from those stored results, so any change to the diary has to be
 * followed by both calls, in that order. The constructor and anotar both end that way, while a
 * change of period needs just the second.
 */
#include "diario/pantalla_peso.h"

#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "app/pantallas.h"
#include "diario/barra_diario.h"
#include "diario/base_entradas.h"
#include "diario/copia_seguridad.h"
#include "diario/opcion.h"
#include "plataforma/numero.h"
#include "ui/boton.h"
#include "ui/campo_texto.h"
#include "ui/paleta.h"
#include "ui/texto.h"

namespace salud {

// The window includes both ends: with dias = 30 it starts 29 days before hoy. Thirty days have 29
// gaps between them, so a chart 525 wide gives about 18.1 per day, with the first day on x1 and
// hoy on x2.
grafica_peso preparar_grafica_peso(const std::vector<pesada>& pesadas,
                                   const std::vector<pesada>& tendencia, std::optional<double> meta,
                                   fecha hoy, int dias, double x1, double y1, double x2,
                                   double y2) {
    grafica_peso g;
    const fecha desde = sumar_dias(hoy, -(dias - 1));
    const auto en_ventana = [&](const pesada& p) { return p.dia >= desde && p.dia <= hoy; };
    // The range starts inside out, so the first value seen replaces both ends. If it is still
    // inside out after the loops, no weighing or trend point fell in the window.
    double minimo = 1e9, maximo = -1e9;
    const auto abarcar = [&](double kg) {
        minimo = std::min(minimo, kg);
        maximo = std::max(maximo, kg);
    };
    for (const pesada& p : pesadas)
        if (en_ventana(p)) abarcar(p.kg);
    for (const pesada& p : tendencia)
        if (en_ventana(p)) abarcar(p.kg);
    // Tested before the goal is added: a goal alone would otherwise give a scale to a chart with
    // nothing on it. The result returned here has no points and both kg limits at 0, and
    // dibujar_grafica leaves before dividing by their difference.
    if (maximo < minimo) return g;
    if (meta) abarcar(*meta);
    // Values from 71.2 to 73.6 give floor(70.7) = 70 and ceil(74.1) = 75. A single value of 72
    // gives 71 to 73, so the division by this range below never meets a zero.
    g.kg_abajo = std::floor(minimo - 0.5);
    g.kg_arriba = std::ceil(maximo + 0.5);
    // The max keeps the divisor at 1 when dias is 1.
    const double por_dia = (x2 - x1) / std::max(1, dias - 1);
    const double por_kg = (y2 - y1) / (g.kg_arriba - g.kg_abajo);
    // Screen y grows downwards, so the height in kg is subtracted from y2. With 70 to 75 kg over
    // 350 units each kilo takes 70, and 73.6 kg lands 252 above the bottom edge.
    const auto punto = [&](const pesada& p) {
        return std::pair{x1 + dias_entre(desde, p.dia) * por_dia,
                         y2 - (p.kg - g.kg_abajo) * por_kg};
    };
    for (const pesada& p : pesadas)
        if (en_ventana(p)) g.puntos.push_back(punto(p));
    for (const pesada& p : tendencia)
        if (en_ventana(p)) g.tendencia.push_back(punto(p));
    if (meta) g.meta_y = y2 - (*meta - g.kg_abajo) * por_kg;
    return g;
}

void preparar_peso(app& a) {
    a.crear<controlador_peso>(a);
}

controlador_peso::controlador_peso(app& a) : con_app("controlador_peso") {
    using namespace disposicion_peso;
    profundidad = capa::fondo;
    hoy = a.hoy();
    crear_barra_diario(a);
    crear_volver(a, "volver_peso", id_pantalla::anadir_entrada);
    campo = &a.crear<campo_texto>(a, "campo_peso", campo_peso, "p. ej. 72,4",
                                  variante_campo::numerico, 6);
    campo->al_terminar = [this, &a](motor&) { anotar(a); };
    boton& anotar_b = a.crear<boton>(
        "bot_anotar_peso", "spr_opcion", boton_anotar_x, boton_anotar_y,
        [this, &a](motor&) { anotar(a); }, "Anotar");
    anotar_b.declarar(rol::boton, "Anotar el peso de hoy");
    anotar_b.fuente_etiqueta = "fnt_menu_cat";
    for (int i = 0; i < 3; ++i) {
        // Each button's lambda copies its own dias. The buttons are added in the order of
        // periodos_grafica, which elegir_periodo relies on to match them by index.
        const int dias = periodos_grafica[i];
        opciones.push_back(&a.crear<opcion>("periodo_" + std::to_string(dias),
                                            std::to_string(dias) + " días",
                                            primera_opcion_x + i * entre_opciones, opciones_y,
                                            [this, dias](app&) { elegir_periodo(dias); }));
    }
    a.crear<boton>(
         "bot_ir_perfil", "spr_boton_mediano", boton_perfil_x, boton_perfil_y,
         [](motor& m) { m.ir_a(id_pantalla::perfil); }, "Tu perfil")
        .fuente_etiqueta = "fnt_cabecera";
    releer(a);
    // Within this statement hoy is the weight already noted for today, if there is one, and hides
    // the date member of the same name.
    if (const auto hoy = pesada_del_dia(a.diario(), a.hoy())) campo->poner(texto_con_coma(*hoy));
    elegir_periodo(periodo);
}

void controlador_peso::releer(app& a) {
    // The trend begins 364 days back, which takes the last entry of periodos_grafica to be the
    // longest. Shorter periods are cut from the same series when the chart is prepared.
    situacion = situacion_en(a.diario(), a.hoy());
    // Solo lo que cabe en la gráfica más larga.
    tendencia = tendencia_peso(situacion.pesadas, sumar_dias(a.hoy(), -(periodos_grafica[2] - 1)));
}

void controlador_peso::elegir_periodo(int dias) {
    using namespace disposicion_peso;
    periodo = dias;
    for (std::size_t i = 0; i < opciones.size(); ++i)
        opciones[i]->elegida = periodos_grafica[i] == dias;
    grafica = preparar_grafica_peso(situacion.pesadas, tendencia, situacion.datos.peso_objetivo,
                                    hoy, dias, grafica_x1, grafica_y1, grafica_x2, grafica_y2);
}

void controlador_peso::anotar(app& a) {
    const auto kg = leer_peso(campo->texto());
    if (!kg) {
        mensaje = "Escribe tu peso en kg, de 20 a 400 (con coma si hace falta).";
        mensaje_es_error = true;
        return;
    }
    // A failed save leaves the field, the series and the chart as they were; only the message
    // changes.
    if (!anotar_peso(a.diario(), a.hoy(), *kg)) {
        mensaje = "No se ha podido guardar el peso.";
        mensaje_es_error = true;
        return;
    }
    mensaje = "Anotado: " + texto_peso(*kg) + " kg hoy.";
    mensaje_es_error = false;
    // Puts the accepted number back in the field in its comma form, whichever way it was typed.
    campo->poner(texto_con_coma(*kg));
    releer(a);
    elegir_periodo(periodo);
}

void controlador_peso::dibujar(app&, lienzo& l) {
    using namespace disposicion_peso;
    l.imagen("spr_fondo_entradas", 0, 0, 0);
    l.imagen("spr_titulo_entradas", 0, 0, 0);
    dibujar_titulo(l, "fnt_planta_titulo", "Tu peso", 40, 47, alineacion_h::izquierda,
                   alineacion_v::centro, paleta::blanco);
    l.texto("fnt_descripcion", "Peso de hoy (kg)", columna_x, campo_peso.arriba - 14,
            alineacion_h::izquierda, alineacion_v::centro, paleta::texto_suave);
    std::vector<std::string> lineas;
    const situacion_peso& s = situacion;
    if (s.ultima) {
        lineas.push_back("Última pesada: " + texto_peso(s.ultima->kg) + " kg, el " +
                         std::to_string(s.ultima->dia.dia) + "/" +
                         std::to_string(s.ultima->dia.mes));
        // Reads the trend knowing only that there is a last weighing, so situacion_en has to fill
        // both together.
        lineas.push_back("Tendencia: " + texto_peso(*s.tendencia) + " kg");
    } else {
        lineas.push_back("Aún no hay pesadas.");
    }
    // The estimate is per day and is shown per week: -0.05 kg a day becomes -0.35. With no
    // weighings at all the hint is left out, since the line above already says so.
    if (s.estimacion.kg_dia)
        lineas.push_back("Cambio: " + texto_cambio_semanal(*s.estimacion.kg_dia * 7));
    else if (s.ultima)
        lineas.push_back("Cambio: hacen falta dos pesadas a 10 días o más.");
    if (s.datos.peso_objetivo && s.tendencia) {
        const auto llegada = s.estimacion.kg_dia
                                 ? fecha_prevista(*s.tendencia, *s.datos.peso_objetivo,
                                                  *s.estimacion.kg_dia, s.ultima->dia)
                                 : std::nullopt;
        lineas.push_back("Meta " + texto_peso(*s.datos.peso_objetivo) + " kg: " +
                         (llegada ? "hacia el " + texto_fecha(*llegada)
                                  : std::string("a este ritmo no se llega")));
    }
    double y = primera_linea_y;
    // y advances by what dibujar_partido returns plus 8, so a text that wraps pushes down the
    // lines after it and the message.
    for (const std::string& t : lineas)
        y += dibujar_partido(l, "fnt_descripcion", t, columna_x, y, ancho_columna, 26,
                             alineacion_h::izquierda, paleta::texto) +
             8;
    if (!mensaje.empty())
        dibujar_partido(l, "fnt_descripcion", mensaje, columna_x, y + 10, ancho_columna, 26,
                        alineacion_h::izquierda,
                        mensaje_es_error ? paleta::aviso : paleta::acento_oscuro);
    dibujar_grafica(l);
}

void controlador_peso::dibujar_grafica(lienzo& l) const {
    using namespace disposicion_peso;
    // El recuadro deja aire sobre la primera línea: su cifra cae dentro, sobre blanco.
    l.rectangulo(grafica_x1 - 50, grafica_y1 - 24, grafica_x2 + 10, grafica_y2 + 30, paleta::blanco,
                 opacidad::completa);
    l.contorno(grafica_x1 - 50, grafica_y1 - 24, grafica_x2 + 10, grafica_y2 + 30, 12,
               paleta::borde);
    const grafica_peso& g = grafica;
    // Leaves before the group mark is opened, because the matching marca::cierre is at the very
    // end of the method.
    if (g.puntos.empty()) {
        l.texto("fnt_descripcion", "Sin pesadas en estos días", (grafica_x1 + grafica_x2) / 2,
                (grafica_y1 + grafica_y2) / 2, alineacion_h::centro, alineacion_v::centro,
                paleta::texto_suave);
        return;
    }
    l.marcar(marca::grupo, "Gráfica del peso de los últimos " + std::to_string(periodo) +
                               " días: " + std::to_string(g.puntos.size()) + " pesadas");
    // Una línea fina por kilo entero, con su cifra a la izquierda.
    const double por_kg = (grafica_y2 - grafica_y1) / (g.kg_arriba - g.kg_abajo);
    // A range over 12 kg gets a line every 5, over 6 every 2, otherwise every kilo. The loop keeps
    // multiples of the step instead of counting from the bottom: 64 to 80 draws 65, 70, 75 and 80.
    const int paso = g.kg_arriba - g.kg_abajo > 12 ? 5 : g.kg_arriba - g.kg_abajo > 6 ? 2 : 1;
    for (int kg = int(g.kg_abajo); kg <= int(g.kg_arriba); ++kg) {
        if (kg % paso != 0) continue;
        const double y = grafica_y2 - (kg - g.kg_abajo) * por_kg;
        l.linea(grafica_x1, y, grafica_x2, y, paleta::borde, opacidad::completa);
        l.texto("fnt_graph", std::to_string(kg), grafica_x1 - 8, y, alineacion_h::derecha,
                alineacion_v::centro, paleta::texto_suave);
    }
    if (g.meta_y) {
        l.linea(grafica_x1, *g.meta_y, grafica_x2, *g.meta_y, paleta::guia, opacidad::completa);
        l.texto("fnt_graph", "meta", grafica_x2 - 4, *g.meta_y - 10, alineacion_h::derecha,
                alineacion_v::centro, paleta::guia_oscuro);
    }
    const double m = lado_punto / 2;
    // Over 365 days there are about 1.4 units per day and the squares are 6 wide, so near days
    // overlap; half opacity keeps them distinguishable.
    for (const auto& [x, y] : g.puntos)
        l.rectangulo(x - m, y - m, x + m, y + m, paleta::acento_oscuro, opacidad::media);
    // Starts at 1 to join each point to the one before, so a trend of one point draws no line.
    for (std::size_t i = 1; i < g.tendencia.size(); ++i)
        l.linea(g.tendencia[i - 1].first, g.tendencia[i - 1].second, g.tendencia[i].first,
                g.tendencia[i].second, paleta::naranja, opacidad::completa);
    l.texto("fnt_graph", "· pesadas   — tendencia", grafica_x1, grafica_y2 + 16,
            alineacion_h::izquierda, alineacion_v::centro, paleta::texto_suave);
    l.marcar(marca::cierre);
}

}  // namespace salud
