/*
 * Edits the user's profile and shows the daily energy target that follows from it. The constructor
 * loads datos and situacion from the diary, and crear_filas then builds the controls from them. A
 * valid change in a control modifies datos and goes through cambiar, which saves, recalculates and
 * loads datos again. Typed text that fails its check only sets error and leaves datos alone.
 * dibujar paints labels and values from datos, while dibujar_tarjeta explains the target held in
 * situacion.
 */
#include "diario/pantalla_perfil.h"

#include <charconv>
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

namespace {

// Accepts the text only if the number uses up all of it: "12" gives 12, while "12a", an empty
// piece or a value too large for int gives nothing. from_chars does not skip leading spaces or
// take a plus sign, so those fail too.
std::optional<int> entero(std::string_view t) {
    int v = 0;
    const auto [fin, error] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || error != std::errc{} || fin != t.data() + t.size()) return std::nullopt;
    return v;
}

double fila_y(int fila) {
    return disposicion_perfil::primera_fila_y + fila * disposicion_perfil::entre_filas;
}

std::string texto_ritmo(double r) {
    std::string t = texto_peso_ini(r);
    // The profile text uses a point and the screen a comma: "0.5" would be shown as "0,5
    // kg/semana".
    for (char& c : t)
        if (c == '.') c = ',';
    return t + " kg/semana";
}

// Compares doubles exactly, which works while the pace is a value taken from ritmos_semanales.
// Anything else counts as index 1, so the next press moves it to index 0 or 2.
int indice_ritmo(double r) {
    for (int i = 0; i < 4; ++i)
        if (ritmos_semanales[i] == r) return i;
    return 1;
}

}  // namespace

// Tries the ISO form first, since the year comes first there and the split below expects the day
// first. For example, "2/4/1990" splits into "2", "4" and "1990" and becomes 2 April 1990.
std::optional<fecha> fecha_tecleada(std::string_view t) {
    if (const auto f = fecha_iso(t)) return f;
    // Día, mes y año con "/" o "-".
    std::vector<std::string_view> partes;
    std::size_t inicio = 0;
    // Runs one position past the end so that the last piece is stored too; testing i == t.size()
    // first keeps t[i] from being read there. Empty text gives a single empty piece and fails the
    // count of three.
    for (std::size_t i = 0; i <= t.size(); ++i)
        if (i == t.size() || t[i] == '/' || t[i] == '-') {
            partes.push_back(t.substr(inicio, i - inicio));
            inicio = i + 1;
        }
    if (partes.size() != 3) return std::nullopt;
    const auto d = entero(partes[0]);
    const auto m = entero(partes[1]);
    const auto a = entero(partes[2]);
    // The year needs four characters, so "2/4/90" is refused and not read as the year 90.
    // es_fecha_valida comes last because it needs all three numbers.
    if (!d || !m || !a || partes[2].size() != 4 || !es_fecha_valida(*a, *m, *d))
        return std::nullopt;
    return fecha{*a, *m, *d};
}

std::string nombre_actividad(int nivel) {
    constexpr const char* nombres[] = {"Sedentaria", "Ligera", "Moderada", "Intensa",
                                       "Muy intensa"};
    // Must come before the lookup: levels count from 1 and the array from 0. A level not yet
    // chosen, 0, ends here and shows a dash.
    if (nivel < nivel_actividad_minimo || nivel > nivel_actividad_maximo) return "—";
    return nombres[nivel - 1];
}

void preparar_perfil(app& a) {
    a.crear<controlador_perfil>(a);
}

// The order counts: crear_filas reads datos and situacion to fill in the controls, and
// actualizar_opciones uses the pointers that crear_filas stores.
controlador_perfil::controlador_perfil(app& a) : con_app("controlador_perfil") {
    profundidad = capa::fondo;
    datos = leer_perfil(a.diario());
    situacion = situacion_en(a.diario(), a.hoy());
    crear_barra_diario(a);
    crear_volver(a, "volver_perfil", id_pantalla::anadir_entrada);
    crear_filas(a);
    actualizar_opciones();
}

// Creates the controls row by row; the number given to fila_y has to match the row where dibujar
// puts the label. The callbacks capture this and run later, when the user acts.
void controlador_perfil::crear_filas(app& a) {
    using namespace disposicion_perfil;
    const auto elegir_sexo = [this](sexo_perfil s) {
        return [this, s](app& x) {
            datos.sexo = s;
            if (s == sexo_perfil::hombre) datos.embarazo_lactancia = false;
            cambiar(x);
        };
    };
    sexos = {&a.crear<opcion>("opcion_mujer", "Mujer", primera_opcion_x, fila_y(0),
                              elegir_sexo(sexo_perfil::mujer)),
             &a.crear<opcion>("opcion_hombre", "Hombre", primera_opcion_x + entre_opciones,
                              fila_y(0), elegir_sexo(sexo_perfil::hombre))};

    const double y1 = fila_y(1);
    // Ten characters are enough for both accepted forms, 1990-04-02 and 02/04/1990.
    nacimiento = &a.crear<campo_texto>(a, "campo_nacimiento",
                                       rectangulo{control_x, y1 - 26, control_x + 220, y1 + 26},
                                       "AAAA-MM-DD", variante_campo::texto, 10);
    if (datos.nacimiento) nacimiento->poner(texto_fecha_iso(*datos.nacimiento));
    nacimiento->al_terminar = [this, &a](motor&) {
        const auto f = fecha_tecleada(nacimiento->texto());
        // Today is still accepted, a later day is not. On either error the function returns before
        // touching datos, so the stored date remains.
        if (!f || *f > a.hoy()) {
            error = "Escribe la fecha de nacimiento como 1990-04-02 o 2/4/1990.";
            return;
        }
        // Un año mal tecleado (1098 por 1998) daría una edad y un objetivo sin sentido.
        if (edad_en(*f, a.hoy()) > edad_maxima) {
            error = "Esa fecha da más de " + std::to_string(edad_maxima) + " años: revisa el año.";
            return;
        }
        error.clear();
        datos.nacimiento = f;
        // Rewrites the field in one form: after typing 2/4/1990 it reads 1990-04-02.
        nacimiento->poner(texto_fecha_iso(*f));
        cambiar(a);
    };

    // Pasos de altura, actividad y ritmo: menos a la izquierda, más a la derecha.
    struct paso {
        const char* nombre;
        const char* etiqueta;
        const char* sprite;
        double x;
        int fila;
        std::function<void()> cambio;
    };
    // With no height yet, the first press starts from altura_inicial, one centimetre up or down;
    // with no activity yet, both buttons give level 2. The limits hold at the ends: 230 + 1 stays
    // at 230, level 1 - 1 stays at 1, and the pace index stays between 0 and 3.
    const paso pasos[] = {
        {"altura_menos", "Menos altura", "spr_paso_menos", paso_menos_x, 2,
         [this] {
             datos.altura = std::max(100.0, (datos.altura > 0 ? datos.altura : altura_inicial) - 1);
         }},
        {"altura_mas", "Más altura", "spr_paso_mas", paso_mas_x, 2,
         [this] {
             datos.altura = std::min(230.0, (datos.altura > 0 ? datos.altura : altura_inicial) + 1);
         }},
        {"actividad_menos", "Menos actividad", "spr_paso_menos", paso_menos_x, 3,
         [this] { datos.actividad = std::max(1, datos.actividad > 0 ? datos.actividad - 1 : 2); }},
        {"actividad_mas", "Más actividad", "spr_paso_mas", paso_mas_x, 3,
         [this] { datos.actividad = std::min(5, datos.actividad > 0 ? datos.actividad + 1 : 2); }},
        {"ritmo_menos", "Ritmo más lento", "spr_paso_menos", paso_menos_x, 5,
         [this] { datos.ritmo = ritmos_semanales[std::max(0, indice_ritmo(datos.ritmo) - 1)]; }},
        {"ritmo_mas", "Ritmo más rápido", "spr_paso_mas", paso_mas_x, 5,
         [this] { datos.ritmo = ritmos_semanales[std::min(3, indice_ritmo(datos.ritmo) + 1)]; }},
    };
    // cambio is copied into each callback because pasos is a local array that is gone when the
    // buttons are pressed.
    for (const paso& p : pasos)
        a.crear<boton>(p.nombre, p.sprite, p.x, fila_y(p.fila),
                       [this, cambio = p.cambio, &a](motor&) {
                           cambio();
                           cambiar(a);
                       })
            .declarar(rol::boton, p.etiqueta);

    const auto elegir_meta = [this](meta_peso m) {
        return [this, m](app& x) {
            datos.objetivo = m;
            cambiar(x);
        };
    };
    // The order must follow the values of meta_peso, since actualizar_opciones compares position i
    // with meta_peso(i).
    const std::pair<const char*, meta_peso> nombres_meta[] = {{"Perder", meta_peso::perder},
                                                              {"Mantener", meta_peso::mantener},
                                                              {"Ganar", meta_peso::ganar}};
    for (int i = 0; i < 3; ++i)
        metas.push_back(&a.crear<opcion>(
            std::string("opcion_") + nombres_meta[i].first, nombres_meta[i].first,
            primera_opcion_x + i * entre_opciones, fila_y(4), elegir_meta(nombres_meta[i].second)));

    const double y6 = fila_y(6);
    peso_objetivo = &a.crear<campo_texto>(a, "campo_peso_objetivo",
                                          rectangulo{control_x, y6 - 26, control_x + 150, y6 + 26},
                                          "kg", variante_campo::numerico, 6);
    if (datos.peso_objetivo) peso_objetivo->poner(texto_con_coma(*datos.peso_objetivo));
    peso_objetivo->al_terminar = [this, &a](motor&) {
        // The target weight is optional, so clearing the field removes it and is saved like any
        // other change. Text that leer_peso rejects leaves the former weight in datos.
        if (peso_objetivo->texto().empty()) {
            datos.peso_objetivo.reset();
        } else if (const auto kg = leer_peso(peso_objetivo->texto())) {
            datos.peso_objetivo = kg;
        } else {
            error = "El peso objetivo va de 20 a 400 kg.";
            return;
        }
        error.clear();
        cambiar(a);
    };

    // Created whatever the sex, because that can change while the screen is open;
    // actualizar_opciones shows or hides it.
    embarazo = &a.crear<opcion>("opcion_embarazo", "Sí", primera_opcion_x + entre_opciones,
                                fila_y(7), [this](app& x) {
                                    datos.embarazo_lactancia = !datos.embarazo_lactancia;
                                    cambiar(x);
                                });
    embarazo->declarar(rol::interruptor, "Embarazo o lactancia");

    // Sin estimación, el objetivo vuelve a la fórmula; si se había elegido la estimación,
    // el botón sigue para poder dejarla.
    if (situacion.estimacion.kcal || datos.usar_estimacion)
        a.crear<boton>(
             "bot_usar_estimacion", "spr_boton_mediano", (tarjeta_x1 + tarjeta_x2) / 2,
             boton_tarjeta_y,
             [this, &a](motor&) {
                 // cambiar goes before the label because it replaces datos with what was read
                 // back, and the label must show that state. The button is looked up by name, and
                 // the cast gives null if the object found is not a boton, in which case the label
                 // is left alone.
                 datos.usar_estimacion = !datos.usar_estimacion;
                 cambiar(a);
                 if (auto* b = dynamic_cast<boton*>(a.buscar("bot_usar_estimacion")))
                     b->etiqueta =
                         datos.usar_estimacion ? "Usar la fórmula" : "Usar esta estimación";
             },
             datos.usar_estimacion ? "Usar la fórmula" : "Usar esta estimación")
            .fuente_etiqueta = "fnt_cabecera";
}

// Brings the marks of the options into line with datos. It needs both entries of sexos, the three
// of metas and embarazo to exist already.
void controlador_perfil::actualizar_opciones() {
    sexos[0]->elegida = datos.sexo == sexo_perfil::mujer;
    sexos[1]->elegida = datos.sexo == sexo_perfil::hombre;
    for (int i = 0; i < 3; ++i) metas[std::size_t(i)]->elegida = datos.objetivo == meta_peso(i);
    embarazo->elegida = datos.embarazo_lactancia;
    embarazo->visible = datos.sexo == sexo_perfil::mujer;
}

// The common end of each accepted change. Saving comes before situacion_en because that reads the
// profile from the diary; then datos takes what was read, so after a failed save the screen goes
// by the diary and not by the unsaved edit.
void controlador_perfil::cambiar(app& a) {
    // Holds for any value other than mujer, so a hidden option cannot stay switched on.
    if (datos.sexo != sexo_perfil::mujer) datos.embarazo_lactancia = false;
    if (!guardar_perfil(a.diario(), datos)) error = "No se ha podido guardar el perfil.";
    situacion = situacion_en(a.diario(), a.hoy());
    datos = situacion.datos;
    actualizar_opciones();
}

void controlador_perfil::dibujar(app& a, lienzo& l) {
    using namespace disposicion_perfil;
    l.imagen("spr_fondo_entradas", 0, 0, 0);
    l.imagen("spr_titulo_entradas", 0, 0, 0);
    dibujar_titulo(l, "fnt_planta_titulo", "Tu perfil", 40, 47, alineacion_h::izquierda,
                   alineacion_v::centro, paleta::blanco);
    // The last label is empty because row 7 is meant for one case only and is drawn separately
    // below.
    const char* rotulos[] = {"Sexo", "Nacimiento", "Altura",        "Actividad",
                             "Meta", "Ritmo",      "Peso objetivo", ""};
    for (int i = 0; i < 8; ++i)
        l.texto("fnt_letras", rotulos[i], rotulo_x, fila_y(i), alineacion_h::izquierda,
                alineacion_v::centro, paleta::texto);
    if (datos.sexo == sexo_perfil::mujer)
        l.texto("fnt_letras", "Embarazo o lactancia", rotulo_x, fila_y(7), alineacion_h::izquierda,
                alineacion_v::centro, paleta::texto);
    if (datos.nacimiento)
        l.texto("fnt_letras", std::to_string(edad_en(*datos.nacimiento, a.hoy())) + " años",
                control_x + 240, fila_y(1), alineacion_h::izquierda, alineacion_v::centro,
                paleta::texto_suave);
    const std::string valores[] = {
        datos.altura > 0 ? texto_numero(datos.altura) + " cm" : "— cm",
        nombre_actividad(datos.actividad),
        texto_ritmo(datos.ritmo),
    };
    // Rows of the three values with step buttons, in the same order as valores: height in 2,
    // activity in 3 and pace in 5.
    const int filas[] = {2, 3, 5};
    for (int i = 0; i < 3; ++i)
        l.texto("fnt_letras", valores[i], valor_x, fila_y(filas[i]), alineacion_h::centro,
                alineacion_v::centro, paleta::texto);
    l.texto("fnt_descripcion", "si quieres", control_x + 170, fila_y(6), alineacion_h::izquierda,
            alineacion_v::centro, paleta::texto_suave);
    if (!error.empty())
        l.texto("fnt_descripcion", error, rotulo_x, tarjeta_y2 + 8, alineacion_h::izquierda,
                alineacion_v::centro, paleta::aviso);
    dibujar_tarjeta(a, l);
}

// Lays the card out from top to bottom with y as a cursor: each block adds the height it used, so
// a longer note pushes down what follows.
void controlador_perfil::dibujar_tarjeta(app&, lienzo& l) const {
    using namespace disposicion_perfil;
    l.rectangulo(tarjeta_x1, tarjeta_y1, tarjeta_x2, tarjeta_y2, paleta::fondo, opacidad::completa);
    l.contorno(tarjeta_x1, tarjeta_y1, tarjeta_x2, tarjeta_y2, 14, paleta::borde);
    const double x = tarjeta_x1 + margen;
    const double ancho = tarjeta_x2 - tarjeta_x1 - 2 * margen;
    double y = tarjeta_y1 + margen;
    const objetivo_diario& o = situacion.objetivo;
    l.texto("fnt_menu_cat", "Tu objetivo al día", x, y + 12, alineacion_h::izquierda,
            alineacion_v::centro, paleta::texto);
    y += 34;
    // Without a target there are no figures to show, so the card says what is missing and ends.
    // Profile data are asked for first, and the weight only once those are complete.
    if (!o.hay) {
        const std::string falta = !datos.completo() ? "Pon tu sexo, nacimiento, altura y actividad."
                                                    : "Anota tu peso en «Tu peso» para calcularlo.";
        dibujar_partido(l, "fnt_descripcion", falta, x, y, ancho, 26, alineacion_h::izquierda,
                        paleta::texto);
        return;
    }
    l.texto("fnt_naranja_big", texto_numero(o.kcal), x, y + 28, alineacion_h::izquierda,
            alineacion_v::centro, paleta::naranja);
    // The unit starts 10 to the right of the number's measured width, so it moves along with the
    // number of digits.
    l.texto("fnt_letras", "kcal", x + l.medir("fnt_naranja_big", texto_numero(o.kcal)) + 10, y + 34,
            alineacion_h::izquierda, alineacion_v::centro, paleta::texto);
    y += 66;
    // Both reasons can apply at once; each piece ends in a space so that they join into one
    // paragraph.
    std::string nota;
    if (!o.sin_perdida.empty()) nota = o.sin_perdida + " Consúltalo con un profesional sanitario. ";
    if (o.con_suelo)
        nota += "Es el mínimo: por debajo de " + texto_numero(o.kcal) +
                " kcal no se calcula, aunque el ritmo pida menos. ";
    // An empty note takes no room: y moves on, with 8 of spacing, only if something was drawn.
    if (!nota.empty())
        y += dibujar_partido(l, "fnt_descripcion", nota, x, y, ancho, 24, alineacion_h::izquierda,
                             paleta::aviso) +
             8;
    l.texto("fnt_descripcion",
            "Con la fórmula: " + texto_numero(std::round(o.gasto_formula)) + " kcal", x, y + 12,
            alineacion_h::izquierda, alineacion_v::centro, paleta::texto);
    y += 32;
    const estimacion_gasto& e = situacion.estimacion;
    // The 14 days, two weighings, 10 days and 4 weeks are fixed text and not read from the
    // estimate, so they have to be changed by hand if its conditions change. The counts in
    // brackets are the current ones.
    const std::string aprendido =
        e.kcal ? "Aprendido de tu diario: " + texto_numero(std::round(*e.kcal)) + " kcal (" +
                     std::to_string(e.dias_con_ingesta) + " días con comidas, " +
                     std::to_string(e.pesadas) + " pesadas)"
               : "Aprendido de tu diario: hacen falta 14 días con comidas y dos pesadas a 10 "
                 "días o más, en las últimas 4 semanas (ahora " +
                     std::to_string(e.dias_con_ingesta) + " y " + std::to_string(e.pesadas) + ").";
    y += dibujar_partido(l, "fnt_descripcion", aprendido, x, y, ancho, 24, alineacion_h::izquierda,
                         paleta::texto);
    // o.usa_estimacion tells what the target really uses, datos.usar_estimacion what the user
    // asked for. The second branch covers asking for the estimate while there is none to use.
    if (o.usa_estimacion)
        dibujar_partido(l, "fnt_descripcion", "El objetivo sigue a lo aprendido.", x, y + 6, ancho,
                        24, alineacion_h::izquierda, paleta::acento_oscuro);
    else if (datos.usar_estimacion)
        dibujar_partido(l, "fnt_descripcion",
                        "Mientras no haya estimación, el objetivo sale de la fórmula.", x, y + 6,
                        ancho, 24, alineacion_h::izquierda, paleta::acento_oscuro);
}

}  // namespace salud
