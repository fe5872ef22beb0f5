// Copias de seguridad sin pantalla: el resumen de un diario, la tabla de archivos que se
// rechazan, los nombres de las copias, la recuperación (con su copia aparte que nunca
// pisa otra) y deshacerla.
#include <gtest/gtest.h>

#include <filesystem>

#include "diario/base_entradas.h"
#include "diario/copia_seguridad.h"
#include "diario/exportar.h"
#include "diario/pantalla_copia.h"
#include "plataforma/numero.h"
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

// A fixed instant, so names built from it can be written out in the tests: 12:30:05 on 23 December
// 2026 gives the suffix 20261223-123005. Tests that reuse it for two operations place both in the
// same second.
const salud::fecha_hora mediodia{{2026, 12, 23}, 12, 30, 5};

// Reads the calories of a catalogue dish from the data used by the tests, so expected totals
// follow that data instead of repeating figures. An index outside the table throws from at() and
// fails the test that asked for it.
double kcal(int plato) {
    return prueba_diario::kcal_de_datos().at(std::size_t(plato));
}
std::string kcal_texto(int plato) {
    return salud::texto_numero(kcal(plato));
}

// The days that count are 3 January 2025, 23 December 2026 and 1 February 2026; 8 March has an
// empty menu. The sections are out of order on purpose: the last one in the file is February, yet
// the latest date must be December. Dishes add up as 3 + 1 + 1 = 5, since a repeated dish counts
// each time.
TEST(CopiaResumen, CuentaDiasConPlatosFechasYPlatosComoElDiario) {
    const auto r = salud::resumir_diario(diario_pequeno);
    EXPECT_EQ(r.dias, 3);
    EXPECT_EQ(r.primera, (fecha{2025, 1, 3}));
    EXPECT_EQ(r.ultima, (fecha{2026, 12, 23}));
    // "abc" no es un plato: el diario no lo enseña y no cuenta.
    EXPECT_EQ(r.platos, 5);
}

// The three weigh-ins are those of 7, 8 and 12 March. The first peso of a day decides, so 72,1
// counts once on the 8th, while "mucho" rules out the 11th although 70 follows it. The second
// section for the 7th adds nothing. Only the 7th has a dish, hence a single day.
TEST(CopiaResumen, CuentaLasPesadasQueSeEntienden) {
    const std::string bytes =
        "[perfil]\npeso_objetivo=70\n[2026-3-7]\nmenu=5,\ncalorias=90\npeso=72.4\n"
        "[2026-3-8]\npeso=72,1\npeso=73\n[2026-3-9]\npeso=\n[2026-3-10]\npeso=mucho\n"
        "[2026-3-11]\npeso=mucho\npeso=70\n[2026-3-7]\npeso=71\n[2026-3-12]\npeso=70.5\n";
    const auto r = salud::resumir_diario(bytes);
    EXPECT_EQ(r.pesadas, 3);
    EXPECT_EQ(r.dias, 1);
    // La lista de copias, que lee a trozos, cuenta lo mismo.
    salud::examen_a_trozos examen;
    // Pieces of 5 bytes split headers, keys and numbers, so the examiner has to carry an
    // unfinished line from one call to the next. The last piece may be shorter, because substr
    // stops at the end of the text.
    for (std::size_t i = 0; i < bytes.size(); i += 5) examen.anadir(bytes.substr(i, 5));
    EXPECT_EQ(examen.fin().resumen, r);
}

TEST(CopiaResumen, DiarioVacioNoTieneDias) {
    EXPECT_EQ(salud::resumir_diario(""), salud::resumen_diario{});
    // An emptied day must leave no trace at all: comparing with a default summary also checks that
    // it does not set the first or last date.
    EXPECT_EQ(salud::resumir_diario("[2026-3-8]\nmenu=\ncalorias=0\n"), salud::resumen_diario{});
}

TEST(CopiaExamen, AceptaUnDiarioEscritoPorElDiario) {
    salud::prueba::almacen_memoria datos;
    salud::base_entradas diario(datos);
    diario.anadir_plato({2026, 12, 1}, 5);
    diario.anadir_plato({2026, 12, 1}, 66);
    diario.anadir_plato({2026, 12, 2}, 20);
    // Removing the only dish of 2 December leaves that day without dishes, so the copy still
    // counts one day and the two dishes of the 1st.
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
    // The number is stored in the entry built next, so the test stops here if the dish could not
    // be created.
    ASSERT_GT(numero, 0);
    salud::entrada_menu propio{salud::tipo_entrada::propio, numero, 350, p.nombre, "12", "", ""};
    diario.anadir_entrada({2026, 12, 1}, propio);
    diario.anadir_entrada({2026, 12, 1},
                          {salud::tipo_entrada::rapida, 0, 250, "Menú del bar", "", "", ""});
    diario.anadir_plato({2026, 12, 2}, 5);
    // The dish is deleted after a day has used it. The entry of 1 December must still count,
    // giving 2 + 1 = 3 dishes over two days, and whatever the deletion leaves in the file must be
    // lines this version uses.
    diario.borrar_plato_propio(numero);
    const auto e = salud::examinar_copia(*datos.contenido);
    EXPECT_TRUE(e.es_diario) << e.motivo << "\n" << *datos.contenido;
    EXPECT_EQ(e.resumen.dias, 2);
    EXPECT_EQ(e.resumen.platos, 3);
    EXPECT_EQ(e.lineas_no_usadas, 0u);
    EXPECT_EQ(e.aviso_corte, "");
}

TEST(CopiaExamen, AceptaFinesDeLineaDeWindowsYMarcaDeOrden) {
    // The three bytes before the bracket are the UTF-8 byte order mark. Unless they are skipped,
    // the first line does not begin with "[" and the only day is lost; the carriage returns must
    // likewise stay out of dates and values.
    const auto e = salud::examinar_copia("\xEF\xBB\xBF[2026-1-2]\r\nmenu=5,\r\ncalorias=90\r\n");
    EXPECT_TRUE(e.es_diario) << e.motivo;
    EXPECT_EQ(e.resumen.dias, 1);
}

// Todo lo que el examen dice de un archivo: si se puede recuperar y, si no, por qué; si sí,
// cuántas líneas no usa esta versión y qué avisa la confirmación.
struct caso_examen {
    const char* caso;
    std::string bytes;
    bool es_diario;
    std::string dice;  // un trozo del motivo (rechazo) o de los avisos y notas (aceptada)
    std::size_t no_usadas = 0;
    bool cortada = false;  // la confirmación avisa de un día cortado o que no cuadra
};

// Joins the four notices so that a table row can look for its text without saying which one
// carries it. The bar between them keeps a match from running from the end of one notice into the
// start of the next.
std::string avisos_de(const salud::examen_copia& e) {
    return e.aviso_corte + "|" + salud::nota_ilegibles(e) + "|" + salud::nota_no_usadas(e) + "|" +
           salud::nota_no_utf8(e);
}

// Feeds the same bytes in pieces of the given size and closes with fin(), which gives the result.
// The size must be greater than zero or the loop would not advance. An empty text makes no call to
// anadir, so fin() also has to work on its own.
salud::examen_copia a_trozos(std::string_view bytes, std::size_t trozo) {
    salud::examen_a_trozos examen;
    for (std::size_t i = 0; i < bytes.size(); i += trozo) examen.anadir(bytes.substr(i, trozo));
    return examen.fin();
}

TEST(CopiaExamen, RechazaSoloLoQueNoEsUnDiarioYAvisaDeLoDemas) {
    // The table comes from the real exporter, so this row checks that the examiner recognises what
    // the application itself writes as CSV.
    const std::string csv = salud::exportar_csv(diario_pequeno);
    // Un día que cuadra: el plato 5 con su total.
    const std::string dia_bien = "[2026-1-2]\nmenu=5,\ncalorias=" + kcal_texto(5) + "\n";
    // Texts with a NUL byte inside that matters give their length, because a std::string built
    // from a plain literal ends at the first NUL: the binary row is 18 bytes of valid diary plus 3
    // control bytes, 21 in all. The JPEG and GIF rows give no length and are left with 4 and 7
    // bytes, enough to be recognised. The two short RIFF rows end before the place where WEBP
    // would be, so they must not be taken for images.
    const caso_examen casos[] = {
        // Lo que a las claras no es un diario.
        {"vacío", "", false, "vacío"},
        {"enorme", std::string(salud::tamano_maximo_copia + 1, ';'), false, "demasiado grande"},
        {"imagen PNG", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), false, "imagen"},
        {"imagen JPEG", "\xFF\xD8\xFF\xE0\0\x10JFIF", false, "imagen"},
        {"imagen GIF", "GIF89a\x01\0\x01\0", false, "imagen"},
        {"imagen WebP", std::string("RIFF\x10\0\0\0WEBPVP8 ", 16), false, "imagen"},
        {"RIFF de 4 bytes", "RIFF", false, "no tiene ningún día"},
        {"RIFF de 7 bytes", std::string("RIFF\x10\0\0", 7), false, "un archivo de texto"},
        {"PDF", "%PDF-1.7\n", false, "PDF"},
        {"ZIP", std::string("PK\x03\x04\x14\0", 6), false, "comprimido"},
        {"binario", std::string("[2026-1-2]\nmenu=5,\0\x01\x02", 21), false, "un archivo de texto"},
        {"la tabla CSV del diario", csv, false, "tabla del diario (CSV)"},
        {"otra tabla", "dia;kcal\n2026-01-02;90\n", false, "Parece una tabla"},
        {"texto sin días", "hola\nesto es una nota\n", false, "no tiene ningún día"},
        {"solo comentarios", "; nada\n\n# más nada\n", false, "no tiene ningún día"},
        {"solo secciones ajenas", "[ajustes]\ntema=oscuro\n", false, "no tiene ningún día"},
        // Lo que esta versión no usa: se acepta, se cuenta y se conserva.
        {"clave antes del primer día", "version=3\n" + dia_bien, true,
         "1 línea que esta versión no usa: se conserva.", 1},
        {"sección desconocida", dia_bien + "[notas]\nnota=comí fuera\n", true,
         "2 líneas que esta versión no usa: se conservan.", 2},
        {"clave desconocida", dia_bien + "nota=comí fuera\n", true,
         "1 línea que esta versión no usa", 1},
        {"fecha con ceros", "[2026-01-05]\nmenu=5,\ncalorias=90\n", true,
         "3 líneas que esta versión no usa", 3},
        {"fecha imposible", dia_bien + "[2026-2-30]\nmenu=5,\ncalorias=90\n", true,
         "3 líneas que esta versión no usa", 3},
        {"día repetido", dia_bien + "[2026-1-2]\nmenu=9,\n", true,
         "2 líneas que esta versión no usa", 2},
        {"clave rara de un plato propio", "[plato-propio-9]\nnombre=x\nsabor=dulce\n", true,
         "1 línea que esta versión no usa", 1},
        {"un byte que no es UTF-8", "[2026-1-2]\nmenu=r:90:Caf\xE9,\ncalorias=90\n", true,
         "otra codificación"},
        {"una línea ilegible", dia_bien + "calorias 1200\n", true, "1 línea no se entiende"},
        {"perfil y pesos", dia_bien + "peso=70.5\n[perfil]\nsexo=mujer\naltura=165\n", true, "", 0},
        {"clave desconocida en el perfil", dia_bien + "[perfil]\npulso=70\n", true,
         "1 línea que esta versión no usa", 1},
        // Cortada o que no cuadra: se acepta y la confirmación nombra el primer día.
        {"cortada en el último día",
         "[2026-12-24]\nmenu=5,\ncalorias=" + kcal_texto(5) + "\n[2026-12-25]\nmenu=183,r:250",
         true, "El 25 de diciembre de 2026, el archivo acaba en medio de ese día", 0, true},
        {"entrada sin coma final", "[2026-12-24]\nmenu=5,9\ncalorias=" + kcal_texto(5) + "\n", true,
         "El 24 de diciembre de 2026, una entrada no tiene la coma final", 0, true},
        {"sin total", "[2026-12-24]\nmenu=5,r:100:,\n", true,
         "El 24 de diciembre de 2026, no tiene total: el diario lo calcula de sus platos (" +
             salud::texto_numero(kcal(5) + 100) + " kcal)",
         0, true},
        {"total que no cuadra", "[2026-12-23]\nmenu=5,\ncalorias=1\n", true,
         "su total (1 kcal) no cuadra con sus platos (" + kcal_texto(5) + " kcal)", 0, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const auto e = salud::examinar_copia(c.bytes);
        // Stops the test on a wrong verdict, because the next line picks the text to search by
        // that verdict: the reason for a rejected file, the notices for an accepted one.
        ASSERT_EQ(e.es_diario, c.es_diario) << e.motivo;
        const std::string texto = c.es_diario ? avisos_de(e) : e.motivo;
        EXPECT_NE(texto.find(c.dice), std::string::npos) << texto;
        // A header that is not used counts as a line together with what hangs from it: the
        // repeated day gives 2 (header and menu), the impossible date 3 (header, menu and
        // calorias).
        EXPECT_EQ(e.lineas_no_usadas, c.no_usadas);
        // Checked in both directions: rows marked as cut must carry the warning, and the others
        // must not, so a sound day or an unknown key never raises it.
        EXPECT_EQ(!e.aviso_corte.empty(), c.cortada) << e.aviso_corte;
        // La lista de copias lee a trozos: corte donde corte, dice lo mismo.
        for (const std::size_t trozo :
             {std::size_t(1), std::size_t(3), std::size_t(7), std::size_t(65536)}) {
            // Texts over 4096 bytes, such as the oversized one, run only with the largest piece,
            // since going through them byte by byte would be slow. Short texts go through all four
            // sizes and arrive whole in the last.
            if (trozo < 65536 && c.bytes.size() > 4096) continue;
            SCOPED_TRACE(trozo);
            const auto t = a_trozos(c.bytes, trozo);
            EXPECT_EQ(t.es_diario, e.es_diario);
            EXPECT_EQ(t.motivo, e.motivo);
            EXPECT_EQ(t.resumen, e.resumen);
        }
    }
}

TEST(CopiaExamen, ATrozosResumeComoElDiarioAunqueLasLineasSeCortenEntreTrozos) {
    // Three days count: 2 January with 2 dishes, 31 December with 1 ("abc" is not a dish) and 2
    // March with 1, which makes 4 dishes. The second 2 January, the impossible 30 February and the
    // empty 1 March add nothing. The last line has no line break, so it is complete only when the
    // examination ends.
    const std::string bytes =
        "\xEF\xBB\xBF; copia\r\n[2026-1-2]\r\nmenu=5,r:90:Caf%C3%A9,\r\ncalorias=90\r\n"
        "[2026-1-2]\nmenu=9,9,\n[plato-propio-1]\nnombre=x\n[2025-12-31]\nmenu=abc,7,\n"
        "[2026-2-30]\nmenu=5,\n[2026-3-1]\nmenu=\n[2026-3-2]\nmenu=5,";
    const auto e = salud::examinar_copia(bytes);
    ASSERT_TRUE(e.es_diario);
    EXPECT_EQ(e.resumen.dias, 3);
    EXPECT_EQ(e.resumen.platos, 4);
    // Trying each size from one byte to the whole text puts a cut at every position at least once,
    // including inside the order mark, between the two line-end bytes and within the %C3%A9
    // sequence.
    for (std::size_t trozo = 1; trozo <= bytes.size(); ++trozo) {
        SCOPED_TRACE(trozo);
        const auto t = a_trozos(bytes, trozo);
        EXPECT_TRUE(t.es_diario);
        EXPECT_EQ(t.resumen, e.resumen);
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
    // Lines are numbered from 1, and only the first unreadable one is kept with its text; the
    // second adds to the count.
    EXPECT_EQ(e.primera_ilegible, 4u);
    EXPECT_EQ(e.texto_ilegible, "calorias 1200");
    // The unclosed header opens no day, so 3 January is missing from the count. 4 January does
    // count despite its total of 0, because it has a dish.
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
    ASSERT_TRUE(salud::base_entradas(datos).recuperar(bytes, mediodia).hecha);
    // Recovering writes the bytes as they are, unreadable line included; setting them aside is
    // left to the first change made by the diary.
    EXPECT_EQ(datos.leer(), bytes);
    // El primer cambio del diario deja los bytes recuperados, línea incluida, en una copia.
    salud::base_entradas diario(datos, [] { return fecha{2026, 12, 23}; });
    diario.anadir_plato({2026, 1, 2}, 5);
    bool apartada = false;
    // The search goes by prefix because the rest of the name depends on the day. What matters is
    // that the file holds the recovered bytes exactly, not merely that it exists.
    for (const auto& e : std::filesystem::directory_iterator(carpeta.ruta))
        if (e.path().filename().string().starts_with("base.ini.corrupto"))
            apartada = prueba_diario::leer_archivo(e.path()) == bytes;
    EXPECT_TRUE(apartada);
}

TEST(CopiaRecuperar, UnaCopiaCortadaDaTotalesQueCuadranYLaEntradaCortadaSeQuitaTrasApartarla) {
    // Cortada dentro de su último día: sin total y con una entrada rápida sin nombre ni coma.
    const std::string cortada =
        "[2026-12-24]\nmenu=5,\ncalorias=" + kcal_texto(5) + "\n[2026-12-25]\nmenu=183,r:250";
    salud::prueba::almacen_memoria datos;
    ASSERT_TRUE(salud::base_entradas(datos).recuperar(cortada, mediodia).hecha);
    EXPECT_EQ(datos.contenido, cortada) << "se pone tal cual";
    // The diary receives its own "today", the 26th, different from the day of the recovery. The
    // name of the copy set aside further down shows which of the two dates is used.
    salud::base_entradas diario(datos, [] { return fecha{2026, 12, 26}; });
    // Cabecera, calendario y estadísticas leen este total: el de lo que lista el menú.
    const fecha dia{2026, 12, 25};
    double suma = 0;
    for (const auto& e : diario.leer_entradas_dia(dia)) suma += e.calorias;
    // The entry r:250 was cut before its comma, so it is neither listed nor added: the missing
    // total is worked out from dish 183 alone, without the 250.
    EXPECT_EQ(diario.leer_calorias_dia(dia), kcal(183));
    EXPECT_EQ(diario.leer_calorias_dia(dia), suma);
    EXPECT_EQ(diario.leer_calorias_dia({2026, 12, 24}), kcal(5)) << "un total escrito se respeta";
    // Al primer cambio, la copia tal cual queda aparte y la entrada cortada deja de estar.
    EXPECT_EQ(diario.anadir_plato(dia, 5), kcal(183) + kcal(5));
    ASSERT_EQ(datos.copias.size(), 1u);
    EXPECT_EQ(datos.copias[0].first, "corrupto-20261226");
    EXPECT_EQ(datos.copias[0].second, cortada);
    const std::string ahora = *datos.contenido;
    // The rewritten day must have its three lines together: dish 183 kept, dish 5 added, r:250
    // gone, and a total now written that equals the sum of both dishes.
    EXPECT_NE(ahora.find("[2026-12-25]\nmenu=183,5,\ncalorias=" +
                         salud::texto_numero(kcal(183) + kcal(5)) + "\n"),
              std::string::npos)
        << ahora;
    EXPECT_EQ(salud::examinar_copia(ahora).aviso_corte, "");
    diario.anadir_plato(dia, 9);
    EXPECT_EQ(datos.copias.size(), 1u) << "el mismo archivo no se aparta dos veces";
}

TEST(CopiaRecuperar, LaCopiaQueGuardaLaAplicacionVuelveConLosMismosBytes) {
    // Un diario con lo que esta versión no usa, un byte que no es UTF-8 y una fecha rara,
    // tocado después por la aplicación: su copia se examina y se recupera tal cual.
    salud::prueba::almacen_memoria origen;
    origen.contenido =
        "; notas mías\nversion=3\n[2026-01-05]\nmenu=5,\n[notas]\nnota=comí fuera\n"
        "[2026-1-2]\nmenu=r:90:Caf\xE9,\ncalorias=90\npulso=70\npeso=70.4\n";
    salud::base_entradas diario(origen);
    diario.anadir_plato({2026, 1, 2}, 5);
    diario.anadir_plato({2026, 1, 3}, 9);
    const std::string bytes = salud::archivos_de_copia(*origen.contenido, {2026, 1, 4})[0].bytes;
    const auto e = salud::examinar_copia(bytes);
    ASSERT_TRUE(e.es_diario) << e.motivo;
    EXPECT_EQ(e.aviso_corte, "");
    // The six lines are version=3, the header with zeros and its menu, [notas] and its nota, and
    // pulso=70. The comment is not counted, and peso is a key this version does use.
    EXPECT_EQ(e.lineas_no_usadas, 6u);
    EXPECT_EQ(e.bytes_no_utf8, 1u);
    salud::prueba::almacen_memoria destino;
    ASSERT_TRUE(salud::base_entradas(destino).recuperar(bytes, mediodia).hecha);
    EXPECT_EQ(destino.contenido, bytes);
    // The replacement character is only for showing text. The comparison above requires the stored
    // copy to keep the original E9 byte.
    EXPECT_EQ(salud::texto_visible("Caf\xE9"), "Caf\xEF\xBF\xBD");
}

TEST(CopiaNombre, ConFechaConCerosYSuExtension) {
    // File names pad month and day to two digits, unlike the section headers of the diary, which
    // write 2026-3-7.
    EXPECT_EQ(salud::nombre_copia({2026, 3, 7}, "ini"), "diario-salud-2026-03-07.ini");
    EXPECT_EQ(salud::nombre_copia({2026, 12, 23}, "csv"), "diario-salud-2026-12-23.csv");
}

TEST(CopiaNombre, LaFechaDeUnNombreDeCopia) {
    // After the date only a number is admitted, as "-2" or " (1)". A loose hyphen, a word, another
    // extension, a date without zeros or one that does not exist gives no date, so the file is not
    // taken for a copy.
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
    const auto r = salud::base_entradas(datos).recuperar(diario_pequeno, mediodia);
    ASSERT_TRUE(r.hecha) << r.motivo;
    // With no earlier diary there is nothing to set aside, and the empty name says so.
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
    const auto r1 = salud::base_entradas(datos).recuperar(dos, mediodia);
    // The second recovery sets aside what the first one left, so the two copies hold different
    // diaries: the first keeps "uno" and the second "dos". A name reused within the same second
    // would lose "uno".
    const auto r2 = salud::base_entradas(datos).recuperar(diario_pequeno, mediodia);
    ASSERT_TRUE(r1.hecha && r2.hecha);
    EXPECT_EQ(r1.apartado, "antes-de-recuperar-20261223-123005");
    EXPECT_NE(r2.apartado, r1.apartado);
    EXPECT_EQ(prueba_diario::leer_archivo(carpeta.ruta / ("base.ini." + r1.apartado)), uno);
    EXPECT_EQ(prueba_diario::leer_archivo(carpeta.ruta / ("base.ini." + r2.apartado)), dos);
    EXPECT_EQ(datos.leer(), diario_pequeno);
}

TEST(CopiaRecuperar, SiNoSePuedeApartarNoCambiaNada) {
    // A store whose copies always fail. The current diary must be set aside before anything is
    // written, so this failure has to end the recovery with the content untouched.
    struct sin_copias : salud::prueba::almacen_memoria {
        std::optional<std::string> apartar_copia(std::string_view, std::string_view) override {
            return std::nullopt;
        }
    } datos;
    datos.contenido = "[2026-1-1]\nmenu=5,\ncalorias=90\n";
    const auto r = salud::base_entradas(datos).recuperar(diario_pequeno, mediodia);
    EXPECT_FALSE(r.hecha);
    EXPECT_NE(r.motivo.find("no se ha cambiado nada"), std::string::npos);
    EXPECT_EQ(datos.contenido, "[2026-1-1]\nmenu=5,\ncalorias=90\n");
}

TEST(CopiaRecuperar, SiNoSePuedeEscribirSigueElDeAntes) {
    salud::prueba::almacen_memoria datos;
    datos.contenido = "[2026-1-1]\nmenu=5,\ncalorias=90\n";
    // The starting content is assigned directly, so the failure affects only the write made by the
    // recovery.
    datos.falla_escritura = true;
    const auto r = salud::base_entradas(datos).recuperar(diario_pequeno, mediodia);
    EXPECT_FALSE(r.hecha);
    EXPECT_EQ(datos.contenido, "[2026-1-1]\nmenu=5,\ncalorias=90\n");
}

TEST(CopiaDeshacer, VuelveAlDiarioDeAntes) {
    prueba_diario::carpeta_temporal carpeta;
    salud::almacen_archivo datos(carpeta.ruta);
    const std::string antes = "[2026-1-1]\nmenu=5,\ncalorias=90\n";
    ASSERT_TRUE(datos.escribir(antes));
    salud::base_entradas diario(datos);
    // This first read makes the diary load the old content before another object changes the
    // store. Without it, the checks after the recovery would not show that an open diary notices
    // the change.
    EXPECT_TRUE(diario.dia_con_menu({2026, 1, 1}));
    const auto r = salud::base_entradas(datos).recuperar(diario_pequeno, mediodia);
    ASSERT_TRUE(r.hecha);
    // El diario en uso ve la copia recuperada sin volver a abrirse.
    EXPECT_FALSE(diario.dia_con_menu({2026, 1, 1}));
    EXPECT_EQ(diario.leer_calorias_dia({2026, 12, 23}), 350);
    // Undoing takes the result of the recovery, so that result has to be kept until then. A
    // different base_entradas can do it, since both work on the same store.
    const auto d = salud::base_entradas(datos).deshacer(r, mediodia);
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
    const auto r = salud::base_entradas(datos).recuperar(diario_pequeno, mediodia);
    salud::base_entradas diario(datos);
    diario.anadir_plato({2026, 12, 23}, 20);
    // Read before undoing, because afterwards the store holds the older diary again and this
    // version exists only in the copy set aside.
    const std::string con_plato = *datos.leer();
    const auto d = salud::base_entradas(datos).deshacer(r, {{2026, 12, 23}, 13, 0, 0});
    ASSERT_TRUE(d.hecha);
    EXPECT_EQ(datos.leer(), antes);
    EXPECT_EQ(prueba_diario::leer_archivo(carpeta.ruta / ("base.ini." + d.apartado)), con_plato);
}

TEST(CopiaDeshacer, SinDiarioAntesQuedaVacio) {
    salud::prueba::almacen_memoria datos;
    const auto r = salud::base_entradas(datos).recuperar(diario_pequeno, mediodia);
    ASSERT_TRUE(r.hecha);
    ASSERT_TRUE(salud::base_entradas(datos).deshacer(r, mediodia).hecha);
    // Undoing leaves an empty text, not an absent one: the optional must hold a value, which the
    // next line reads as a diary without days.
    EXPECT_EQ(datos.contenido, "");
    EXPECT_EQ(salud::resumir_diario(*datos.contenido).dias, 0);
}

}  // namespace
