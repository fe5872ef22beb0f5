// La guía de plantas a través del bucle de fotogramas: listas, menú de dolencias, ficha
// y carrusel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "plantas/catalogo_plantas.h"
#include "plantas/dibujo_planta.h"
#include "plantas/pantalla_menu_abc.h"
#include "plantas/pantalla_menu_categorias.h"
#include "plantas/pantalla_planta.h"
#include "programas/prueba/arnes.h"
#include "ui/paleta.h"

using salud::prueba::arnes;
using salud::prueba::tipo_trazo;

namespace {

struct guia {
    arnes h;
    guia() { h.llegar("rm_portada_plantas"); }
    // Nombres dibujados con la fila de lista, en orden.
    std::vector<const salud::prueba::trazo*> filas() const {
        std::vector<const salud::prueba::trazo*> f;
        const auto& t = h.dibujado();
        for (std::size_t i = 0; i + 1 < t.size(); ++i)
            if (t[i].tipo == tipo_trazo::imagen && t[i].nombre == "spr_menu_new")
                f.push_back(&t[i + 1]);
        return f;
    }
    // Todas las filas de la lista, dibujadas o no, según la descripción accesible.
    std::vector<salud::nodo_semantico> filas_descritas() {
        std::vector<salud::nodo_semantico> f;
        for (const auto& n : h.describir().nodos)
            if (n.papel == salud::rol::fila) f.push_back(n);
        return f;
    }
    void hasta_el_fondo() {
        for (int i = 0; i < 12; ++i) h.arrastrar(800, 600, 150, 5);
        h.fotogramas(60);
    }
};

TEST(Catalogo, LasListasDeCategoriaVanEnOrdenYTerminanEnSuRepeticion) {
    salud::globales g;
    salud::plantas(g);
    const auto primera = g.des_plantas;
    salud::plantas(g);
    EXPECT_EQ(g.des_plantas, primera);
    ASSERT_EQ(g.des_plantas.size(), 92u);
    const std::pair<int, int> ultimas[] = {{0, 91}, {9, 87}, {11, 90}};
    for (const auto& [cat, ultima] : ultimas) {
        const auto filas = salud::plantas_de_categoria(g.des_plantas, cat);
        ASSERT_FALSE(filas.empty());
        EXPECT_TRUE(std::is_sorted(filas.begin(), filas.end()));
        EXPECT_EQ(filas.back(), ultima) << cat;
    }
    EXPECT_EQ(salud::plantas_abc(g.des_plantas).size(), 77u);
    EXPECT_EQ(salud::planta_o_inexistente(g.des_plantas, 12).nombre, "0");
}

TEST(ListaAbc, SetentaYSieteFilasSinHuecosYSuLimite) {
    guia e;
    ASSERT_TRUE(e.h.tocar("bot_plantas_abc"));
    ASSERT_EQ(e.h.pantalla(), "rm_menu_abc");
    e.h.fotograma();
    // Dibujadas, las que empiezan por encima del borde de abajo (130 + 54 · 9 < 640) y una
    // más: de la 0 a la 10.
    const auto f = e.filas();
    ASSERT_EQ(f.size(), 11u);
    for (std::size_t i = 0; i < f.size(); ++i) EXPECT_EQ(f[i]->y, 130 + 48 + 54.0 * i) << i;
    // Descritas, las 77, cada una 54 más abajo y con el nombre que tendría dibujada.
    const auto d = e.filas_descritas();
    ASSERT_EQ(d.size(), 77u);
    for (std::size_t i = 0; i < d.size(); ++i) {
        EXPECT_EQ(d[i].indice, int(i));
        EXPECT_EQ(d[i].caja.arriba - d[0].caja.arriba, 54.0 * double(i)) << i;
    }
    for (std::size_t i = 0; i < f.size(); ++i) EXPECT_EQ(d[i].etiqueta, f[i]->texto) << i;
    EXPECT_EQ(std::count_if(d.begin(), d.end(), [](auto& n) { return n.etiqueta == "0"; }), 0);
    e.hasta_el_fondo();
    EXPECT_EQ(e.h.g().offset, 640 - 4310);
}

TEST(ListaAbc, UnToqueAbreLaPlantaYUnArrastreDeDiezNo) {
    guia e;
    ASSERT_TRUE(e.h.tocar("bot_plantas_abc"));
    e.h.fotograma();
    e.h.pulsar(300, 150);
    e.h.mover(300, 160);
    e.h.soltar(300, 160);
    e.h.fotograma();
    EXPECT_EQ(e.h.pantalla(), "rm_menu_abc");
    e.h.fotogramas(30);
    e.h.tocar_fila(salud::lista_abc, 0);  // sin desplazar
    ASSERT_EQ(e.h.pantalla(), "rm_planta");
    EXPECT_EQ(e.h.g().planta_mostrar, 0);
    EXPECT_EQ(e.h.g().listado_plan, 0);
}

TEST(ListasDeCategoria, LimitesFijosYCategoriasQueNoSeMueven) {
    const std::pair<int, double> casos[] = {{0, -450}, {9, -250}, {3, -120}, {12, 0}, {13, 0}};
    for (const auto& [cat, limite] : casos) {
        guia e;
        ASSERT_TRUE(e.h.tocar("bot_plantas_categoria"));
        ASSERT_TRUE(e.h.tocar("categoria_" + std::to_string(cat)));
        ASSERT_EQ(e.h.pantalla(), "rm_menu_categorias") << cat;
        e.hasta_el_fondo();
        EXPECT_EQ(e.h.g().offset, limite) << cat;
        EXPECT_EQ(e.filas_descritas().size(),
                  salud::plantas_de_categoria(e.h.g().des_plantas, cat).size());
    }
}

TEST(ListasDeCategoria, LaCategoriaCeroPorTresCaminosDaLaMismaListaYLaMismaVuelta) {
    std::vector<std::string> nombres[3];
    for (int camino = 0; camino < 3; ++camino) {
        guia e;
        if (camino == 0) {
            ASSERT_TRUE(e.h.tocar("bot_peso"));
        }
        if (camino == 1) {
            ASSERT_TRUE(e.h.tocar("bot_perder_peso"));
        }
        if (camino == 2) {
            ASSERT_TRUE(e.h.tocar("bot_categorias"));
            ASSERT_TRUE(e.h.tocar("categoria_0"));
        }
        ASSERT_EQ(e.h.pantalla(), "rm_menu_categorias");
        e.h.fotograma();
        for (const auto& n : e.filas_descritas()) nombres[camino].push_back(n.etiqueta);
        EXPECT_TRUE(e.h.dibujo_texto("Sobrepeso y control de peso"));
        ASSERT_TRUE(e.h.tocar("volver_dolencias"));
        EXPECT_EQ(e.h.pantalla(), "rm_menu");
    }
    EXPECT_EQ(nombres[0].size(), 14u);
    EXPECT_EQ(nombres[0], nombres[1]);
    EXPECT_EQ(nombres[0], nombres[2]);
}

TEST(MenuDolencias, ArrastreHastaMenosTrescientosYSueltaSobreUnBoton) {
    guia e;
    ASSERT_TRUE(e.h.tocar("bot_categorias"));
    ASSERT_EQ(e.h.pantalla(), "rm_menu");
    EXPECT_EQ(e.h.control_llamado("categoria_7"), nullptr);
    EXPECT_TRUE(e.h.dibujo_texto("por dolencia"));
    EXPECT_FALSE(e.h.dibujo_texto("por orden alfabético"));
    e.hasta_el_fondo();
    EXPECT_EQ(e.h.g().offset, -300);
    EXPECT_EQ(e.h.control_llamado("categoria_13")->y, 465);
    // Un arrastre que termina sobre un botón lo abre.
    auto* b = e.h.control_llamado("categoria_11");
    const double y = b->y;
    e.h.pulsar(320, y + 60);
    e.h.mover(320, y + 30);
    e.h.mover(320, y);
    e.h.soltar(320, y - 2 * 0);
    EXPECT_EQ(e.h.pantalla(), "rm_menu_categorias");
    EXPECT_EQ(e.h.g().categoria_mostrar, 11);
}

TEST(Ficha, VuelveALaListaDeLaQueSeVino) {
    {  // desde la lista alfabética
        guia e;
        ASSERT_TRUE(e.h.tocar("bot_plantas_abc"));
        e.h.fotograma();
        e.h.tocar_fila(salud::lista_abc, 1);
        ASSERT_EQ(e.h.pantalla(), "rm_planta");
        ASSERT_TRUE(e.h.tocar("pie_categorias"));
        EXPECT_EQ(e.h.pantalla(), "rm_menu_abc");
    }
    {  // desde una lista de categoría
        guia e;
        ASSERT_TRUE(e.h.tocar("bot_peso"));
        e.h.fotograma();
        e.h.tocar_fila(salud::lista_categoria, 0);
        ASSERT_EQ(e.h.pantalla(), "rm_planta");
        EXPECT_EQ(e.h.g().listado_plan, 1);
        ASSERT_TRUE(e.h.tocar("pie_categorias"));
        EXPECT_EQ(e.h.pantalla(), "rm_menu_categorias");
        EXPECT_EQ(e.h.g().categoria_mostrar, 0);
    }
    {  // desde el carrusel, recién entrado al menú principal
        guia e;
        ASSERT_TRUE(e.h.tocar("boton_abc"));
        ASSERT_EQ(e.h.pantalla(), "rm_menu2");
        ASSERT_TRUE(e.h.tocar("menu_3"));
        ASSERT_EQ(e.h.pantalla(), "rm_planta");
        EXPECT_EQ(e.h.g().planta_mostrar, 2);
        ASSERT_TRUE(e.h.tocar("pie_categorias"));
        EXPECT_EQ(e.h.pantalla(), "rm_menu_abc");
    }
}

// Abre directamente la ficha de un registro.
const salud::prueba::trazo* abrir_ficha(arnes& h, int registro) {
    h.g().planta_mostrar = registro;
    h.a().ir_a("rm_planta");
    h.fotograma();
    return h.trazo_de_texto("Descripción:");
}

TEST(Ficha, LaMismaPlantaEnDosCategoriasCambiaDeColor) {
    guia e;
    const auto* a = abrir_ficha(e.h, 1);
    ASSERT_NE(a, nullptr);
    const auto color1 = a->c;
    const auto* b = abrir_ficha(e.h, 87);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(color1, salud::color_texto_ficha(0));
    EXPECT_EQ(b->c, salud::color_texto_ficha(9));
    EXPECT_NE(color1, b->c);
    EXPECT_TRUE(e.h.dibujo_texto(e.h.g().des_plantas[1].nombre));
    // Registro borrado (solo el carrusel lo abre): negro y sin fallo.
    const auto* c = abrir_ficha(e.h, 12);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->c, (salud::color{0, 0, 0}));
}

TEST(Ficha, ElSubtituloSiempreBajoLaDescripcion) {
    guia e;
    const auto& plantas = e.h.g().des_plantas;
    for (std::size_t r = 0; r < plantas.size(); ++r) {
        if (!salud::es_viva(plantas[r])) continue;
        abrir_ficha(e.h, int(r));
        // Última línea de la descripción (negra, en fnt_descripcion, tras la etiqueta).
        const auto& t = e.h.dibujado();
        double ultima_descripcion = 280 - 30;
        double primera_subtitulo = -1;
        bool tras_etiqueta = false;
        for (const auto& tr : t) {
            if (tr.tipo != tipo_trazo::texto || tr.nombre != "fnt_descripcion") continue;
            if (tr.texto == "Descripción:") {
                tras_etiqueta = true;
                continue;
            }
            if (!tras_etiqueta) continue;
            if (tr.c == salud::color{0, 0, 0} && primera_subtitulo < 0)
                ultima_descripcion = std::max(ultima_descripcion, tr.y);
            else if (tr.c != salud::color{0, 0, 0} && primera_subtitulo < 0)
                primera_subtitulo = tr.y;
        }
        if (plantas[r].subtitulo.empty()) {
            EXPECT_LT(primera_subtitulo, 0) << r;
        } else {
            EXPECT_GE(primera_subtitulo, ultima_descripcion + 30) << r;
        }
    }
}

// Al fondo de la ficha se lee la última línea de la columna: queda a margen_pie_planta
// del borde de abajo cuando la columna es larga; si es corta, el límite es el de -500.
TEST(Ficha, AlFondoSeLeeLaUltimaLineaYElLimiteNuncaSubeDeQuinientos) {
    guia e;
    const auto& plantas = e.h.g().des_plantas;
    int mas_largas = 0;
    for (std::size_t r = 0; r < plantas.size(); ++r) {
        if (!salud::es_viva(plantas[r])) continue;
        abrir_ficha(e.h, int(r));
        for (int i = 0; i < 12; ++i) e.h.arrastrar(300, 600, 100, 5);
        e.h.fotogramas(30);
        double ultima = -1e9;
        for (const auto& tr : e.h.dibujado())
            if (tr.tipo == tipo_trazo::texto &&
                (tr.nombre == "fnt_descripcion" || tr.nombre == "fnt_planta_subtitulo2"))
                ultima = std::max(ultima, tr.y);
        const double fondo = ultima + 30;
        const double offset = e.h.g().offset;
        EXPECT_LE(offset, -500) << r;
        EXPECT_LE(fondo, 640 - salud::margen_pie_planta) << r;
        if (offset < -500) {
            ++mas_largas;
            EXPECT_EQ(fondo, 640 - salud::margen_pie_planta) << r;
        }
    }
    // Con el lienzo de prueba (10 unidades por letra) hay columnas de las dos clases.
    EXPECT_GT(mas_largas, 0);
}

// Etiqueta y subtítulo de la ficha: el tono de su categoría, oscurecido hasta leerse
// sobre el panel blanco; los colores de las categorías no cambian.
TEST(Ficha, ColoresDeTextoConContrasteDeCuatroYMedioEnElMismoTono) {
    EXPECT_NEAR(salud::paleta::razon_contraste({255, 255, 255}, {0, 0, 0}), 21, 1e-9);
    EXPECT_NEAR(salud::paleta::razon_contraste({255, 255, 255}, {255, 255, 255}), 1, 1e-9);
    EXPECT_NEAR(salud::paleta::razon_contraste({254, 211, 102}, {255, 255, 255}), 1.43, 0.01);
    const auto tono = [](salud::color c) {
        const double r = c.r, g = c.g, b = c.b;
        return std::atan2(std::sqrt(3.0) * (g - b), 2 * r - g - b) * 180 / 3.141592653589793;
    };
    for (int k = 0; k < salud::categorias_dolencias; ++k) {
        SCOPED_TRACE(k);
        const salud::color original = salud::color_texto_cat[std::size_t(k)];
        const salud::color texto = salud::color_texto_ficha(k);
        EXPECT_EQ(salud::color_de_categoria(k), original);
        EXPECT_GE(salud::paleta::razon_contraste(texto, salud::paleta::blanco), 4.5);
        EXPECT_LE(texto.r, original.r);
        EXPECT_LE(texto.g, original.g);
        EXPECT_LE(texto.b, original.b);
        EXPECT_NEAR(std::remainder(tono(texto) - tono(original), 360.0), 0, 2.5);
        if (salud::paleta::razon_contraste(original, salud::paleta::blanco) >= 4.5)
            EXPECT_EQ(texto, original);
        else  // lo justo: un poco más claro ya no llegaría
            EXPECT_LT(salud::paleta::razon_contraste(texto, salud::paleta::blanco), 4.8);
    }
    EXPECT_EQ(salud::color_texto_cat[5], (salud::color{254, 211, 102}));
    EXPECT_EQ(salud::color_texto_ficha(salud::categoria_borrada), (salud::color{0, 0, 0}));
}

TEST(Carrusel, VentanaDeDoceQueAvanzaYSeConserva) {
    guia e;
    ASSERT_TRUE(e.h.tocar("boton_abc"));
    e.h.fotograma();
    const auto& p = e.h.g().des_plantas;
    for (int n = 1; n <= 12; ++n) EXPECT_TRUE(e.h.dibujo_texto(p[std::size_t(n - 1)].nombre)) << n;
    // Avanza al pulsar, una vez por pulsación aunque se mantenga.
    e.h.pulsar(880, 560);
    e.h.mover(880, 560);
    e.h.mover(880, 560);
    e.h.soltar(880, 560);
    EXPECT_EQ(e.h.g().des_plantas_acual, 1);
    e.h.fotograma();
    EXPECT_TRUE(e.h.dibujo_texto("0"));  // el registro 12 está borrado
    EXPECT_FALSE(e.h.dibujo_texto(p[0].nombre));
    ASSERT_TRUE(e.h.tocar("menu_1"));
    ASSERT_EQ(e.h.pantalla(), "rm_planta");
    EXPECT_EQ(e.h.g().planta_mostrar, 1);
    ASSERT_TRUE(e.h.tocar("bot_abc"));
    ASSERT_TRUE(e.h.tocar("home_plantas"));
    ASSERT_TRUE(e.h.tocar("boton_abc"));
    EXPECT_EQ(e.h.g().des_plantas_acual, 1);
    // El menú principal lo devuelve al principio.
    ASSERT_TRUE(e.h.tocar("home_plantas"));
    ASSERT_TRUE(e.h.tocar("vovler_portada_plantas"));
    ASSERT_EQ(e.h.pantalla(), "rm_portada");
    EXPECT_EQ(e.h.g().des_plantas_acual, 0);
}

TEST(Carrusel, MasAllaDelCatalogoNoHayNombreNiAccion) {
    guia e;
    ASSERT_TRUE(e.h.tocar("boton_abc"));
    e.h.g().des_plantas_acual = 85;
    e.h.fotograma();
    ASSERT_TRUE(e.h.tocar("menu_12"));  // registro 96: no existe
    EXPECT_EQ(e.h.pantalla(), "rm_menu2");
    ASSERT_TRUE(e.h.tocar("menu_7"));  // registro 91
    EXPECT_EQ(e.h.pantalla(), "rm_planta");
    EXPECT_EQ(e.h.g().planta_mostrar, 91);
}

// El dibujo no es la planta: la flor y los frutos no llevan el color de la categoría (el
// hipérico, de flores amarillas, salía con flores azules), solo el fondo lo recuerda.
TEST(DibujoPlanta, LaFlorYLosFrutosNoLlevanElColorDeLaCategoria) {
    const auto& catalogo = salud::plantas_incorporadas();
    int dibujadas = 0;
    for (std::size_t r = 0; r < catalogo.size(); ++r) {
        if (!salud::es_viva(catalogo[r])) continue;
        ++dibujadas;
        const salud::color c = salud::color_de_categoria(salud::categoria_de(catalogo[r]));
        char tono[8];
        std::snprintf(tono, sizeof tono, "#%02x%02x%02x", c.r, c.g, c.b);
        const std::string svg = salud::svg_planta(int(r));
        EXPECT_EQ(svg.find(tono), std::string::npos) << catalogo[r].nombre << " " << tono;
        EXPECT_NE(svg.find("<ellipse"), std::string::npos) << catalogo[r].nombre;
    }
    EXPECT_EQ(dibujadas, 80);
}

}  // namespace
