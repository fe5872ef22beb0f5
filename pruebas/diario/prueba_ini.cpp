// El códec INI: lo que lee de archivos escritos a mano o por otros programas, lo que
// escribe, y que lo escrito se vuelve a leer igual.
#include <gtest/gtest.h>

#include <string>

#include "plataforma/ini.h"

namespace {

using salud::documento_ini;

// Todas las claves del documento como "sección/clave=valor;", en orden.
std::string claves(const documento_ini& d) {
    std::string s;
    // The preamble and the named sections go through the same code. Keys found before a header
    // come out with an empty name, as in "/suelta=1".
    const auto una = [&](const salud::seccion_ini& sec) {
        for (const auto& l : sec.lineas)
            if (l.es_clave) s += sec.nombre + "/" + l.clave + "=" + l.valor + ";";
    };
    // The preamble goes first because its lines precede the first header in the file.
    una(d.preambulo());
    for (const auto& sec : d.secciones()) una(sec);
    return s;
}

TEST(Ini, LeeLasFormasQueDejanOtrosEditores) {
    // A pair of quotes around a value is removed and the spaces inside are kept, whereas a lone
    // opening quote stays part of the value. Spaces around names, keys and unquoted values are
    // dropped.
    const struct {
        std::string bytes;
        std::string claves;
        // Blank lines and comments are not counted here. In the case with 5, none of the faulty
        // headers opens a section, so the k=v after them still belongs to [a].
        std::size_t ilegibles;
    } casos[] = {
        {"[a]\nmenu=5,\ncalorias=90\n", "a/menu=5,;a/calorias=90;", 0},
        {"[a]\r\nmenu=5,\r\ncalorias=90\r\n", "a/menu=5,;a/calorias=90;", 0},
        {"\xEF\xBB\xBF[a]\nk=v\n", "a/k=v;", 0},
        {"; uno\n# dos\n\n[a]\n  ; tres\nk=v\n\n", "a/k=v;", 0},
        {"[ a ]\n  k  =  v w  \n", "a/k=v w;", 0},
        {"[a]\nk=\" con espacios \"\nj=\"\"\ni=\"a\n", "a/k= con espacios ;a/j=;a/i=\"a;", 0},
        {"[a]\nk=5;6#7\n", "a/k=5;6#7;", 0},  // sin comentarios al final de un valor
        {"[a] ; nota\nk=v", "a/k=v;", 0},     // última línea sin salto
        {"suelta=1\n[a]\nk=v\n", "/suelta=1;a/k=v;", 0},
        {"[a]\nk=1\nk=2\n", "a/k=1;a/k=2;", 0},
        {"[a]\nbasura\n=sin clave\n[]\n[b\n[c] x\nk=v\n", "a/k=v;", 5},
        {"", "", 0},
        {"\r\n\r\n", "", 0},
    };
    for (const auto& c : casos) {
        const documento_ini d = documento_ini::leer(c.bytes);
        EXPECT_EQ(claves(d), c.claves) << c.bytes;
        EXPECT_EQ(d.lineas_ilegibles(), c.ilegibles) << c.bytes;
    }
}

TEST(Ini, BuscaLaPrimeraSeccionYLaPrimeraClave) {
    // Repeated sections and keys are kept as they come, and a search stops at the first match: "k"
    // in "a" gives 1, not 2 or 4.
    const documento_ini d = documento_ini::leer("[a]\nk=1\nk=2\n[b]\nk=3\n[a]\nk=4\n");
    ASSERT_NE(d.seccion("a"), nullptr);
    EXPECT_EQ(*d.seccion("a")->valor("k"), "1");
    EXPECT_EQ(*d.seccion("b")->valor("k"), "3");
    EXPECT_EQ(d.seccion("c"), nullptr);
    // A missing key gives a null pointer, which is different from a key with an empty value.
    // Callers must check it before dereferencing.
    EXPECT_EQ(d.seccion("a")->valor("j"), nullptr);
    EXPECT_EQ(d.seccion("A"), nullptr) << "los nombres distinguen mayúsculas";
}

TEST(Ini, EscribeEnOrdenYSoloCambiaLoTocado) {
    // Writing also normalises: the byte order mark and carriage returns disappear and "k = v"
    // becomes "k=w". Comments and blank lines stay in place.
    const struct {
        std::string antes;
        // Values with spaces at the edges are quoted so that reading doesn't trim them. A value
        // already in quotes gets a second pair, because reading removes one.
        std::string seccion, clave, valor;
        std::string despues;
    } casos[] = {
        {"", "2026-3-7", "menu", "5,", "[2026-3-7]\nmenu=5,\n"},
        {"[a]\nmenu=5,\n", "a", "calorias", "90", "[a]\nmenu=5,\ncalorias=90\n"},
        {"[a]\nmenu=5,\ncalorias=90\n", "a", "menu", "", "[a]\nmenu=\ncalorias=90\n"},
        {"[a]\nk=v\n[b]\nk=w\n", "c", "k", "x", "[a]\nk=v\n[b]\nk=w\n[c]\nk=x\n"},
        // La clave nueva va tras la última clave, no tras el comentario de la siguiente.
        {"[a]\nk=v\n\n; de b\n[b]\n", "a", "j", "1", "[a]\nk=v\nj=1\n\n; de b\n[b]\n"},
        {"\xEF\xBB\xBF[a]\r\nk = v\r\n", "a", "k", "w", "[a]\nk=w\n"},
        {"[a]\nk=v\n", "a", "k", " borde ", "[a]\nk=\" borde \"\n"},
        {"[a]\nk=v\n", "a", "k", "\"x\"", "[a]\nk=\"\"x\"\"\n"},
    };
    for (const auto& c : casos) {
        documento_ini d = documento_ini::leer(c.antes);
        // This one call covers three cases: changing a key in place, adding it to an existing
        // section, and creating the section at the end.
        d.escribir(c.seccion, c.clave, c.valor);
        EXPECT_EQ(d.texto(), c.despues) << c.antes;
        // The reread document is a temporary that lives until the end of this statement, so the
        // pointer returned by valor must not be kept beyond it.
        EXPECT_EQ(*documento_ini::leer(d.texto()).seccion(c.seccion)->valor(c.clave), c.valor);
    }
}

TEST(Ini, LoEscritoSeLeeIgualYEscribirloOtraVezNoLoCambia) {
    // These inputs are untidy on purpose: doubled carriage returns, unpaired quotes, repeated
    // sections and a byte order mark in the middle of the file.
    const std::string casos[] = {
        "\xEF\xBB\xBF; c\r\n[a]\r\n k = \" v \" \r\nbasura\r\n\r\n[b] # n\r\nx=\"\r\n",
        "[a]\nk=v\r\r\n;c \r\r\n[b]\nj=\"\"\"\n",
        "suelta = 1\n[a]\nk=\t\"\tv\"\n[a]\nk=2\n",
        "[a]\nk=\"x\"\"\ni=\"\n",
        "basura\n\xEF\xBB\xBF"
        "clave=1\n",
    };
    for (const std::string& bytes : casos) {
        const documento_ini d = documento_ini::leer(bytes);
        const std::string t = d.texto();
        const documento_ini otra = documento_ini::leer(t);
        // Equality has to ignore the count of unreadable lines: the first case contains "basura",
        // which is not written out again, and yet both documents must be equal.
        EXPECT_EQ(otra, d) << bytes;
        EXPECT_EQ(otra.lineas_ilegibles(), 0u);
        // Once written, the text is a fixed point: reading and writing it again must not change a
        // byte.
        EXPECT_EQ(otra.texto(), t);
    }
}

TEST(Ini, VeinteAnosDeDiarioSeLeenYEscribenEnteros) {
    // 20 x 365 sections with distinct names, already in the form the codec writes, so the output
    // can be compared byte by byte with the input.
    std::string bytes;
    for (int i = 0; i < 7300; ++i)
        bytes += "[" + std::to_string(2000 + i / 365) + "-" + std::to_string(i % 365) +
                 "]\nmenu=" + std::to_string(i % 256) + ",\ncalorias=" + std::to_string(i) + "\n";
    documento_ini d = documento_ini::leer(bytes);
    EXPECT_EQ(d.secciones().size(), 7300u);
    EXPECT_EQ(d.texto(), bytes);
    // This is the last section, i = 7299. Its neighbour, 2019-363, must keep the 7298 it was
    // given.
    d.escribir("2019-364", "calorias", "1");
    EXPECT_EQ(*d.seccion("2019-364")->valor("calorias"), "1");
    EXPECT_EQ(*d.seccion("2019-363")->valor("calorias"), "7298");
}

}  // namespace
