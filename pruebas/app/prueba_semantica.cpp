// Lo que cada control declara de sí: el título lo marca quien lo dibuja, no su fuente ni
// su sitio; el orden de lectura sale de la capa de cada control, no de sus coordenadas.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/app.h"
#include "programas/prueba/arnes.h"
#include "ui/boton.h"
#include "ui/semantica.h"
#include "ui/texto.h"

namespace salud::prueba {
namespace {

// Un control que dibuja un texto en su sitio y se declara como se le diga.
class rotulo_suelto : public control {
  public:
    rotulo_suelto(std::string nombre, capa c, double px, double py, std::string texto)
        : control(std::move(nombre)), texto_(std::move(texto)) {
        profundidad = c;
        x = px;
        y = py;
    }
    rectangulo zona() const override { return {x, y, x + 100, y + 40}; }
    void dibujar(motor&, lienzo& l) override {
        l.texto("fnt_planta_titulo", texto_, x, y, alineacion_h::izquierda, alineacion_v::arriba,
                {});
    }

  private:
    std::string texto_;
};

std::vector<std::string> etiquetas(const vista_semantica& v) {
    std::vector<std::string> e;
    for (const auto& n : v.nodos) e.push_back(n.etiqueta);
    return e;
}

TEST(Declarada, ElOrdenDeLecturaSaleDeLaCapaNoDelSitio) {
    arnes h;
    lienzo_descriptor d(h.lienzo_);
    d.empezar("prueba");
    // Cada uno, en el sitio que antes decidía otra franja: la barra a la izquierda, la
    // cabecera abajo, el contenido arriba a la derecha, el volver arriba del todo.
    rotulo_suelto volver("volver_x", capa::barra, 10, 600, "");
    volver.declarar(rol::volver, "Volver");
    rotulo_suelto barra("en_barra", capa::barra, 10, 300, "");
    barra.declarar(rol::boton, "Inicio");
    rotulo_suelto contenido("contenido", capa::contenido, 1100, 20, "Un párrafo");
    rotulo_suelto cabecera("cabecera", capa::cabecera, 400, 600, "");
    cabecera.declarar(rol::boton, "Ayuda");
    rotulo_suelto otro_boton("otro", capa::controles, 1100, 10, "");
    otro_boton.declarar(rol::boton, "Guardar");
    for (control* c : std::vector<control*>{&volver, &barra, &contenido, &cabecera, &otro_boton}) {
        d.abrir_control(h.a(), *c);
        c->dibujar(h.a(), d);
        d.cerrar_control();
    }
    // El título, dibujado el último y fuera de todo control, se lee el primero.
    dibujar_titulo(d, "fnt_menu", "La pantalla", 500, 500, alineacion_h::izquierda,
                   alineacion_v::arriba, {});
    const vista_semantica& v = d.terminar();
    EXPECT_EQ(etiquetas(v), (std::vector<std::string>{"La pantalla", "Ayuda", "Un párrafo",
                                                      "Guardar", "Inicio", "Volver"}));
    EXPECT_EQ(v.nodos.front().papel, rol::titulo);
    EXPECT_EQ(v.nodos.back().papel, rol::volver);
    EXPECT_TRUE(v.nodos.back().actua()) << "volver es un botón que actúa";
}

TEST(Declarada, LaFuenteYLaAlturaNoHacenTituloNiElNombreEtiqueta) {
    arnes h;
    lienzo_descriptor d(h.lienzo_);
    d.empezar("prueba");
    // La fuente grande en la banda de cabecera ya no basta para ser el título, ni un
    // nombre de control conocido para tener etiqueta.
    rotulo_suelto grande("cabecera_grande", capa::cabecera, 40, 30, "Parece un título");
    boton sin_declarar("bot_home", "spr_bot_home", 1066, 64, nullptr);
    for (control* c : std::vector<control*>{&grande, &sin_declarar}) {
        d.abrir_control(h.a(), *c);
        c->dibujar(h.a(), d);
        d.cerrar_control();
    }
    const vista_semantica& v = d.terminar();
    EXPECT_EQ(v.titulo(), nullptr);
    ASSERT_NE(v.buscar("Parece un título"), nullptr);
    EXPECT_EQ(v.buscar("Parece un título")->papel, rol::texto);
    const auto boton_home = std::find_if(v.nodos.begin(), v.nodos.end(),
                                         [](const auto& n) { return n.control == "bot_home"; });
    ASSERT_NE(boton_home, v.nodos.end());
    EXPECT_EQ(boton_home->etiqueta, "") << "sin declarar, un icono no tiene nombre";
}

// En cada pantalla de la tabla de rutas: un solo título, leído el primero; todo lo que
// actúa tiene nombre; el botón de volver, si lo hay, se lee el último.
TEST(Declarada, CadaPantallaMarcaSuTituloYNombraLoQueActua) {
    for (const ruta& r : rutas()) {
        SCOPED_TRACE(r.pantalla);
        arnes h;
        h.llegar(r.pantalla);
        h.fotogramas(6);  // el calendario crea sus casillas al quinto
        const vista_semantica& v = h.describir();
        const auto titulos = std::count_if(v.nodos.begin(), v.nodos.end(),
                                           [](const auto& n) { return n.papel == rol::titulo; });
        EXPECT_EQ(titulos, 1);
        ASSERT_FALSE(v.nodos.empty());
        EXPECT_EQ(v.nodos.front().papel, rol::titulo);
        EXPECT_FALSE(v.nodos.front().etiqueta.empty());
        for (const auto& n : v.nodos) {
            if (n.actua()) {
                EXPECT_FALSE(n.etiqueta.empty()) << n.control;
            }
        }
        const auto volver = std::find_if(v.nodos.begin(), v.nodos.end(),
                                         [](const auto& n) { return n.papel == rol::volver; });
        if (volver != v.nodos.end()) {
            EXPECT_EQ(volver->etiqueta, "Volver");
            EXPECT_EQ(&*volver, &v.nodos.back()) << "volver, al final de la barra";
        }
    }
}

}  // namespace
}  // namespace salud::prueba
