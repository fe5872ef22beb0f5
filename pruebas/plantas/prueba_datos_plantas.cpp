// Comprueba la forma del catálogo de plantas (datos/plantas.tsv): registros,
// borrados, repeticiones, categorías, límites de los textos y orden alfabético.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#ifndef SALUD_DIR_DATOS
// Fallback for builds that don't define the macro. It has to be a string literal, because
// leer_catalogo joins it to "/plantas.tsv" at compile time, and as a relative path it depends on
// the directory the test runs from.
#define SALUD_DIR_DATOS "datos"
#endif

namespace {

constexpr std::size_t num_registros = 92;
constexpr std::size_t num_campos = 7;
// Inclusive bound: loops over the A-Z list use r <= ultimo_abc, so they visit 87 records, 0 to 86.
// Records 87 to 91 are checked apart in RepeticionesYPlantasDistintas.
constexpr std::size_t ultimo_abc = 86;  // la lista A-Z acaba aquí
constexpr int categoria_borrado = 1000;

// The order is the column order of the TSV. The enum is unscoped so that its values index a
// registro directly, and categoria must stay last: loops written as f < categoria rely on that to
// visit just the six text fields.
enum campo : std::size_t { nombre, latin, beneficios, descripcion, subtitulo, cuerpo, categoria };

using registro = std::array<std::string, num_campos>;

// When error is set, registros may still hold the lines read before the failure, so error has to
// be checked first.
struct catalogo {
    std::string error;  // vacío si el archivo tiene la forma esperada
    std::vector<registro> registros;
};

// Decodifica UTF-8 estricto; false si la secuencia no es válida.
bool decodificar(std::string_view texto, std::u32string& salida) {
    // On failure salida keeps the characters decoded before the bad sequence.
    salida.clear();
    for (std::size_t i = 0; i < texto.size();) {
        const auto b = static_cast<unsigned char>(texto[i]);
        std::size_t largo = 0;
        char32_t c = 0;
        // The high bits of the first byte give the sequence length, and the rest are the top bits
        // of the code point. A stray continuation byte (0x80 to 0xBF) fits no branch and is
        // rejected.
        if (b < 0x80) {
            largo = 1;
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            largo = 2;
            c = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            largo = 3;
            c = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            largo = 4;
            c = b & 0x07;
        } else {
            return false;
        }
        // Must come before the inner loop, which would otherwise read past the end when the text
        // stops in mid-sequence.
        if (i + largo > texto.size()) return false;
        for (std::size_t k = 1; k < largo; ++k) {
            const auto s = static_cast<unsigned char>(texto[i + k]);
            if ((s & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits. For ñ, bytes C3 B1: C3 leaves 3, B1 leaves
            // 0x31, and (3 << 6) | 0x31 = 0xF1.
            c = (c << 6) | (s & 0x3F);
        }
        // Smallest code point allowed for each length, indexed by largo; index 0 is filler. It
        // rejects overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes require. The
        // next test also drops surrogates and values above 0x10FFFF.
        constexpr std::array<char32_t, 5> minimo{0, 0, 0x80, 0x800, 0x10000};
        if (c < minimo[largo] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        salida.push_back(c);
        i += largo;
    }
    return true;
}

// Ignores the result of decodificar, so invalid text would be cut silently at the first error.
// Catalogue fields don't run into this because leer_catalogo has already rejected a file with
// invalid UTF-8.
std::u32string u32(std::string_view texto) {
    std::u32string salida;
    decodificar(texto, salida);
    return salida;
}

// Counts code points, not bytes: "Té" takes three bytes in UTF-8 but counts as 2.
std::size_t caracteres(std::string_view texto) {
    return u32(texto).size();
}

std::vector<std::string> partir(const std::string& texto, char separador) {
    std::vector<std::string> partes;
    std::size_t inicio = 0;
    // Runs one step past the last character so that the final piece is also stored. Empty pieces
    // are kept, which lets empty fields count: "a", tab, tab, "b" gives three parts, and an empty
    // text gives one empty part.
    for (std::size_t i = 0; i <= texto.size(); ++i) {
        if (i == texto.size() || texto[i] == separador) {
            partes.push_back(texto.substr(inicio, i - inicio));
            inicio = i + 1;
        }
    }
    return partes;
}

catalogo leer_catalogo() {
    catalogo cat;
    const std::string ruta = SALUD_DIR_DATOS "/plantas.tsv";
    // Binary mode keeps line endings untranslated, so the check for carriage returns below sees
    // the real bytes on every platform.
    std::ifstream archivo(ruta, std::ios::binary);
    if (!archivo) {
        cat.error = "no se puede abrir " + ruta;
        return cat;
    }
    const std::string texto{std::istreambuf_iterator<char>(archivo),
                            std::istreambuf_iterator<char>()};
    if (texto.empty() || texto.back() != '\n') {
        cat.error = "el archivo no termina en salto de línea";
        return cat;
    }
    if (texto.find('\r') != std::string::npos) {
        cat.error = "el archivo contiene retornos de carro";
        return cat;
    }
    // The final line break is removed before splitting; left in, it would produce an extra empty
    // line with one field and the file would be rejected.
    auto lineas = partir(texto.substr(0, texto.size() - 1), '\n');
    for (std::size_t r = 0; r < lineas.size(); ++r) {
        const auto campos = partir(lineas[r], '\t');
        // The copy below needs this check: reg has exactly num_campos slots and a longer line
        // would write past its end. The line number in the messages starts at 0, like the record
        // index.
        if (campos.size() != num_campos) {
            cat.error = "la línea " + std::to_string(r) + " tiene " +
                        std::to_string(campos.size()) + " campos";
            return cat;
        }
        registro reg;
        std::copy(campos.begin(), campos.end(), reg.begin());
        for (const auto& c : reg) {
            std::u32string decodificado;
            // The decoded text is thrown away; only validity matters here. Later calls to u32 on
            // the fields depend on this pass.
            if (!decodificar(c, decodificado)) {
                cat.error = "la línea " + std::to_string(r) + " no es UTF-8 válido";
                return cat;
            }
        }
        cat.registros.push_back(reg);
    }
    return cat;
}

const catalogo& datos() {
    // The file is read once, on the first call, and the tests share the result. A read error is
    // kept too, so each test that asserts on the catalogue reports it.
    static const catalogo cat = leer_catalogo();
    return cat;
}

// Número entero sin signo escrito solo con cifras; -1 si no lo es.
int entero(const std::string& texto) {
    // Six digits at most keeps the value under 1000000, so the sum below can't overflow int.
    // Leading zeros are accepted: "007" gives 7.
    if (texto.empty() || texto.size() > 6) return -1;
    int valor = 0;
    for (char c : texto) {
        if (c < '0' || c > '9') return -1;
        valor = valor * 10 + (c - '0');
    }
    return valor;
}

// Looks only at the category, and by numeric value. RegistrosBorradosYVivos is stricter: it
// compares the exact text "1000" and the other fields too.
bool es_borrado(const registro& reg) {
    return entero(reg[categoria]) == categoria_borrado;
}

std::string rotulo(std::size_t r, const registro& reg) {
    return "registro " + std::to_string(r) + " («" + reg[nombre] + "»)";
}

// Tied to other numbers in these tests: ten of the twelve fall in 0 to 86, which leaves 77 live
// plants there and 80 in the whole file. The indices up to 86 are also the gaps in orden_abc, so a
// change here means changing those as well.
const std::set<std::size_t> registros_borrados{12, 14, 18, 22, 46, 54, 69, 72, 75, 86, 88, 89};

// Letra en minúscula y sin tilde ni diéresis; la ñ se conserva.
char32_t plegar(char32_t c) {
    // Ñ maps to ñ and not to n, because peso gives ñ a place of its own. Plain A-Z is handled by
    // arithmetic below, and a character found in neither is returned unchanged.
    static const std::map<char32_t, char32_t> tabla{
        {U'á', U'a'}, {U'é', U'e'}, {U'í', U'i'}, {U'ó', U'o'}, {U'ú', U'u'},
        {U'ü', U'u'}, {U'Á', U'a'}, {U'É', U'e'}, {U'Í', U'i'}, {U'Ó', U'o'},
        {U'Ú', U'u'}, {U'Ü', U'u'}, {U'Ñ', U'ñ'}};
    if (c >= U'A' && c <= U'Z') return c - U'A' + U'a';
    const auto it = tabla.find(c);
    return it == tabla.end() ? c : it->second;
}

std::u32string plegar(std::u32string texto) {
    // The lambda is needed because plegar is overloaded and its bare name wouldn't tell
    // std::transform which version to use.
    std::transform(texto.begin(), texto.end(), texto.begin(), [](char32_t c) { return plegar(c); });
    return texto;
}

// Peso de orden: la ñ va entre la n y la o.
int peso(char32_t c) {
    // Letters get even weights, which leaves an odd slot for ñ: n is 26, ñ is 27, o is 28. The
    // last letter, z, is 50, so the 100 added to other characters puts them after the letters; a
    // space weighs 132.
    if (c == U'ñ') return 2 * (U'n' - U'a') + 1;
    if (c >= U'a' && c <= U'z') return 2 * static_cast<int>(c - U'a');
    return 100 + static_cast<int>(c);
}

// Compara en orden alfabético español, sin distinguir mayúsculas ni tildes.
bool va_antes(std::string_view a, std::string_view b) {
    // Both texts are folded first, since peso only knows lowercase letters without accents. The
    // order is strict: texts equal after folding, such as "Uña" and "uña", give false both ways,
    // and a prefix goes before the longer text.
    const auto pa = plegar(u32(a));
    const auto pb = plegar(u32(b));
    return std::lexicographical_compare(pa.begin(), pa.end(), pb.begin(), pb.end(),
                                        [](char32_t x, char32_t y) { return peso(x) < peso(y); });
}

// Palabras del nombre, plegadas y sin signos de puntuación.
std::vector<std::u32string> palabras(std::string_view texto) {
    std::vector<std::u32string> lista;
    std::u32string actual;
    for (char32_t c : plegar(u32(texto))) {
        if (c == U' ' || c == U',' || c == U'(' || c == U')' || c == U'-') {
            // Skips the empty word that adjacent separators would create, as in a comma followed
            // by a space.
            if (!actual.empty()) lista.push_back(actual);
            actual.clear();
        } else {
            actual.push_back(c);
        }
    }
    // The last word has no separator after it, so it is stored here.
    if (!actual.empty()) lista.push_back(actual);
    return lista;
}

bool caracter_permitido(char32_t c) {
    static const std::u32string extra = U"áéíóúüñÁÉÍÓÚÜÑ–…¡¿«»“”×";
    // Printable ASCII plus the listed signs. Tabs, other control characters and non-breaking
    // spaces are refused, and a new sign in the catalogue has to be added to extra first.
    return (c >= 0x20 && c <= 0x7E) || extra.find(c) != std::u32string::npos;
}

// Palabra por la que se ordena cada planta de la lista A-Z.
struct palabra_de_orden {
    std::size_t indice;
    const char* palabra;
};

// One row per live record from 0 to 86, in record order. The word must appear whole in the plant's
// name, though not necessarily first, and each must sort strictly after the one above. Adding,
// deleting or moving a plant means updating this table.
const std::vector<palabra_de_orden> orden_abc{
    {0, "Ajo"},         {1, "Alcachofa"},    {2, "Aloe"},         {3, "Amapola"},
    {4, "Anís"},        {5, "Arándano"},     {6, "Argán"},        {7, "Árnica"},
    {8, "Arroz"},       {9, "Avena"},        {10, "Azahar"},      {11, "Bardana"},
    {13, "Boldo"},      {15, "Brezo"},       {16, "Calabaza"},    {17, "Caléndula"},
    {19, "Cardo"},      {20, "Castaño"},     {21, "Centella"},    {23, "Cerveza"},
    {24, "Cimicífuga"}, {25, "Cola"},        {26, "Cúrcuma"},     {27, "Diente"},
    {28, "Equinácea"},  {29, "Erísimo"},     {30, "Espino"},      {31, "Espirulina"},
    {32, "Eucalipto"},  {33, "Fucus"},       {34, "Garcinia"},    {35, "Ginkgo"},
    {36, "Ginseng"},    {37, "Glucomanano"}, {38, "Grama"},       {39, "Granada"},
    {40, "Grosellero"}, {41, "Guaraná"},     {42, "Hamamelis"},   {43, "Harpagofito"},
    {44, "Hinojo"},     {45, "Hipérico"},    {47, "Jalea"},       {48, "Lino"},
    {49, "Llantén"},    {50, "Malvavisco"},  {51, "Manzanilla"},  {52, "Mate"},
    {53, "Melisa"},     {55, "Menta"},       {56, "Nopal"},       {57, "Olivo"},
    {58, "Onagra"},     {59, "Ortosifón"},   {60, "Pasiflora"},   {61, "Pilosela"},
    {62, "Piña"},       {63, "Polen"},       {64, "Propóleo"},    {65, "Quitosano"},
    {66, "Regaliz"},    {67, "Rodiola"},     {68, "Rosa"},        {70, "Rusco"},
    {71, "Sabal"},      {73, "Sauce"},       {74, "Sauzgatillo"}, {76, "Sen"},
    {77, "Soja"},       {78, "Té"},          {79, "Tila"},        {80, "Tomillo"},
    {81, "Uña"},        {82, "Valeriana"},   {83, "Vara"},        {84, "Verbena"},
    {85, "Vid"},
};

// A macro and not a function because a failed ASSERT returns from the function it is in: here that
// ends the test itself, before it indexes records that may not exist. It expands to two
// statements, so it shouldn't hang from an if without braces.
#define ASSERT_CATALOGO_LEIDO(cat)                   \
    ASSERT_TRUE((cat).error.empty()) << (cat).error; \
    ASSERT_EQ((cat).registros.size(), num_registros)

TEST(DatosPlantas, ArchivoDeNoventaYDosLineasDeSieteCampos) {
    const auto& cat = datos();
    ASSERT_CATALOGO_LEIDO(cat);
    for (std::size_t r = 0; r < num_registros; ++r) {
        const auto& reg = cat.registros[r];
        const int k = entero(reg[categoria]);
        // entero gives -1 for text that isn't a number, and that fails both alternatives.
        EXPECT_TRUE((k >= 0 && k <= 13) || k == categoria_borrado)
            << "registro " << r << ": categoría «" << reg[categoria] << "»";
        for (std::size_t f = 0; f < categoria; ++f) {
            const auto& texto = reg[f];
            // The empty check goes first because front() and back() are undefined on an empty
            // string.
            EXPECT_FALSE(!texto.empty() && (texto.front() == ' ' || texto.back() == ' '))
                << rotulo(r, reg) << ", campo " << f << ": espacio al principio o al final";
            EXPECT_EQ(texto.find("  "), std::string::npos)
                << rotulo(r, reg) << ", campo " << f << ": doble espacio";
            for (char32_t c : u32(texto)) {
                EXPECT_TRUE(caracter_permitido(c))
                    << rotulo(r, reg) << ", campo " << f << ": carácter U+" << std::hex
                    << static_cast<unsigned>(c);
            }
        }
    }
}

TEST(DatosPlantas, RegistrosBorradosYVivos) {
    const auto& cat = datos();
    ASSERT_CATALOGO_LEIDO(cat);
    for (std::size_t r = 0; r < num_registros; ++r) {
        const auto& reg = cat.registros[r];
        if (registros_borrados.count(r) != 0) {
            // Checked in both directions: listed records must carry "1000" and "0" in the six text
            // fields, and a record outside the list must not be marked as deleted.
            EXPECT_EQ(reg[categoria], "1000") << "registro " << r << " debería estar borrado";
            for (std::size_t f = 0; f < categoria; ++f) {
                EXPECT_EQ(reg[f], "0") << "registro borrado " << r << ", campo " << f;
            }
        } else {
            EXPECT_FALSE(es_borrado(reg)) << "registro " << r << " no debería estar borrado";
        }
    }
}

TEST(DatosPlantas, RepeticionesYPlantasDistintas) {
    const auto& cat = datos();
    ASSERT_CATALOGO_LEIDO(cat);
    struct caso {
        std::size_t repeticion, original;
        int cat_original, cat_repeticion;
    };
    // In {87, 1, 0, 9}, record 87 repeats the six texts of record 1, which is in category 0, under
    // category 9. The category is left out of the field comparison because it is what differs
    // between the two.
    const std::vector<caso> casos{{87, 1, 0, 9}, {90, 81, 12, 11}, {91, 41, 2, 0}};
    for (const auto& c : casos) {
        const auto& rep = cat.registros[c.repeticion];
        const auto& ori = cat.registros[c.original];
        for (std::size_t f = 0; f < categoria; ++f) {
            EXPECT_EQ(rep[f], ori[f]) << "registro " << c.repeticion << " no repite el campo " << f
                                      << " del " << c.original;
        }
        EXPECT_EQ(entero(ori[categoria]), c.cat_original) << rotulo(c.original, ori);
        EXPECT_EQ(entero(rep[categoria]), c.cat_repeticion) << rotulo(c.repeticion, rep);
    }
    // Tras la lista A-Z solo hay repeticiones y borrados.
    for (std::size_t r = ultimo_abc + 1; r < num_registros; ++r) {
        // For 87 to 91 this leaves 87, 90 and 91 as repetitions, and 88 and 89 as deleted.
        const bool es_repeticion = std::any_of(casos.begin(), casos.end(),
                                               [r](const caso& c) { return c.repeticion == r; });
        EXPECT_TRUE(es_repeticion || es_borrado(cat.registros[r])) << "registro " << r;
    }
    std::set<std::u32string> nombres;
    std::size_t vivos = 0;
    for (std::size_t r = 0; r <= ultimo_abc; ++r) {
        const auto& reg = cat.registros[r];
        if (es_borrado(reg)) continue;
        ++vivos;
        // insert returns false in second when the name was already there. Names are folded first,
        // so two that differ only in capitals or accents count as repeated.
        EXPECT_TRUE(nombres.insert(plegar(u32(reg[nombre]))).second)
            << rotulo(r, reg) << ": nombre repetido";
    }
    // 87 positions minus the ten deleted ones among them.
    EXPECT_EQ(vivos, 77u);
}

TEST(DatosPlantas, RegistrosPorCategoria) {
    const auto& cat = datos();
    ASSERT_CATALOGO_LEIDO(cat);
    // Indexed by category. The figures add up to 80, the live records of the whole file, since a
    // repetition counts in its own category. Category 7 is expected to be empty.
    const std::array<int, 14> esperados{14, 6, 7, 8, 4, 6, 5, 0, 6, 9, 6, 6, 2, 1};
    std::array<int, 14> contados{};
    for (const auto& reg : cat.registros) {
        const int k = entero(reg[categoria]);
        // Keeps the index inside the array: deleted records (1000) and unreadable categories (-1)
        // are not counted.
        if (k >= 0 && k < 14) ++contados[static_cast<std::size_t>(k)];
    }
    for (std::size_t k = 0; k < esperados.size(); ++k) {
        EXPECT_EQ(contados[k], esperados[k]) << "categoría " << k;
    }
}

TEST(DatosPlantas, FormaYLimitesDeLosTextos) {
    const auto& cat = datos();
    ASSERT_CATALOGO_LEIDO(cat);
    struct limite {
        campo f;
        std::size_t minimo, maximo;
    };
    // Limits are in characters, not bytes, and both ends are allowed. Only the name has a minimum
    // above zero; the other fields may be empty.
    const std::vector<limite> limites{{nombre, 3, 30},     {latin, 0, 35},
                                      {beneficios, 0, 92}, {descripcion, 0, 1386},
                                      {subtitulo, 0, 82},  {cuerpo, 0, 1109}};
    for (std::size_t r = 0; r < num_registros; ++r) {
        const auto& reg = cat.registros[r];
        if (es_borrado(reg)) continue;
        for (const auto& l : limites) {
            const auto n = caracteres(reg[l.f]);
            EXPECT_TRUE(n >= l.minimo && n <= l.maximo)
                << rotulo(r, reg) << ", campo " << l.f << ": " << n << " caracteres";
        }
        const auto& lat = reg[latin];
        if (!lat.empty()) {
            // The length test goes first so that lat[1] exists. The accepted form is a
            // parenthesised name with an initial capital and at least one space, such as "(Allium
            // sativum)".
            EXPECT_TRUE(lat.size() > 4 && lat.front() == '(' && lat.back() == ')' &&
                        lat[1] >= 'A' && lat[1] <= 'Z' && lat.find(' ') != std::string::npos)
                << rotulo(r, reg) << ": nombre latino «" << lat << "»";
        }
        if (!reg[beneficios].empty()) {
            EXPECT_EQ(reg[beneficios].back(), '.')
                << rotulo(r, reg) << ": beneficios sin punto final";
        }
        if (!reg[subtitulo].empty()) {
            EXPECT_EQ(reg[subtitulo].back(), ':') << rotulo(r, reg) << ": subtítulo sin dos puntos";
        }
        // Subtitle and body go together: both present or both empty. CamposVacios expects the same
        // count, 7, for the two.
        EXPECT_EQ(reg[subtitulo].empty(), reg[cuerpo].empty())
            << rotulo(r, reg) << ": subtítulo y cuerpo";
    }
}

TEST(DatosPlantas, CamposVacios) {
    const auto& cat = datos();
    ASSERT_CATALOGO_LEIDO(cat);
    struct caso {
        campo f;
        int vacios;
    };
    // Exact counts over the live records, repetitions included. Filling in or emptying a field in
    // the data means changing its number here.
    const std::vector<caso> casos{{nombre, 0},      {latin, 5},     {beneficios, 10},
                                  {descripcion, 1}, {subtitulo, 7}, {cuerpo, 7}};
    for (const auto& c : casos) {
        const auto n = std::count_if(
            cat.registros.begin(), cat.registros.end(),
            [&c](const registro& reg) { return !es_borrado(reg) && reg[c.f].empty(); });
        EXPECT_EQ(n, c.vacios) << "campo " << c.f;
    }
    for (std::size_t r = 0; r < num_registros; ++r) {
        const auto& reg = cat.registros[r];
        if (es_borrado(reg) || !reg[descripcion].empty()) continue;
        // A plant without a description must have both subtitle and body, or it would have no main
        // text at all.
        EXPECT_FALSE(reg[subtitulo].empty() || reg[cuerpo].empty())
            << rotulo(r, reg) << ": sin descripción ni cuerpo";
    }
}

TEST(DatosPlantas, LasDescripcionesMasLargasNoTienenSubtitulo) {
    const auto& cat = datos();
    ASSERT_CATALOGO_LEIDO(cat);
    std::vector<std::size_t> vivos;
    for (std::size_t r = 0; r < num_registros; ++r) {
        if (!es_borrado(cat.registros[r])) vivos.push_back(r);
    }
    const auto largo = [&cat](std::size_t r) { return caracteres(cat.registros[r][descripcion]); };
    // Sorts from longest to shortest; equal lengths keep record order. largo decodes the text
    // again at each comparison, which is affordable with so few records.
    std::stable_sort(vivos.begin(), vivos.end(),
                     [&](std::size_t a, std::size_t b) { return largo(a) > largo(b); });
    // The loop reads positions 0 to 4 and the check after it reads position 5, so at least six
    // live records are needed.
    ASSERT_GT(vivos.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        const auto r = vivos[i];
        const auto& reg = cat.registros[r];
        EXPECT_TRUE(reg[subtitulo].empty())
            << rotulo(r, reg) << ": de las cinco más largas, pero con subtítulo";
        EXPECT_GE(largo(r), 981u) << rotulo(r, reg);
        EXPECT_LE(largo(r), 1386u) << rotulo(r, reg);
    }
    // Requires a strict drop after the fifth. With a tie, record order would decide which plant
    // belongs to the five longest.
    EXPECT_LT(largo(vivos[5]), largo(vivos[4])) << rotulo(vivos[5], cat.registros[vivos[5]])
                                                << " empata con la quinta descripción más larga";
    for (std::size_t r : vivos) {
        const auto& reg = cat.registros[r];
        if (reg[subtitulo].empty()) {
            EXPECT_FALSE(reg[descripcion].empty())
                << rotulo(r, reg) << ": sin subtítulo ni descripción";
        }
    }
}

TEST(DatosPlantas, ReglasDelOrdenAlfabetico) {
    struct caso {
        const char *a, *b;
        bool a_antes;
    };
    // Tests va_antes without reading the catalogue. In "piña" and "pino" the first two letters
    // match, then ñ (27) is not below n (26), so the result is false. "Lino" goes before "llantén"
    // because ll is compared as two separate letters: i (16) comes before l (22).
    const std::vector<caso> casos{{"nopal", "ñame", true},   {"ñame", "olivo", true},
                                  {"Árnica", "arroz", true}, {"argán", "Árnica", true},
                                  {"Té", "tila", true},      {"pilosela", "piña", true},
                                  {"piña", "pino", false},   {"Lino", "llantén", true},
                                  {"Uña", "uña", false},     {"cúrcuma", "curry", true}};
    for (const auto& c : casos) {
        EXPECT_EQ(va_antes(c.a, c.b), c.a_antes) << c.a << " / " << c.b;
    }
}

TEST(DatosPlantas, OrdenAlfabeticoPorPalabraDeOrden) {
    const auto& cat = datos();
    ASSERT_CATALOGO_LEIDO(cat);
    std::vector<std::size_t> vivos_abc;
    for (std::size_t r = 0; r <= ultimo_abc; ++r) {
        if (!es_borrado(cat.registros[r])) vivos_abc.push_back(r);
    }
    // The loop below uses the same index for both lists, so their sizes must match before it
    // starts.
    ASSERT_EQ(orden_abc.size(), vivos_abc.size());
    for (std::size_t i = 0; i < orden_abc.size(); ++i) {
        const auto& entrada = orden_abc[i];
        // Stops at the first mismatch, because after one shifted index the remaining rows would be
        // compared with the wrong plants.
        ASSERT_EQ(entrada.indice, vivos_abc[i]) << "la tabla de orden no sigue los registros vivos";
        const auto& reg = cat.registros[entrada.indice];
        const auto buscadas = palabras(reg[nombre]);
        // Both sides are folded, so capitals and accents don't matter, but the whole word must
        // match, not a part of it.
        const bool contiene = std::find(buscadas.begin(), buscadas.end(),
                                        plegar(u32(entrada.palabra))) != buscadas.end();
        EXPECT_TRUE(contiene) << rotulo(entrada.indice, reg)
                              << ": no contiene la palabra de orden «" << entrada.palabra << "»";
        if (i > 0) {
            EXPECT_TRUE(va_antes(orden_abc[i - 1].palabra, entrada.palabra))
                << rotulo(entrada.indice, reg) << ": «" << entrada.palabra << "» no va después de «"
                << orden_abc[i - 1].palabra << "»";
        }
    }
}

// Lo que firmarían un farmacéutico y un dietista: cada planta viva avisa de alguna
// precaución e invita a preguntar al farmacéutico, y ninguna promete curar, prevenir ni
// tratar nada.
TEST(DatosPlantas, CadaPlantaAvisaInvitaAlFarmaceuticoYNoPrometeCurar) {
    const auto& cat = datos();
    ASSERT_CATALOGO_LEIDO(cat);
    const auto minusculas = [](std::string t) {
        // Changes only ASCII letters. The bytes of accented characters are left as they are, so an
        // accented capital stays a capital.
        for (char& c : t)
            if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        return t;
    };
    // Palabras enteras: "tratamiento" o "prevención" no son promesas.
    const auto tiene_palabra = [](const std::string& texto, std::string_view palabra) {
        // Continues from p + 1 after a rejected match, since a later occurrence may be a whole
        // word.
        for (std::size_t p = texto.find(palabra); p != std::string::npos;
             p = texto.find(palabra, p + 1)) {
            // Works on bytes: those from 0x80 up count as letters because accented letters and ñ
            // are made of them in UTF-8. So "cura" is not found in "procura", where an o precedes
            // it, nor "trata" in "tratamiento", where an m follows.
            const auto letra = [&](std::size_t i) {
                const auto c = static_cast<unsigned char>(texto[i]);
                return (c >= 'a' && c <= 'z') || c >= 0x80;
            };
            // Testing p == 0 first avoids reading before the start of the text; the next line does
            // the same for the end.
            const bool inicio = p == 0 || !letra(p - 1);
            const bool fin = p + palabra.size() == texto.size() || !letra(p + palabra.size());
            if (inicio && fin) return true;
        }
        return false;
    };
    // Frases de precaución, no un «no » suelto, que sale en cualquier texto.
    const std::string_view avisos[] = {
        "no tome",      "no debe",   "no se recomienda", "no lo ",     "no la ", "no use",
        "no aplique",   "no supere", "no ingiera",       "no combine", "evite",  "evítel",
        "puede causar", "riesgo",    "contraindicad",    "suspénd",    "acuda",  "consulte antes"};
    // Compared as whole words, so each verb form needs its own entry: "cura" doesn't cover
    // "curan". They are in lowercase because the text is lowered first.
    const std::string_view promesas[] = {"cura",      "curan",    "curar", "previene",
                                         "previenen", "prevenir", "trata", "tratan"};
    int vivas = 0;
    for (std::size_t r = 0; r < num_registros; ++r) {
        const auto& reg = cat.registros[r];
        if (es_borrado(reg)) continue;
        ++vivas;
        // The spaces between fields keep the last word of one from joining the first of the next,
        // which would hide a whole word. The name and the Latin name are not searched.
        const std::string texto = minusculas(reg[beneficios] + " " + reg[descripcion] + " " +
                                             reg[subtitulo] + " " + reg[cuerpo]);
        // The stem is cut before the ending so that it matches masculine, feminine and plural.
        // Several entries in avisos are stems too, which is why they are searched as substrings
        // and not with tiene_palabra.
        EXPECT_NE(texto.find("farmacéutic"), std::string::npos)
            << rotulo(r, reg) << ": no invita a preguntar al farmacéutico";
        EXPECT_TRUE(
            std::any_of(std::begin(avisos), std::end(avisos),
                        [&](std::string_view a) { return texto.find(a) != std::string::npos; }))
            << rotulo(r, reg) << ": sin ninguna precaución";
        for (const auto promesa : promesas)
            EXPECT_FALSE(tiene_palabra(texto, promesa))
                << rotulo(r, reg) << ": «" << promesa << "»";
    }
    // 92 records minus 12 deleted: the 77 plants of the A-Z list plus the three repetitions, whose
    // texts are checked as well.
    EXPECT_EQ(vivas, 80);
}

}  // namespace
