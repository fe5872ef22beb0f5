// El campo de texto en el bucle de fotogramas, con el teclado del arnés: foco al tocar,
// escribir, borrar, Retroceso con foco (borra y no es la tecla atrás), Intro que acaba,
// la variante numérica con coma decimal y el recuadro que se publica para el backend.
#include <gtest/gtest.h>

#include "app/app.h"
#include "programas/prueba/arnes.h"
#include "ui/campo_texto.h"

using salud::campo_texto;
using salud::tecla;
using salud::variante_campo;
using salud::prueba::arnes;

namespace {

// Un campo sobre el menú principal, donde la tecla atrás termina la aplicación.
struct escena {
    explicit escena(variante_campo v = variante_campo::texto, std::size_t maximo = 51) {
        EXPECT_TRUE(h.tocar("entrar"));
        EXPECT_EQ(h.pantalla(), "rm_portada");
        campo = &h.a().crear<campo_texto>(h.a(), "campo", salud::rectangulo{100, 150, 500, 210},
                                          "Escribe aquí", v, maximo);
        campo->al_cambiar = [this](salud::motor&) { ++cambios; };
        campo->al_terminar = [this](salud::motor&) { ++terminados; };
        h.fotograma();
    }
    void tocar_campo() { EXPECT_TRUE(h.tocar("campo")); }
    arnes h;
    campo_texto* campo = nullptr;
    int cambios = 0;
    int terminados = 0;
};

TEST(CampoTexto, EscribirYBorrarConFoco) {
    escena e;
    EXPECT_TRUE(e.h.dibujo_texto("Escribe aquí")) << "vacío enseña el rótulo";
    e.h.escribir("sin foco");
    EXPECT_EQ(e.campo->texto(), "") << "sin foco no se escribe";
    e.tocar_campo();
    EXPECT_TRUE(e.campo->enfocado());
    e.h.escribir("Limón");
    e.h.escribir(" y sal");
    EXPECT_EQ(e.campo->texto(), "Limón y sal");
    EXPECT_TRUE(e.h.dibujo_texto("Limón y sal"));
    for (int i = 0; i < 7; ++i) e.h.retroceso();
    EXPECT_EQ(e.campo->texto(), "Limó") << "Retroceso quita un carácter, no un byte";
    EXPECT_FALSE(e.h.a().terminado()) << "con foco, Retroceso no es la tecla atrás";
    EXPECT_EQ(e.h.pantalla(), "rm_portada");
    // Varios borrados y texto en un mismo fotograma: primero se borra.
    e.h.teclas({tecla::borrar, tecla::borrar});
    EXPECT_EQ(e.campo->texto(), "Li");
    EXPECT_EQ(e.cambios, 2 + 7 + 1);
    e.h.intro();
    EXPECT_FALSE(e.campo->enfocado());
    EXPECT_EQ(e.terminados, 1);
    // Sin foco, Retroceso vuelve a ser la tecla atrás: en el menú principal, salir.
    e.h.retroceso();
    EXPECT_EQ(e.campo->texto(), "Li");
    EXPECT_TRUE(e.h.a().terminado());
}

TEST(CampoTexto, TocarFueraSueltaElFocoYEscapeTambien) {
    escena e;
    e.tocar_campo();
    // Debajo del campo, donde no hay nada.
    const salud::rectangulo& c = e.campo->caja;
    e.h.tocar_en(salud::rectangulo{c.izquierda, c.abajo, c.derecha, salud::alto_pantalla});
    EXPECT_FALSE(e.campo->enfocado());
    EXPECT_EQ(e.terminados, 0) << "soltar el foco no es acabar";
    e.tocar_campo();
    e.h.teclas({tecla::escape});
    EXPECT_FALSE(e.campo->enfocado());
    e.h.escribir("x");
    EXPECT_EQ(e.campo->texto(), "");
}

TEST(CampoTexto, MaximoDeCaracteresYControles) {
    escena e(variante_campo::texto, 5);
    e.tocar_campo();
    e.h.escribir("ab\tc\nñ");
    EXPECT_EQ(e.campo->texto(), "abcñ");
    e.h.escribir("áéí");
    EXPECT_EQ(e.campo->texto(), "abcñá") << "5 caracteres, aunque sean 7 bytes";
}

TEST(CampoTexto, NumericoConComaDecimal) {
    const struct {
        const char* escrito;
        const char* queda;
        std::optional<double> valor;
    } casos[] = {
        {"250", "250", 250},      {"12,5", "12,5", 12.5},   {"12.5", "12,5", 12.5},
        {"1,2,3", "1,23", 1.23},  {"kcal 300", "300", 300}, {",5", ",5", 0.5},
        {"7,", "7,", 7},          {"-3", "3", 3},           {"", "", std::nullopt},
        {",", ",", std::nullopt},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.escrito);
        escena e(variante_campo::numerico, 7);
        e.tocar_campo();
        e.h.escribir(c.escrito);
        EXPECT_EQ(e.campo->texto(), c.queda);
        EXPECT_EQ(e.campo->numero(), c.valor);
    }
    EXPECT_EQ(salud::texto_con_coma(12.5), "12,5");
    EXPECT_EQ(salud::texto_con_coma(300), "300");
    EXPECT_EQ(salud::texto_con_coma(std::nullopt), "");
}

TEST(CampoTexto, PublicaSuRecuadroParaElBackend) {
    escena e(variante_campo::numerico);
    ASSERT_EQ(e.h.a().campos_visibles().size(), 1u);
    EXPECT_FALSE(e.h.a().campos_visibles()[0].enfocado);
    e.tocar_campo();
    e.h.escribir("42");
    const auto& c = e.h.a().campos_visibles()[0];
    EXPECT_TRUE(c.enfocado);
    EXPECT_TRUE(c.numerico);
    EXPECT_EQ(c.texto, "42");
    EXPECT_EQ(c.izquierda, 100);
    EXPECT_EQ(c.abajo, 210);
    // Al cambiar de pantalla el campo desaparece y nadie tiene el foco.
    ASSERT_TRUE(e.h.tocar("bot_gestionar_calorias"));
    EXPECT_EQ(e.h.a().foco_texto(), nullptr);
    EXPECT_TRUE(e.h.a().campos_visibles().empty());
}

}  // namespace
