// Buscar platos, añadir calorías a mano y los platos propios, de punta a punta en el
// arnés: la tabla de búsquedas (acentos, mayúsculas, inicio de palabra, sin resultados),
// el formulario de calorías con sus límites y los totales en la cabecera, el calendario,
// las estadísticas y la exportación; crear, cambiar y borrar un plato propio con los días
// que ya lo tenían intactos.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "diario/base_entradas.h"
#include "diario/busqueda.h"
#include "diario/exportar.h"
#include "diario/pantalla_anadir_calorias.h"
#include "diario/pantalla_nuevo_plato.h"
#include "diario/platos.h"
#include "diario/platos_propios.h"
#include "plataforma/cadenas.h"
#include "programas/prueba/arnes.h"
#include "ui/campo_texto.h"

namespace {

using salud::prueba::arnes;

std::vector<std::string> nombres_hallados(const std::vector<salud::plato_buscable>& platos,
                                          std::string_view consulta) {
    std::vector<std::string> n;
    for (const std::size_t i : salud::buscar(platos, consulta)) n.push_back(platos[i].nombre);
    return n;
}

std::vector<salud::plato_buscable> catalogo_y_propios() {
    std::vector<salud::plato_propio> propios(3);
    propios[0] = {1, "Agua con limón", 0, {}, {}, {}, 1, false};
    propios[1] = {2, "LIMONADA casera", 90, {}, {}, {}, 1, false};
    propios[2] = {3, "Limón borrado", 10, {}, {}, {}, 3, true};
    return salud::platos_buscables(salud::registros_platos(), propios);
}

TEST(Buscar, TablaDeBusquedas) {
    const auto platos = catalogo_y_propios();
    const struct {
        const char* consulta;
        std::vector<std::string> esperado;  // el principio de la lista, en orden
        bool entera;                        // la lista es exactamente esa
    } casos[] = {
        {"melon", {"Melón (tajada)"}, true},
        {"MELÓN", {"Melón (tajada)"}, true},
        {"  Melón  ", {"Melón (tajada)"}, true},
        {"pina", {"Piña (rodaja)", "Espinacas a la crema (ración)"}, false},
        {"platano", {"Plátano (unidad)"}, true},
        // Los propios también; el borrado no. «limonada» empieza por lo buscado: va antes.
        {"limon", {"LIMONADA casera", "Agua con limón"}, true},
        // Primero los que empiezan por lo buscado, luego los que lo tienen al inicio de
        // otra palabra, cada grupo por orden alfabético sin acentos.
        {"pollo",
         {"Pollo al ajillo (ración)", "Pollo al chilindrón (ración)", "Pollo asado (cuarto)",
          "Pollo en pepitoria (ración)", "Alitas de pollo fritas (ración)",
          "Arroz con pollo (plato)"},
         false},
        {"ajillo pollo", {"Pollo al ajillo (ración)"}, true},
        {"xyzzy", {}, true},
        {"", {}, true},
        {" ,;", {}, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.consulta);
        const auto n = nombres_hallados(platos, c.consulta);
        if (c.entera) {
            EXPECT_EQ(n, c.esperado);
        } else {
            ASSERT_GE(n.size(), c.esperado.size());
            EXPECT_EQ(std::vector<std::string>(n.begin(), n.begin() + long(c.esperado.size())),
                      c.esperado);
        }
    }
    // Dentro de una palabra también casa, pero tras los inicios de palabra.
    const auto pan = nombres_hallados(platos, "pan");
    const auto empieza = [&](std::string_view prefijo) {
        return std::find_if(pan.begin(), pan.end(),
                            [&](const std::string& n) { return n.starts_with(prefijo); });
    };
    const auto empanado = empieza("Filete de pollo empanado");
    const auto barra = empieza("Pan de barra");
    ASSERT_NE(empanado, pan.end());
    ASSERT_NE(barra, pan.end());
    EXPECT_LT(barra, empanado);
    EXPECT_EQ(salud::normalizar("ÁÉÍÓÚÜÑÇ áéíóúüñç Año"), "aeiouunc aeiouunc ano");
}

// Del menú principal a la lista de categorías del día de hoy.
void a_categorias(arnes& h) {
    ASSERT_TRUE(h.tocar("entrar"));
    ASSERT_TRUE(h.tocar("bot_gestionar_calorias"));
    ASSERT_TRUE(h.tocar("bot_anadir_entrada"));
    ASSERT_TRUE(h.tocar("let_1"));
    ASSERT_EQ(h.pantalla(), "rm_menu_diario_categorias");
}

const salud::fecha hoy{2026, 12, 23};

TEST(Buscar, EscribirBuscarYAnadirElResultado) {
    arnes h;
    a_categorias(h);
    ASSERT_TRUE(h.tocar("campo_buscar_categorias"));
    ASSERT_EQ(h.pantalla(), "rm_buscar");
    ASSERT_NE(h.a().foco_texto(), nullptr) << "el campo de buscar empieza con el foco";
    h.escribir("mel");
    EXPECT_TRUE(h.dibujo_texto("Melón (tajada)"));
    h.escribir("on");
    EXPECT_TRUE(h.dibujo_texto("Melón (tajada)")) << "cambia con cada letra";
    // Retroceso borra en el campo y no cambia de pantalla.
    h.retroceso();
    EXPECT_EQ(h.pantalla(), "rm_buscar");
    EXPECT_EQ(h.g().texto_busqueda, "melo");
    h.escribir("n");
    const auto* fila = h.trazo_de_texto("Melón (tajada)");
    ASSERT_NE(fila, nullptr);
    h.tocar_fila(*fila);
    ASSERT_EQ(h.pantalla(), "rm_ficha_producto");
    ASSERT_TRUE(h.tocar("bot_anadir_menu"));
    EXPECT_TRUE(h.dibujo_texto("En tu menú: 1"));
    const int melon = h.g().plato.numero;
    EXPECT_EQ(h.a().diario().leer_menu_dia(hoy), std::vector<int>{melon});
    // Con el campo enfocado, Escape y Espacio son del campo, no de la navegación con
    // teclado (que con Escape volvería atrás).
    ASSERT_TRUE(h.tocar("volver_producto"));
    ASSERT_EQ(h.pantalla(), "rm_buscar");
    h.teclas({salud::tecla::espacio, salud::tecla::escape});
    h.fotogramas(3);
    EXPECT_EQ(h.pantalla(), "rm_buscar");
    EXPECT_EQ(h.a().foco_texto(), nullptr) << "Escape suelta el campo";
    h.teclas({salud::tecla::escape});
    h.fotogramas(3);
    EXPECT_EQ(h.pantalla(), "rm_menu_diario_categorias") << "sin campo enfocado, Escape vuelve";
    ASSERT_TRUE(h.tocar("campo_buscar_categorias"));
    const auto* otra = h.trazo_de_texto("Melón (tajada)");
    ASSERT_NE(otra, nullptr) << "la búsqueda sigue al volver";
    h.tocar_fila(*otra);
    ASSERT_EQ(h.pantalla(), "rm_ficha_producto");
    // Volver de la ficha lleva a la misma búsqueda.
    ASSERT_TRUE(h.tocar("volver_producto"));
    ASSERT_EQ(h.pantalla(), "rm_buscar");
    EXPECT_TRUE(h.dibujo_texto("Melón (tajada)"));
}

TEST(Buscar, SinResultadosLoDiceYOfreceCrearElPlato) {
    arnes h;
    a_categorias(h);
    ASSERT_TRUE(h.tocar("campo_buscar_categorias"));
    h.escribir("Gazpacho de sandía");
    EXPECT_TRUE(h.dibujo_texto("Gazpacho de sandía")) << "el campo enseña lo escrito";
    EXPECT_TRUE(h.dibujo_texto("Ningún plato se llama «Gazpacho de sandía». ¿Lo creas?"));
    ASSERT_TRUE(h.control_llamado("bot_crear_plato")->visible);
    ASSERT_TRUE(h.tocar("bot_crear_plato"));
    ASSERT_EQ(h.pantalla(), "rm_nuevo_plato");
    auto* nombre = dynamic_cast<salud::campo_texto*>(h.control_llamado("campo_nombre"));
    ASSERT_NE(nombre, nullptr);
    EXPECT_EQ(nombre->texto(), "Gazpacho de sandía");
}

// Las filas de la búsqueda, por su número, como las dice la descripción.
std::vector<std::string> filas_descritas(arnes& h) {
    std::vector<std::string> f;
    for (const auto& n : h.describir().nodos)
        if (n.papel == salud::rol::fila && n.control == "control_buscar") {
            if (std::size_t(n.indice) >= f.size()) f.resize(std::size_t(n.indice) + 1);
            f[std::size_t(n.indice)] = n.etiqueta;
        }
    return f;
}

// Las filas que no se ven se describen sin dibujarlas, y las que no cambian no se vuelven a
// describir: cada una debe decir lo mismo se vea o no, y la lista descrita debe seguir a
// cada búsqueda sin restos de la anterior.
TEST(Buscar, CadaFilaDiceLoMismoSeVeaONoYLaDescripcionSigueALaLista) {
    arnes h;
    std::string bytes;
    for (int i = 1; i <= 40; ++i)
        bytes += "[plato-propio-" + std::to_string(i) + "]\nnombre=Receta número " +
                 std::to_string(i) + "\ncalorias=" + std::to_string(100 + i) + "\ncategoria=1\n";
    // Uno con un valor que no vale lleva su aviso también en la descripción.
    bytes += "[plato-propio-41]\nnombre=Receta número 41\ncalorias=-5\ncategoria=1\n";
    // Dos búsquedas con tantas filas la una como la otra: la misma ventana, otras filas.
    for (int i = 1; i <= 40; ++i)
        bytes += "[plato-propio-" + std::to_string(41 + i) +
                 "]\nnombre=" + (i <= 20 ? "Kibo " : "Kuma ") + std::to_string(i) +
                 "\ncalorias=90\ncategoria=1\n";
    h.datos().escribir(bytes);
    a_categorias(h);
    ASSERT_TRUE(h.tocar("campo_buscar_categorias"));
    h.escribir("receta");
    const auto arriba = filas_descritas(h);
    ASSERT_EQ(arriba.size(), 41u);
    EXPECT_EQ(arriba.front(), "Receta número 1 · propio");
    EXPECT_EQ(arriba.back(), "Receta número 9 · propio") << "en orden alfabético";
    EXPECT_NE(
        std::find(arriba.begin(), arriba.end(), "Receta número 41 · propio: revisa sus valores"),
        arriba.end());
    // Abajo del todo, las de arriba ya no se ven y las de abajo se dibujan.
    h.rueda(100000);
    h.fotograma();
    EXPECT_TRUE(h.dibujo_texto("Receta número 9"));
    EXPECT_FALSE(h.dibujo_texto("Receta número 1"));
    EXPECT_EQ(filas_descritas(h), arriba);

    // Sin cambiar nada, la descripción no cambia de versión; al cambiar la lista, sí, y
    // queda solo la lista nueva.
    const auto version = h.a().version_descripcion();
    h.fotogramas(3);
    EXPECT_EQ(h.a().version_descripcion(), version);
    h.escribir(" 3");
    EXPECT_GT(h.a().version_descripcion(), version);
    std::vector<std::string> con_3{"Receta número 3 · propio"};
    // Primero las que tienen una palabra que empieza por 3; luego las que lo llevan dentro.
    for (int i : {30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 13, 23})
        con_3.push_back("Receta número " + std::to_string(i) + " · propio");
    EXPECT_EQ(filas_descritas(h), con_3);
    const auto& nodos = h.describir().nodos;
    EXPECT_EQ(nodos.front().papel, salud::rol::titulo);
    EXPECT_EQ(nodos.back().papel, salud::rol::volver) << "el volver, el último, sin restos detrás";
    h.retroceso();
    h.retroceso();
    EXPECT_EQ(filas_descritas(h), arriba) << "de vuelta a la lista entera";
    const auto filas_de = [](std::string_view nombre, int desde) {
        std::vector<std::string> f;
        for (int i = desde; i < desde + 20; ++i)
            f.push_back(std::string(nombre) + std::to_string(i));
        std::sort(f.begin(), f.end());
        for (auto& x : f) x += " · propio";
        return f;
    };
    h.a().escribir("campo_buscar", "kibo");
    h.fotograma();
    EXPECT_EQ(filas_descritas(h), filas_de("Kibo ", 1));
    h.a().escribir("campo_buscar", "kuma");
    h.fotograma();
    EXPECT_EQ(filas_descritas(h), filas_de("Kuma ", 21));
}

bool algun_texto_con(const arnes& h, std::string_view parte) {
    const auto t = h.textos();
    return std::any_of(t.begin(), t.end(),
                       [&](const std::string& x) { return x.find(parte) != std::string::npos; });
}

std::string total_cabecera(const arnes& h) {
    for (const auto& t : h.dibujado())
        if (t.tipo == salud::prueba::tipo_trazo::texto && t.nombre == "fnt_naranja_big")
            return t.texto;
    return "?";
}

TEST(CaloriasAnadidas, LimitesTotalesEnTodasPartesYQuitar) {
    arnes h;
    a_categorias(h);
    ASSERT_TRUE(h.tocar("bot_anadir_calorias"));
    ASSERT_EQ(h.pantalla(), "rm_anadir_calorias");
    const std::string error = "Escribe cuántas calorías: de 1 a 5000 kcal.";
    for (const char* kcal : {"", "0", "5001", ","}) {
        SCOPED_TRACE(kcal);
        ASSERT_TRUE(h.tocar("campo_kcal"));
        for (int i = 0; i < 6; ++i) h.retroceso();
        h.escribir(kcal);
        ASSERT_TRUE(h.tocar("bot_anadir_calorias"));
        EXPECT_EQ(h.pantalla(), "rm_anadir_calorias");
        EXPECT_TRUE(h.dibujo_texto(error));
    }
    EXPECT_FALSE(h.base_ini().has_value()) << "nada que no vale se guarda";
    ASSERT_TRUE(h.tocar("campo_kcal"));
    for (int i = 0; i < 6; ++i) h.retroceso();
    h.escribir("650,5");
    ASSERT_TRUE(h.tocar("campo_nombre"));
    h.escribir("Menú del bar");
    h.intro();  // Intro en el último campo añade
    ASSERT_EQ(h.pantalla(), "rm_mi_menu");
    EXPECT_EQ(total_cabecera(h), "650.50");
    EXPECT_TRUE(h.dibujo_texto("Menú del bar · 650.50 kcal"));

    // El calendario, las estadísticas y la exportación lo cuentan.
    ASSERT_TRUE(h.tocar("bot_calendario"));
    h.fotogramas(6);
    EXPECT_TRUE(algun_texto_con(h, "650.50")) << "la casilla del día enseña su total";
    ASSERT_TRUE(h.tocar("volver_entrada"));
    ASSERT_TRUE(h.tocar("bot_estadisticas"));
    EXPECT_TRUE(h.dibujo_texto("Total del mes: 650,50 kcal"));
    EXPECT_NE(
        salud::exportar_csv(*h.base_ini()).find("2026-12-23,Menú del bar (650.50 kcal),650.50"),
        std::string::npos);

    // Se quita como un plato.
    ASSERT_TRUE(h.tocar("bot_cesta"));
    const auto* fila = h.trazo_de_texto("Menú del bar · 650.50 kcal");
    ASSERT_NE(fila, nullptr);
    h.tocar_fila(*fila);
    ASSERT_EQ(h.pantalla(), "rm_quitar_menu");
    EXPECT_TRUE(h.dibujo_texto("Calorías: 650.50 kcal"));
    EXPECT_TRUE(h.dibujo_texto("En tu menú: 1"));
    ASSERT_TRUE(h.tocar("bot_quitar_menu"));
    ASSERT_EQ(h.pantalla(), "rm_mi_menu");
    EXPECT_EQ(total_cabecera(h), "0");
    EXPECT_FALSE(h.a().diario().dia_con_menu(hoy));
    ASSERT_TRUE(h.tocar("bot_calendario"));
    h.fotogramas(6);
    EXPECT_FALSE(algun_texto_con(h, "650.50"));
}

TEST(CaloriasAnadidas, DesdeElMenuDelDiaYSinNombre) {
    arnes h;
    a_categorias(h);
    ASSERT_TRUE(h.tocar("volver_menu1"));
    ASSERT_TRUE(h.tocar("bot_cesta"));
    ASSERT_EQ(h.pantalla(), "rm_mi_menu");
    ASSERT_TRUE(h.tocar("bot_anadir_calorias"));
    ASSERT_EQ(h.pantalla(), "rm_anadir_calorias");
    ASSERT_TRUE(h.tocar("campo_kcal"));
    h.escribir("300");
    ASSERT_TRUE(h.tocar("bot_anadir_calorias"));
    ASSERT_EQ(h.pantalla(), "rm_mi_menu");
    EXPECT_TRUE(h.dibujo_texto("Calorías añadidas · 300 kcal"));
    EXPECT_EQ(h.a().diario().leer_calorias_dia(hoy), 300);
    ASSERT_TRUE(h.tocar("bot_anadir_calorias"));
    ASSERT_TRUE(h.tocar("volver_calorias"));
    EXPECT_EQ(h.pantalla(), "rm_mi_menu") << "el formulario vuelve a donde se abrió";
}

// Rellena el formulario del plato: los campos que se dan, en orden.
void escribir_en(arnes& h, const char* campo, std::string_view texto) {
    ASSERT_TRUE(h.tocar(campo));
    for (int i = 0; i < 60; ++i) h.retroceso();
    h.escribir(texto);
}

TEST(PlatosPropios, CrearCambiarYBorrarSinTocarLosDiasQueLoTienen) {
    arnes h;
    a_categorias(h);
    h.g().categoria_selecionada = 0;  // la última categoría vista: «Aves y pollo»
    ASSERT_TRUE(h.tocar("bot_nuevo_plato"));
    ASSERT_EQ(h.pantalla(), "rm_nuevo_plato");
    ASSERT_TRUE(h.tocar("bot_guardar_plato"));
    EXPECT_TRUE(h.dibujo_texto("Ponle un nombre (hasta 51 caracteres)."));
    escribir_en(h, "campo_nombre", std::string(52, 'a'));
    auto* nombre = dynamic_cast<salud::campo_texto*>(h.control_llamado("campo_nombre"));
    EXPECT_EQ(nombre->texto().size(), 51u) << "el campo no pasa de 51 caracteres";
    escribir_en(h, "campo_nombre", "Tortilla de la abuela");
    ASSERT_TRUE(h.tocar("bot_guardar_plato"));
    EXPECT_TRUE(h.dibujo_texto("Escribe sus calorías: de 0 a 5000 kcal."));
    escribir_en(h, "campo_kcal", "900");
    escribir_en(h, "campo_proteinas", "12");
    escribir_en(h, "campo_grasas", "20,5");
    escribir_en(h, "campo_carbohidratos", "25");
    // 4·12 + 9·20,5 + 4·25 = 332,5: 900 no cuadra. Avisa, pero deja guardar.
    EXPECT_TRUE(h.dibujo_texto(
        "Ojo: con esos nutrientes saldrían unas 333 kcal. Revísalo o guárdalo así."));
    escribir_en(h, "campo_kcal", "350");
    EXPECT_FALSE(h.dibujo_texto(
        "Ojo: con esos nutrientes saldrían unas 333 kcal. Revísalo o guárdalo así."));
    // La categoría empieza en la elegida (la 0, «Aves y pollo») y las flechas siguen el
    // orden de la lista de categorías.
    ASSERT_TRUE(h.tocar("bot_categoria_siguiente"));
    EXPECT_TRUE(h.dibujo_texto("Carne"));
    ASSERT_TRUE(h.tocar("bot_categoria_anterior"));
    ASSERT_TRUE(h.tocar("bot_categoria_anterior"));
    EXPECT_TRUE(h.dibujo_texto("Otros"));
    ASSERT_TRUE(h.tocar("bot_guardar_plato"));
    ASSERT_EQ(h.pantalla(), "rm_ficha_producto");
    EXPECT_TRUE(h.dibujo_texto("Tortilla de la abuela"));
    EXPECT_TRUE(h.dibujo_texto("Calorías: 350 kcal"));
    EXPECT_TRUE(h.dibujo_texto("Grasas: 20.50 g"));
    ASSERT_TRUE(h.tocar("bot_anadir_menu"));
    EXPECT_TRUE(h.dibujo_texto("En tu menú: 1"));
    EXPECT_EQ(h.a().diario().leer_calorias_dia(hoy), 350);

    // En su categoría, tras los del catálogo y marcado como propio.
    ASSERT_TRUE(h.tocar("volver_producto"));
    ASSERT_EQ(h.pantalla(), "rm_menu_platos");
    EXPECT_EQ(h.g().categoria_selecionada, 8);
    // Queda bajo la vista: la descripción, que lleva todas las filas, dice dónde.
    const auto catalogo = salud::platos_de_categoria(salud::registros_platos(), 8);
    const auto& filas = h.describir().nodos;
    const auto suya = std::find_if(filas.begin(), filas.end(), [](const salud::nodo_semantico& n) {
        return n.etiqueta == "Tortilla de la abuela · propio";
    });
    ASSERT_NE(suya, filas.end());
    EXPECT_EQ(suya->papel, salud::rol::fila);
    EXPECT_EQ(suya->indice, int(catalogo.size()));
    const auto* antes = h.describir().buscar(
        salud::string_explode(salud::registros_platos()[catalogo.back()], ',')[1],
        salud::rol::fila);
    ASSERT_NE(antes, nullptr);
    EXPECT_GT(suya->caja.arriba, antes->caja.arriba);

    // Cambiarlo: el día que ya lo tiene guarda las calorías de entonces. Como el lector de
    // pantalla: la lista sube hasta la fila y la toca.
    h.a().activar(suya->control, suya->indice);
    h.fotogramas(4);
    ASSERT_EQ(h.pantalla(), "rm_ficha_producto");
    ASSERT_TRUE(h.tocar("bot_cambiar_plato"));
    ASSERT_EQ(h.pantalla(), "rm_nuevo_plato");
    nombre = dynamic_cast<salud::campo_texto*>(h.control_llamado("campo_nombre"));
    ASSERT_NE(nombre, nullptr);
    EXPECT_EQ(nombre->texto(), "Tortilla de la abuela");
    EXPECT_EQ(dynamic_cast<salud::campo_texto*>(h.control_llamado("campo_grasas"))->texto(),
              "20,5");
    escribir_en(h, "campo_kcal", "400");
    ASSERT_TRUE(h.tocar("bot_guardar_plato"));
    ASSERT_EQ(h.pantalla(), "rm_ficha_producto");
    EXPECT_TRUE(h.dibujo_texto("Calorías: 400 kcal"));
    EXPECT_TRUE(h.dibujo_texto("En tu menú: 1"));
    EXPECT_EQ(h.a().diario().leer_calorias_dia(hoy), 350);

    // Y en la búsqueda.
    h.a().ir_a("rm_buscar");
    h.fotograma();
    h.escribir("tortilla abuela");
    EXPECT_TRUE(h.dibujo_texto("Tortilla de la abuela"));

    // Borrarlo pide dos toques; luego no está en su lista ni en la búsqueda.
    const auto* r = h.trazo_de_texto("Tortilla de la abuela");
    h.tocar_fila(*r);
    ASSERT_EQ(h.pantalla(), "rm_ficha_producto");
    ASSERT_TRUE(h.tocar("bot_borrar_plato"));
    EXPECT_EQ(h.pantalla(), "rm_ficha_producto");
    ASSERT_TRUE(h.tocar("bot_borrar_plato"));
    ASSERT_EQ(h.pantalla(), "rm_buscar");
    EXPECT_FALSE(h.dibujo_texto("Tortilla de la abuela"));
    h.g().categoria_selecionada = 8;
    h.a().ir_a("rm_menu_platos");
    EXPECT_EQ(h.describir().buscar("Tortilla de la abuela · propio"), nullptr);

    // El día lo sigue teniendo, con su nombre y sus calorías; quitarlo resta esas.
    ASSERT_TRUE(h.tocar("bot_cesta"));
    const auto* del_dia = h.trazo_de_texto("Tortilla de la abuela");
    ASSERT_NE(del_dia, nullptr);
    h.tocar_fila(*del_dia);
    ASSERT_EQ(h.pantalla(), "rm_quitar_menu");
    EXPECT_TRUE(h.dibujo_texto("Calorías: 350 kcal"));
    ASSERT_TRUE(h.tocar("bot_quitar_menu"));
    EXPECT_EQ(h.a().diario().leer_calorias_dia(hoy), 0);
}

// Los nombres se normalizan al leerlos: tras cambiar un plato, aquí o en otro proceso, la
// búsqueda ve el nombre de ahora y no el de antes.
TEST(PlatosPropios, LaBusquedaVeElNombreDeAhora) {
    arnes h;
    salud::base_entradas& d = h.a().diario();
    const auto hallados = [&](std::string_view consulta) {
        const auto& propios = d.platos_propios();
        return nombres_hallados(salud::platos_buscables({}, propios, d.nombres_normalizados()),
                                consulta);
    };
    using lista = std::vector<std::string>;
    salud::plato_propio p;
    p.nombre = "Tarta de Limón";
    p.calorias = 300;
    p.numero = d.crear_plato_propio(p);
    ASSERT_GT(p.numero, 0);
    EXPECT_EQ(hallados("limon"), lista{"Tarta de Limón"});
    p.nombre = "Flan de Café";
    ASSERT_TRUE(d.cambiar_plato_propio(p));
    EXPECT_EQ(hallados("limon"), lista{});
    EXPECT_EQ(hallados("cafe"), lista{"Flan de Café"});
    std::string bytes = *h.base_ini();
    const std::string_view viejo = "Flan de Café";
    bytes.replace(bytes.find(viejo), viejo.size(), "Natillas ÑAM");
    ASSERT_TRUE(h.datos().escribir(bytes));
    EXPECT_EQ(hallados("cafe"), lista{});
    EXPECT_EQ(hallados("nam"), lista{"Natillas ÑAM"});
    EXPECT_EQ(d.nombres_normalizados(), lista{"natillas nam"});
}

}  // namespace

namespace {

// Un plato propio editado a mano con un valor que no vale: la ficha lo dice al leerlo,
// «Añadir al menú» no guarda nada, la banda lo explica y la cuenta no sube.
TEST(PlatosPropios, UnValorEditadoAManoQueNoValeSeVeYNoSeCuenta) {
    const struct {
        const char* linea;
        const char* dice;
    } casos[] = {
        {"calorias=-5", "Las calorías no valen"},     {"calorias=1e13", "Las calorías no valen"},
        {"calorias=nan", "Un valor no es un número"}, {"proteinas=-1", "Las proteínas no valen"},
        {"grasas=mucha", "Un valor no es un número"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linea);
        arnes h;
        const bool kcal = std::string_view(c.linea).starts_with("calorias");
        const std::string bytes = std::string("[plato-propio-1]\nnombre=Tarta\n") + c.linea +
                                  (kcal ? "" : "\ncalorias=300") + "\ncategoria=8\n";
        h.datos().escribir(bytes);
        const auto propios = h.a().diario().platos_propios();
        ASSERT_EQ(propios.size(), 1u);
        EXPECT_NE(propios[0].problema.find(c.dice), std::string::npos) << propios[0].problema;
        // Al buscarlo ya se ve que hay que revisarlo.
        h.a().ir_a(salud::id_pantalla::buscar);
        h.fotograma();
        h.escribir("Tarta");
        EXPECT_TRUE(h.dibujo_texto("· propio: revisa sus valores"));
        h.g().plato = {salud::tipo_plato::propio, 1, salud::id_pantalla::buscar};
        h.a().ir_a(salud::id_pantalla::ficha_producto);
        h.fotograma();
        EXPECT_TRUE(h.dibujo_texto(propios[0].problema));
        EXPECT_TRUE(h.dibujo_texto("En tu menú: 0"));
        ASSERT_TRUE(h.tocar("bot_anadir_menu"));
        EXPECT_FALSE(h.a().diario().guardado());
        EXPECT_EQ(h.a().diario().aviso().titulo, "No se ha añadido");
        EXPECT_NE(h.a().diario().aviso().motivo.find("«Tarta»"), std::string::npos);
        EXPECT_TRUE(h.dibujo_texto("En tu menú: 0"));
        EXPECT_FALSE(h.dibujo_texto("En tu menú: 1"));
        EXPECT_EQ(h.base_ini(), bytes) << "nada cambia";
        // Lo que vale se añade y la banda se va.
        h.a().diario().anadir_plato(h.g().seleccionada(), 5);
        EXPECT_TRUE(h.a().diario().guardado());
        EXPECT_FALSE(h.a().diario().aviso().hay());
    }
}

// Lo que se lee como cero es un cero, se escriba como se escriba; lo que no es un número, no.
TEST(PlatosPropios, UnCeroEscritoDeOtroModoNoEsUnValorQueNoVale) {
    const std::pair<const char*, bool> casos[] = {
        {"0", true},    {"0,0", true},  {"-0", true}, {"0x0", true}, {" 0.00 ", true},
        {"0x10", true}, {"nan", false}, {"x", false}, {"0x", false}, {"-", false},
    };
    for (const auto& [valor, vale] : casos) {
        SCOPED_TRACE(valor);
        const auto doc = salud::documento_ini::leer(
            std::string("[plato-propio-1]\nnombre=Caldo\ncalorias=10\ngrasas=") + valor + "\n");
        EXPECT_EQ(salud::propios::leer(*doc.seccion("plato-propio-1"), 1).problema.empty(), vale);
    }
}

TEST(PlatosPropios, CrearOCambiarConValoresQueNoValenNoGuarda) {
    salud::prueba::almacen_memoria datos;
    salud::base_entradas diario(datos);
    salud::plato_propio p;
    p.nombre = "Tarta";
    p.calorias = -5;
    EXPECT_EQ(diario.crear_plato_propio(p), 0);
    EXPECT_FALSE(diario.guardado());
    EXPECT_FALSE(datos.contenido.has_value());
    p.calorias = 300;
    p.numero = diario.crear_plato_propio(p);
    ASSERT_EQ(p.numero, 1);
    p.grasas = 2e5;
    EXPECT_FALSE(diario.cambiar_plato_propio(p));
    EXPECT_FALSE(diario.guardado());
    EXPECT_EQ(diario.platos_propios()[0].grasas, std::nullopt);
}

using salud::id_pantalla;
using salud::plato_elegido;
using salud::tipo_plato;

TEST(PlatoElegido, CadaListaDiceQuePlatoEsYLaFichaVuelveAElla) {
    arnes h;
    a_categorias(h);
    salud::plato_propio tortilla;
    tortilla.nombre = "Tortilla de la abuela";
    tortilla.calorias = 350;
    tortilla.categoria = 8;
    const int n = h.a().diario().crear_plato_propio(tortilla);
    ASSERT_GT(n, 0);
    struct caso {
        const char* como;
        std::function<void(arnes&)> elegir;
        plato_elegido esperado;
        const char* vuelve;
    };
    const auto fila = [](arnes& h, const char* texto) {
        const auto* t = h.trazo_de_texto(texto);
        ASSERT_NE(t, nullptr) << texto;
        h.tocar_fila(*t);
    };
    const auto en_la_lista = [&](arnes& h, const char* texto) {
        h.g().categoria_selecionada = 8;
        h.a().ir_a(id_pantalla::menu_platos);
        h.fotograma();
        h.a().desplazar_lista(-2000);  // los propios van al final
        h.fotogramas(2);
        fila(h, texto);
    };
    const auto buscado = [&](arnes& h, const char* busca, const char* texto) {
        h.g().texto_busqueda.clear();  // la búsqueda de antes se queda al volver
        h.a().ir_a(id_pantalla::buscar);
        h.fotograma();
        h.escribir(busca);
        fila(h, texto);
    };
    salud::platos(h.g());
    int melon = -1;
    for (const auto& p : salud::platos_buscables(h.g().des_platos, {}))
        if (!p.propio && p.nombre == "Melón (tajada)") melon = p.indice;
    ASSERT_GE(melon, 0);
    const caso casos[] = {
        {"propio en su lista",
         [&](arnes& h) { en_la_lista(h, "Tortilla de la abuela"); },
         {tipo_plato::propio, n, id_pantalla::menu_platos},
         "rm_menu_platos"},
        {"propio buscado",
         [&](arnes& h) { buscado(h, "tortilla abu", "Tortilla de la abuela"); },
         {tipo_plato::propio, n, id_pantalla::buscar},
         "rm_buscar"},
        {"del catálogo buscado",
         [&](arnes& h) { buscado(h, "melon", "Melón (tajada)"); },
         {tipo_plato::catalogo, melon, id_pantalla::buscar},
         "rm_buscar"},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.como);
        c.elegir(h);
        ASSERT_EQ(h.pantalla(), "rm_ficha_producto");
        EXPECT_EQ(h.g().plato, c.esperado);
        EXPECT_EQ(h.control_llamado("bot_cambiar_plato") != nullptr, c.esperado.propio());
        ASSERT_TRUE(h.tocar("volver_producto"));
        EXPECT_EQ(h.pantalla(), c.vuelve);
    }
    // Desde la ficha de un plato propio, el formulario lo cambia; desde las categorías,
    // aunque el elegido siga siendo ese plato, crea otro.
    en_la_lista(h, "Tortilla de la abuela");
    ASSERT_TRUE(h.tocar("bot_cambiar_plato"));
    ASSERT_EQ(h.pantalla(), "rm_nuevo_plato");
    EXPECT_TRUE(h.dibujo_texto("Cambiar el plato"));
    h.a().ir_a(id_pantalla::menu_diario_categorias);
    h.fotograma();
    ASSERT_TRUE(h.tocar("bot_nuevo_plato"));
    ASSERT_EQ(h.pantalla(), "rm_nuevo_plato");
    EXPECT_TRUE(h.dibujo_texto("Nuevo plato"));
    const auto* campo = dynamic_cast<salud::campo_texto*>(h.control_llamado("campo_nombre"));
    ASSERT_NE(campo, nullptr);
    EXPECT_EQ(campo->texto(), "");
}

TEST(PlatoElegido, LaFichaDeUnPlatoPropioBorradoPorFueraVuelveASuListaSinAnadirNada) {
    arnes h;
    a_categorias(h);
    salud::plato_propio tortilla;
    tortilla.nombre = "Tortilla de la abuela";
    tortilla.calorias = 350;
    const int n = h.a().diario().crear_plato_propio(tortilla);
    ASSERT_GT(n, 0);
    h.g().plato = {tipo_plato::propio, n, id_pantalla::buscar};
    h.a().ir_a(id_pantalla::ficha_producto);
    h.fotograma();
    ASSERT_TRUE(h.dibujo_texto("Tortilla de la abuela"));
    // Otra pestaña lo borra con la ficha abierta.
    salud::base_entradas otra(h.datos());
    ASSERT_TRUE(otra.borrar_plato_propio(n));
    h.fotogramas(2);
    EXPECT_EQ(h.pantalla(), "rm_buscar");
    EXPECT_EQ(h.a().diario().leer_calorias_dia(hoy), 0);
    EXPECT_TRUE(h.a().diario().leer_menu_dia(hoy).empty());
}

}  // namespace
