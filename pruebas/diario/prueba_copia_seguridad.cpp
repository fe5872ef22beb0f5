// Copias de seguridad sin pantalla: el resumen de un diario, la tabla de archivos que se
// rechazan, los nombres de las copias, la recuperación (con su copia aparte que nunca
// pisa otra) y deshacerla.
#include <gtest/gtest.h>

#include <filesystem>

#include "diario/base_entradas.h"
#include "diario/copia_seguridad.h"
#include "diario/exportar.h"
#include "programas/almacen_archivo.h"
#include "programas/prueba/prueba.h"
#include "pruebas/diario/ayuda_diario.h"

namespace {

using salud::fecha;

// Tres días con platos (uno repetido dos veces), uno vaciado y comentarios.
const std::string diario_pequeno =
    "; mi diario\n"
    "[2025-1-3]\nmenu=5,5,12,\ncalorias=400\n"
    "[2026-3-8]\nmenu=\ncalorias=0\n"
    "[2026-12-23]\nmenu=66,\ncalorias=350\n"
    "\n"
    "[2026-2-1]\nmenu=abc,20,\ncalorias=0\n";

const salud::fecha_hora mediodia{{2026, 12, 23}, 12, 30, 5};

TEST(CopiaResumen, CuentaDiasConPlatosFechasYPlatosComoElDiario) {
    const auto r = salud::resumir_diario(diario_pequeno);
    EXPECT_EQ(r.dias, 3);
    EXPECT_EQ(r.primera, (fecha{2025, 1, 3}));
    EXPECT_EQ(r.ultima, (fecha{2026, 12, 23}));
    // "abc" no es un plato: el diario no lo enseña y no cuenta.
    EXPECT_EQ(r.platos, 5);
}

TEST(CopiaResumen, DiarioVacioNoTieneDias) {
    EXPECT_EQ(salud::resumir_diario(""), salud::resumen_diario{});
    EXPECT_EQ(salud::resumir_diario("[2026-3-8]\nmenu=\ncalorias=0\n"), salud::resumen_diario{});
}

TEST(CopiaExamen, AceptaUnDiarioEscritoPorElDiario) {
    salud::prueba::almacen_memoria datos;
    salud::base_entradas diario(datos);
    diario.anadir_plato({2026, 12, 1}, 5);
    diario.anadir_plato({2026, 12, 1}, 66);
    diario.anadir_plato({2026, 12, 2}, 20);
    diario.quitar_plato({2026, 12, 2}, 20);
    const auto e = salud::examinar_copia(*datos.contenido);
    EXPECT_TRUE(e.es_diario) << e.motivo;
    EXPECT_EQ(e.resumen.dias, 1);
    EXPECT_EQ(e.resumen.platos, 2);
    EXPECT_EQ(e.lineas_ilegibles, 0u);
    EXPECT_EQ(salud::nota_ilegibles(e), "");
}

TEST(CopiaExamen, AceptaPlatosPropiosYCaloriasAnadidas) {
    salud::prueba::almacen_memoria datos;
    salud::base_entradas diario(datos);
    salud::plato_propio p;
    p.nombre = "Tortilla de mi madre";
    p.calorias = 350;
    p.proteinas = 12;
    const int numero = diario.crear_plato_propio(p);
    ASSERT_GT(numero, 0);
    salud::entrada_menu propio{salud::tipo_entrada::propio, numero, 350, p.nombre, "12", "", ""};
    diario.anadir_entrada({2026, 12, 1}, propio);
    diario.anadir_entrada({2026, 12, 1},
                          {salud::tipo_entrada::rapida, 0, 250, "Menú del bar", "", "", ""});
    diario.anadir_plato({2026, 12, 2}, 5);
    diario.borrar_plato_propio(numero);
    const auto e = salud::examinar_copia(*datos.contenido);
    EXPECT_TRUE(e.es_diario) << e.motivo << "\n" << *datos.contenido;
    EXPECT_EQ(e.resumen.dias, 2);
    EXPECT_EQ(e.resumen.platos, 3);
    const auto rara = salud::examinar_copia(*datos.contenido + "[plato-propio-9]\nsabor=dulce\n");
    EXPECT_FALSE(rara.es_diario);
    EXPECT_NE(rara.motivo.find("«sabor»"), std::string::npos) << rara.motivo;
}

TEST(CopiaExamen, AceptaFinesDeLineaDeWindowsYMarcaDeOrden) {
    const auto e = salud::examinar_copia("\xEF\xBB\xBF[2026-1-2]\r\nmenu=5,\r\ncalorias=90\r\n");
    EXPECT_TRUE(e.es_diario) << e.motivo;
    EXPECT_EQ(e.resumen.dias, 1);
}

struct rechazo {
    const char* caso;
    std::string bytes;
    const char* dice;  // un trozo del motivo
};

TEST(CopiaExamen, RechazaLoQueNoEsUnDiarioDiciendoPorQue) {
    const std::string csv = salud::exportar_csv(diario_pequeno);
    const rechazo casos[] = {
        {"vacío", "", "vacío"},
        {"enorme", std::string(salud::tamano_maximo_copia + 1, ';'), "demasiado grande"},
        {"imagen PNG", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "imagen"},
        {"imagen JPEG", "\xFF\xD8\xFF\xE0\0\x10JFIF", "imagen"},
        {"imagen WebP", std::string("RIFF\x10\0\0\0WEBPVP8 ", 16), "imagen"},
        {"RIFF de 4 bytes", "RIFF", "no tiene ningún día"},
        {"RIFF de 7 bytes", std::string("RIFF\x10\0\0", 7), "un archivo de texto"},
        {"PDF", "%PDF-1.7\n", "PDF"},
        {"ZIP", std::string("PK\x03\x04\x14\0", 6), "comprimido"},
        {"binario", std::string("[2026-1-2]\nmenu=5,\0\x01\x02", 21), "un archivo de texto"},
        {"UTF-8 roto", "[2026-1-2]\nmenu=\xC3(\n", "un archivo de texto"},
        {"la tabla CSV del diario", csv, "tabla del diario (CSV)"},
        {"otra tabla", "dia;kcal\n2026-01-02;90\n", "Parece una tabla"},
        {"texto sin días", "hola\nesto es una nota\n", "no tiene ningún día"},
        {"solo comentarios", "; nada\n\n# más nada\n", "no tiene ningún día"},
        {"clave antes del primer día", "version=3\n[2026-1-2]\nmenu=5,\n", "«version»"},
        {"sección que no es fecha", "[2026-1-2]\nmenu=5,\n[ajustes]\ntema=oscuro\n", "[ajustes]"},
        {"fecha con ceros", "[2026-01-02]\nmenu=5,\ncalorias=90\n", "[2026-01-02]"},
        {"fecha imposible", "[2026-2-30]\nmenu=5,\ncalorias=90\n", "[2026-2-30]"},
        {"clave desconocida", "[2026-1-2]\nmenu=5,\npeso=70\n", "«peso»"},
    };
    for (const auto& c : casos) {
        const auto e = salud::examinar_copia(c.bytes);
        EXPECT_FALSE(e.es_diario) << c.caso;
        EXPECT_NE(e.motivo.find(c.dice), std::string::npos) << c.caso << ": " << e.motivo;
    }
}

TEST(CopiaExamen, UnDiarioConLineasIlegiblesSeAceptaYDiceQuePasaConEllas) {
    const std::string bytes =
        "[2026-1-2]\nmenu=5,\ncalorias=90\n"
        "calorias 1200\n"  // línea 4: sin "="
        "[2026-1-3\n"      // línea 5: cabecera sin cerrar
        "[2026-1-4]\nmenu=20,\ncalorias=0\n";
    const auto e = salud::examinar_copia(bytes);
    ASSERT_TRUE(e.es_diario) << e.motivo;
    EXPECT_EQ(e.lineas_ilegibles, 2u);
    EXPECT_EQ(e.primera_ilegible, 4u);
    EXPECT_EQ(e.texto_ilegible, "calorias 1200");
    EXPECT_EQ(e.resumen.dias, 2);
    EXPECT_EQ(salud::nota_ilegibles(e),
              "2 líneas no se entienden (la 4: «calorias 1200»). No cuentan en ningún día, "
              "pero se conservan tal cual en el diario y, cuando el diario cambie, en una "
              "copia aparte.");
}

TEST(CopiaExamen, LasLineasIlegiblesSeConservanAlRecuperarYAlCambiarElDiario) {
    const std::string bytes = "[2026-1-2]\nmenu=5,\ncalorias=90\ncalorias 1200\n";
    prueba_diario::carpeta_temporal carpeta;
    salud::almacen_archivo datos(carpeta.ruta);
    ASSERT_TRUE(salud::recuperar_copia(datos, bytes, mediodia).hecha);
    EXPECT_EQ(datos.leer(), bytes);
    // El primer cambio del diario deja los bytes recuperados, línea incluida, en una copia.
    salud::base_entradas diario(datos, [] { return fecha{2026, 12, 23}; });
    diario.anadir_plato({2026, 1, 2}, 5);
    bool apartada = false;
    for (const auto& e : std::filesystem::directory_iterator(carpeta.ruta))
        if (e.path().filename().string().starts_with("base.ini.corrupto"))
            apartada = prueba_diario::leer_archivo(e.path()) == bytes;
    EXPECT_TRUE(apartada);
}

TEST(CopiaNombre, ConFechaConCerosYSuExtension) {
    EXPECT_EQ(salud::nombre_copia({2026, 3, 7}, "ini"), "diario-salud-2026-03-07.ini");
    EXPECT_EQ(salud::nombre_copia({2026, 12, 23}, "csv"), "diario-salud-2026-12-23.csv");
}

TEST(CopiaNombre, LaFechaDeUnNombreDeCopia) {
    const std::pair<const char*, std::optional<fecha>> casos[] = {
        {"diario-salud-2026-03-07.ini", fecha{2026, 3, 7}},
        {"diario-salud-2026-03-07-2.ini", fecha{2026, 3, 7}},
        {"diario-salud-2026-03-07 (1).ini", fecha{2026, 3, 7}},
        {"diario-salud-2026-03-07.csv", std::nullopt},
        {"diario-salud-2026-02-30.ini", std::nullopt},
        {"diario-salud-2026-3-7.ini", std::nullopt},
        {"diario-salud-2026-03-07-.ini", std::nullopt},
        {"diario-salud-2026-03-07-copia.ini", std::nullopt},
        {"base.ini", std::nullopt},
    };
    for (const auto& [nombre, esperada] : casos)
        EXPECT_EQ(salud::fecha_de_copia(nombre), esperada) << nombre;
}

TEST(CopiaNombre, FechaEnPalabras) {
    EXPECT_EQ(salud::texto_fecha({2026, 12, 23}), "23 de diciembre de 2026");
    EXPECT_EQ(salud::texto_fecha({2025, 1, 3}), "3 de enero de 2025");
}

TEST(CopiaRecuperar, EnUnAlmacenVacioDejaLosMismosBytes) {
    prueba_diario::carpeta_temporal carpeta;
    salud::almacen_archivo datos(carpeta.ruta);
    const auto r = salud::recuperar_copia(datos, diario_pequeno, mediodia);
    ASSERT_TRUE(r.hecha) << r.motivo;
    EXPECT_EQ(r.apartado, "");
    EXPECT_EQ(datos.leer(), diario_pequeno);
}

TEST(CopiaRecuperar, ApartaElDiarioDeAhoraSinPisarNuncaOtraCopia) {
    prueba_diario::carpeta_temporal carpeta;
    salud::almacen_archivo datos(carpeta.ruta);
    const std::string uno = "[2026-1-1]\nmenu=5,\ncalorias=90\n";
    const std::string dos = "[2026-1-2]\nmenu=20,\ncalorias=0\n";
    ASSERT_TRUE(datos.escribir(uno));
    // Dos recuperaciones en el mismo segundo: dos copias aparte distintas.
    const auto r1 = salud::recuperar_copia(datos, dos, mediodia);
    const auto r2 = salud::recuperar_copia(datos, diario_pequeno, mediodia);
    ASSERT_TRUE(r1.hecha && r2.hecha);
    EXPECT_EQ(r1.apartado, "antes-de-recuperar-20261223-123005");
    EXPECT_NE(r2.apartado, r1.apartado);
    EXPECT_EQ(prueba_diario::leer_archivo(carpeta.ruta / ("base.ini." + r1.apartado)), uno);
    EXPECT_EQ(prueba_diario::leer_archivo(carpeta.ruta / ("base.ini." + r2.apartado)), dos);
    EXPECT_EQ(datos.leer(), diario_pequeno);
}

TEST(CopiaRecuperar, SiNoSePuedeApartarNoCambiaNada) {
    struct sin_copias : salud::prueba::almacen_memoria {
        std::optional<std::string> apartar_copia(std::string_view, std::string_view) override {
            return std::nullopt;
        }
    } datos;
    datos.contenido = "[2026-1-1]\nmenu=5,\ncalorias=90\n";
    const auto r = salud::recuperar_copia(datos, diario_pequeno, mediodia);
    EXPECT_FALSE(r.hecha);
    EXPECT_NE(r.motivo.find("no se ha cambiado nada"), std::string::npos);
    EXPECT_EQ(datos.contenido, "[2026-1-1]\nmenu=5,\ncalorias=90\n");
}

TEST(CopiaRecuperar, SiNoSePuedeEscribirSigueElDeAntes) {
    salud::prueba::almacen_memoria datos;
    datos.contenido = "[2026-1-1]\nmenu=5,\ncalorias=90\n";
    datos.falla_escritura = true;
    const auto r = salud::recuperar_copia(datos, diario_pequeno, mediodia);
    EXPECT_FALSE(r.hecha);
    EXPECT_EQ(datos.contenido, "[2026-1-1]\nmenu=5,\ncalorias=90\n");
}

TEST(CopiaDeshacer, VuelveAlDiarioDeAntes) {
    prueba_diario::carpeta_temporal carpeta;
    salud::almacen_archivo datos(carpeta.ruta);
    const std::string antes = "[2026-1-1]\nmenu=5,\ncalorias=90\n";
    ASSERT_TRUE(datos.escribir(antes));
    salud::base_entradas diario(datos);
    EXPECT_TRUE(diario.dia_con_menu({2026, 1, 1}));
    const auto r = salud::recuperar_copia(datos, diario_pequeno, mediodia);
    ASSERT_TRUE(r.hecha);
    // El diario en uso ve la copia recuperada sin volver a abrirse.
    EXPECT_FALSE(diario.dia_con_menu({2026, 1, 1}));
    EXPECT_EQ(diario.leer_calorias_dia({2026, 12, 23}), 350);
    const auto d = salud::deshacer_recuperacion(datos, r, mediodia);
    ASSERT_TRUE(d.hecha) << d.motivo;
    EXPECT_EQ(datos.leer(), antes);
    EXPECT_TRUE(diario.dia_con_menu({2026, 1, 1}));
    EXPECT_EQ(diario.leer_calorias_dia({2026, 12, 23}), 0);
}

TEST(CopiaDeshacer, LoAnadidoTrasRecuperarSeApartaAntesDeDeshacer) {
    prueba_diario::carpeta_temporal carpeta;
    salud::almacen_archivo datos(carpeta.ruta);
    const std::string antes = "[2026-1-1]\nmenu=5,\ncalorias=90\n";
    ASSERT_TRUE(datos.escribir(antes));
    const auto r = salud::recuperar_copia(datos, diario_pequeno, mediodia);
    salud::base_entradas diario(datos);
    diario.anadir_plato({2026, 12, 23}, 20);
    const std::string con_plato = *datos.leer();
    const auto d = salud::deshacer_recuperacion(datos, r, {{2026, 12, 23}, 13, 0, 0});
    ASSERT_TRUE(d.hecha);
    EXPECT_EQ(datos.leer(), antes);
    EXPECT_EQ(prueba_diario::leer_archivo(carpeta.ruta / ("base.ini." + d.apartado)), con_plato);
}

TEST(CopiaDeshacer, SinDiarioAntesQuedaVacio) {
    salud::prueba::almacen_memoria datos;
    const auto r = salud::recuperar_copia(datos, diario_pequeno, mediodia);
    ASSERT_TRUE(r.hecha);
    ASSERT_TRUE(salud::deshacer_recuperacion(datos, r, mediodia).hecha);
    EXPECT_EQ(datos.contenido, "");
    EXPECT_EQ(salud::resumir_diario(*datos.contenido).dias, 0);
}

}  // namespace
