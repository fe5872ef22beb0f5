#include "diario/pantalla_calendario.h"

#include <utility>

#include "app/app.h"
#include "app/pantallas.h"
#include "diario/barra_diario.h"
#include "diario/base_entradas.h"
#include "plataforma/numero.h"
#include "ui/boton.h"
#include "ui/fondo.h"
#include "ui/paleta.h"

namespace salud {

namespace {

constexpr double cabecera_y = 38;
constexpr double nombre_mes_x = 84;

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
    temporizador_ = espera_casillas;
    recien_armado_ = true;
}

void controlador_calendario2::cambiar_mes(app& a, int sentido) {
    paso_mes(a.g().mes_actual_calen, a.g().ano_actual_calen, sentido);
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
        c.etiqueta_accesible =
            etiqueta_dia(k.dia, mes, {con_menu, a.diario().leer_calorias_dia({ano, mes, k.dia})});
        c.x = calendario_x(k.columna);
        c.y = calendario_y(k.fila);
        casillas_.push_back(&c);
    }
}

void controlador_calendario2::dibujar(app& a, lienzo& l) {
    const int ano = a.g().ano_actual_calen;
    const int mes = a.g().mes_actual_calen;
    if (ano != textos_.ano || mes != textos_.mes)
        textos_ = preparar_textos_mes(l, lector_de(a.diario()), ano, mes);
    dibujar_vista_mes(l, textos_);
    if (elige_copia)
        l.texto("fnt_calen_blanco", "Elige el día que quieres copiar", 890, cabecera_y,
                alineacion_h::derecha, alineacion_v::centro, paleta::blanco);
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
    dibujar_vista_mes(l, preparar_textos_mes(l, leer, ano, mes));
}

}  // namespace salud
