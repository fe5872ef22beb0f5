// Dibujar solo lo que cambia: la lista de órdenes de un fotograma, repetida tal cual sobre
// otro lienzo, y el motor, que solo lleva al lienzo los fotogramas que se ven distintos
// del último presentado (o los que se le piden), y ninguno mientras está tapado.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "plataforma/lista_dibujo.h"
#include "programas/prueba/arnes.h"

using salud::alineacion_h;
using salud::alineacion_v;
using salud::color;
using salud::lista_dibujo;
using salud::opacidad;
using salud::prueba::arnes;
using salud::prueba::lienzo_grabador;

namespace {

void dibujo_base(salud::lienzo& l) {
    l.imagen("spr_fondo_portada", 0, 0, 0);
    l.texto("fnt_boton", "Entrar", 568, 480, alineacion_h::centro, alineacion_v::centro, {1, 2, 3});
    l.linea(1, 2, 3, 4, {5, 6, 7}, opacidad::media);
    l.rectangulo(10, 20, 30, 40, {8, 9, 10}, opacidad::completa);
    l.contorno(50, 60, 70, 80, 12, {11, 12, 13});
}

TEST(ListaDibujo, RepetidaDaLasMismasOrdenesQueDibujarDirectamente) {
    lienzo_grabador directo;
    directo.comenzar_fotograma();
    dibujo_base(directo);

    lienzo_grabador medidas;
    lista_dibujo lista(medidas);
    lista.comenzar_fotograma();
    dibujo_base(lista);
    lienzo_grabador repetido;
    lista.repetir(repetido);

    EXPECT_EQ(repetido.dibujados, 1);
    ASSERT_EQ(repetido.trazos.size(), directo.trazos.size());
    for (std::size_t i = 0; i < directo.trazos.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& a = directo.trazos[i];
        const auto& b = repetido.trazos[i];
        EXPECT_EQ(a.tipo, b.tipo);
        EXPECT_EQ(a.nombre, b.nombre);
        EXPECT_EQ(a.texto, b.texto);
        EXPECT_EQ(a.fotograma, b.fotograma);
        EXPECT_EQ(a.x, b.x);
        EXPECT_EQ(a.y, b.y);
        EXPECT_EQ(a.x2, b.x2);
        EXPECT_EQ(a.y2, b.y2);
        EXPECT_EQ(a.ah, b.ah);
        EXPECT_EQ(a.av, b.av);
        EXPECT_EQ(a.c, b.c);
        EXPECT_EQ(a.o, b.o);
    }
    // Medir no es dibujar: la lista pregunta al lienzo real y no apunta nada.
    EXPECT_EQ(lista.medir("fnt_boton", "abcd"), medidas.medir("fnt_boton", "abcd"));
    EXPECT_EQ(lista.alto_linea("fnt_boton"), medidas.alto_linea("fnt_boton"));
    EXPECT_EQ(lista.ordenes(), 5u);
}

TEST(ListaDibujo, CualquierDiferenciaVisibleLaHaceDistinta) {
    using orden = std::function<void(salud::lienzo&)>;
    // Las cinco órdenes de dibujo_base, una a una.
    const std::vector<orden> base = {
        [](salud::lienzo& l) { l.imagen("spr_fondo_portada", 0, 0, 0); },
        [](salud::lienzo& l) {
            l.texto("fnt_boton", "Entrar", 568, 480, alineacion_h::centro, alineacion_v::centro,
                    {1, 2, 3});
        },
        [](salud::lienzo& l) {
            l.linea(1, 2, 3, 4, {5, 6, 7}, opacidad::media);
        },
        [](salud::lienzo& l) {
            l.rectangulo(10, 20, 30, 40, {8, 9, 10}, opacidad::completa);
        },
        [](salud::lienzo& l) {
            l.contorno(50, 60, 70, 80, 12, {11, 12, 13});
        },
    };
    // Cada caso cambia una sola orden (o añade una al final).
    const struct {
        const char* que;
        std::size_t cual;
        orden dibujar;
    } casos[] = {
        {"otro fotograma de imagen", 0,
         [](salud::lienzo& l) { l.imagen("spr_fondo_portada", 1, 0, 0); }},
        {"otra imagen", 0, [](salud::lienzo& l) { l.imagen("spr_fondo_preportada", 0, 0, 0); }},
        {"imagen movida medio punto", 0,
         [](salud::lienzo& l) { l.imagen("spr_fondo_portada", 0, 0.5, 0); }},
        {"otro texto", 1,
         [](salud::lienzo& l) {
             l.texto("fnt_boton", "Entrat", 568, 480, alineacion_h::centro, alineacion_v::centro,
                     {1, 2, 3});
         }},
        {"otra fuente", 1,
         [](salud::lienzo& l) {
             l.texto("fnt_letras", "Entrar", 568, 480, alineacion_h::centro, alineacion_v::centro,
                     {1, 2, 3});
         }},
        {"otra alineación", 1,
         [](salud::lienzo& l) {
             l.texto("fnt_boton", "Entrar", 568, 480, alineacion_h::izquierda, alineacion_v::centro,
                     {1, 2, 3});
         }},
        {"otro color", 1,
         [](salud::lienzo& l) {
             l.texto("fnt_boton", "Entrar", 568, 480, alineacion_h::centro, alineacion_v::centro,
                     {1, 2, 4});
         }},
        {"otra opacidad", 2,
         [](salud::lienzo& l) {
             l.linea(1, 2, 3, 4, {5, 6, 7}, opacidad::completa);
         }},
        {"rectángulo más alto", 3,
         [](salud::lienzo& l) {
             l.rectangulo(10, 20, 30, 41, {8, 9, 10}, opacidad::completa);
         }},
        {"otro radio", 4,
         [](salud::lienzo& l) {
             l.contorno(50, 60, 70, 80, 13, {11, 12, 13});
         }},
        {"una orden más", base.size(),
         [](salud::lienzo& l) { l.rectangulo(0, 0, 1, 1, {}, opacidad::media); }},
    };
    lienzo_grabador medidas;
    const auto hacer = [&](std::size_t cual, const orden* otra) {
        lista_dibujo l(medidas);
        l.comenzar_fotograma();
        for (std::size_t i = 0; i < base.size(); ++i) (i == cual && otra ? *otra : base[i])(l);
        if (cual == base.size() && otra) (*otra)(l);
        return l;
    };
    const lista_dibujo original = hacer(0, nullptr);
    EXPECT_TRUE(original == hacer(0, nullptr));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        EXPECT_FALSE(original == hacer(c.cual, &c.dibujar));
    }
    // Dos textos que juntos suman lo mismo no son el mismo dibujo.
    lista_dibujo ab(medidas);
    ab.comenzar_fotograma();
    ab.texto("fnt_boton", "ab", 0, 0, alineacion_h::izquierda, alineacion_v::arriba, {});
    ab.texto("fnt_boton", "c", 0, 0, alineacion_h::izquierda, alineacion_v::arriba, {});
    lista_dibujo a_bc(medidas);
    a_bc.comenzar_fotograma();
    a_bc.texto("fnt_boton", "a", 0, 0, alineacion_h::izquierda, alineacion_v::arriba, {});
    a_bc.texto("fnt_boton", "bc", 0, 0, alineacion_h::izquierda, alineacion_v::arriba, {});
    EXPECT_FALSE(ab == a_bc);
}

// Fotogramas de `n` que llegaron al lienzo.
int dibujados_en(arnes& h, int n) {
    const int antes = h.lienzo_.dibujados;
    h.fotogramas(n);
    return h.lienzo_.dibujados - antes;
}

// Unas medidas que saben lo que ocupa cada imagen: 100 × 50 desde donde se pone.
class medidas_con_imagenes : public lienzo_grabador {
  public:
    bool caja_imagen(std::string_view, int, double x, double y, salud::zona_dibujo& c) override {
        c = {x, y, x + 100, y + 50};
        return true;
    }
};

// La zona de lo que cambia entre dos fotogramas: cubre cada orden distinta antes y después,
// y no hay zona cuando no se puede saber o no vale la pena.
TEST(ListaDibujo, LaZonaDistintaCubreLoQueCambiaAntesYDespues) {
    medidas_con_imagenes medidas;
    lienzo_grabador sin_cajas;
    const auto lista = [](salud::lienzo& m, const std::function<void(salud::lienzo&)>& que) {
        lista_dibujo l(m);
        l.comenzar_fotograma();
        dibujo_base(l);
        if (que) que(l);
        return l;
    };
    const auto icono = [](int fotograma, double x) {
        return [=](salud::lienzo& l) { l.imagen("spr_alerta", fotograma, x, 300); };
    };
    salud::zona_dibujo z;
    // El icono que parpadea en su sitio: su caja y el margen.
    ASSERT_TRUE(lista(medidas, icono(1, 800)).zona_distinta(lista(medidas, icono(0, 800)), z));
    EXPECT_LE(z.izquierda, 800);
    EXPECT_GE(z.derecha, 900);
    EXPECT_LE(z.arriba, 300);
    EXPECT_GE(z.abajo, 350);
    EXPECT_LT(z.derecha - z.izquierda, 120) << "solo el icono, no la pantalla";
    // Movido: cubre donde estaba y donde está.
    ASSERT_TRUE(lista(medidas, icono(0, 700)).zona_distinta(lista(medidas, icono(0, 800)), z));
    EXPECT_LE(z.izquierda, 700);
    EXPECT_GE(z.derecha, 900);
    // Un texto que cambia a lo largo, centrado: cubre el más ancho de los dos.
    const auto total = [](std::string t) {
        return [=](salud::lienzo& l) {
            l.texto("fnt_boton", t, 568, 200, alineacion_h::centro, alineacion_v::centro, {});
        };
    };
    ASSERT_TRUE(lista(medidas, total("1")).zona_distinta(lista(medidas, total("1500 kcal")), z));
    const double ancho = medidas.medir("fnt_boton", "1500 kcal");
    EXPECT_LE(z.izquierda, 568 - ancho / 2);
    EXPECT_GE(z.derecha, 568 + ancho / 2);
    // Sin zona: nada distinto, otro número de órdenes, una imagen que no se sabe medir, o
    // casi toda la pantalla.
    EXPECT_FALSE(lista(medidas, icono(0, 800)).zona_distinta(lista(medidas, icono(0, 800)), z));
    EXPECT_FALSE(lista(medidas, icono(0, 800)).zona_distinta(lista(medidas, nullptr), z));
    EXPECT_FALSE(lista(sin_cajas, icono(1, 800)).zona_distinta(lista(sin_cajas, icono(0, 800)), z));
    const auto fondo = [](salud::color c) {
        return [=](salud::lienzo& l) { l.rectangulo(0, 0, 1136, 640, c, opacidad::completa); };
    };
    EXPECT_FALSE(lista(medidas, fondo({1, 1, 1})).zona_distinta(lista(medidas, fondo({})), z));
}

TEST(DibujoEnReposo, MenuPrincipalQuietoNoDibujaYUnToqueSi) {
    arnes h;
    EXPECT_EQ(dibujados_en(h, 1), 1) << "el primer fotograma siempre se dibuja";
    EXPECT_EQ(dibujados_en(h, 30), 0) << "la pantalla de arranque quieta";
    ASSERT_TRUE(h.tocar("entrar"));
    ASSERT_EQ(h.pantalla(), "rm_portada");
    EXPECT_EQ(dibujados_en(h, 90), 0) << "tres segundos en el menú principal";
    // Lo último dibujado sigue siendo el menú entero.
    EXPECT_TRUE(h.dibujo_texto("Farmacias cercanas"));

    const auto* b = h.control_llamado("bot_guia_plantas");
    ASSERT_NE(b, nullptr);
    const auto z = b->zona();
    const double cx = (z.izquierda + z.derecha) / 2;
    const double cy = (z.arriba + z.abajo) / 2;
    int antes = h.lienzo_.dibujados;
    h.pulsar(cx, cy);
    EXPECT_EQ(h.lienzo_.dibujados - antes, 1) << "el botón pulsado cambia de imagen";
    antes = h.lienzo_.dibujados;
    h.mover(cx, cy);
    h.fotogramas(10);
    EXPECT_EQ(h.lienzo_.dibujados - antes, 0) << "mantenido sin moverse, nada cambia";
    antes = h.lienzo_.dibujados;
    h.soltar(cx, cy);
    EXPECT_EQ(h.pantalla(), "rm_portada_plantas");
    EXPECT_EQ(h.lienzo_.dibujados - antes, 1) << "la pantalla nueva se dibuja en el acto";
    EXPECT_EQ(dibujados_en(h, 30), 0);
}

TEST(DibujoEnReposo, ForzarDibujaUnaVezAunqueNadaCambie) {
    arnes h;
    ASSERT_TRUE(h.tocar("entrar"));
    h.fotogramas(5);
    h.a().forzar_dibujo();
    EXPECT_EQ(dibujados_en(h, 1), 1);
    EXPECT_EQ(dibujados_en(h, 10), 0);
}

TEST(DibujoEnReposo, TapadaNoDibujaNadaYAlDestaparDibujaLoQueHay) {
    arnes h;
    ASSERT_TRUE(h.tocar("entrar"));
    h.a().tapar(true);
    // Tapada también corre la lógica: el toque cambia de pantalla sin dibujar nada.
    ASSERT_TRUE(h.tocar("bot_gestionar_calorias"));
    EXPECT_EQ(h.pantalla(), "rm_anadir_entrada");
    EXPECT_EQ(dibujados_en(h, 60), 0);
    EXPECT_TRUE(h.dibujo_texto("Farmacias cercanas")) << "el lienzo sigue con el menú";
    h.a().tapar(false);
    EXPECT_EQ(dibujados_en(h, 1), 1);
    EXPECT_FALSE(h.dibujo_texto("Farmacias cercanas"));
}

// En las pantallas que parpadean, se dibuja justo cuando el control cambia de imagen.
TEST(DibujoEnReposo, LoQueParpadeaSeDibujaSoloAlCambiar) {
    const struct {
        const char* boton;
        const char* pantalla;
        const char* control;
    } casos[] = {
        {"bot_estadisticas", "rm_estadisticas", "interruptor_vista"},
        {nullptr, "rm_anadir_entrada", "alerta"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pantalla);
        arnes h;
        h.llegar("rm_anadir_entrada");
        if (c.boton) {
            ASSERT_TRUE(h.tocar(c.boton));
        }
        ASSERT_EQ(h.pantalla(), c.pantalla);
        h.fotogramas(2);
        const auto* parpadeo = h.control_llamado(c.control);
        ASSERT_NE(parpadeo, nullptr);
        int cambios = 0;
        int dibujos = 0;
        for (int i = 0; i < 120; ++i) {
            const int antes = parpadeo->fotograma_entero();
            const int d = dibujados_en(h, 1);
            const bool cambio = parpadeo->fotograma_entero() != antes;
            EXPECT_EQ(d, cambio ? 1 : 0) << "fotograma " << i;
            cambios += cambio;
            dibujos += d;
        }
        EXPECT_GE(cambios, 4) << "parpadea";
        EXPECT_EQ(dibujos, cambios);
    }
}

}  // namespace
