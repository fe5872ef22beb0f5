// La entrada actúa en el fotograma en que llega y solo sobre la pantalla a la que iba: un
// toque o una activación con un campo enfocado no esperan a que se cierre el teclado,
// Intro pasa de campo en campo de uno en uno, un campo dibujado sobre una fila se lleva el
// toque y un campo alcanzado con el tabulador recibe lo escrito en seguida.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "diario/base_entradas.h"
#include "diario/pantalla_buscar.h"
#include "programas/prueba/arnes.h"
#include "ui/campo_texto.h"
#include "ui/semantica.h"

namespace salud::prueba {
namespace {

const fecha hoy{2026, 12, 23};

std::string texto_de(arnes& h, std::string_view campo) {
    const auto* c = dynamic_cast<const campo_texto*>(h.control_llamado(campo));
    return c ? c->texto() : "(no hay campo " + std::string(campo) + ")";
}

std::string enfocado(arnes& h) {
    const control* c = h.a().foco_texto();
    return c ? c->nombre : "";
}

TEST(Entrada, IntroPasaAlCampoSiguienteUnaVezYEnElUltimoUsaElBotonPrincipal) {
    struct campo {
        const char* nombre;
        const char* texto;
    };
    struct formulario {
        const char* pantalla;
        std::vector<campo> campos;
        const char* llega;  // tras el Intro del último campo
        std::function<void(arnes&)> comprobar;
        std::function<void(arnes&)> preparar = {};  // tras llegar a la pantalla
    };
    const formulario formularios[] = {
        {"rm_anadir_calorias",
         {{"campo_kcal", "650"}, {"campo_nombre", "Menú del bar"}},
         "rm_mi_menu",
         [](arnes& h) { EXPECT_EQ(h.a().diario().leer_calorias_dia(hoy), 650); }},
        {"rm_nuevo_plato",
         {{"campo_nombre", "Tortilla de prueba"},
          {"campo_kcal", "300"},
          {"campo_proteinas", "12"},
          {"campo_grasas", "20"},
          {"campo_carbohidratos", "5"}},
         "rm_ficha_producto",
         [](arnes& h) {
             const auto propios = h.a().diario().platos_propios();
             ASSERT_EQ(propios.size(), 1u);
             EXPECT_EQ(propios[0].nombre, "Tortilla de prueba");
             EXPECT_EQ(propios[0].calorias, 300);
             EXPECT_EQ(propios[0].carbohidratos, 5);
         }},
        // La ficha de un plato que se pide en gramos: el campo de gramos y «Añadir al menú».
        {"rm_ficha_producto",
         {{"campo_gramos", "150"}},
         "rm_ficha_producto",
         [](arnes& h) {
             const auto e = h.a().diario().leer_entradas_dia(hoy);
             ASSERT_EQ(e.size(), 1u);
             EXPECT_NE(h.a().diario().leer_calorias_dia(hoy), 0);
             EXPECT_EQ(h.a().foco_texto(), nullptr);
         },
         [](arnes& h) {
             // Pechuga de pollo a la plancha (100 g), como en las capturas.
             h.g().plato = {tipo_plato::catalogo, 5, id_pantalla::menu_platos};
             h.a().ir_a(id_pantalla::ficha_producto);
             h.fotograma();
             h.a().escribir("campo_gramos", "");  // empieza en 100
             h.fotograma();
         }},
    };
    for (const formulario& f : formularios) {
        SCOPED_TRACE(f.pantalla);
        arnes h;
        h.llegar(f.pantalla);
        if (f.preparar) f.preparar(h);
        ASSERT_TRUE(h.tocar(f.campos.front().nombre));
        for (std::size_t i = 0; i < f.campos.size(); ++i) {
            ASSERT_EQ(enfocado(h), f.campos[i].nombre);
            h.escribir(f.campos[i].texto);
            h.intro();
            if (i + 1 == f.campos.size()) break;
            EXPECT_EQ(h.pantalla(), f.pantalla) << "un Intro no recorre todos los campos";
            EXPECT_EQ(enfocado(h), f.campos[i + 1].nombre);
            EXPECT_EQ(texto_de(h, f.campos[i].nombre), f.campos[i].texto);
            EXPECT_EQ(texto_de(h, f.campos[i + 1].nombre), "") << "el Intro no llega como texto";
        }
        EXPECT_EQ(h.pantalla(), f.llega);
        f.comprobar(h);
    }
}

TEST(Entrada, TocarElCampoDeBuscarConFilasDebajoNoAbreElPlatoDeDebajo) {
    arnes h;
    h.llegar("rm_buscar");
    h.escribir("a");
    h.arrastrar(400, 560, 300, 10);
    h.fotogramas(30);
    // Un punto del campo que cae también en la caja de toque de una fila que ha subido.
    const rectangulo campo = disposicion_buscar::campo;
    const miembro_lista& m = lista_buscar;
    const double x = (campo.izquierda + campo.derecha) / 2;
    std::optional<double> y;
    for (double py = campo.arriba + 2; py < campo.abajo - 2 && !y; py += 2)
        for (int i = 0; i < 300 && !y; ++i) {
            const double arriba = m.inicio + h.g().offset + m.paso * i;
            if (py > arriba + m.caja.arriba && py < arriba + m.caja.abajo) y = py;
        }
    ASSERT_TRUE(y) << "la prueba necesita una fila bajo el campo";
    h.tocar_en(x, *y);
    h.fotograma();
    EXPECT_EQ(h.pantalla(), "rm_buscar");
    EXPECT_EQ(enfocado(h), "campo_buscar");
    EXPECT_EQ(texto_de(h, "campo_buscar"), "a");
}

TEST(Entrada, ActivarOtroControlConUnCampoEnfocadoActuaEnSeguidaYGuardaSuTexto) {
    {
        SCOPED_TRACE("Añadir calorías: Añadir y luego Inicio");
        arnes h;
        h.llegar("rm_anadir_calorias");
        h.describir();
        ASSERT_TRUE(h.tocar("campo_kcal"));
        h.escribir("650");
        ASSERT_EQ(enfocado(h), "campo_kcal");
        h.a().activar("bot_anadir_calorias", 0);
        h.fotograma();
        EXPECT_EQ(h.pantalla(), "rm_mi_menu");
        EXPECT_EQ(h.a().diario().leer_calorias_dia(hoy), 650);
        h.a().activar("bot_home", 0);
        h.fotograma();
        EXPECT_EQ(h.pantalla(), "rm_portada");
        EXPECT_EQ(h.a().diario().leer_calorias_dia(hoy), 650);
    }
    {
        SCOPED_TRACE("Nuevo plato: del nombre al campo de calorías");
        arnes h;
        h.llegar("rm_nuevo_plato");
        h.describir();
        ASSERT_TRUE(h.tocar("campo_nombre"));
        h.escribir("Tortilla de prueba");
        h.a().activar("campo_kcal", 0);
        h.fotograma();
        EXPECT_EQ(enfocado(h), "campo_kcal");
        h.escribir("300");
        EXPECT_EQ(texto_de(h, "campo_nombre"), "Tortilla de prueba");
        EXPECT_EQ(texto_de(h, "campo_kcal"), "300");
    }
    {
        SCOPED_TRACE("Buscar: un resultado");
        arnes h;
        h.llegar("rm_buscar");
        h.escribir("melon");
        const nodo_semantico* fila = h.describir().buscar("Melón (tajada)", rol::fila);
        ASSERT_NE(fila, nullptr);
        ASSERT_EQ(enfocado(h), "campo_buscar");
        h.a().activar(fila->control, fila->indice);
        h.fotograma();
        EXPECT_EQ(h.pantalla(), "rm_ficha_producto");
    }
}

TEST(Entrada, LoEscritoEnElFotogramaDeUnToqueEnOtroControlSeQuedaEnSuCampo) {
    arnes h;
    h.llegar("rm_anadir_calorias");
    ASSERT_TRUE(h.tocar("campo_kcal"));
    const rectangulo z = h.control_llamado("bot_anadir_calorias")->zona();
    const double x = (z.izquierda + z.derecha) / 2;
    const double y = (z.arriba + z.abajo) / 2;
    h.pulsar(x, y);
    // Las cifras llegan en el mismo fotograma en que se suelta el botón.
    entrada_fotograma e;
    e.puntero = {false, false, true, x, y};
    e.texto = "650";
    h.a().fotograma(e);
    EXPECT_EQ(h.pantalla(), "rm_mi_menu");
    EXPECT_EQ(h.a().diario().leer_calorias_dia(hoy), 650);
}

// Lo que usa el espejo del navegador: un <input> da su valor entero y sus botones se activan
// por nombre, sin puntero.
TEST(Entrada, EscribirDaSuValorEnteroAlCampoPorSuFiltroYActivarLoGuarda) {
    arnes h;
    h.llegar("rm_anadir_calorias");
    struct paso {
        const char* campo;
        const char* valor;
        const char* kcal;  // el texto de cada campo después
        const char* nombre;
    };
    const paso pasos[] = {
        {"campo_kcal", "650", "650", ""},
        {"campo_kcal", "65", "65", ""},          // más corto: sustituye, no añade
        {"campo_kcal", "6a5,5.2", "65,52", ""},  // el filtro del numérico
        {"campo_nombre", "Menú del día", "65,52", "Menú del día"},  // el otro se queda su texto
        {"campo_nombre", "Menú", "65,52", "Menú"},                  // por caracteres, no bytes
        {"bot_anadir_calorias", "99", "65,52", "Menú"},             // no es un campo: nada
        {"campo_kcal", "650", "650", "Menú"},
    };
    for (const paso& p : pasos) {
        SCOPED_TRACE(std::string(p.campo) + " ← " + p.valor);
        const std::string antes = enfocado(h);
        h.a().escribir(p.campo, p.valor);
        h.fotograma();
        EXPECT_EQ(texto_de(h, "campo_kcal"), p.kcal);
        EXPECT_EQ(texto_de(h, "campo_nombre"), p.nombre);
        EXPECT_EQ(enfocado(h), std::string_view(p.campo).substr(0, 5) == "campo" ? p.campo : antes);
    }
    // Escribir y activar en el mismo fotograma: el valor llega antes de que el botón actúe.
    h.a().escribir("campo_kcal", "700");
    h.a().activar("bot_anadir_calorias", 0);
    h.fotograma();
    ASSERT_EQ(h.pantalla(), "rm_mi_menu");
    EXPECT_EQ(h.a().diario().leer_calorias_dia(hoy), 700);
    h.a().activar("bot_home", 0);
    h.fotograma();
    EXPECT_EQ(h.pantalla(), "rm_portada");
    EXPECT_EQ(h.a().diario().leer_calorias_dia(hoy), 700);
}

TEST(Entrada, LoPedidoSinPunteroAntesDeUnCambioDePantallaNoActuaEnLaNueva) {
    arnes h;
    h.llegar("rm_buscar");
    h.a().escribir("campo_buscar", "melon");
    h.a().activar("campo_buscar", 0);
    // La misma pantalla otra vez, pedida entre fotogramas: es otra pantalla.
    h.a().ir_a(id_pantalla::buscar);
    h.fotograma();
    ASSERT_EQ(h.pantalla(), "rm_buscar");
    EXPECT_EQ(texto_de(h, "campo_buscar"), "");
    h.fotogramas(3);
    EXPECT_EQ(texto_de(h, "campo_buscar"), "");
}

TEST(Entrada, LoQueLlegaConElToqueQueCambiaDePantallaNoActuaEnLaNueva) {
    arnes h;
    h.llegar("rm_menu_diario_categorias");
    const rectangulo z = h.control_llamado("campo_buscar_categorias")->zona();
    const double x = (z.izquierda + z.derecha) / 2;
    const double y = (z.arriba + z.abajo) / 2;
    h.pulsar(x, y);
    // En el fotograma de soltar, también letras y un Intro: eran para esta pantalla.
    entrada_fotograma e;
    e.puntero = {false, false, true, x, y};
    e.texto = "mel";
    e.teclas = {tecla::intro};
    h.a().fotograma(e);
    ASSERT_EQ(h.pantalla(), "rm_buscar");
    EXPECT_EQ(enfocado(h), "campo_buscar") << "el campo de buscar empieza con el foco";
    EXPECT_EQ(texto_de(h, "campo_buscar"), "");
    h.escribir("mel");
    EXPECT_EQ(texto_de(h, "campo_buscar"), "mel");
}

TEST(Entrada, UnCampoAlcanzadoConElTabuladorRecibeLoEscritoEnSeguida) {
    arnes h;
    h.llegar("rm_anadir_calorias");
    h.describir();
    ASSERT_EQ(enfocado(h), "");
    for (int i = 0; i < 20 && enfocado(h).empty(); ++i) h.teclas({tecla::tabulador});
    ASSERT_EQ(enfocado(h), "campo_kcal");
    ASSERT_NE(h.a().foco(), nullptr);
    EXPECT_EQ(h.a().foco()->papel, rol::campo);
    // El backend abre el teclado del sistema con el campo enfocado (SDL_StartTextInput).
    bool publicado = false;
    for (const campo_visible& c : h.a().campos_visibles()) publicado = publicado || c.enfocado;
    EXPECT_TRUE(publicado);
    h.escribir("650");
    EXPECT_EQ(texto_de(h, "campo_kcal"), "650");
    // El tabulador lo pasa al siguiente, que también escribe sin tocarlo.
    h.teclas({tecla::tabulador});
    EXPECT_EQ(enfocado(h), "campo_nombre");
    h.escribir("Menú");
    EXPECT_EQ(texto_de(h, "campo_nombre"), "Menú");
    EXPECT_EQ(texto_de(h, "campo_kcal"), "650");
}

}  // namespace
}  // namespace salud::prueba
