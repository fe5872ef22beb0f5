// Recorridos de una persona por toda la app: el camino de añadir un plato y volver, los
// botones de volver y de la barra de cada pantalla, la tecla atrás, tocar todo lo que
// tiene nombre, toques rápidos, arrastres que acaban en botones, un menú del día muy
// largo, meses lejanos y un base.ini editado a mano o roto.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "app/app.h"
#include "diario/base_entradas.h"
#include "diario/ficha_plato.h"
#include "diario/pantalla_mi_menu.h"
#include "diario/pantalla_platos.h"
#include "diario/platos.h"
#include "plataforma/fecha.h"
#include "plataforma/numero.h"
#include "programas/prueba/arnes.h"

namespace salud::prueba {
namespace {

// Merluza a la plancha (150 kcal) y arroz blanco cocido (250 kcal).
constexpr int merluza = 183;
constexpr int arroz = 66;

void al_diario(arnes& h) {
    h.llegar("rm_anadir_entrada");
}

void con_platos_hoy(arnes& h) {
    for (const int p : {arroz, merluza, arroz}) h.a().diario().anadir_plato(h.a().hoy(), p);
}

struct llegada {
    const char* pantalla;
    std::function<void(arnes&)> ir;
};

// Las pantallas que recorren estas pruebas, cada una por su ruta del arnés; el menú del
// día, con tres platos de hoy, y la ficha de quitar, la del arroz.
const std::vector<llegada>& llegadas() {
    static const std::vector<llegada> l = [] {
        std::vector<llegada> v;
        for (const char* p :
             {"rm_preportada", "rm_portada", "rm_anadir_entrada", "rm_alerta", "rm_menu_diario",
              "rm_menu_diario_categorias", "rm_menu_platos", "rm_ficha_producto"})
            v.push_back({p, [p](arnes& h) { h.llegar(p); }});
        const auto al_menu_del_dia = [](arnes& h) {
            al_diario(h);
            con_platos_hoy(h);
            h.llegar("rm_mi_menu");
        };
        v.push_back({"rm_mi_menu", al_menu_del_dia});
        v.push_back({"rm_quitar_menu", [al_menu_del_dia](arnes& h) {
                         al_menu_del_dia(h);
                         h.fotograma();
                         h.tocar_texto("Arroz blanco cocido (plato)");
                     }});
        v.push_back({"rm_calendario", [](arnes& h) {
                         h.llegar("rm_calendario");
                         h.fotogramas(6);
                     }});
        for (const char* p :
             {"rm_estadisticas", "rm_test_imc", "rm_imc_resultado", "rm_test", "rm_portada_plantas",
              "rm_menu_abc", "rm_menu", "rm_menu_categorias", "rm_planta", "rm_guia", "rm_menu2"})
            v.push_back({p, [p](arnes& h) { h.llegar(p); }});
        return v;
    }();
    return l;
}

const llegada& llegada_a(std::string_view pantalla) {
    for (const auto& l : llegadas())
        if (l.pantalla == pantalla) return l;
    ADD_FAILURE() << "sin llegada a " << pantalla;
    return llegadas().front();
}

void llegar(arnes& h, std::string_view pantalla) {
    llegada_a(pantalla).ir(h);
    h.fotograma();
    ASSERT_EQ(h.pantalla(), pantalla);
}

std::set<std::string> nombres_en_pantalla(arnes& h) {
    std::set<std::string> n;
    for (const control* c : h.a().controles())
        if (!c->nombre.empty()) n.insert(c->nombre);
    return n;
}

// Un número que salió de una división por cero o de un valor absurdo: "inf", "nan".
bool numero_roto(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size()) {
        const std::size_t fin = std::min(t.find_first_of(" :", i), t.size());
        std::string_view palabra = t.substr(i, fin - i);
        if (palabra.starts_with('-')) palabra.remove_prefix(1);
        if (palabra == "inf" || palabra == "nan" || palabra == "infinity") return true;
        i = fin + 1;
    }
    return false;
}

TEST(rutas, cada_pantalla_registrada_tiene_ruta_y_la_ruta_llega_tocando_sus_controles) {
    std::set<std::string_view> con_ruta;
    for (const ruta& r : rutas()) {
        SCOPED_TRACE(r.pantalla);
        arnes h;
        h.fotograma();
        h.llegar(r.pantalla);
        EXPECT_EQ(h.pantalla(), r.pantalla);
        h.fotograma();
        EXPECT_EQ(h.pantalla(), r.pantalla);
        EXPECT_TRUE(con_ruta.insert(r.pantalla).second) << "ruta repetida";
    }
    std::set<salud::id_pantalla> registradas;
    for (const auto& [id, preparar] : app::registro()) {
        EXPECT_TRUE(registradas.insert(id).second) << salud::nombre_pantalla(id) << " repetida";
        EXPECT_TRUE(con_ruta.contains(salud::nombre_pantalla(id)))
            << salud::nombre_pantalla(id) << " sin ruta";
    }
    EXPECT_EQ(registradas.size(), salud::nombres_pantalla.size()) << "pantallas sin preparar";
}

TEST(rutas, se_siguen_desde_una_pantalla_del_camino_y_fallan_fuera_de_el) {
    arnes h;
    h.llegar("rm_portada");
    h.a().diario().anadir_plato(h.a().hoy(), merluza);
    h.llegar("rm_mi_menu");
    h.fotograma();
    EXPECT_TRUE(h.dibujo_texto("Merluza a la plancha (ración)"));
    EXPECT_FATAL_FAILURE(
        {
            arnes otra;
            otra.llegar("rm_test");
            otra.llegar("rm_menu_abc");
        },
        "no pasa por rm_test");
}

// Las pruebas del navegador siguen las mismas rutas: su tabla es esta misma, en JSON.
TEST(rutas, el_navegador_lee_la_misma_tabla) {
    std::ifstream f(SALUD_RUTAS_JSON, std::ios::binary);
    ASSERT_TRUE(f) << SALUD_RUTAS_JSON;
    const std::string guardada((std::istreambuf_iterator<char>(f)),
                               std::istreambuf_iterator<char>());
    EXPECT_EQ(guardada, rutas_json())
        << "escribe la salida de rutas_json() en " << SALUD_RUTAS_JSON;
}

TEST(camino_de_un_plato, de_la_portada_al_plato_guardado_y_de_vuelta_a_la_portada) {
    arnes h;
    al_diario(h);
    ASSERT_TRUE(h.tocar("bot_anadir_entrada"));
    EXPECT_EQ(h.pantalla(), "rm_menu_diario");
    ASSERT_TRUE(h.tocar("let_1"));
    EXPECT_EQ(h.pantalla(), "rm_menu_diario_categorias");
    // «Pescado y marisco» es la tercera fila de la columna izquierda, bajo «Recientes».
    h.tocar_texto("Pescado y marisco");
    ASSERT_EQ(h.pantalla(), "rm_menu_platos");
    ASSERT_EQ(h.g().categoria_selecionada, 4);
    h.tocar_fila(salud::lista_platos, 1);  // merluza a la plancha
    ASSERT_EQ(h.pantalla(), "rm_ficha_producto");
    ASSERT_EQ(h.g().plato.numero, merluza);
    ASSERT_TRUE(h.tocar("bot_anadir_menu"));
    ASSERT_TRUE(h.tocar("bot_anadir_menu"));
    h.fotograma();
    EXPECT_TRUE(h.dibujo_texto("300"));
    EXPECT_TRUE(h.dibujo_texto("En tu menú: 2"));
    EXPECT_EQ(h.base_ini(), "[2026-12-23]\nmenu=183,183,\ncalorias=300\n");

    // De vuelta por los botones de volver, cada uno a la pantalla anterior del camino.
    for (const auto& [boton, destino] : std::vector<std::pair<const char*, const char*>>{
             {"volver_producto", "rm_menu_platos"},
             {"volver_menu_categorias", "rm_menu_diario_categorias"},
             {"volver_menu1", "rm_menu_diario"},
             {"volver_entrada", "rm_anadir_entrada"},
             {"volver", "rm_portada"}}) {
        ASSERT_TRUE(h.tocar(boton));
        EXPECT_EQ(h.pantalla(), destino) << boton;
    }
    // Otra vez en el diario, el menú del día tiene los dos platos.
    ASSERT_TRUE(h.tocar("bot_gestionar_calorias"));
    ASSERT_TRUE(h.tocar("bot_cesta"));
    h.fotograma();
    EXPECT_TRUE(h.dibujo_texto("Merluza a la plancha (ración)"));
    EXPECT_TRUE(h.dibujo_texto("300"));
}

TEST(botones_de_volver, cada_uno_lleva_donde_dice_su_pantalla) {
    std::set<std::string_view> probadas;
    for (const auto& c : salud::prueba::botones_volver()) {
        SCOPED_TRACE(c.pantalla);
        arnes h;
        llegar(h, c.pantalla);
        ASSERT_TRUE(h.tocar(c.boton));
        EXPECT_EQ(h.pantalla(), c.destino);
        probadas.insert(c.pantalla);
    }
    // Toda pantalla menos la de arranque y la portada tiene su botón de volver.
    for (const auto& l : llegadas()) {
        const std::string_view p = l.pantalla;
        if (p != "rm_preportada" && p != "rm_portada") {
            EXPECT_TRUE(probadas.contains(p)) << p << " sin botón de volver probado";
        }
    }
}

TEST(barras_laterales, cada_boton_de_cada_pantalla_lleva_a_su_sitio) {
    struct destino_barra {
        const char* boton;
        const char* destino;
    };
    const destino_barra diario[] = {{"bot_home", "rm_portada"},
                                    {"bot_cesta", "rm_mi_menu"},
                                    {"bot_menu", "rm_menu_diario"},
                                    {"bot_calendario", "rm_calendario"}};
    const destino_barra guia[] = {{"home_plantas", "rm_portada_plantas"},
                                  {"bot_perder_peso", "rm_menu_categorias"},
                                  {"bot_abc", "rm_menu_abc"},
                                  {"bot_categorias", "rm_menu"}};
    int probados = 0;
    for (const auto& l : llegadas()) {
        for (const auto& barra :
             {std::span<const destino_barra>(diario), std::span<const destino_barra>(guia)}) {
            for (const destino_barra& b : barra) {
                arnes h;
                llegar(h, l.pantalla);
                if (!h.control_llamado(b.boton)) continue;
                SCOPED_TRACE(std::string(l.pantalla) + " " + b.boton);
                ASSERT_TRUE(h.tocar(b.boton));
                EXPECT_EQ(h.pantalla(), b.destino);
                ++probados;
            }
        }
    }
    // Nueve pantallas con la barra del diario entera, dos con inicio, cinco de la guía
    // más el carrusel y la ayuda con la suya: si una barra desaparece, esto lo nota.
    EXPECT_EQ(probados, 9 * 4 + 2 + 7 * 4);
}

TEST(tecla_atras, solo_la_portada_termina_y_las_demas_no_cambian) {
    for (const auto& l : llegadas()) {
        SCOPED_TRACE(l.pantalla);
        arnes h;
        llegar(h, l.pantalla);
        h.atras();
        h.fotograma();
        if (std::string_view(l.pantalla) == "rm_portada") {
            EXPECT_TRUE(h.a().terminado());
        } else {
            EXPECT_FALSE(h.a().terminado());
            EXPECT_EQ(h.pantalla(), l.pantalla);
        }
    }
}

TEST(tocar_todo, cada_control_con_nombre_de_cada_pantalla_lleva_a_una_pantalla_que_dibuja) {
    for (const auto& l : llegadas()) {
        std::set<std::string> nombres;
        {
            arnes h;
            llegar(h, l.pantalla);
            nombres = nombres_en_pantalla(h);
        }
        for (const std::string& n : nombres) {
            SCOPED_TRACE(std::string(l.pantalla) + " " + n);
            arnes h;
            llegar(h, l.pantalla);
            // También los que no reciben toques (controladores sin zona, tapados): el toque
            // en su sitio cae en otro o en ninguno, y tampoco debe romper nada.
            const salud::control* c = h.control_llamado(n);
            ASSERT_NE(c, nullptr);
            const salud::rectangulo z = c->zona();
            h.tocar_en(z);
            h.fotogramas(3);
            EXPECT_FALSE(h.dibujado().empty());
            for (const std::string& t : h.textos()) EXPECT_FALSE(numero_roto(t)) << t;
        }
    }
}

TEST(toques_rapidos, cincuenta_toques_seguidos_en_anadir_guardan_cincuenta_platos) {
    arnes h;
    llegar(h, "rm_ficha_producto");
    const int plato = h.g().plato.numero;
    const double kcal = calorias_plato(plato).value_or(-1);
    for (int i = 0; i < 50; ++i) ASSERT_TRUE(h.tocar("bot_anadir_menu"));
    h.fotograma();
    EXPECT_EQ(h.a().diario().contar_plato(h.a().hoy(), plato), 50);
    EXPECT_EQ(h.a().diario().leer_calorias_dia(h.a().hoy()), 50 * kcal);
    EXPECT_TRUE(h.dibujo_texto("En tu menú: 50"));
    EXPECT_TRUE(h.dibujo_texto(texto_numero(50 * kcal)));
}

TEST(toques_rapidos, quitar_seguido_nunca_deja_el_total_bajo_cero_ni_quita_de_mas) {
    arnes h;
    llegar(h, "rm_quitar_menu");
    ASSERT_EQ(h.g().plato.numero, arroz);
    // Dos copias de arroz y una de merluza: dos toques quitan el arroz y llevan al menú;
    // los siguientes toques caen en el menú del día, en el mismo sitio.
    for (int i = 0; i < 6; ++i) {
        if (h.pantalla() != "rm_quitar_menu") break;
        ASSERT_TRUE(h.tocar("bot_quitar_menu"));
    }
    h.fotograma();
    EXPECT_EQ(h.pantalla(), "rm_mi_menu");
    EXPECT_EQ(h.a().diario().leer_menu_dia(h.a().hoy()), std::vector<int>{merluza});
    EXPECT_EQ(h.a().diario().leer_calorias_dia(h.a().hoy()), 150);
}

TEST(toques_rapidos, pulsar_y_soltar_en_cada_fotograma_sobre_la_portada_no_rompe_nada) {
    // Un dedo nervioso: toques sin pausa en el mismo punto mientras las pantallas cambian.
    arnes h;
    ASSERT_TRUE(h.tocar("entrar"));
    // El punto de «Diario de calorías»; en las pantallas que abre cae en otras cosas.
    const salud::control* diario = h.control_llamado("bot_gestionar_calorias");
    ASSERT_NE(diario, nullptr);
    const salud::rectangulo punto = diario->zona();
    for (int i = 0; i < 200; ++i) h.tocar_en(punto);
    h.fotogramas(2);
    EXPECT_FALSE(h.dibujado().empty());
}

TEST(arrastres, un_arrastre_que_acaba_sobre_un_boton_lo_activa) {
    struct caso {
        const char* pantalla;
        const char* boton;
        const char* destino;
    };
    const caso casos[] = {
        {"rm_anadir_entrada", "bot_cesta", "rm_mi_menu"},
        {"rm_menu_diario", "bot_calendario", "rm_calendario"},
        {"rm_ficha_producto", "volver_producto", "rm_menu_platos"},
        {"rm_test_imc", "bot_ver_resultado", "rm_imc_resultado"},
        {"rm_portada_plantas", "bot_abc", "rm_menu_abc"},
        {"rm_planta", "pie_categorias", "rm_menu_abc"},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(std::string(c.pantalla) + " " + c.boton);
        arnes h;
        llegar(h, c.pantalla);
        const control* b = h.control_llamado(c.boton);
        ASSERT_NE(b, nullptr);
        const rectangulo z = b->zona();
        const double x = (z.izquierda + z.derecha) / 2;
        const double y = (z.arriba + z.abajo) / 2;
        // Empieza en el borde de arriba de la pantalla, baja en diagonal y suelta encima.
        h.pulsar(20, 5);
        for (int i = 1; i <= 6; ++i) h.mover(20 + (x - 20) * i / 6, 5 + (y - 5) * i / 6);
        h.soltar(x, y);
        h.fotograma();
        EXPECT_EQ(h.pantalla(), c.destino);
    }
}

TEST(arrastres, un_arrastre_en_el_menu_de_dolencias_que_acaba_en_una_categoria_la_abre) {
    arnes h;
    llegar(h, "rm_menu");
    const control* b = h.control_llamado("categoria_3");
    ASSERT_NE(b, nullptr);
    const double y = (b->zona().arriba + b->zona().abajo) / 2;
    // Hacia abajo la lista está en su tope y no se mueve: el dedo acaba sobre la misma.
    h.arrastrar(420, y - 40, y, 4);
    h.fotograma();
    EXPECT_EQ(h.pantalla(), "rm_menu_categorias");
    EXPECT_EQ(h.g().categoria_mostrar, 3);
}

TEST(menu_del_dia_largo, con_500_platos_se_llega_al_ultimo_y_se_puede_quitar) {
    arnes h;
    ASSERT_TRUE(h.tocar("entrar"));
    // 500 platos escritos de una vez; el último es distinto de todos los demás.
    std::string menu;
    double total = 0;
    for (int i = 0; i < 499; ++i) {
        menu += std::to_string(arroz) + ",";
        total += 250;
    }
    menu += std::to_string(merluza) + ",";
    total += 150;
    h.datos().escribir("[2026-12-23]\nmenu=" + menu + "\ncalorias=" + texto_numero(total) + "\n");
    ASSERT_TRUE(h.tocar("bot_gestionar_calorias"));
    ASSERT_TRUE(h.tocar("bot_cesta"));
    ASSERT_EQ(h.pantalla(), "rm_mi_menu");
    h.fotograma();
    // Arrastres largos hasta que el límite sujeta la lista.
    double antes = 1;
    for (int i = 0; i < 200 && h.g().offset != antes; ++i) {
        antes = h.g().offset;
        h.arrastrar(500, 600, 100, 2);
        h.fotogramas(30);
    }
    ASSERT_EQ(h.pantalla(), "rm_mi_menu");
    const trazo* ultimo = nullptr;
    for (const trazo& t : h.dibujado())
        if (t.tipo == tipo_trazo::texto && t.texto == "Merluza a la plancha (ración)") ultimo = &t;
    ASSERT_NE(ultimo, nullptr);
    EXPECT_GT(ultimo->y, 100);
    EXPECT_LT(ultimo->y, 640 - 20);
    // Un toque sobre él abre su ficha de quitar, y quitarlo lo borra del diario.
    h.tocar_fila(*ultimo);
    ASSERT_EQ(h.pantalla(), "rm_quitar_menu");
    EXPECT_EQ(h.g().plato.numero, merluza);
    ASSERT_TRUE(h.tocar("bot_quitar_menu"));
    EXPECT_EQ(h.a().diario().contar_plato(h.a().hoy(), merluza), 0);
    EXPECT_EQ(h.a().diario().leer_menu_dia(h.a().hoy()).size(), 499u);
}

TEST(ultima_fila, la_ultima_fila_de_cada_categoria_se_alcanza_y_se_abre) {
    for (int fila_izquierda = 0; fila_izquierda < 9; ++fila_izquierda) {
        arnes h;
        llegar(h, "rm_menu_diario_categorias");
        // Las filas de categoría: cuatro a la izquierda, bajo «Recientes», y cinco a la derecha.
        std::vector<control*> filas;
        for (control* c : h.a().controles())
            if (c->nombre == "let_2") filas.push_back(c);
        ASSERT_EQ(filas.size(), 9u);
        const rectangulo z = filas[std::size_t(fila_izquierda)]->zona();
        h.tocar_en(z);
        ASSERT_EQ(h.pantalla(), "rm_menu_platos");
        const int categoria = h.g().categoria_selecionada;
        SCOPED_TRACE(categoria);
        const std::vector<int> platos = platos_de_categoria(h.g().des_platos, categoria);
        h.fotograma();
        for (int i = 0; i < 60; ++i) {
            h.arrastrar(500, 600, 150, 2);
            h.fotogramas(20);
        }
        const std::string nombre = leer_plato(h.g().des_platos[platos.back()]).nombre;
        const trazo* t = h.trazo_de_texto(nombre);
        ASSERT_NE(t, nullptr);
        // El nombre, centrado 40 por encima del final de su caja, se ve entero.
        EXPECT_LE(t->y, 640 - 40) << nombre;
        h.tocar_fila(*t);
        ASSERT_EQ(h.pantalla(), "rm_ficha_producto");
        EXPECT_EQ(h.g().plato.numero, platos.back());
    }
}

TEST(meses_lejanos, calendario_y_estadisticas_cruzan_años_hacia_atras_y_adelante) {
    for (const char* pantalla : {"rm_calendario", "rm_estadisticas"}) {
        SCOPED_TRACE(pantalla);
        const bool es_calendario = std::string_view(pantalla) == "rm_calendario";
        const char* atras = es_calendario ? "calen_izquierda" : "bot_izq_filtro";
        const char* adelante = es_calendario ? "calen_derecha" : "bot_der_filtro";
        arnes h;
        llegar(h, pantalla);
        // Un plato en febrero de 2000, 26 años y 10 meses antes.
        h.a().diario().anadir_plato({2000, 2, 29}, merluza);
        for (int i = 0; i < 12 * 26 + 10; ++i) ASSERT_TRUE(h.tocar(atras));
        h.fotogramas(6);
        EXPECT_EQ(h.g().mes_actual_calen, 2);
        EXPECT_EQ(h.g().ano_actual_calen, 2000);
        if (es_calendario) {
            int celdas = 0;
            for (const control* c : h.a().controles()) celdas += c->nombre == "calen_dia";
            EXPECT_EQ(celdas, 29);
            EXPECT_TRUE(h.dibujo_texto("150 kcal"));
        } else {
            EXPECT_TRUE(h.dibujo_texto("Total del mes: 150 kcal"));
            EXPECT_TRUE(h.dibujo_texto("29 de febrero"));
        }
        for (int i = 0; i < 12 * 40; ++i) ASSERT_TRUE(h.tocar(adelante));
        h.fotogramas(6);
        EXPECT_EQ(h.g().mes_actual_calen, 2);
        EXPECT_EQ(h.g().ano_actual_calen, 2040);
        EXPECT_FALSE(h.dibujado().empty());
    }
}

// Contenidos de base.ini que una persona (o un editor, o un disco) pudo dejar.
const std::vector<std::pair<const char*, std::string>>& archivos_raros() {
    static const std::vector<std::pair<const char*, std::string>> a{
        {"vacio", ""},
        {"basura_binaria", std::string("\x00\xff\xfe[\x01]\n=\x80\x81menu", 14)},
        {"sin_cerrar", "[2026-12-23\nmenu=1,2,\ncalorias=99"},
        {"indices_fuera", "[2026-12-23]\nmenu=-1,256,99999999999999999999,abc,,3,\ncalorias=xyz\n"},
        {"numeros_enormes",
         "[2026-12-23]\nmenu=5,\ncalorias=1e308\n[2026-12-22]\nmenu=5,\ncalorias=-1e308\n"},
        {"nan", "[2026-12-23]\nmenu=5,\ncalorias=nan\n[2026-12-21]\nmenu=5,\ncalorias=inf\n"},
        {"crlf_bom_comillas",
         "\xEF\xBB\xBF[2026-12-23]\r\nmenu = \"5,6,\"\r\ncalorias=\"120\"\r\n"},
        {"duplicados", "[2026-12-23]\nmenu=5,\nmenu=6,\ncalorias=1\n[2026-12-23]\ncalorias=2\n"},
        {"linea_enorme", "[2026-12-23]\nmenu=" + std::string(200000, '7') + ",\ncalorias=5\n"},
        {"sin_menu", "[2026-12-23]\ncalorias=400\n"},
    };
    return a;
}

TEST(base_ini_raro, ninguna_pantalla_se_rompe_y_se_puede_seguir_anadiendo) {
    for (const auto& [nombre, bytes] : archivos_raros()) {
        for (const auto& l : llegadas()) {
            SCOPED_TRACE(std::string(nombre) + " en " + l.pantalla);
            arnes h;
            h.datos().escribir(bytes);
            l.ir(h);
            h.fotogramas(8);
            EXPECT_FALSE(h.dibujado().empty());
            for (const std::string& t : h.textos()) EXPECT_FALSE(numero_roto(t)) << t;
            // En el diario se tocan también los controles a la vista.
            if (h.control_llamado("bot_cesta")) {
                ASSERT_TRUE(h.tocar("bot_cesta"));
                h.fotogramas(2);
                h.tocar_fila(salud::lista_mi_menu, 0);
                h.fotogramas(2);
            }
        }
        // Y añadir un plato sigue funcionando y queda guardado.
        SCOPED_TRACE(nombre);
        arnes h;
        h.datos().escribir(bytes);
        llegar(h, "rm_ficha_producto");
        const int plato = h.g().plato.numero;
        const int antes = h.a().diario().contar_plato(h.a().hoy(), plato);
        ASSERT_TRUE(h.tocar("bot_anadir_menu"));
        EXPECT_EQ(h.a().diario().contar_plato(h.a().hoy(), plato), antes + 1);
    }
}

}  // namespace
}  // namespace salud::prueba
