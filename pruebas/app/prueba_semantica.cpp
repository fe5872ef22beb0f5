// Lo que cada control declara de sí: el título lo marca quien lo dibuja, no su fuente ni
// su sitio; el orden de lectura sale de la capa de cada control, no de sus coordenadas.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "diario/base_entradas.h"
#include "programas/prueba/arnes.h"
#include "salud/test_salud.h"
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
// La vista se reescribe en su sitio de un fotograma a otro: lo que importa es que cada
// fotograma deje exactamente lo que describió, en orden de lectura, y que diga si cambió.
TEST(EnSuSitio, CadaFotogramaDejaSoloLoSuyoYDiceSiCambio) {
    arnes h;
    lienzo_descriptor d(h.lienzo_);
    rotulo_suelto uno("uno", capa::contenido, 10, 10, "");
    uno.declarar(rol::boton, "Uno");
    rotulo_suelto ayuda("ayuda", capa::cabecera, 10, 10, "");
    ayuda.declarar(rol::boton, "Ayuda");
    rotulo_suelto lista("lista", capa::contenido, 10, 100, "");
    const auto fotograma = [&](int filas, bool con_ayuda, firma_filas firma = {}) {
        d.empezar("prueba");
        std::vector<control*> orden{&uno, &lista};
        if (con_ayuda) orden.push_back(&ayuda);
        bool reutilizadas = false;
        for (control* c : orden) {
            // Un grupo que no recoge nada no ocupa sitio delante de las filas.
            d.marcar(marca::grupo, "");
            d.marcar(marca::cierre, "");
            d.abrir_control(h.a(), *c);
            if (c == &lista) {
                reutilizadas = d.reutilizar_filas(firma);
                if (!reutilizadas)
                    for (int i = 0; i < filas; ++i)
                        d.describir_fila(i, {0, 100.0 + 50 * i, 500, 150.0 + 50 * i},
                                         "Fila " + std::to_string(i));
            }
            d.cerrar_control();
        }
        dibujar_titulo(d, "fnt_menu", "La pantalla", 500, 500, alineacion_h::izquierda,
                       alineacion_v::arriba, {});
        d.terminar();
        return reutilizadas;
    };
    using v = std::vector<std::string>;
    fotograma(4, false);
    EXPECT_TRUE(d.cambio());
    EXPECT_EQ(etiquetas(d.vista()),
              (v{"La pantalla", "Uno", "Fila 0", "Fila 1", "Fila 2", "Fila 3"}));
    fotograma(4, false);
    EXPECT_FALSE(d.cambio()) << "lo mismo otra vez no es un cambio";
    // Menos filas y algo nuevo delante del contenido: nada de lo anterior queda.
    fotograma(2, true);
    EXPECT_TRUE(d.cambio());
    EXPECT_EQ(etiquetas(d.vista()), (v{"La pantalla", "Ayuda", "Uno", "Fila 0", "Fila 1"}));
    fotograma(5, false);
    EXPECT_EQ(etiquetas(d.vista()),
              (v{"La pantalla", "Uno", "Fila 0", "Fila 1", "Fila 2", "Fila 3", "Fila 4"}));
    EXPECT_EQ(d.vista().nodos[4].caja.arriba, 200);

    // Un tramo con versión se reutiliza solo en el fotograma siguiente, en el mismo sitio y
    // con la misma firma.
    const firma_filas f{7, 0, 3, 100, 0, 500};
    EXPECT_FALSE(fotograma(3, false, f));
    EXPECT_TRUE(fotograma(99, false, f)) << "la misma firma en el mismo sitio";
    EXPECT_FALSE(d.cambio());
    EXPECT_EQ(etiquetas(d.vista()), (v{"La pantalla", "Uno", "Fila 0", "Fila 1", "Fila 2"}));
    firma_filas movida = f;
    movida.y0 = 90;
    EXPECT_FALSE(fotograma(3, false, movida)) << "otra caída, otra descripción";
    EXPECT_TRUE(fotograma(3, false, movida));
    // Con otra cosa delante en el contenido, el sitio ya no es el mismo.
    d.empezar("prueba");
    d.abrir_control(h.a(), uno);
    d.cerrar_control();
    d.abrir_control(h.a(), uno);
    d.cerrar_control();
    d.abrir_control(h.a(), lista);
    EXPECT_FALSE(d.reutilizar_filas(movida));
    d.cerrar_control();
    d.terminar();
    EXPECT_EQ(etiquetas(d.vista()), (v{"Uno", "Uno"}));
    // Sin versión, nunca.
    EXPECT_FALSE(fotograma(3, false));
    EXPECT_FALSE(fotograma(3, false));
}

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

namespace salud::prueba {
namespace {

const nodo_semantico& nodo_de(const vista_semantica& v, std::string_view control) {
    for (const auto& n : v.nodos)
        if (n.control == control) return n;
    ADD_FAILURE() << "no hay nodo de " << control;
    static const nodo_semantico nada;
    return nada;
}

// Los campos son campos: su nombre es el rótulo de encima, la pista su descripción, lo
// escrito su valor y piden su teclado. Las flechas de la categoría tienen nombre, y la
// categoría es un ajuste con su valor.
TEST(Formularios, LosCamposDelPlatoNuevoSeLlamanComoSuRotuloYDicenSuValor) {
    arnes h;
    h.llegar("rm_nuevo_plato");
    ASSERT_TRUE(h.tocar("campo_proteinas"));
    h.escribir("12,5");
    const vista_semantica& v = h.describir();
    struct caso {
        const char* control;
        const char* nombre;
        const char* pista;
        const char* valor;
        const char* teclado;
    };
    for (const caso& c :
         {caso{"campo_nombre", "Nombre", "p. ej. Tortilla de mi madre", "", "text"},
          caso{"campo_kcal", "Calorías (kcal)", "kcal", "", "decimal"},
          caso{"campo_proteinas", "Proteínas (g)", "si lo sabes", "12,5", "decimal"},
          caso{"campo_grasas", "Grasas (g)", "si lo sabes", "", "decimal"},
          caso{"campo_carbohidratos", "Carbohidratos (g)", "si lo sabes", "", "decimal"}}) {
        SCOPED_TRACE(c.control);
        const nodo_semantico& n = nodo_de(v, c.control);
        EXPECT_EQ(n.papel, rol::campo);
        EXPECT_EQ(n.etiqueta, c.nombre);
        EXPECT_EQ(n.descripcion, c.pista);
        EXPECT_EQ(n.valor, c.valor);
        EXPECT_EQ(n.teclado, c.teclado);
    }
    EXPECT_EQ(nodo_de(v, "bot_categoria_anterior").etiqueta, "Categoría anterior");
    EXPECT_EQ(nodo_de(v, "bot_categoria_siguiente").etiqueta, "Categoría siguiente");
    const nodo_semantico& categoria = nodo_de(v, "ajuste_categoria");
    EXPECT_EQ(categoria.papel, rol::ajuste);
    EXPECT_EQ(categoria.etiqueta, "Categoría");
    EXPECT_EQ(categoria.subir, "bot_categoria_siguiente");
    const std::string antes = categoria.valor;
    EXPECT_FALSE(antes.empty());
    ASSERT_TRUE(h.tocar("bot_categoria_siguiente"));
    const vista_semantica& despues = h.describir();
    EXPECT_NE(nodo_de(despues, "ajuste_categoria").valor, antes);
    EXPECT_EQ(despues.anuncio, "Categoría: " + nodo_de(despues, "ajuste_categoria").valor);
}

TEST(Formularios, LosPasosDelImcSonAjustesConSuValor) {
    arnes h;
    h.llegar("rm_test_imc");
    h.describir();
    struct caso {
        const char* boton;
        const char* ajuste;
        const char* valor;
    };
    for (const caso& c : {caso{"altura_mas", "ajuste_altura", "Altura: 161 cm"},
                          caso{"altura_mas", "ajuste_altura", "Altura: 162 cm"},
                          caso{"peso_menos", "ajuste_peso", "Peso: 59 kg"}}) {
        SCOPED_TRACE(c.boton);
        ASSERT_TRUE(h.tocar(c.boton));
        const vista_semantica& v = h.describir();
        const nodo_semantico& n = nodo_de(v, c.ajuste);
        EXPECT_EQ(n.papel, rol::ajuste);
        EXPECT_EQ(n.valor, c.valor);
        EXPECT_EQ(v.anuncio, c.valor) << "cada paso dice el valor nuevo";
    }
    EXPECT_EQ(nodo_de(h.describir(), "ajuste_peso").bajar, "peso_menos");
}

// Cada acción que cambia algo sin que se vea de lejos lo anuncia, corto y en español.
TEST(Anuncios, CadaAccionDiceLoQueCambio) {
    struct caso {
        const char* desde;
        std::function<void(arnes&)> hacer;
        std::string anuncio;
    };
    const std::vector<caso> casos{
        {"rm_ficha_producto", [](arnes& h) { ASSERT_TRUE(h.tocar("bot_anadir_menu")); },
         "Añadido al menú: Merluza a la plancha (ración). Total del día: 150 calorías."},
        {"rm_quitar_menu", [](arnes& h) { ASSERT_TRUE(h.tocar("bot_quitar_menu")); },
         "Quitado del menú: Merluza a la plancha (ración). Total del día: 0 calorías."},
        {"rm_anadir_calorias",
         [](arnes& h) {
             ASSERT_TRUE(h.tocar("campo_kcal"));
             h.escribir("650");
             ASSERT_TRUE(h.tocar("bot_anadir_calorias"));
         },
         "Añadido al menú: 650 kcal. Total del día: 650 calorías."},
        {"rm_anadir_calorias",
         [](arnes& h) {
             ASSERT_TRUE(h.tocar("campo_kcal"));
             h.escribir("0");
             ASSERT_TRUE(h.tocar("bot_anadir_calorias"));
         },
         "Escribe cuántas calorías: de 1 a 5000 kcal."},
        {"rm_nuevo_plato", [](arnes& h) { ASSERT_TRUE(h.tocar("bot_guardar_plato")); },
         "Ponle un nombre (hasta 51 caracteres)."},
        {"rm_test", [](arnes& h) { ASSERT_TRUE(h.tocar("test_si")); }, ""},  // la pregunta 2, abajo
        {"rm_guia", [](arnes& h) { ASSERT_TRUE(h.tocar("bot_texto_grande")); },
         "Tamaño del texto: 125 %"},
        {"rm_copia", [](arnes& h) { ASSERT_TRUE(h.tocar("bot_guardar_copia")); },
         ""},  // dice dónde
        {"rm_copia",
         [](arnes& h) {
             // La carpeta de las copias es un archivo: la copia no se puede guardar.
             std::filesystem::remove_all(h.carpeta_copias());
             std::ofstream(h.carpeta_copias()) << "x";
             ASSERT_TRUE(h.tocar("bot_guardar_copia"));
         },
         "no_guardada"},
        {"rm_copia_confirmar", [](arnes& h) { ASSERT_TRUE(h.tocar("bot_confirmar_copia")); },
         "recuperada"},
        {"rm_copia_confirmar",
         [](arnes& h) {
             ASSERT_TRUE(h.tocar("bot_confirmar_copia"));
             h.fotograma();
             h.describir();
             ASSERT_TRUE(h.tocar("bot_deshacer_copia"));
         },
         "Has vuelto al diario de antes de recuperar la copia."},
        {"rm_buscar", [](arnes& h) { h.escribir("merluza"); }, "cuenta"},
        {"rm_buscar", [](arnes& h) { h.escribir("zzzz"); },
         "Ningún plato se llama «zzzz». ¿Lo creas?"},
        {"rm_test_imc",
         [](arnes& h) {
             h.g().imc_altura = 0;
             ASSERT_TRUE(h.tocar("bot_ver_resultado"));
         },
         "altura_0"},
        {"rm_copia_lista",
         [](arnes& h) {
             // La única copia de la lista resulta ser una imagen: se dice por qué no vale.
             for (const auto& e : std::filesystem::directory_iterator(h.carpeta_copias()))
                 std::ofstream(e.path(), std::ios::binary) << "\x89PNG\r\n\x1a\n";
             ASSERT_TRUE(h.tocar("fila_copia"));
         },
         "no_vale"},
        {"rm_portada", [](arnes& h) { ASSERT_TRUE(h.tocar("bot_texto_grande")); },
         "Tamaño del texto: 125 %"},
        {"rm_portada", [](arnes& h) { ASSERT_TRUE(h.tocar("sin_parpadeos")); },
         "Sin parpadeos: activado"},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.desde);
        arnes h;
        h.llegar(c.desde);
        const std::uint64_t antes = h.describir().numero_anuncio;
        c.hacer(h);
        h.fotograma();
        const vista_semantica& v = h.describir();
        EXPECT_GT(v.numero_anuncio, antes);
        if (c.anuncio == "cuenta") {
            // Tantos platos como filas salen en la lista.
            const auto filas =
                std::count_if(v.nodos.begin(), v.nodos.end(),
                              [](const nodo_semantico& n) { return n.papel == rol::fila; });
            ASSERT_GT(filas, 1);
            EXPECT_EQ(v.anuncio, std::to_string(filas) + " platos");
        } else if (c.anuncio == "no_guardada") {
            EXPECT_TRUE(h.g().copia_mensaje_es_fallo);
            EXPECT_NE(v.anuncio.find(h.g().copia_mensaje), std::string::npos) << v.anuncio;
        } else if (c.anuncio == "recuperada") {
            EXPECT_NE(v.anuncio.find("Diario recuperado de «diario-salud-2026-12-23.ini»"),
                      std::string::npos)
                << v.anuncio;
        } else if (c.anuncio == "no_vale") {
            EXPECT_NE(v.anuncio.find("no se puede recuperar"), std::string::npos) << v.anuncio;
        } else if (c.anuncio == "altura_0") {
            EXPECT_NE(v.anuncio.find("Indica una altura mayor que 0 cm"), std::string::npos)
                << v.anuncio;
        } else if (!c.anuncio.empty()) {
            EXPECT_EQ(v.anuncio, c.anuncio);
        } else {
            EXPECT_FALSE(v.anuncio.empty());
        }
        if (std::string_view(c.desde) == "rm_test") {
            EXPECT_EQ(v.anuncio, "Pregunta 2 de 7: " + h.g().preguntas[1]);
        }
        if (std::string_view(c.desde) == "rm_copia" && c.anuncio.empty()) {
            EXPECT_NE(v.anuncio.find("diario-salud-2026-12-23.ini"), std::string::npos)
                << v.anuncio;
        }
        // Un anuncio se dice una vez: los fotogramas siguientes no lo repiten.
        h.fotogramas(3);
        EXPECT_EQ(h.describir().numero_anuncio, v.numero_anuncio);
    }
}

TEST(Anuncios, LaBandaDeErrorSeAnunciaAlAparecerYUnaVez) {
    auto datos = std::make_unique<almacen_memoria>();
    almacen_memoria& disco = *datos;
    arnes h({{2026, 12, 23}, 10, 0, 0}, {}, std::move(datos));
    h.llegar("rm_ficha_producto");
    const std::uint64_t antes = h.describir().numero_anuncio;
    disco.falla_escritura = true;
    ASSERT_TRUE(h.tocar("bot_anadir_menu"));
    h.fotograma();
    const vista_semantica& v = h.describir();
    EXPECT_GT(v.numero_anuncio, antes);
    EXPECT_NE(v.anuncio.find("No se ha podido guardar el diario. El disco está lleno; vuelve a "
                             "intentarlo y, si sigue, guarda una copia del diario."),
              std::string::npos)
        << v.anuncio;
    const nodo_semantico* banda = nullptr;
    for (const auto& n : v.nodos)
        if (n.papel == rol::aviso) banda = &n;
    ASSERT_NE(banda, nullptr);
    EXPECT_FALSE(banda->actua());
    const std::uint64_t una = v.numero_anuncio;
    h.fotogramas(3);
    EXPECT_EQ(h.describir().numero_anuncio, una) << "la banda que sigue no se repite";
}

TEST(Test, LaPreguntaYElResultadoSonUnParrafoCadaUno) {
    arnes h;
    h.llegar("rm_test");
    const vista_semantica& v = h.describir();
    EXPECT_TRUE(v.buscar(h.g().preguntas[0], rol::texto)) << "la pregunta entera, en un nodo";
    for (int i = 0; i < preguntas_test; ++i) ASSERT_TRUE(h.tocar("test_no"));
    const vista_semantica& fin = h.describir();
    const std::string resultado =
        texto_cumple(h.g().respuesta_si) + " " + std::string(linea_resultado(h.g().respuesta_si));
    EXPECT_TRUE(fin.buscar(resultado, rol::texto)) << resultado;
    const std::string consejo(consejo_resultado(h.g().respuesta_si));
    EXPECT_TRUE(fin.buscar(consejo, rol::texto)) << "el consejo, en otro párrafo";
    EXPECT_EQ(fin.anuncio, "Test completado. " + resultado + ". " + consejo);
}

// La gráfica en palabras: un elemento por día con platos, con sus calorías; los números
// de los ejes no se leen.
TEST(Grafica, EnLaDescripcionEsLaListaDeLosDiasConPlatos) {
    arnes h;
    ASSERT_TRUE(h.tocar("entrar"));
    h.a().diario().anadir_plato({2026, 12, 3}, 183);
    h.a().diario().anadir_plato({2026, 12, 3}, 183);
    h.a().diario().anadir_plato({2026, 12, 20}, 183);
    h.llegar("rm_estadisticas");
    h.describir();
    ASSERT_TRUE(h.tocar("interruptor_vista"));
    const vista_semantica& v = h.describir();
    std::vector<std::string> lista;
    for (const auto& n : v.nodos)
        if (n.lista == "Calorías de cada día") lista.push_back(n.etiqueta);
    EXPECT_EQ(lista, (std::vector<std::string>{"3 de diciembre: 300 kcal; 300 acumuladas",
                                               "20 de diciembre: 150 kcal; 450 acumuladas"}));
    for (const auto& n : v.nodos)
        EXPECT_FALSE(n.etiqueta == "31" || n.etiqueta == "450") << "un número de eje suelto";
    h.a().diario().quitar_plato({2026, 12, 20}, 183);
    ASSERT_TRUE(h.tocar("bot_izq_filtro"));
    int vacios = 0;
    for (const auto& n : h.describir().nodos)
        if (n.lista == "Calorías de cada día") {
            ++vacios;
            EXPECT_EQ(n.etiqueta, "Ningún día con platos este mes");
        }
    EXPECT_EQ(vacios, 1);
}

}  // namespace
}  // namespace salud::prueba
