/*
 * Holds the table of steps that drive the test harness to each state worth a picture, and works
 * out which screen a step must end on. Helpers fill the diary, either through its own operations
 * or by writing its text in one go, before the screen that shows the data opens; the steps then
 * navigate, tap, type and draw. Some steps set the app's shared state directly and jump to a
 * screen, so that state has to be in place before the jump. Callers run a step on a harness and
 * compare the screen reached with pantalla_del_paso.
 */
#include "pruebas/capturas/recorrido.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "diario/base_entradas.h"
#include "diario/pantalla_mi_menu.h"
#include "diario/pantalla_platos.h"
#include "diario/platos.h"
#include "diario/porciones.h"
#include "diario/registro_peso.h"
#include "plantas/pantalla_menu_abc.h"
#include "plataforma/numero.h"
#include "programas/almacen_archivo.h"

namespace salud::prueba {

namespace {
// Serves both as the whole rm_portada_plantas step, which is why it draws frames itself, and as
// the starting point of the other plant guide steps.
void ir_a_guia(arnes& h) {
    h.llegar("rm_portada_plantas");
    h.fotogramas(2);
}

// Un día de diario con varios platos, guardados con el diario de verdad: leche, arroz
// blanco dos veces, merluza a la plancha, manzana; y un plato de pescado el lunes.
void dia_con_platos(arnes& h) {
    const fecha hoy = h.a().hoy();
    for (const int plato : {236, 66, 183, 106, 66}) h.a().diario().anadir_plato(hoy, plato);
    // With the capture clock on Wednesday 23 December, two days back is Monday 21, so the week has
    // entries on a day other than today.
    h.a().diario().anadir_plato(sumar_dias(hoy, -2), 187);
}

// Un toque que quiere guardar con el disco sin sitio: un límite de tamaño de archivo
// por debajo del diario hace fallar el write() de esa escritura, y solo de esa.
void tocar_sin_sitio(arnes& h, std::string_view control) {
    // Going over the file size limit raises SIGXFSZ, which by default ends the process. Ignoring
    // it turns the excess into a write() error that the app can handle, so this must be in place
    // before the limit drops.
    struct sigaction ignorar {
    }, previa{};
    ignorar.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignorar, &previa);
    rlimit limite{}, original{};
    getrlimit(RLIMIT_FSIZE, &original);
    limite = original;
    // Only the soft limit changes. The hard one keeps its value, because a process without
    // privileges could not raise it again afterwards. With 16 bytes, a write that starts at or
    // past that offset fails.
    limite.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &limite);
    ASSERT_TRUE(h.tocar(control));
    // The limit goes back up before the signal handling is restored; in the opposite order there
    // would be a moment with the low limit and the deadly default action together.
    setrlimit(RLIMIT_FSIZE, &original);
    sigaction(SIGXFSZ, &previa, nullptr);
}

// Dos platos propios en «Aceite y derivados», guardados con el diario de verdad.
std::vector<plato_propio> platos_propios_de_ejemplo(arnes& h) {
    std::vector<plato_propio> p(2);
    p[0] = {0, "Aceite de oliva de la huerta (cucharada)", 90, 0, 10, 0, 7, false};
    p[1] = {0, "Alioli casero (cucharada)", 100, 0.2, 11, 0.3, 7, false};
    // The number starts at 0 and is replaced by the one the diary returns, so callers can build
    // entries from these copies, as rm_mi_menu-entradas does with the first.
    for (auto& x : p) x.numero = h.a().diario().crear_plato_propio(x);
    return p;
}

// Toca una categoría de la pantalla de categorías por su nombre. El recorrido dibuja con
// SDL, sin los trazos del lienzo de prueba: la busca en la descripción accesible.
void tocar_categoria(arnes& h, std::string_view nombre) {
    // Name and role must both match, so a plain text with the same words as the category is not
    // taken for its button.
    const nodo_semantico* n = h.describir().buscar(nombre, rol::boton);
    // Returns from this helper only, before the null node is dereferenced. The failure stays
    // recorded, and that is how whoever runs the step learns of it.
    ASSERT_NE(n, nullptr) << "no hay ninguna categoría " << nombre << " en " << h.pantalla();
    h.tocar_en(n->caja);
}

// The dishes go in between the two screens, so the diary already has them when rm_anadir_entrada
// opens.
void ir_al_diario(arnes& h) {
    h.llegar("rm_portada");
    dia_con_platos(h);
    h.llegar("rm_anadir_entrada");
}

void ir_a_categorias(arnes& h) {
    ir_al_diario(h);
    h.llegar("rm_menu_diario_categorias");
}

// Un mes de diario hasta hoy, escrito de una vez: cuatro o cinco platos al día, algunos
// días sin nada y uno solo con agua (platos y total 0).
void mes_con_platos(arnes& h) {
    const fecha hoy = h.a().hoy();
    std::string bytes;
    for (int d = 1; d <= hoy.dia; ++d) {
        // Leaves gaps on days 6, 13, 20 and 27, as far as the month has got. Day 16 gives
        // remainder 2, so the water-only day is never skipped.
        if (d % 7 == 6) continue;
        std::string menu;
        double total = 0;
        // Keeps the list and the total in step: each number is appended with its comma, the last
        // one included, and its calories are added. A number without calories in the catalogue
        // adds 0.
        const auto anadir = [&](int plato) {
            menu += std::to_string(plato) + ",";
            total += calorias_plato(plato).value_or(0);
        };
        if (d == 16) {
            anadir(20);
        } else {
            // The remainders vary the dishes from day to day yet give the same month on every run.
            // Day 3 gets 236, 69, 183, 106 and 36, plus 153 because it divides by 3; day 4 gets
            // five numbers and no sixth.
            for (const int plato : {236, 66 + d % 5, 183 + d % 3, 106, 30 + 2 * d}) anadir(plato);
            if (d % 3 == 0) anadir(150 + d);
        }
        // Each day is a section headed by its date, with the dish list and the total stored
        // separately. The total has to be the sum of that same list, or the screens would show
        // figures that do not match.
        bytes += "[" + ini_fecha({hoy.ano, hoy.mes, d}) + "]\nmenu=" + menu +
                 "\ncalorias=" + texto_numero(total) + "\n";
    }
    // This text carries no profile or weights, so steps that need both call perfil_y_pesadas after
    // this helper.
    h.datos().escribir(bytes);
}

// Cuarenta días de diario hasta hoy, dos platos al día, sin ninguna copia guardada.
void cuarenta_dias(arnes& h) {
    std::string bytes;
    // From -39 to 0, both included, makes the forty days. The total is worked out from the
    // catalogue for the same two dishes named in the list, so changing one means changing the
    // other.
    for (int d = -39; d <= 0; ++d)
        bytes += "[" + ini_fecha(sumar_dias(h.a().hoy(), d)) + "]\nmenu=236,66,\ncalorias=" +
                 texto_numero(calorias_plato(236).value_or(0) + calorias_plato(66).value_or(0)) +
                 "\n";
    h.datos().escribir(bytes);
}

void ir_a_copias(arnes& h) {
    h.llegar("rm_portada");
    cuarenta_dias(h);
    h.llegar("rm_copia");
}

// Una copia de noviembre traída de otro teléfono, con una línea que no se entiende, una
// clave que esta versión no usa y cortada dentro de su último día.
void copia_de_noviembre(arnes& h) {
    // Opening an output stream does not create missing folders, so the folder has to exist before
    // the file is written further down.
    std::filesystem::create_directories(h.carpeta_copias());
    std::string bytes;
    for (int d = 1; d <= 30; ++d)
        bytes += "[" + ini_fecha({2026, 11, d}) +
                 "]\nmenu=236,\ncalorias=" + texto_numero(calorias_plato(236).value_or(0)) + "\n";
    // These lines follow the section for 30 November and so belong to that day: one has a key and
    // a value, the other lacks the equals sign. The December section then stops after r:25, with
    // no line end and no total.
    bytes += "nota=comí fuera\ncalorias 1200\n[2026-12-1]\nmenu=236,r:25";
    h.datos().escribir(h.base_ini().value_or(""));
    // The stream is a temporary, destroyed at the end of this statement, so the file is complete
    // and closed before a step taps the button that lists the copies. Binary mode writes the bytes
    // exactly as built.
    std::ofstream(h.carpeta_copias() / "diario-salud-2026-11-30.ini", std::ios::binary) << bytes;
}

// Stops at the question, without answering it: rm_copia_confirmar draws it as it is, and
// rm_copia-recuperada goes on to accept.
void ir_a_confirmar(arnes& h) {
    ir_a_copias(h);
    copia_de_noviembre(h);
    ASSERT_TRUE(h.tocar("bot_recuperar_copia"));
    ASSERT_TRUE(h.tocar("fila_copia"));
}

void ir_a_estadisticas(arnes& h) {
    h.llegar("rm_portada");
    mes_con_platos(h);
    h.llegar("rm_estadisticas");
}

// Un perfil de mujer que quiere perder medio kilo a la semana hasta 66 kg, y 90 días de
// pesadas hasta hoy: baja unos 0,4 kg a la semana con los vaivenes de cada día, y falta
// alguna semana de vacaciones. Se añade a lo que ya haya en el diario.
void perfil_y_pesadas(arnes& h) {
    perfil p;
    p.sexo = sexo_perfil::mujer;
    p.nacimiento = fecha{1988, 5, 14};
    p.altura = 165;
    p.actividad = 2;
    p.objetivo = meta_peso::perder;
    p.peso_objetivo = 66;
    guardar_perfil(h.a().diario(), p);
    const fecha hoy = h.a().hoy();
    // Runs from the oldest day to today, so the weights are noted in date order.
    for (int i = 89; i >= 0; --i) {
        // Drops seven days in a row, 46 to 40 days ago, which leaves 83 weights out of 90 and a
        // visible gap.
        if (i >= 40 && i < 47) continue;
        // A repeatable wobble instead of random numbers: the remainder goes from 0 to 10, so the
        // result stays between -0.6 and 0.6 kg and the pictures do not change between runs.
        const double vaiven = ((i * 37) % 11 - 5) * 0.12;
        // The trend loses 0.06 kg a day, about 0.42 a week, and the result is rounded to one
        // decimal. The first day gives 74.5 - 0.12 = 74.38, noted as 74.4; today gives 69.16 - 0.6
        // = 68.56, noted as 68.6, still above the 66 kg goal.
        anotar_peso(h.a().diario(), sumar_dias(hoy, -i),
                    std::round((74.5 - 0.06 * (89 - i) + vaiven) * 10) / 10);
    }
}
}  // namespace

// The table is built on the first call and shared from then on, so its positions are stable and
// the tests can refer to steps by index. An ASSERT inside a step leaves only that step's function;
// the runner must look at the recorded failures. The third member, when given, names the screen
// expected at the end.
const std::vector<paso_recorrido>& recorrido() {
    static const std::vector<paso_recorrido> pasos{
        {"rm_preportada", [](arnes& h) { h.fotogramas(2); }},
        {"rm_portada",
         [](arnes& h) {
             h.llegar("rm_portada");
             h.fotogramas(2);
         }},
        // Diario.
        {"rm_anadir_entrada",
         [](arnes& h) {
             ir_al_diario(h);
             h.fotogramas(2);
         }},
        {"rm_copia-recordatorio_en_el_diario",
         [](arnes& h) {
             // Forty days of entries and no saved copy are what bring up the reminder. Saving a
             // copy here would defeat the step.
             h.llegar("rm_portada");
             cuarenta_dias(h);
             h.llegar("rm_anadir_entrada");
             h.fotogramas(2);
         },
         "rm_anadir_entrada"},
        {"rm_copia",
         [](arnes& h) {
             ir_a_copias(h);
             h.fotogramas(2);
         }},
        {"rm_copia-guardada",
         [](arnes& h) {
             ir_a_copias(h);
             ASSERT_TRUE(h.tocar("bot_guardar_copia"));
             h.fotogramas(2);
         }},
        {"rm_copia_lista",
         [](arnes& h) {
             ir_a_copias(h);
             // Saving first gives the list two copies of different origin: the one just made from
             // the forty days and the November one written next.
             ASSERT_TRUE(h.tocar("bot_guardar_copia"));
             copia_de_noviembre(h);
             ASSERT_TRUE(h.tocar("bot_recuperar_copia"));
             h.fotogramas(2);
         }},
        {"rm_copia_confirmar",
         [](arnes& h) {
             ir_a_confirmar(h);
             h.fotogramas(2);
         }},
        {"rm_copia-recuperada",
         [](arnes& h) {
             ir_a_confirmar(h);
             // The name without its suffix is rm_copia, so accepting has to lead back to that
             // screen for the step to pass.
             ASSERT_TRUE(h.tocar("bot_confirmar_copia"));
             h.fotogramas(2);
         }},
        {"rm_alerta",
         [](arnes& h) {
             ir_al_diario(h);
             ASSERT_TRUE(h.tocar("alerta"));
             h.fotogramas(2);
         }},
        {"rm_menu_diario",
         [](arnes& h) {
             ir_al_diario(h);
             h.llegar("rm_menu_diario");
             h.fotogramas(2);
         }},
        {"rm_menu_diario_categorias",
         [](arnes& h) {
             ir_a_categorias(h);
             h.fotogramas(2);
         }},
        {"rm_menu_platos",
         [](arnes& h) {
             ir_a_categorias(h);
             tocar_categoria(h, "Pescado y marisco");
             h.fotogramas(2);
         }},
        {"rm_menu_platos-desplazada",
         [](arnes& h) {
             ir_a_categorias(h);
             tocar_categoria(h, "Frutas y verduras");  // la más larga
             // Draws the category screen just opened before the drag acts on its list.
             h.fotograma();
             h.arrastrar(500, 560, 360, 10);
             h.fotogramas(2);
         }},
        {"rm_ficha_producto",
         [](arnes& h) {
             ir_a_categorias(h);
             tocar_categoria(h, "Pescado y marisco");
             h.fotograma();
             h.tocar_fila(lista_platos, 1);  // merluza a la plancha
             h.fotogramas(2);
         }},
        {"rm_ficha_producto-sin_guardar",
         [](arnes& h) {
             ir_a_categorias(h);
             tocar_categoria(h, "Pescado y marisco");
             h.fotograma();
             h.tocar_fila(lista_platos, 1);
             h.fotograma();
             // The name expects rm_ficha_producto at the end, so the failed save must leave the
             // user on the same screen instead of moving on.
             tocar_sin_sitio(h, "bot_anadir_menu");
             h.fotogramas(2);
         }},
        {"rm_anadir_entrada-diario_ilegible",
         [](arnes& h) {
             // base.ini más grande de lo que un diario puede ser: no se lee ni se pisa.
             const auto* archivo = dynamic_cast<const almacen_archivo*>(&h.datos());
             // The cast gives null when the harness keeps its data somewhere other than a file.
             // The step then goes on with an ordinary diary and still reaches its screen.
             if (archivo) {
                 std::filesystem::create_directories(archivo->archivo().parent_path());
                 // truncate() needs an existing file, so an empty one is made first, inside a
                 // folder created just before.
                 if (FILE* f = std::fopen(archivo->archivo().c_str(), "w")) std::fclose(f);
                 // Stretches the file to twice the maximum without writing its contents. If that
                 // fails, the step returns while still on the opening screen, and the screen check
                 // reports it.
                 if (::truncate(archivo->archivo().c_str(),
                                off_t(almacen_archivo::tamano_maximo) * 2) != 0)
                     return;
             }
             h.llegar("rm_anadir_entrada");
             h.fotogramas(2);
         }},
        {"rm_mi_menu",
         [](arnes& h) {
             ir_al_diario(h);
             h.llegar("rm_mi_menu");
             h.fotogramas(2);
         }},
        {"rm_quitar_menu",
         [](arnes& h) {
             ir_al_diario(h);
             h.llegar("rm_mi_menu");
             h.fotograma();
             // Rows count from zero. dia_con_platos adds 236 and then 66, so row 1 is the first of
             // the two 66 entries.
             h.tocar_fila(lista_mi_menu, 1);  // arroz blanco
             h.fotogramas(2);
         }},
        {"rm_buscar-resultados",
         [](arnes& h) {
             ir_a_categorias(h);
             platos_propios_de_ejemplo(h);
             ASSERT_TRUE(h.tocar("campo_buscar_categorias"));
             h.escribir("pollo");
             h.fotogramas(2);
         }},
        {"rm_buscar-sin_resultados",
         [](arnes& h) {
             ir_a_categorias(h);
             ASSERT_TRUE(h.tocar("campo_buscar_categorias"));
             // The step holds as long as no dish matches this text, so a catalogue change could
             // call for another one.
             h.escribir("Gazpacho de sandía");
             h.fotogramas(2);
         }},
        {"rm_anadir_calorias",
         [](arnes& h) {
             ir_a_categorias(h);
             ASSERT_TRUE(h.tocar("bot_anadir_calorias"));
             ASSERT_TRUE(h.tocar("campo_kcal"));
             h.escribir("650");
             ASSERT_TRUE(h.tocar("campo_nombre"));
             h.escribir("Menú del bar");
             h.fotogramas(2);
         }},
        {"rm_nuevo_plato",
         [](arnes& h) {
             ir_a_categorias(h);
             ASSERT_TRUE(h.tocar("bot_nuevo_plato"));
             // One field has a decimal comma, so the form is also drawn with a fraction. Each
             // field is tapped before its text, since typing goes to the field in use.
             const std::pair<const char*, const char*> campos[] = {
                 {"campo_nombre", "Tortilla de la abuela"},
                 {"campo_kcal", "900"},
                 {"campo_proteinas", "12"},
                 {"campo_grasas", "20,5"},
                 {"campo_carbohidratos", "25"}};
             for (const auto& [campo, texto] : campos) {
                 ASSERT_TRUE(h.tocar(campo));
                 h.escribir(texto);
             }
             h.fotogramas(2);
         }},
        {"rm_menu_platos-propios",
         [](arnes& h) {
             ir_a_categorias(h);
             // The dishes have to exist before the category opens, so that its list includes them.
             platos_propios_de_ejemplo(h);
             tocar_categoria(h, "Aceite y derivados");  // con dos platos propios
             h.fotogramas(2);
         }},
        {"rm_ficha_producto-propio",
         [](arnes& h) {
             ir_a_categorias(h);
             platos_propios_de_ejemplo(h);
             // Selects own dish number 1 in the shared state, so the example dishes must have been
             // created already and the selection made before the jump to the product screen.
             h.g().plato = {salud::tipo_plato::propio, 1};
             h.a().ir_a("rm_ficha_producto");
             h.fotogramas(2);
         }},
        {"rm_mi_menu-entradas",
         [](arnes& h) {
             ir_al_diario(h);
             const auto propios = platos_propios_de_ejemplo(h);
             // Together with the catalogue dishes already there, this entry and the own dish below
             // put three kinds of entry in one menu.
             entrada_menu rapida;
             rapida.tipo = tipo_entrada::rapida;
             rapida.calorias = 650;
             rapida.nombre = "Menú del bar";
             h.a().diario().anadir_entrada(h.a().hoy(), rapida);
             h.a().diario().anadir_entrada(h.a().hoy(), entrada_de_plato_propio(propios[0]));
             ASSERT_TRUE(h.tocar("bot_cesta"));
             h.fotogramas(2);
         }},
        {"rm_mi_menu-larga",
         [](arnes& h) {
             h.llegar("rm_portada");
             const fecha hoy = h.a().hoy();
             // 37 and 256 share no factor, so the forty numbers are all different: 140, 177, 214,
             // 251, then 288 wraps round to 32. The first, 140, is the dish with the longest name.
             for (int i = 0; i < 40; ++i) h.a().diario().anadir_plato(hoy, (i * 37 + 140) % 256);
             h.llegar("rm_mi_menu");
             h.fotograma();
             h.arrastrar(500, 560, 200, 12);
             h.fotogramas(2);
         }},
        {"rm_mi_menu-vacia",
         [](arnes& h) {
             h.llegar("rm_mi_menu");
             h.fotogramas(2);
         }},
        {"rm_ficha_producto-porcion",
         [](arnes& h) {
             ir_a_categorias(h);
             tocar_categoria(h, "Pescado y marisco");
             h.fotograma();
             h.tocar_fila(lista_platos, 1);  // merluza a la plancha
             ASSERT_TRUE(h.tocar("bot_porcion_mas"));
             h.fotogramas(2);
         }},
        {"rm_ficha_producto-gramos",
         [](arnes& h) {
             ir_a_categorias(h);
             tocar_categoria(h, "Pescado y marisco");
             h.fotograma();
             h.g().plato = {
                 salud::tipo_plato::catalogo, 5,
                 salud::id_pantalla::menu_platos};  // pechuga de pollo a la plancha (100 g)
             h.a().ir_a(id_pantalla::ficha_producto);
             h.fotograma();
             ASSERT_TRUE(h.tocar("campo_gramos"));
             // Clears the three digits of the 100 g portion; otherwise 150 would be added to what
             // the field already holds.
             for (int i = 0; i < 3; ++i) h.retroceso();
             h.escribir("150");
             h.fotogramas(2);
         }},
        {"rm_mi_menu-nutrientes",
         [](arnes& h) {
             h.llegar("rm_portada");
             const fecha hoy = h.a().hoy();
             h.a().diario().anadir_plato(hoy, 236);  // leche entera
             // The asterisk takes the entry out without checking it, so 183 and 5 must be dishes
             // that accept an amount.
             h.a().diario().anadir_entrada(hoy, *entrada_con_cantidad(183, {1.5}));
             h.a().diario().anadir_entrada(hoy, *entrada_con_cantidad(5, {150, true}));
             // This entry has only a name and calories, so the nutrient summary is drawn with one
             // item that sets no nutrients of its own.
             entrada_menu bar;
             bar.tipo = tipo_entrada::rapida;
             bar.calorias = 650;
             bar.nombre = "Menú del bar";
             h.a().diario().anadir_entrada(hoy, bar);
             h.llegar("rm_mi_menu");
             h.fotogramas(2);
         }},
        {"rm_quitar_menu-cantidad",
         [](arnes& h) {
             h.llegar("rm_portada");
             // Starts from a fractional amount, so the tap on the plus button changes 1.5 and not
             // a whole portion. It is the only entry, hence row 0 below.
             h.a().diario().anadir_entrada(h.a().hoy(), *entrada_con_cantidad(183, {1.5}));
             h.llegar("rm_mi_menu");
             h.fotograma();
             h.tocar_fila(lista_mi_menu, 0);
             ASSERT_TRUE(h.tocar("bot_porcion_mas"));
             h.fotogramas(2);
         }},
        {"rm_menu_diario_categorias-recientes",
         [](arnes& h) {
             ir_a_categorias(h);
             h.fotogramas(2);
         }},
        {"rm_recientes",
         [](arnes& h) {
             ir_a_categorias(h);
             // Joins the dishes from ir_al_diario before the recent list opens, so that list also
             // has an entry with an amount.
             h.a().diario().anadir_entrada(h.a().hoy(), *entrada_con_cantidad(183, {1.5}));
             ASSERT_TRUE(h.tocar("bot_recientes"));
             h.fotogramas(2);
         }},
        {"rm_calendario-copiar",
         [](arnes& h) {
             ir_al_diario(h);
             h.llegar("rm_mi_menu");
             // The button must lead to the calendar, where the day is chosen: rm_calendario is the
             // screen this step's name expects.
             ASSERT_TRUE(h.tocar("bot_copiar_dia"));
             h.fotogramas(8);
         }},
        {"rm_copiar_dia",
         [](arnes& h) {
             ir_al_diario(h);
             // Only the day number changes, not the month. From 23 December the menu opens on the
             // 24th, which dia_con_platos leaves empty.
             h.g().dia = sumar_dias(h.a().hoy(), 1).dia;  // mañana, si es del mismo mes
             h.llegar("rm_mi_menu");
             // The source day must be set before the jump. Here today's menu is copied into the
             // day chosen above.
             h.g().copiar_desde = h.a().hoy();
             h.a().ir_a(id_pantalla::copiar_dia);
             h.fotogramas(2);
         }},
        {"rm_ficha_producto-nombre_largo",
         [](arnes& h) {
             ir_a_categorias(h);
             h.g().plato = {salud::tipo_plato::catalogo, 140};  // el nombre más largo del catálogo
             h.a().ir_a("rm_ficha_producto");
             h.fotogramas(2);
         }},
        {"rm_ficha_producto-texto_grande",
         [](arnes& h) {
             ir_a_categorias(h);
             h.g().plato = {salud::tipo_plato::catalogo, 140};  // el nombre más largo, al 150 %
             h.a().ir_a("rm_ficha_producto");
             h.fotograma();
             // From normal size, the two taps go through 125 % and stop at 150 %. When the run
             // starts with another text size, they advance from that one.
             ASSERT_TRUE(h.tocar("bot_texto_grande"));
             ASSERT_TRUE(h.tocar("bot_texto_grande"));
             h.fotogramas(2);
         }},
        {"rm_anadir_entrada-semana_completa",
         [](arnes& h) {
             h.llegar("rm_portada");
             const fecha hoy = h.a().hoy();
             // Puts eight entries on today, four of each dish; the rest of the week stays empty.
             for (int i = 0; i < 4; ++i) {
                 h.a().diario().anadir_plato(hoy, 66);
                 h.a().diario().anadir_plato(hoy, 183);
             }
             h.llegar("rm_anadir_entrada");
             h.fotogramas(25);
         }},
        {"rm_anadir_entrada-alerta_parpadeo",
         [](arnes& h) {
             h.llegar("rm_anadir_entrada");
             // Only the last frame is saved, so this count decides which moment of the blinking is
             // seen. The step before draws the same 25, which lets the two pictures be compared at
             // the same point.
             h.fotogramas(25);
         }},
        {"rm_calendario-vacio",
         [](arnes& h) {
             h.llegar("rm_calendario");
             h.fotogramas(8);
             // Two months ahead of today, with nothing written in the diary at all: from December
             // it ends in February.
             ASSERT_TRUE(h.tocar("calen_derecha"));
             ASSERT_TRUE(h.tocar("calen_derecha"));
             h.fotogramas(8);
         }},
        {"rm_perfil",
         [](arnes& h) {
             h.llegar("rm_portada");
             mes_con_platos(h);
             // Comes after the month of dishes because it adds to the diary, whereas
             // mes_con_platos hands over a whole text without profile or weights.
             perfil_y_pesadas(h);
             h.llegar("rm_perfil");
             h.fotogramas(2);
         }},
        {"rm_perfil-vacio",
         [](arnes& h) {
             h.llegar("rm_perfil");
             h.fotogramas(2);
         },
         "rm_perfil"},
        {"rm_peso",
         [](arnes& h) {
             h.llegar("rm_portada");
             // Without the month of dishes: this screen is drawn from the profile and the weights
             // alone.
             perfil_y_pesadas(h);
             h.llegar("rm_peso");
             h.fotogramas(2);
         }},
        {"rm_anadir_entrada-objetivo",
         [](arnes& h) {
             h.llegar("rm_portada");
             mes_con_platos(h);
             perfil_y_pesadas(h);
             h.llegar("rm_anadir_entrada");
             h.fotogramas(2);
         },
         "rm_anadir_entrada"},
        {"rm_mi_menu-objetivo",
         [](arnes& h) {
             h.llegar("rm_portada");
             mes_con_platos(h);
             perfil_y_pesadas(h);
             h.llegar("rm_mi_menu");
             h.fotogramas(2);
         },
         "rm_mi_menu"},
        {"rm_calendario-objetivo",
         [](arnes& h) {
             h.llegar("rm_portada");
             mes_con_platos(h);
             perfil_y_pesadas(h);
             h.llegar("rm_calendario");
             h.fotogramas(8);
         },
         "rm_calendario"},
        {"rm_estadisticas-objetivo",
         [](arnes& h) {
             h.llegar("rm_portada");
             mes_con_platos(h);
             perfil_y_pesadas(h);
             h.llegar("rm_estadisticas");
             h.fotogramas(2);
         },
         "rm_estadisticas"},
        {"rm_estadisticas-grafica_objetivo",
         [](arnes& h) {
             h.llegar("rm_portada");
             mes_con_platos(h);
             perfil_y_pesadas(h);
             h.llegar("rm_estadisticas");
             // Changes the view inside the same screen, so the step still ends on rm_estadisticas.
             ASSERT_TRUE(h.tocar("interruptor_vista"));
             h.fotogramas(2);
         },
         "rm_estadisticas"},
        {"rm_calendario",
         [](arnes& h) {
             h.llegar("rm_portada");
             mes_con_platos(h);
             h.llegar("rm_calendario");
             h.fotogramas(8);
         }},
        {"rm_estadisticas",
         [](arnes& h) {
             ir_a_estadisticas(h);
             h.fotogramas(2);
         }},
        {"rm_estadisticas-grafica",
         [](arnes& h) {
             ir_a_estadisticas(h);
             ASSERT_TRUE(h.tocar("interruptor_vista"));
             h.fotogramas(2);
         }},
        {"rm_estadisticas-mes_vacio",
         [](arnes& h) {
             ir_a_estadisticas(h);
             // Moves to the following month, which is empty because mes_con_platos writes nothing
             // after today.
             ASSERT_TRUE(h.tocar("bot_der_filtro"));
             h.fotogramas(2);
         }},
        {"rm_estadisticas-grafica_vacia",
         [](arnes& h) {
             ir_a_estadisticas(h);
             ASSERT_TRUE(h.tocar("bot_der_filtro"));
             ASSERT_TRUE(h.tocar("interruptor_vista"));
             h.fotogramas(2);
         }},
        // Guía de plantas.
        {"rm_portada_plantas", [](arnes& h) { ir_a_guia(h); }},
        {"rm_menu_abc",
         [](arnes& h) {
             ir_a_guia(h);
             h.llegar("rm_menu_abc");
             h.fotogramas(2);
         }},
        {"rm_menu",
         [](arnes& h) {
             ir_a_guia(h);
             h.llegar("rm_menu");
             h.fotogramas(2);
         }},
        {"rm_menu_categorias",
         [](arnes& h) {
             ir_a_guia(h);
             h.llegar("rm_menu_categorias");
             h.fotogramas(2);
         }},
        {"rm_planta-larga",
         [](arnes& h) {
             ir_a_guia(h);
             // The plant screen takes its record from this shared number, so it is set before the
             // jump. Going in directly avoids depending on where the plant falls in a list.
             h.g().planta_mostrar = 45;  // hipérico: la descripción más larga
             h.g().listado_plan = 0;
             h.a().ir_a("rm_planta");
             h.fotograma();
             h.arrastrar(300, 560, 300, 8);
             h.fotogramas(2);
         }},
        {"rm_planta-final",
         [](arnes& h) {
             ir_a_guia(h);
             h.g().planta_mostrar = 74;  // sauzgatillo: la columna más larga
             h.g().listado_plan = 0;
             h.a().ir_a("rm_planta");
             h.fotograma();
             // Several drags are needed because one does not cover the longest column. The thirty
             // frames that follow leave time for any remaining movement to end before the picture.
             for (int i = 0; i < 4; ++i) h.arrastrar(300, 600, 100, 5);
             h.fotogramas(30);
         }},
        {"rm_planta-categoria_5",
         [](arnes& h) {
             ir_a_guia(h);
             h.g().planta_mostrar = 5;  // arándano rojo: aparato urinario, el amarillo
             h.a().ir_a("rm_planta");
             h.fotogramas(2);
         }},
        {"rm_planta-corta",
         [](arnes& h) {
             ir_a_guia(h);
             h.llegar("rm_menu_abc");
             h.fotograma();
             // Here the plant is chosen through the list itself, without touching planta_mostrar,
             // so the step also covers the path from a row to its screen.
             h.tocar_fila(lista_abc, 0);
             h.fotogramas(2);
         }},
        {"rm_planta-sin_subtitulo",
         [](arnes& h) {
             ir_a_guia(h);
             h.g().planta_mostrar = 15;  // brezo: sin beneficios, subtítulo ni cuerpo
             h.a().ir_a("rm_planta");
             h.fotogramas(2);
         }},
        {"rm_planta-sin_latin",
         [](arnes& h) {
             ir_a_guia(h);
             h.g().planta_mostrar = 65;  // quitosano: sin nombre latino ni beneficios
             h.a().ir_a("rm_planta");
             h.fotogramas(2);
         }},
        {"rm_planta-borrada",
         [](arnes& h) {
             ir_a_guia(h);
             h.g().planta_mostrar = 12;  // un registro borrado, abierto desde el carrusel
             h.a().ir_a("rm_planta");
             h.fotogramas(2);
         }},
        {"rm_menu2-final",
         [](arnes& h) {
             ir_a_guia(h);
             h.llegar("rm_menu2");
             // Each tap is checked, so the button has to remain available all the way through the
             // 85.
             for (int i = 0; i < 85; ++i) ASSERT_TRUE(h.tocar("bot_slider"));
             h.fotogramas(2);
         }},
        {"rm_menu2",
         [](arnes& h) {
             ir_a_guia(h);
             h.llegar("rm_menu2");
             h.fotogramas(2);
         }},
        {"rm_guia",
         [](arnes& h) {
             ir_a_guia(h);
             h.llegar("rm_guia");
             h.fotogramas(2);
         }},
        {"rm_guia-texto_grande",
         [](arnes& h) {
             ir_a_guia(h);
             h.llegar("rm_guia");
             // A single tap, so the guide is drawn one size up, while the plant steps with large
             // text use two.
             ASSERT_TRUE(h.tocar("bot_texto_grande"));
             h.fotogramas(2);
         }},
        {"rm_planta-texto_grande",
         [](arnes& h) {
             ir_a_guia(h);
             h.g().planta_mostrar = 45;  // hipérico, al 150 %
             h.a().ir_a("rm_planta");
             h.fotograma();
             ASSERT_TRUE(h.tocar("bot_texto_grande"));
             ASSERT_TRUE(h.tocar("bot_texto_grande"));
             h.fotogramas(2);
         }},
        {"rm_planta-texto_grande_final",
         [](arnes& h) {
             ir_a_guia(h);
             h.g().planta_mostrar = 45;
             h.a().ir_a("rm_planta");
             h.fotograma();
             ASSERT_TRUE(h.tocar("bot_texto_grande"));
             ASSERT_TRUE(h.tocar("bot_texto_grande"));
             // Twice as many drags as rm_planta-final, since at 150 % the same text takes up more
             // height.
             for (int i = 0; i < 8; ++i) h.arrastrar(300, 600, 100, 5);
             h.fotogramas(30);
         }},
        // El anillo de foco, tras usar el teclado: un botón, una fila y una casilla.
        {"rm_portada-anillo_de_foco",
         [](arnes& h) {
             h.llegar("rm_portada");
             // The accessible description is requested first, because the search with the tab key
             // goes by the names in it.
             h.describir();
             h.tabular_hasta("Diario de calorías");
         }},
        {"rm_menu_abc-anillo_de_foco",
         [](arnes& h) {
             ir_a_guia(h);
             h.llegar("rm_menu_abc");
             h.describir();
             h.tabular_hasta("Ajo");
             // The tab key only gets as far as the first plant. The arrows then carry the focus
             // twelve rows down, and the frame after them draws the ring in its final place.
             for (int i = 0; i < 12; ++i) h.teclas({tecla::abajo});
             h.fotograma();
         }},
        {"rm_calendario-anillo_de_foco",
         [](arnes& h) {
             ir_al_diario(h);
             h.llegar("rm_calendario");
             h.fotogramas(8);
             h.describir();
             // Focus is found by the cell's full accessible name. The day is written out, so it
             // needs the clock on 23 December; the calories are read from the diary, so the dishes
             // can change without touching this.
             h.tabular_hasta(
                 "23 de diciembre: " + texto_numero(h.a().diario().leer_calorias_dia(h.a().hoy())) +
                 " calorías");
         }},
        {"rm_test_imc",
         [](arnes& h) {
             h.llegar("rm_test_imc");
             // From 160 cm and 60 kg, the taps reach 172 cm and 68 kg, an index of about 23.
             for (int i = 0; i < 12; ++i) ASSERT_TRUE(h.tocar("altura_mas"));
             for (int i = 0; i < 8; ++i) ASSERT_TRUE(h.tocar("peso_mas"));
             h.fotogramas(2);
         }},
        {"rm_imc_resultado",
         [](arnes& h) {
             h.llegar("rm_test_imc");
             for (int i = 0; i < 12; ++i) ASSERT_TRUE(h.tocar("altura_mas"));
             for (int i = 0; i < 8; ++i) ASSERT_TRUE(h.tocar("peso_mas"));
             ASSERT_TRUE(h.tocar("bot_ver_resultado"));
             h.fotogramas(2);
         }},
        {"rm_imc_resultado-limite",
         [](arnes& h) {
             h.llegar("rm_test_imc");
             // 64 / (1.60 x 1.60) is exactly 25, the boundary value, so the picture shows which
             // side it falls on.
             for (int i = 0; i < 4; ++i)
                 ASSERT_TRUE(h.tocar("peso_mas"));  // 160 cm y 64 kg: justo 25
             ASSERT_TRUE(h.tocar("bot_ver_resultado"));
             h.fotogramas(2);
         }},
        {"rm_imc_resultado-altura_0",
         [](arnes& h) {
             h.llegar("rm_test_imc");
             // Los botones cuentan de uno en uno; el último toque es de verdad, los de antes
             // (cada uno, un fotograma dibujado por SDL) se dan por hechos.
             h.g().imc_altura = salud::imc_altura_inicial - 159;
             ASSERT_TRUE(h.tocar("altura_menos"));
             ASSERT_TRUE(h.tocar("bot_ver_resultado"));
             h.fotogramas(2);
         }},
        {"rm_test_imc-extremos",
         [](arnes& h) {
             h.llegar("rm_test_imc");
             // Leaves -9 before the real tap lowers it once more; the weight goes to 1059 before
             // its own tap. The aim is to draw figures far outside the usual range.
             h.g().imc_altura = salud::imc_altura_inicial - 169;
             ASSERT_TRUE(h.tocar("altura_menos"));
             h.g().imc_peso = salud::imc_peso_inicial + 999;
             ASSERT_TRUE(h.tocar("peso_mas"));
             h.fotogramas(2);
         }},
        {"rm_test-pregunta",
         [](arnes& h) {
             h.llegar("rm_test");
             h.fotogramas(2);
         }},
        {"rm_test-resultado",
         [](arnes& h) {
             h.llegar("rm_test");
             // Seven answers in a fixed order, five yes and two no, one for each question. With
             // fewer, the picture would show a question and not the result.
             for (const char* r :
                  {"test_no", "test_si", "test_si", "test_si", "test_no", "test_si", "test_si"})
                 ASSERT_TRUE(h.tocar(r));
             h.fotogramas(2);
         }},
    };
    return pasos;
}

// Without a hyphen, find gives npos and the whole name is returned: rm_copia_lista stays as it is,
// while rm_planta-larga becomes rm_planta. The result is a view of the text received, which must
// outlive it.
std::string_view pantalla_del_paso(std::string_view archivo) {
    return archivo.substr(0, archivo.find('-'));
}

// The screen written in the step wins over the one taken from the name. Without it,
// rm_copia-recordatorio_en_el_diario would be expected on rm_copia, though it ends on
// rm_anadir_entrada.
std::string_view pantalla_del_paso(const paso_recorrido& paso) {
    return paso.pantalla.empty() ? pantalla_del_paso(paso.archivo) : paso.pantalla;
}

}  // namespace salud::prueba
