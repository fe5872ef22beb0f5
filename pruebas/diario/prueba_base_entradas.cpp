// El diario sobre base.ini, en memoria y en una carpeta temporal: guiones de operaciones
// con el archivo que deben dejar, archivos editados a mano, la copia aparte de un
// archivo ilegible, cambios hechos por fuera y escrituras que fallan.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "diario/base_entradas.h"
#include "plataforma/cadenas.h"
#include "plataforma/numero.h"
#include "programas/almacen_archivo.h"
#include "programas/prueba/prueba.h"
#include "pruebas/diario/ayuda_diario.h"

namespace {

using salud::base_entradas;
using salud::fecha;
using salud::texto_numero;

// Runs the diary against a store and checks two things after each script: what the calls return,
// and the exact bytes left behind. The parameterised tests get their store through banco, so the
// same expectations hold for one kept in memory and one kept in a real folder. Control goes from a
// table of steps through ejecutar into base_entradas, and the result comes back as text to be
// compared. The failure tests build their own store and break it by a flag, a size limit or a
// resource limit, then check that the last saved state is still what is read. The closing tests
// cover the two text helpers beneath it all, the names of day sections and the splitting of comma
// lists.
const fecha siete_marzo{2026, 3, 7};
const fecha ocho_marzo{2026, 3, 8};
// Handed to the diary as its clock, so the name of a copy put aside is predictable: this day gives
// corrupto-20261223.
const fecha hoy_fijo{2026, 12, 23};

// Un almacén bajo prueba y la manera de verlo y cambiarlo desde fuera del diario.
class banco {
  public:
    // Virtual because a fabrica hands the object over as a unique_ptr to banco, and it is
    // destroyed through that base.
    virtual ~banco() = default;
    // The banco keeps ownership of the store, so it has to outlive any diary built on this
    // reference.
    virtual salud::almacen& datos() = 0;
    // An empty optional means there is no file at all, which is a different state from a file with
    // no bytes.
    virtual std::optional<std::string> bytes() = 0;
    virtual void poner_por_fuera(const std::string& bytes) = 0;
    // (sufijo, bytes) de cada copia apartada.
    virtual std::vector<std::pair<std::string, std::string>> copias() = 0;
};

class banco_memoria : public banco {
  public:
    salud::almacen& datos() override { return memoria; }
    std::optional<std::string> bytes() override { return memoria.contenido; }
    // Sets the content directly instead of going through escribir, so the generation has to be
    // moved on by hand to mark the content as changed.
    void poner_por_fuera(const std::string& b) override {
        memoria.contenido = b;
        ++memoria.generacion;
    }
    std::vector<std::pair<std::string, std::string>> copias() override { return memoria.copias; }

    salud::prueba::almacen_memoria memoria;
};

class banco_archivo : public banco {
  public:
    salud::almacen& datos() override { return archivo; }
    std::optional<std::string> bytes() override {
        return prueba_diario::leer_archivo(carpeta.ruta / "base.ini");
    }
    void poner_por_fuera(const std::string& b) override {
        prueba_diario::escribir_archivo(carpeta.ruta / "base.ini", b);
    }
    // Finds copies by file name: "base.ini." is nine characters, so base.ini.corrupto-20261223
    // yields the suffix corrupto-20261223. The diary itself has no dot after ini and is left out,
    // as are the tmp- files. Directory order is unspecified, so a caller expecting several copies
    // must sort them.
    std::vector<std::pair<std::string, std::string>> copias() override {
        std::vector<std::pair<std::string, std::string>> c;
        for (const auto& e : std::filesystem::directory_iterator(carpeta.ruta)) {
            const std::string nombre = e.path().filename().string();
            if (nombre.starts_with("base.ini.") && !nombre.starts_with("base.ini.tmp-"))
                c.emplace_back(nombre.substr(9), *prueba_diario::leer_archivo(e.path()));
        }
        return c;
    }

    // Must stay declared before archivo, whose initializer reads carpeta.ruta. Members are
    // destroyed in reverse, so the store also goes before its folder.
    prueba_diario::carpeta_temporal carpeta;
    salud::almacen_archivo archivo{carpeta.ruta};
};

using fabrica = std::function<std::unique_ptr<banco>()>;

class Diario : public ::testing::TestWithParam<fabrica> {
  protected:
    // GetParam() returns the factory and the second pair of parentheses calls it, so each test
    // starts with a store of its own. It is declared before diario, which is built on b->datos().
    std::unique_ptr<banco> b = GetParam()();
    base_entradas diario{b->datos(), [] { return hoy_fijo; }};
    const std::vector<double> kcal = prueba_diario::kcal_de_datos();
    std::string k(int plato) const { return texto_numero(kcal[plato]); }
    // Gives the first position whose calories are exactly 0. With no such plate the result is the
    // size of the table, a position past its end, so the caller checks it before using it as an
    // index.
    int plato_sin_calorias() const {
        return int(std::find(kcal.begin(), kcal.end(), 0.0) - kcal.begin());
    }
};

// Un paso de guion y lo que debe dar, escrito como texto.
enum class op { anadir, quitar, calorias, menu, con_menu, contar };
// Steps that ask about a whole day ignore plato, which is why the tables put 0 there.
struct paso {
    op que;
    fecha dia;
    int plato = 0;
    std::string da;
};

// Turns every result into text so that one table can mix totals, counts, yes or no answers and
// menus. Numbers pass through texto_numero, the same function that builds the expected values. A
// menu is written as in the file, with a comma after each index: 5 and 12 give "5,12,", and an
// empty day gives "".
std::string ejecutar(base_entradas& d, const paso& p) {
    switch (p.que) {
        case op::anadir:
            return texto_numero(d.anadir_plato(p.dia, p.plato));
        case op::quitar:
            return texto_numero(d.quitar_plato(p.dia, p.plato));
        case op::calorias:
            return texto_numero(d.leer_calorias_dia(p.dia));
        case op::con_menu:
            return d.dia_con_menu(p.dia) ? "si" : "no";
        case op::contar:
            return std::to_string(d.contar_plato(p.dia, p.plato));
        case op::menu: {
            std::string s;
            for (int i : d.leer_menu_dia(p.dia)) s += std::to_string(i) + ",";
            return s;
        }
    }
    // Reached only with a value outside the enumerators, since each case above returns.
    return {};
}

struct guion {
    std::string nombre;
    // Without a value the store is left untouched and the script starts with no file.
    std::optional<std::string> inicial;
    std::vector<paso> pasos;
    // Without a value the script must end with no file, not with an empty one.
    std::optional<std::string> final;  // el archivo al acabar
};

// Each script is checked three ways: the result of each step, the final bytes, and the same
// readings from a second diary that shares nothing with the first except the store.
TEST_P(Diario, GuionesDeOperacionesYArchivoQueDejan) {
    const int cero = plato_sin_calorias();
    ASSERT_LT(cero, 256) << "el catálogo debe tener un plato de 0 kcal";
    // Adds from 0 in the order given, repeats included, so {5, 5, 12} counts plate 5 twice.
    const auto suma = [&](std::initializer_list<int> platos) {
        double t = 0;
        for (int p : platos) t += kcal[p];
        return texto_numero(t);
    };
    const std::string sec7 = "[2026-3-7]\n";
    // Expected files are written out whole, so key order, the trailing comma and the place of new
    // sections are all fixed here. Removing 5 from 5,9,5 must leave 9,5 and not 5,9. Adding to 7
    // March when the file holds [2026-03-07] must append a new [2026-3-7] section and leave the
    // padded one as it was.
    const guion guiones[] = {
        {"el primer plato crea la sección con menu y luego calorias",
         std::nullopt,
         {{op::anadir, siete_marzo, 5, k(5)}, {op::con_menu, siete_marzo, 0, "si"}},
         sec7 + "menu=5,\ncalorias=" + k(5) + "\n"},
        {"repetidos: el índice dos veces y el total dos veces",
         std::nullopt,
         {{op::anadir, siete_marzo, 5, k(5)},
          {op::anadir, siete_marzo, 5, suma({5, 5})},
          {op::anadir, siete_marzo, 12, suma({5, 5, 12})},
          {op::contar, siete_marzo, 5, "2"},
          {op::contar, siete_marzo, 12, "1"},
          {op::contar, siete_marzo, 13, "0"},
          {op::menu, siete_marzo, 0, "5,5,12,"}},
         sec7 + "menu=5,5,12,\ncalorias=" + suma({5, 5, 12}) + "\n"},
        {"quitar la primera aparición y conservar el orden",
         std::nullopt,
         {{op::anadir, siete_marzo, 5, k(5)},
          {op::anadir, siete_marzo, 9, suma({5, 9})},
          {op::anadir, siete_marzo, 5, suma({5, 9, 5})},
          {op::quitar, siete_marzo, 5, suma({9, 5})},
          {op::menu, siete_marzo, 0, "9,5,"}},
         sec7 + "menu=9,5,\ncalorias=" + suma({9, 5}) + "\n"},
        {"un día vaciado conserva su sección y vuelve a llenarse",
         std::nullopt,
         {{op::anadir, siete_marzo, 5, k(5)},
          {op::quitar, siete_marzo, 5, "0"},
          {op::con_menu, siete_marzo, 0, "no"},
          {op::calorias, siete_marzo, 0, "0"},
          {op::menu, siete_marzo, 0, ""},
          {op::anadir, siete_marzo, 12, k(12)}},
         sec7 + "menu=12,\ncalorias=" + k(12) + "\n"},
        {"el plato de 0 kcal cambia el menú y no el total",
         std::nullopt,
         {{op::anadir, siete_marzo, cero, "0"},
          {op::con_menu, siete_marzo, 0, "si"},
          {op::calorias, siete_marzo, 0, "0"},
          {op::contar, siete_marzo, cero, "1"}},
         sec7 + "menu=" + std::to_string(cero) + ",\ncalorias=0\n"},
        {"quitar lo que el día no tiene no cambia nada",
         sec7 + "menu=5,\ncalorias=" + k(5) + "\n",
         {{op::quitar, siete_marzo, 9, k(5)},
          {op::quitar, ocho_marzo, 5, "0"},
          {op::con_menu, ocho_marzo, 0, "no"}},
         sec7 + "menu=5,\ncalorias=" + k(5) + "\n"},
        {"índices fuera del catálogo no se añaden",
         std::nullopt,
         {{op::anadir, siete_marzo, -1, "0"}, {op::anadir, siete_marzo, 999, "0"}},
         std::nullopt},
        {"sin ceros a la izquierda: 2026-03-07 es otro día",
         "[2026-03-07]\nmenu=5,\ncalorias=" + k(5) + "\n",
         {{op::calorias, siete_marzo, 0, "0"},
          {op::con_menu, siete_marzo, 0, "no"},
          {op::anadir, siete_marzo, 12, k(12)},
          {op::anadir, {2026, 11, 12}, 12, k(12)}},
         "[2026-03-07]\nmenu=5,\ncalorias=" + k(5) + "\n" + sec7 + "menu=12,\ncalorias=" + k(12) +
             "\n[2026-11-12]\nmenu=12,\ncalorias=" + k(12) + "\n"},
        {"cada día en su sección",
         std::nullopt,
         {{op::anadir, siete_marzo, 5, k(5)},
          {op::anadir, ocho_marzo, 9, k(9)},
          {op::menu, siete_marzo, 0, "5,"},
          {op::calorias, ocho_marzo, 0, k(9)}},
         sec7 + "menu=5,\ncalorias=" + k(5) + "\n[2026-3-8]\nmenu=9,\ncalorias=" + k(9) + "\n"},
    };
    for (const guion& g : guiones) {
        SCOPED_TRACE(g.nombre);
        // A store for each script, apart from the fixture's own, because days saved by one script
        // would otherwise change the totals of the next.
        const auto caso = GetParam()();
        base_entradas d(caso->datos(), [] { return hoy_fijo; });
        // The starting file arrives after the diary has been built, so the diary has to look at
        // the store when an operation runs and not just on construction.
        if (g.inicial) caso->poner_por_fuera(*g.inicial);
        for (std::size_t i = 0; i < g.pasos.size(); ++i)
            EXPECT_EQ(ejecutar(d, g.pasos[i]), g.pasos[i].da) << "paso " << i;
        EXPECT_EQ(caso->bytes(), g.final);
        // Las lecturas tras la última escritura dan lo mismo en otro diario recién abierto.
        const auto escribe = [](const paso& p) {
            return p.que == op::anadir || p.que == op::quitar;
        };
        // The base() of a reverse iterator points one past the element found, so this is the step
        // after the last write. A script ending in a write gives end() and nothing is replayed;
        // one with no writes would give begin() and replay everything.
        const auto ultima = std::find_if(g.pasos.rbegin(), g.pasos.rend(), escribe).base();
        base_entradas otro(caso->datos());
        for (auto p = ultima; p != g.pasos.end(); ++p) EXPECT_EQ(ejecutar(otro, *p), p->da);
        // None of these starting files has an unreadable line, so no copy may be put aside. A
        // zero-padded day section does not count as one.
        EXPECT_TRUE(caso->copias().empty());
    }
}

// Mixes a byte order mark, CRLF endings, comments, spaces around the equals sign, bad indices and
// one line that is not ini, to fix what reading tolerates and what the first write changes.
TEST_P(Diario, ArchivoEditadoAManoSeLeeYSeApartaUnaVezAntesDeEscribir) {
    const std::string editado =
        "\xEF\xBB\xBF; diario editado a mano\r\n"
        "[2026-3-7]\r\n"
        "menu = 5,300,abc,9,\r\n"
        "calorias = \"abc\"\r\n"
        "\r\n"
        "# otro comentario\r\n"
        "esto no es ini\r\n"
        "[2026-3-8]\r\n"
        "menu=-1,12\r\n"
        "calorias=  250 \r\n"
        "[2026-3-9]\r\n"
        "menu=abc,\r\n"
        "calorias=40\r\n";
    b->poner_por_fuera(editado);
    // Index 300 must be dropped and not wrapped: cut to one byte it would be 300 - 256 = 44, hence
    // the count of plate 44. The third day has no valid index, so it has no menu, yet its 40
    // calories are still read.
    const struct {
        paso p;
    } lecturas[] = {
        {{op::menu, siete_marzo, 0, "5,9,"}},    {{op::calorias, siete_marzo, 0, "0"}},
        {{op::contar, siete_marzo, 5, "1"}},     {{op::contar, siete_marzo, 44, "0"}},
        {{op::con_menu, siete_marzo, 0, "si"}},  {{op::menu, ocho_marzo, 0, "12,"}},
        {{op::calorias, ocho_marzo, 0, "250"}},  {{op::con_menu, {2026, 3, 9}, 0, "no"}},
        {{op::calorias, {2026, 3, 9}, 0, "40"}},
    };
    for (const auto& l : lecturas) EXPECT_EQ(ejecutar(diario, l.p), l.p.da);
    EXPECT_EQ(b->bytes(), editado) << "leer no escribe";
    EXPECT_TRUE(b->copias().empty());

    // The first write since the manual edit, so this is the call that must put the old bytes
    // aside. The total starts from the 250 read out of a value padded with spaces.
    EXPECT_EQ(diario.anadir_plato(ocho_marzo, 5), 250 + kcal[5]);
    const auto copias = b->copias();
    ASSERT_EQ(copias.size(), 1u);
    EXPECT_EQ(copias[0].first, "corrupto-20261223");
    EXPECT_EQ(copias[0].second, editado);

    // The stored total "abc" reads as 0, so removing plate 9 gives 0 - kcal[9]. The negative
    // result is expected as it is, not raised to zero.
    EXPECT_EQ(diario.quitar_plato(siete_marzo, 9), -kcal[9]);
    EXPECT_EQ(b->copias().size(), 1u) << "la copia se hace una vez";
    // Lo que no es un índice de plato sigue donde estaba; solo se pierde la línea ilegible.
    EXPECT_EQ(b->bytes(),
              "; diario editado a mano\n"
              "[2026-3-7]\n"
              "menu=5,300,abc,\n"
              "calorias=" +
                  texto_numero(-kcal[9]) +
                  "\n"
                  "\n"
                  "# otro comentario\n"
                  "[2026-3-8]\n"
                  "menu=-1,12,5,\n"
                  "calorias=" +
                  texto_numero(250 + kcal[5]) +
                  "\n"
                  "[2026-3-9]\n"
                  "menu=abc,\n"
                  "calorias=40\n");
}

// Covers a diary that already has a state of its own when the file changes beneath it. The next
// addition must build on the 9 and 12 found in the file and not on the 5 it wrote itself.
TEST_P(Diario, UnCambioHechoPorFueraSeVeEnLaOperacionSiguiente) {
    EXPECT_EQ(diario.anadir_plato(siete_marzo, 5), kcal[5]);
    b->poner_por_fuera("[2026-3-7]\nmenu=9,12,\ncalorias=" + texto_numero(kcal[9] + kcal[12]) +
                       "\n");
    EXPECT_EQ(diario.leer_menu_dia(siete_marzo), (std::vector<int>{9, 12}));
    EXPECT_EQ(diario.anadir_plato(siete_marzo, 5), kcal[9] + kcal[12] + kcal[5]);
    // A file that exists but is empty must also replace what was known, leaving the day without
    // menu or calories.
    b->poner_por_fuera("");
    EXPECT_FALSE(diario.dia_con_menu(siete_marzo));
    EXPECT_EQ(diario.leer_calorias_dia(siete_marzo), 0);
}

// Two different unreadable files on the same day need two names, so the second takes the suffix
// -2. The third addition finds the file the diary has just rewritten, already without the bad
// line, and makes no copy.
TEST_P(Diario, CadaEstadoIlegibleDistintoTieneSuCopiaSinPisarLaAnterior) {
    const std::string primero = "[2026-3-7]\nmenu=5,\ncalorias=" + k(5) + "\nbasura uno\n";
    const std::string segundo = "[2026-3-7]\nmenu=9,\ncalorias=" + k(9) + "\nbasura dos\n";
    b->poner_por_fuera(primero);
    diario.anadir_plato(siete_marzo, 12);
    b->poner_por_fuera(segundo);
    diario.anadir_plato(siete_marzo, 12);
    diario.anadir_plato(siete_marzo, 12);
    auto copias = b->copias();
    // Directory order is not fixed. Once sorted, the plain name comes before the one with -2
    // because it is a prefix of it.
    std::sort(copias.begin(), copias.end());
    EXPECT_EQ(copias, (std::vector<std::pair<std::string, std::string>>{
                          {"corrupto-20261223", primero}, {"corrupto-20261223-2", segundo}}));
    EXPECT_TRUE(diario.guardado());
}

// Each value is read and then added to, so the test also shows what gets written over it. "1200,5"
// goes on as 1200.5, while "1,2,3" counts as 0 and leaves just the calories of plate 9.
TEST_P(Diario, LaComaDecimalSeLeeYLoQueNoEsUnNumeroVaCero) {
    // El hexadecimal, como siempre se leyó (0x10 es 16).
    const std::pair<std::string, double> casos[] = {
        {"1200,5", 1200.5}, {"1200.5", 1200.5}, {" 80,25 ", 80.25}, {"-3,5", -3.5},
        {"0x10", 16},       {"inf", 0},         {"nan", 0},         {"1,2,3", 0},
        {"1e3", 1000},      {"0x", 0},          {"0x1,5", 0},       {"0xg", 0},
    };
    for (const auto& [valor, leido] : casos) {
        SCOPED_TRACE(valor);
        // Replaces the whole file, so the plate 9 added in the previous round is gone and the menu
        // starts again at 5.
        b->poner_por_fuera("[2026-3-7]\nmenu=5,\ncalorias=" + valor + "\n");
        EXPECT_EQ(diario.leer_calorias_dia(siete_marzo), leido);
        EXPECT_EQ(diario.anadir_plato(siete_marzo, 9), leido + kcal[9]);
        EXPECT_EQ(b->bytes(),
                  "[2026-3-7]\nmenu=5,9,\ncalorias=" + texto_numero(leido + kcal[9]) + "\n");
    }
}

// Runs each TEST_P once for each store. The name comes from the position in Values, so the order
// matters, and a third store would need a name of its own because googletest rejects duplicates.
INSTANTIATE_TEST_SUITE_P(
    Almacenes, Diario,
    ::testing::Values(fabrica([] { return std::make_unique<banco_memoria>(); }),
                      fabrica([] { return std::make_unique<banco_archivo>(); })),
    [](const auto& info) { return std::string(info.index == 0 ? "memoria" : "archivo"); });

TEST(DiarioArchivo, OtroEscritorQueSustituyeElArchivoConElMismoTamanoSeVe) {
    prueba_diario::carpeta_temporal c;
    salud::almacen_archivo mio(c.ruta), otro(c.ruta);
    base_entradas diario(mio);
    diario.anadir_plato(siete_marzo, 5);
    // Mismo tamaño, otro contenido: la identidad cambia por el inodo del rename.
    std::string bytes = *mio.leer();
    // Both strings are seven characters, so the length of the file cannot give the change away.
    bytes.replace(bytes.find("menu=5,"), 7, "menu=6,");
    ASSERT_TRUE(otro.escribir(bytes));
    EXPECT_EQ(diario.leer_menu_dia(siete_marzo), std::vector<int>{6});
}

// While writing fails, adding and removing must both return the saved total, here the calories of
// plate 5. The final removal must give 0: had the failed plate 9 lingered in memory, its calories
// would still be there.
TEST(DiarioFallos, UnaEscrituraQueFallaNoPierdeNadaNiFingeHaberse) {
    salud::prueba::almacen_memoria m;
    base_entradas diario(m);
    const double antes = diario.anadir_plato(siete_marzo, 5);
    const auto guardado = m.contenido;
    m.falla_escritura = true;
    EXPECT_EQ(diario.anadir_plato(siete_marzo, 9), antes) << "da el total que hay guardado";
    EXPECT_EQ(diario.leer_menu_dia(siete_marzo), std::vector<int>{5});
    EXPECT_EQ(diario.quitar_plato(siete_marzo, 5), antes);
    EXPECT_EQ(m.contenido, guardado);
    m.falla_escritura = false;
    EXPECT_EQ(diario.quitar_plato(siete_marzo, 5), 0);
}

TEST(DiarioFallos, UnCambioQueLlevariaElDiarioPorEncimaDeSuLimiteNoSeEscribeYDiceQueHacer) {
    salud::prueba::almacen_memoria m;
    base_entradas diario(m);
    diario.anadir_plato(siete_marzo, 5);
    // Lo justo para que el archivo de ahora quepa y el siguiente plato no.
    m.maximo = m.contenido->size() + 2;
    const auto guardado = m.contenido;
    // The generation serves as a count of writes: if it has not moved, the store was not asked to
    // save anything.
    const int escrituras = int(m.generacion);
    diario.anadir_plato(siete_marzo, 12);
    EXPECT_FALSE(diario.guardado());
    EXPECT_EQ(int(m.generacion), escrituras) << "ni se intenta escribir";
    EXPECT_EQ(m.contenido, guardado);
    EXPECT_EQ(diario.leer_menu_dia(siete_marzo), std::vector<int>{5});
    EXPECT_EQ(diario.aviso().titulo, "El diario está lleno");
    for (const char* dice : {"no se ha guardado", "Guarda una copia", "empieza un diario nuevo"})
        EXPECT_NE(diario.aviso().motivo.find(dice), std::string::npos) << diario.aviso().motivo;
    // Quitar sí cabe, y el aviso se va.
    diario.quitar_plato(siete_marzo, 5);
    EXPECT_TRUE(diario.guardado());
}

TEST(DiarioFallos, LoQueNoSeGuardaSeAvisaHastaQueSeGuardaYSiempreConCerrojo) {
    // El motivo del almacén y lo que se puede hacer.
    const std::string lleno =
        "el disco está lleno; vuelve a intentarlo y, si sigue, guarda una copia del diario";
    salud::prueba::almacen_memoria m;
    base_entradas diario(m);
    EXPECT_FALSE(diario.aviso().hay());
    diario.anadir_plato(siete_marzo, 5);
    EXPECT_TRUE(diario.guardado());
    const struct {
        const char* nombre;
        // A pointer to member lets one loop body throw either failure switch of the store through
        // m.*c.fallo.
        bool salud::prueba::almacen_memoria::*fallo;
        std::string motivo;
    } casos[] = {
        {"escritura", &salud::prueba::almacen_memoria::falla_escritura, lleno},
        {"cerrojo", &salud::prueba::almacen_memoria::falla_cerrojo, lleno},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        m.*c.fallo = true;
        const auto guardado = m.contenido;
        diario.anadir_plato(siete_marzo, 9);
        EXPECT_FALSE(diario.guardado());
        EXPECT_EQ(diario.aviso(),
                  (salud::aviso_diario{"No se ha podido guardar el diario", c.motivo}));
        // The first failure must not leave the diary in a state where the next change slips
        // through, so a removal is tried with the fault still on.
        diario.quitar_plato(siete_marzo, 5);
        EXPECT_FALSE(diario.guardado());
        EXPECT_EQ(m.contenido, guardado);
        EXPECT_EQ(diario.leer_menu_dia(siete_marzo), std::vector<int>{5});
        EXPECT_TRUE(diario.aviso().hay()) << "leer no borra el aviso";
        m.*c.fallo = false;
        // The same addition that failed now has to succeed, and that success is what clears the
        // notice.
        diario.anadir_plato(siete_marzo, 9);
        EXPECT_TRUE(diario.guardado());
        EXPECT_FALSE(diario.aviso().hay());
        // Puts the day back to plate 5 alone, which the next case expects to find.
        diario.quitar_plato(siete_marzo, 9);
    }
    // Checked once at the end, so it covers all the writes of both cases, including those made
    // after a failure.
    EXPECT_EQ(m.escrituras_sin_cerrojo, 0);
    EXPECT_FALSE(m.bloqueado) << "el cerrojo se suelta al acabar";
}

TEST(DiarioFallos, UnDiscoLlenoEnMitadDeLaEscrituraDejaElArchivoAnterior) {
    prueba_diario::carpeta_temporal c;
    salud::almacen_archivo a(c.ruta);
    base_entradas diario(a);
    // Twenty-eight sections make the file long enough for a limit of half its size to cut a full
    // rewrite partway through.
    for (int d = 1; d <= 28; ++d) diario.anadir_plato({2026, 2, d}, 5);
    const auto antes = prueba_diario::leer_archivo(c.ruta / "base.ini");
    ASSERT_TRUE(antes);

    // Un límite de tamaño de archivo por debajo del diario hace fallar el write().
    struct sigaction ignorar {
    }, previa{};
    // Going over the limit raises SIGXFSZ, which ends the process by default. Once it is ignored,
    // write() returns an error that the store can handle, so this has to come before the limit is
    // set.
    ignorar.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignorar, &previa);
    rlimit limite{}, original{};
    getrlimit(RLIMIT_FSIZE, &original);
    limite = original;
    // Lowers just the soft limit. The hard one keeps its value, so the process can raise the soft
    // limit back afterwards.
    limite.rlim_cur = antes->size() / 2;
    setrlimit(RLIMIT_FSIZE, &limite);
    const double total = diario.anadir_plato({2026, 2, 1}, 9);
    const auto menu = diario.leer_menu_dia({2026, 2, 1});
    // The limit applies to the whole process, so it is lifted before any check runs and before the
    // signal gets its old handling back.
    setrlimit(RLIMIT_FSIZE, &original);
    sigaction(SIGXFSZ, &previa, nullptr);

    // The failed addition must report what is stored for that day, not the total with plate 9
    // included.
    EXPECT_EQ(total, diario.leer_calorias_dia({2026, 2, 1}));
    EXPECT_EQ(menu, std::vector<int>{5});
    EXPECT_EQ(prueba_diario::leer_archivo(c.ruta / "base.ini"), antes);
    for (const auto& e : std::filesystem::directory_iterator(c.ruta)) {
        EXPECT_EQ(e.path().filename(), "base.ini") << "no quedan temporales";
    }
}

// Existe pero no se deja leer: nada de lo que el diario escriba debe pisarlo.
class almacen_ilegible : public salud::almacen {
  public:
    // The same identity on each call describes a file that is there and does not change, so the
    // failure of leer cannot pass for a missing file.
    salud::identidad_archivo identidad() override { return {true, 100, 1, 1, 0}; }
    std::optional<std::string> leer() override { return std::nullopt; }
    // Reports success on purpose: a diary that did write would notice nothing wrong, and the
    // counter is what reveals it.
    bool escribir(std::string_view) override {
        ++escrituras;
        return true;
    }
    // Saving a copy fails as well, so there is no way to keep the old bytes before a write.
    std::optional<std::string> apartar_copia(std::string_view, std::string_view) override {
        return std::nullopt;
    }
    int escrituras = 0;
};

// Reading falls back to an empty day but raises a notice, and the failed addition then replaces
// that notice with the one about saving. The addition returns 0 because no total is known to be
// stored.
TEST(DiarioFallos, UnArchivoQueNoSeDejaLeerSeLeeVacioYNoSePisa) {
    almacen_ilegible a;
    base_entradas diario(a);
    EXPECT_EQ(diario.leer_calorias_dia(siete_marzo), 0);
    EXPECT_FALSE(diario.dia_con_menu(siete_marzo));
    EXPECT_EQ(diario.aviso().titulo, "No se ha podido leer el diario");
    EXPECT_EQ(diario.anadir_plato(siete_marzo, 5), 0);
    EXPECT_FALSE(diario.guardado());
    EXPECT_EQ(diario.aviso().titulo, "No se ha podido guardar el diario");
    EXPECT_EQ(a.escrituras, 0);
}

// A missing file reads like an unreadable one, with zero calories and no menu, but here it is the
// normal first start.
TEST(DiarioFallos, SinArchivoSeLeeComoDiarioVacio) {
    salud::prueba::almacen_memoria m;
    base_entradas diario(m);
    EXPECT_EQ(diario.leer_calorias_dia(siete_marzo), 0);
    EXPECT_TRUE(diario.leer_menu_dia(siete_marzo).empty());
    EXPECT_FALSE(diario.dia_con_menu(siete_marzo));
    EXPECT_EQ(diario.contar_plato(siete_marzo, 5), 0);
    EXPECT_FALSE(m.contenido) << "leer no crea el archivo";
}

// Neither month nor day is padded, and neither is a year below 1000: 999 stays at three digits.
TEST(IniFecha, SinCerosALaIzquierda) {
    const std::pair<fecha, std::string> casos[] = {
        {{2026, 3, 7}, "2026-3-7"},
        {{2026, 11, 12}, "2026-11-12"},
        {{2026, 1, 31}, "2026-1-31"},
        {{999, 10, 1}, "999-10-1"},
    };
    for (const auto& [f, nombre] : casos) EXPECT_EQ(salud::ini_fecha(f), nombre);
}

// Solo es un día lo que ini_fecha escribiría: otra forma de la misma fecha no lo es.
TEST(IniFecha, LaFechaDeUnaSeccionEsSoloLaQueSeEscribe) {
    // Besides shape, the day must exist: 29 February is accepted in 2024, a leap year, and 30
    // February is refused. The year 9999999999 does not fit in a 32-bit int and has to be
    // rejected, not wrapped. The section name of a user's own plate is not a day either.
    const std::pair<std::string, std::optional<fecha>> casos[] = {
        {"2026-3-7", fecha{2026, 3, 7}},
        {"2024-2-29", fecha{2024, 2, 29}},
        {"0-1-1", fecha{0, 1, 1}},
        {"2026-03-07", std::nullopt},
        {"02026-3-7", std::nullopt},
        {"2026-2-30", std::nullopt},
        {"2026-13-1", std::nullopt},
        {"2026-0-1", std::nullopt},
        {"2026-3", std::nullopt},
        {"2026-3-7-1", std::nullopt},
        {"2026-3-", std::nullopt},
        {"-2026-3-7", std::nullopt},
        {"2026--3-7", std::nullopt},
        {"2026-3-7 ", std::nullopt},
        {"2026-+3-7", std::nullopt},
        {"9999999999-1-1", std::nullopt},
        {"", std::nullopt},
        {"plato-propio-1", std::nullopt},
    };
    for (const auto& [nombre, f] : casos) {
        SCOPED_TRACE(nombre);
        EXPECT_EQ(salud::fecha_de_seccion(nombre), f);
        if (f) {
            // Writing the date back must reproduce the name exactly, so a day has a single section
            // name.
            EXPECT_EQ(salud::ini_fecha(*f), nombre);
        }
    }
}

TEST(StringExplode, CamposDeUnTexto) {
    using v = std::vector<std::string>;
    // A comma closes a field and does not open another, so "5,12," and "5,12" both give two
    // fields. By the same rule "," is one empty field, ",," is two, and an empty text has none.
    const std::pair<std::string, v> casos[] = {
        {"5,12,", {"5", "12"}}, {"", {}},         {",", {""}},      {"5,,12,", {"5", "", "12"}},
        {"5,12", {"5", "12"}},  {",,", {"", ""}}, {"abc", {"abc"}},
    };
    for (const auto& [texto, campos] : casos)
        EXPECT_EQ(salud::string_explode(texto, ','), campos) << texto;
}

// Splits a long list and then a short one, so fields left over from the first call would show up
// in the second result.
TEST(StringExplode, DosLlamadasSeguidasNoSeMezclan) {
    const auto largo = salud::string_explode("1,2,3,4,5,6,7,8,9,10,11,cola", ',');
    EXPECT_EQ(largo.size(), 12u);
    EXPECT_EQ(salud::string_explode("7,", ','), std::vector<std::string>{"7"});
}

}  // namespace
