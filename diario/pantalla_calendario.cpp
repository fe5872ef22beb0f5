/*
 * Shows one month of the diary as day buttons with their calories and goal strips, and opens the
 * day that is released. The month on view lives in the globals mes_actual_calen and
 * ano_actual_calen: the constructor sets it, the arrows move it through cambiar_mes, and the rest
 * reads it. The buttons come late, when paso finishes the countdown started by armar, while
 * dibujar paints texts and strips from the first frame. What is read for drawing is kept until the
 * month or year changes, and the goals are shared between the drawing and the spoken labels.
 */
#include "diario/pantalla_calendario.h"

#include <utility>

#include "app/app.h"
#include "app/pantallas.h"
#include "diario/barra_diario.h"
#include "diario/base_entradas.h"
#include "diario/registro_peso.h"
#include "plataforma/numero.h"
#include "ui/boton.h"
#include "ui/fondo.h"
#include "ui/paleta.h"

namespace salud {

namespace {

// Shared by the arrows, the month, the year and the copy prompt, so the whole header row moves
// together.
constexpr double cabecera_y = 38;
constexpr double nombre_mes_x = 84;

color color_marca(marca_objetivo m) {
    switch (m) {
        case marca_objetivo::en_objetivo:
            return paleta::guia;
        case marca_objetivo::por_encima:
            return paleta::aviso;
        case marca_objetivo::por_debajo:
            return paleta::barra_grafica;
    }
    return paleta::texto_suave;
}

// Las franjas de los días juzgados y la leyenda, si algún día tiene objetivo.
void dibujar_marcas_objetivo(lienzo& l, const std::array<lectura_dia, 32>& leido,
                             const objetivos_mes& o, int ano, int mes, fecha hoy) {
    using namespace disposicion_calendario;
    bool alguno = false;
    for (const casilla_mes& k : recorrer_mes(ano, mes).casillas) {
        // Two index bases meet here: leido goes by day number, with slot 0 unused, and o starts at
        // 0. Day 31 is leido[31] and o[30]. Days beyond the end of o are skipped.
        const std::size_t i = std::size_t(k.dia - 1);
        if (i >= o.size()) continue;
        // Counted before the mark is checked, so the legend appears even in a month where no day
        // has been judged yet.
        alguno = alguno || o[i].has_value();
        const auto m = marca_del_dia(leido[std::size_t(k.dia)], o[i], {ano, mes, k.dia}, hoy);
        if (!m) continue;
        const double x = calendario_x(k.columna);
        const double y = calendario_y(k.fila);
        // The strip runs from x + 12 to x + paso_columna - 22 and is 6 units high, from 34 to 40
        // below the top of the cell.
        l.rectangulo(x + franja_margen, y + franja_dy1, x + paso_columna - 10 - franja_margen,
                     y + franja_dy2, color_marca(*m), opacidad::completa);
    }
    if (!alguno) return;
    double x = leyenda_x;
    l.texto("fnt_descripcion", "Tu objetivo:", x, leyenda_y, alineacion_h::izquierda,
            alineacion_v::centro, paleta::texto);
    x += l.medir("fnt_descripcion", "Tu objetivo:") + 20;
    // Each entry is a swatch 30 wide, 8 of space, the text and 26 of space: a text 100 wide puts
    // the next swatch 164 further right. Measuring keeps the entries apart whatever the font's
    // width.
    for (const marca_objetivo m :
         {marca_objetivo::en_objetivo, marca_objetivo::por_encima, marca_objetivo::por_debajo}) {
        l.rectangulo(x, leyenda_y - 3, x + 30, leyenda_y + 3, color_marca(m), opacidad::completa);
        x += 38;
        const std::string t = m == marca_objetivo::en_objetivo  ? "en el objetivo (±10 %)"
                              : m == marca_objetivo::por_encima ? "de más"
                                                                : "de menos";
        l.texto("fnt_descripcion", t, x, leyenda_y, alineacion_h::izquierda, alineacion_v::centro,
                paleta::texto);
        x += l.medir("fnt_descripcion", t) + 26;
    }
}

}  // namespace

void preparar_calendario(app& a) {
    a.crear<controlador_calendario2>(a);
}

calen_dia::calen_dia(int dia, int mes, int ano, bool con_menu, bool copiar)
    : con_app("calen_dia"), dia_soy(dia), mes_soy(mes), ano_soy(ano), para_copiar(copiar) {
    sprite = "spr_calen_dia";
    fotograma = con_menu ? 2 : 1;
    profundidad = capa::contenido;
    papel = rol::boton;
}

void calen_dia::al_soltar(app& a) {
    fotograma = 0;
    globales& g = a.g();
    if (para_copiar) {
        g.copiar_desde = fecha{ano_soy, mes_soy, dia_soy};
        a.ir_a(id_pantalla::copiar_dia);
        return;
    }
    g.dia = dia_soy;
    g.mes = mes_soy;
    g.ano = ano_soy;
    g.dia_actual = dia_soy;
    // The target screen depends on the calories read and not on the frame the button showed: a day
    // that reads 0 opens menu_diario, any other value opens mi_menu.
    g.calorias = a.diario().leer_calorias_dia({ano_soy, mes_soy, dia_soy});
    a.ir_a(g.calorias == 0 ? id_pantalla::menu_diario : id_pantalla::mi_menu);
}

controlador_calendario2::controlador_calendario2(app& a) : con_app("controlador_calendario2") {
    // Los textos van encima de las casillas, que van encima del fondo.
    profundidad = capa::cabecera;
    elige_copia = std::exchange(a.g().calendario_elige_copia, false);
    // Para copiar, el mes del día al que se copia.
    const fecha mes = elige_copia ? a.g().seleccionada() : a.hoy();
    a.g().mes_actual_calen = mes.mes;
    a.g().ano_actual_calen = mes.ano;
    // Kept for the life of the screen, so labels and strips judge the days against the same date
    // even if midnight passes.
    hoy_ = a.hoy();
    a.crear<fondo>("spr_fondo_calendario");
    crear_barra_diario(a, variante_barra::ninguna);
    crear_volver(a, "volver_entrada",
                 elige_copia ? id_pantalla::mi_menu : id_pantalla::anadir_entrada);
    auto& anterior = a.crear<boton>("calen_izquierda", "spr_flecha_izquierda", 44, cabecera_y,
                                    [this, &a](motor&) { cambiar_mes(a, -1); });
    anterior.margen_toque = margen_toque_flecha;
    anterior.declarar(rol::flecha, "Mes anterior");
    auto& siguiente = a.crear<boton>("calen_derecha", "spr_flecha_derecha", 936, cabecera_y,
                                     [this, &a](motor&) { cambiar_mes(a, +1); });
    siguiente.margen_toque = margen_toque_flecha;
    siguiente.declarar(rol::flecha, "Mes siguiente");
    armar();
}

void controlador_calendario2::armar() {
    // With a wait of 5, the first paso just clears recien_armado_, the next ones leave 4, 3, 2 and
    // 1, and the sixth reaches 0 and creates the buttons.
    temporizador_ = espera_casillas;
    recien_armado_ = true;
}

void controlador_calendario2::cambiar_mes(app& a, int sentido) {
    paso_mes(a.g().mes_actual_calen, a.g().ano_actual_calen, sentido);
    // casillas_ holds plain pointers to controls made by a.crear, so they are marked for removal
    // and then forgotten, before anything can use them again. Pressing an arrow during the wait
    // finds the list empty and restarts the count, so the skipped month gets no buttons.
    for (calen_dia* c : casillas_) c->eliminado = true;
    casillas_.clear();
    armar();
}

void controlador_calendario2::paso(app& a) {
    if (temporizador_ <= 0) return;
    // El fotograma en que se arma no cuenta: pasan 5 enteros sin casillas.
    if (recien_armado_) {
        recien_armado_ = false;
        return;
    }
    if (--temporizador_ == 0) crear_casillas(a);
}

void controlador_calendario2::crear_casillas(app& a) {
    const int mes = a.g().mes_actual_calen;
    const int ano = a.g().ano_actual_calen;
    for (const casilla_mes& k : recorrer_mes(ano, mes).casillas) {
        const bool con_menu = a.diario().dia_con_menu({ano, mes, k.dia});
        calen_dia& c = a.crear<calen_dia>(k.dia, mes, ano, con_menu, elige_copia);
        // Lo que la casilla enseña con sus dos textos, dicho de una vez.
        const lectura_dia leida{con_menu, a.diario().leer_calorias_dia({ano, mes, k.dia})};
        c.etiqueta_accesible = etiqueta_dia(k.dia, mes, leida);
        // Cheap inside the loop, since the goals are worked out once per month. The index day - 1
        // below relies on objetivos asking for as many entries as the month has days.
        const objetivos_mes& o = objetivos(a);
        if (const auto m = marca_del_dia(leida, o[std::size_t(k.dia - 1)], {ano, mes, k.dia}, hoy_))
            c.etiqueta_accesible += ", " + std::string(texto_marca(*m));
        // The constructor of calen_dia sets no position, so it is given here. The pointer is
        // stored for cambiar_mes to remove the button later.
        c.x = calendario_x(k.columna);
        c.y = calendario_y(k.fila);
        casillas_.push_back(&c);
    }
}

void controlador_calendario2::dibujar(app& a, lienzo& l) {
    const int ano = a.g().ano_actual_calen;
    const int mes = a.g().mes_actual_calen;
    if (ano != textos_.ano || mes != textos_.mes) {
        const lector_dias leer = lector_de(a.diario());
        // Emptied first so that no day of a longer month lingers: going from 31 days to 30 would
        // otherwise leave the old reading in leido_[31].
        leido_ = {};
        for (int dia = 1; dia <= dias_del_mes(ano, mes); ++dia)
            leido_[std::size_t(dia)] = leer({ano, mes, dia});
        // The texts are built from leido_, not from the diary again, so numbers, lines and strips
        // agree. The lambda looks at the day alone, which is valid just for the month loaded
        // above.
        textos_ = preparar_textos_mes(
            l, [this](fecha f) { return leido_[std::size_t(f.dia)]; }, ano, mes);
    }
    dibujar_vista_mes(l, textos_);
    if (elige_copia)
        l.texto("fnt_calen_blanco", "Elige el día que quieres copiar", 890, cabecera_y,
                alineacion_h::derecha, alineacion_v::centro, paleta::blanco);
    dibujar_marcas_objetivo(l, leido_, objetivos(a), ano, mes, hoy_);
}

const objetivos_mes& controlador_calendario2::objetivos(app& a) {
    const int ano = a.g().ano_actual_calen;
    const int mes = a.g().mes_actual_calen;
    // Has its own month and year, apart from those of textos_, because crear_casillas and dibujar
    // both ask and either may come first. Both start at 0, which matches no month, so the first
    // call computes. The reference returned shows the new goals after a month change.
    if (ano != ano_objetivos_ || mes != mes_objetivos_) {
        objetivos_ = objetivos_por_dia(a.diario(), {ano, mes, 1}, dias_del_mes(ano, mes));
        ano_objetivos_ = ano;
        mes_objetivos_ = mes;
    }
    return objetivos_;
}

textos_mes preparar_textos_mes(lienzo& l, const lector_dias& leer, int ano, int mes) {
    textos_mes t;
    t.ano = ano;
    t.mes = mes;
    t.casillas = recorrer_mes(ano, mes).casillas;
    for (const casilla_mes& k : t.casillas) {
        const std::size_t d = std::size_t(k.dia);
        t.numeros[d] = texto_numero(k.dia);
        t.lineas[d] = linea_calorias_que_cabe(l, "fnt_calen_mini", leer({ano, mes, k.dia}),
                                              ancho_linea_calorias);
    }
    return t;
}

void dibujar_vista_mes(lienzo& l, const textos_mes& t) {
    const std::string_view nombre = nombre_mes(t.mes);
    l.marcar(marca::titulo);
    l.texto("fnt_calen_blanco", nombre, nombre_mes_x, cabecera_y, alineacion_h::izquierda,
            alineacion_v::centro, paleta::blanco);
    // The year starts where the measured name ends, with no gap added: a name 150 wide puts it at
    // 84 + 150 = 234.
    l.texto("fnt_calen_blanco", texto_numero(t.ano),
            nombre_mes_x + l.medir("fnt_calen_blanco", nombre), cabecera_y, alineacion_h::izquierda,
            alineacion_v::centro, paleta::blanco);
    l.marcar(marca::cierre);
    // Las casillas ya dicen su día y sus calorías. Son de tamaño fijo: su texto crece hasta
    // el 125 %, lo que cabe en ellas; la descripción lo lee entero.
    l.marcar(marca::omitir);
    l.topar_escala(1.25);
    for (const casilla_mes& k : t.casillas) {
        const double x = centro_texto_x(k.columna);
        const std::size_t d = std::size_t(k.dia);
        l.texto("fnt_calen_blanco", t.numeros[d], x, arriba_numero_y(k.fila), alineacion_h::centro,
                alineacion_v::arriba, paleta::blanco);
        l.texto("fnt_calen_mini", t.lineas[d], x, linea_calorias_y(k.fila), alineacion_h::centro,
                alineacion_v::centro, paleta::texto);
    }
    l.limitar();
    l.marcar(marca::cierre);
}

void dibujar_vista_mes(lienzo& l, const lector_dias& leer, int ano, int mes) {
    // The texts last for this call alone, so repeated drawing reads and measures the whole month
    // again.
    dibujar_vista_mes(l, preparar_textos_mes(l, leer, ano, mes));
}

}  // namespace salud
