// Comprueba el catálogo de platos de datos/platos.txt: forma de cada registro,
// sustituidos y sustitutos, grupos por categoría, banderas, nombres, energía y nutrientes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#ifndef SALUD_DIR_DATOS
// Used when the build does not define the macro; the path is then relative to the working
// directory. It has to be a string literal, because leer_fichero joins it to "/platos.txt" by
// literal concatenation.
#define SALUD_DIR_DATOS "datos"
#endif

namespace {

// Los que se ven; el archivo tiene además los sustituidos, con un noveno campo.
constexpr std::size_t kNumPlatos = 256;
// Fields by index: 0 category name, 1 dish name, 2 kcal, 3 flag, 4 category number, 5 to 7
// nutrients, with fat in 6. A comma closes each field, so this is also the comma count of an
// ordinary record.
constexpr std::size_t kNumCampos = 8;
// Index of the ninth field, present only in replaced records. It holds the zero-based index of the
// replacement, not its line number.
constexpr std::size_t kCampoSustituto = 8;
// Measured in code points after decoding, not in bytes, so "ñ" counts as one although it takes two
// bytes.
constexpr std::size_t kMaxLetrasNombre = 51;
constexpr int kMaxKcal = 908;

// Tolerancia de energía frente a 4·P + 4·H + 9·G.
constexpr double kToleranciaMinimaKcal = 12.0;
// The relative part overtakes the fixed minimum above 80 estimated kcal, since 0.15 · 80 = 12.
constexpr double kToleranciaRelativa = 0.15;
// En bebidas el alcohol (7 kcal/g) no figura en los nutrientes: hasta ~28 g.
constexpr double kMargenAlcoholKcal = 200.0;
constexpr int kCategoriaBebidas = 1;

// The position in this array is the category number stored in field 4. RangosPorCategoria indexes
// it directly, so reordering the names breaks that match.
const std::array<std::string_view, 9> kNombresCategoria = {"Aves y pollo",
                                                           "Bebidas",
                                                           "Carne",
                                                           "Frutas y verduras",
                                                           "Pescado y marisco",
                                                           "Cereales y derivados",
                                                           "Productos lácteos",
                                                           "Aceite y derivados",
                                                           "Otros"};

// A run of consecutive records of one category, with both ends included. platos must equal ultimo
// - primero + 1: the run 106 to 171 holds 66.
struct Tramo {
    std::size_t primero;
    std::size_t ultimo;
    int categoria;
    std::size_t platos;
};

// Grupos por orden alfabético del nombre de la categoría.
const std::array<Tramo, 9> kTramos = {{{0, 4, 7, 5},
                                       {5, 19, 0, 15},
                                       {20, 29, 1, 10},
                                       {30, 64, 2, 35},
                                       {65, 105, 5, 41},
                                       {106, 171, 3, 66},
                                       {172, 181, 8, 10},
                                       {182, 235, 4, 54},
                                       {236, 255, 6, 20}}};

// Binary mode keeps "\r" bytes from being translated away, which the check in FormaDelFichero
// depends on. A file that cannot be opened gives an empty string, just like an empty file.
std::string leer_fichero() {
    std::ifstream entrada(SALUD_DIR_DATOS "/platos.txt", std::ios::binary);
    if (!entrada) return {};
    std::ostringstream contenido;
    contenido << entrada.rdbuf();
    return contenido.str();
}

// The function-local static reads the file on the first call only, so the tests in one process
// share the same text and the returned reference stays valid between them.
const std::string& texto_platos() {
    static const std::string texto = leer_fichero();
    return texto;
}

// Líneas sin el "\n" final; una última línea sin "\n" también cuenta.
std::vector<std::string> partir_lineas(const std::string& texto) {
    std::vector<std::string> lineas;
    std::string actual;
    for (const char c : texto) {
        if (c == '\n') {
            // An empty line is stored as an empty string instead of being skipped, which keeps the
            // index equal to the line number minus one.
            lineas.push_back(actual);
            actual.clear();
        } else {
            actual += c;
        }
    }
    if (!actual.empty()) lineas.push_back(actual);
    return lineas;
}

const std::vector<std::string>& lineas_platos() {
    static const std::vector<std::string> lineas = partir_lineas(texto_platos());
    return lineas;
}

// Campos de un registro; vacío si no termina en ",".
std::vector<std::string> campos_de(const std::string& linea) {
    std::vector<std::string> campos;
    // Without the closing comma, the text after the last one would be dropped unnoticed. Returning
    // no fields makes the record fail the size check in exigir_registros.
    if (linea.empty() || linea.back() != ',') return campos;
    std::string actual;
    for (const char c : linea) {
        if (c == ',') {
            // The comma ends a field rather than separating two, so "a,b," gives two fields and no
            // empty third one. There is no quoting or escaping, hence a field cannot contain a
            // comma.
            campos.push_back(actual);
            actual.clear();
        } else {
            actual += c;
        }
    }
    return campos;
}

// Returns the code points, or nullopt at the first invalid sequence. Empty input is valid and
// gives an empty string, so callers that need text must check for that separately.
std::optional<std::u32string> decodificar_utf8(std::string_view bytes) {
    std::u32string resultado;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b0 = static_cast<unsigned char>(bytes[i]);
        std::size_t largo = 0;
        char32_t punto = 0;
        char32_t minimo = 0;
        // The high bits of the first byte give the length, and the rest start the code point. "ñ"
        // is C3 B1: C3 leaves 3, then (3 << 6) | 0x31 = 0xF1. minimo is the smallest value that
        // needs that length, so C0 AF, which decodes to 0x2F, is rejected later as a long form.
        if (b0 < 0x80) {
            largo = 1;
            punto = b0;
        } else if ((b0 & 0xE0) == 0xC0) {
            largo = 2;
            punto = b0 & 0x1F;
            minimo = 0x80;
        } else if ((b0 & 0xF0) == 0xE0) {
            largo = 3;
            punto = b0 & 0x0F;
            minimo = 0x800;
        } else if ((b0 & 0xF8) == 0xF0) {
            largo = 4;
            punto = b0 & 0x07;
            minimo = 0x10000;
        } else {
            return std::nullopt;
        }
        // Must come before the continuation bytes are read: a sequence cut off at the end would
        // otherwise index past the view.
        if (i + largo > bytes.size()) return std::nullopt;
        for (std::size_t k = 1; k < largo; ++k) {
            const auto b = static_cast<unsigned char>(bytes[i + k]);
            if ((b & 0xC0) != 0x80) return std::nullopt;
            punto = (punto << 6) | (b & 0x3F);
        }
        // Formas largas, sustitutos y valores fuera de Unicode no valen.
        if (punto < minimo || punto > 0x10FFFF || (punto >= 0xD800 && punto <= 0xDFFF)) {
            return std::nullopt;
        }
        resultado += punto;
        i += largo;
    }
    return resultado;
}

bool es_caracter_de_nombre(char32_t c) {
    if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9')) {
        return true;
    }
    // The U prefix makes each accented letter a single char32_t, comparable with what
    // decodificar_utf8 returns. A search over the UTF-8 bytes could match half a letter.
    constexpr std::u32string_view kOtros = U" ()-/:…áéíóúÁÉÍÓÚñÑüÜ";
    return kOtros.find(c) != std::u32string_view::npos;
}

// Accepts "0" and "120" but not "", "007", "-1" or "+5". Comparing characters directly keeps the
// result independent of the locale.
bool es_entero(std::string_view t) {
    if (t.empty()) return false;
    if (!std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    return t.size() == 1 || t[0] != '0';
}

// Entero sin ceros a la izquierda, con "." y una o dos cifras decimales opcionales.
bool es_decimal(std::string_view t) {
    // "12.5" and "0.25" pass. ".5" fails for its empty integer part, "3." for its empty decimals,
    // "1.234" for its length, and "1.2.3" because the second point is not a digit.
    const auto punto = t.find('.');
    if (punto == std::string_view::npos) return es_entero(t);
    const auto decimales = t.substr(punto + 1);
    return es_entero(t.substr(0, punto)) && !decimales.empty() && decimales.size() <= 2 &&
           std::all_of(decimales.begin(), decimales.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

// from_chars expects "." whatever the locale. When nothing can be parsed valor keeps its -1, and
// trailing text is ignored, so callers check the format with es_entero or es_decimal first.
double a_numero(std::string_view t) {
    double valor = -1.0;
    std::from_chars(t.data(), t.data() + t.size(), valor);
    return valor;
}

// Registros ya partidos en campos.
std::vector<std::vector<std::string>> registros() {
    std::vector<std::vector<std::string>> resultado;
    // A malformed line still adds an entry, with no fields, so index i keeps pointing at the same
    // line as lineas_platos()[i].
    for (const auto& linea : lineas_platos()) resultado.push_back(campos_de(linea));
    return resultado;
}

// Índice del plato (desde 0) y número de línea del fichero (desde 1).
std::string donde(std::size_t i) {
    return "plato " + std::to_string(i) + " (línea " + std::to_string(i + 1) + ")";
}

bool sustituido(const std::vector<std::string>& campos) {
    return campos.size() == kNumCampos + 1;
}

// Call it only after sustituido() is true and the field has passed es_entero: the index needs a
// ninth field, and stoul throws on text without digits.
std::size_t sustituto(const std::vector<std::string>& campos) {
    return std::stoul(campos[kCampoSustituto]);
}

// Exige los registros bien formados antes de mirar sus valores: ocho campos, o nueve si
// está sustituido; el sustituto va después, al final del archivo, y cada línea añadida
// sustituye a exactamente una, de su misma categoría y bandera.
void exigir_registros(const std::vector<std::vector<std::string>>& regs) {
    // A failed ASSERT leaves only this function, not the test that called it. That is why callers
    // wrap the call in ASSERT_NO_FATAL_FAILURE before indexing fields.
    ASSERT_GE(regs.size(), kNumPlatos);
    // For each index, how many records name it as their replacement.
    std::vector<int> sustituye_a(regs.size(), 0);
    for (std::size_t i = 0; i < regs.size(); ++i) {
        ASSERT_TRUE(regs[i].size() == kNumCampos || sustituido(regs[i]))
            << donde(i) << " mal formado";
        if (!sustituido(regs[i])) continue;
        ASSERT_TRUE(es_entero(regs[i][kCampoSustituto])) << donde(i);
        const std::size_t s = sustituto(regs[i]);
        // s > i rules out self-references and cycles, while still letting an added record be
        // replaced by a later one. The upper bound must hold before s indexes sustituye_a and
        // regs. With 257 records, record 10 may only point to 256.
        ASSERT_TRUE(s > i && s >= kNumPlatos && s < regs.size()) << donde(i) << " sustituto " << s;
        ++sustituye_a[s];
        EXPECT_EQ(regs[s][0], regs[i][0]) << donde(s) << " cambia la categoría de " << donde(i);
        EXPECT_EQ(regs[s][4], regs[i][4]) << donde(s) << " cambia la categoría de " << donde(i);
        EXPECT_EQ(regs[s][3], regs[i][3]) << donde(s) << " cambia la bandera de " << donde(i);
    }
    // Needs the complete counts, so it runs after the first loop. An added record that nobody
    // names has 0 and one named twice has 2; both fail.
    for (std::size_t i = 0; i < regs.size(); ++i)
        ASSERT_EQ(sustituye_a[i], i < kNumPlatos ? 0 : 1)
            << donde(i) << " sustituye a otros tantos";
}

TEST(DatosPlatos, FormaDelFichero) {
    const std::string& texto = texto_platos();
    // Fatal because back() below needs a non-empty string.
    ASSERT_FALSE(texto.empty()) << "no se pudo leer " SALUD_DIR_DATOS "/platos.txt";
    EXPECT_TRUE(decodificar_utf8(texto).has_value()) << "el fichero no es UTF-8 válido";
    EXPECT_EQ(texto.back(), '\n') << "falta el salto de línea final";
    EXPECT_EQ(texto.find('\r'), std::string::npos) << "hay finales de línea \\r";
    EXPECT_EQ(texto.find("\n\n"), std::string::npos) << "hay líneas vacías";
    EXPECT_GE(lineas_platos().size(), kNumPlatos);
}

TEST(DatosPlatos, OchoCamposPorRegistro) {
    const auto& lineas = lineas_platos();
    ASSERT_GE(lineas.size(), kNumPlatos);
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        const std::string& linea = lineas[i];
        EXPECT_FALSE(linea.empty() || linea.back() != ',')
            << donde(i) << " no termina en \",\": " << linea;
        // Counts on the raw line, independently of campos_de, and with non-fatal checks, so one
        // run reports each faulty line instead of stopping at the first.
        const auto comas = std::count(linea.begin(), linea.end(), ',');
        EXPECT_TRUE(comas == static_cast<std::ptrdiff_t>(kNumCampos) ||
                    comas == static_cast<std::ptrdiff_t>(kNumCampos + 1))
            << donde(i) << ": " << linea;
        const auto campos = campos_de(linea);
        for (std::size_t c = 0; c < campos.size(); ++c) {
            EXPECT_FALSE(campos[c].empty()) << donde(i) << ", campo " << c << " vacío";
        }
    }
}

TEST(DatosPlatos, RangosPorCategoria) {
    const auto regs = registros();
    // Guarantees at least 256 records of eight or nine fields, which the direct indexing by
    // kTramos below relies on.
    ASSERT_NO_FATAL_FAILURE(exigir_registros(regs));
    std::map<int, std::size_t> por_categoria;
    for (const Tramo& tramo : kTramos) {
        for (std::size_t i = tramo.primero; i <= tramo.ultimo; ++i) {
            const auto& campos = regs[i];
            EXPECT_EQ(campos[4], std::to_string(tramo.categoria))
                << donde(i) << " fuera de su grupo: " << lineas_platos()[i];
            // The mismatch has already been reported above; skipping here keeps stoi away from
            // text it would throw on.
            if (campos[4].size() != 1 || !es_entero(campos[4])) continue;
            const int categoria = std::stoi(campos[4]);
            // A single digit can still be 9, which would index past the end of kNombresCategoria.
            ASSERT_TRUE(categoria >= 0 && categoria <= 8) << donde(i);
            EXPECT_EQ(campos[0], kNombresCategoria[categoria])
                << donde(i) << ": nombre de categoría erróneo";
            ++por_categoria[categoria];
        }
    }
    for (const Tramo& tramo : kTramos) {
        // operator[] creates a missing category with 0, so an absent group shows up as a wrong
        // count.
        EXPECT_EQ(por_categoria[tramo.categoria], tramo.platos) << "categoría " << tramo.categoria;
    }
    // La 3 tiene la lista más larga y la 7 la más corta.
    for (const auto& [categoria, cuenta] : por_categoria) {
        // Both comparisons are strict, so a tie for longest or shortest fails too. With the table
        // above, 66 is compared with at most 54, and 5 with at least 10.
        if (categoria != 3) {
            EXPECT_LT(cuenta, por_categoria[3]) << "categoría " << categoria;
        }
        if (categoria != 7) {
            EXPECT_GT(cuenta, por_categoria[7]) << "categoría " << categoria;
        }
    }
    EXPECT_EQ(por_categoria.size(), kTramos.size());
}

TEST(DatosPlatos, BanderasDeGrupo) {
    const auto regs = registros();
    ASSERT_NO_FATAL_FAILURE(exigir_registros(regs));
    std::array<std::size_t, 3> por_bandera{};
    std::size_t bandera_1_en_cereales = 0;
    for (std::size_t i = 0; i < regs.size(); ++i) {
        const std::string& bandera = regs[i][3];
        const std::string& categoria = regs[i][4];
        ASSERT_TRUE(bandera == "0" || bandera == "1" || bandera == "2")
            << donde(i) << ": bandera " << bandera;
        // Comparing the two conditions checks both directions: no fish without flag 2, and no flag
        // 2 outside fish. Flag 1 below is checked one way only, because cereals may carry another
        // flag.
        EXPECT_EQ(bandera == "2", categoria == "4")
            << donde(i) << ": la bandera 2 marca justo el pescado y marisco";
        if (bandera == "1") {
            EXPECT_EQ(categoria, "5") << donde(i) << ": bandera 1 fuera de cereales";
        }
        // Las cuentas son de los que se ven.
        if (sustituido(regs[i])) continue;
        // The ASSERT above limits the flag to "0", "1" or "2", so the digit is a valid index.
        ++por_bandera[static_cast<std::size_t>(bandera[0] - '0')];
        if (bandera == "1" && categoria == "5") ++bandera_1_en_cereales;
    }
    // A replacement keeps the flag of the record it replaces, so these totals survive corrections.
    // They add up to 256: 175 + 27 + 54.
    EXPECT_EQ(por_bandera[0], 175u);
    EXPECT_EQ(por_bandera[1], 27u);
    EXPECT_EQ(por_bandera[2], 54u);
    EXPECT_EQ(bandera_1_en_cereales, 27u);
}

TEST(DatosPlatos, NombresValidosYUnicos) {
    const auto regs = registros();
    ASSERT_NO_FATAL_FAILURE(exigir_registros(regs));
    std::map<std::string, std::size_t> vistos;
    for (std::size_t i = 0; i < regs.size(); ++i) {
        const std::string& nombre = regs[i][1];
        const auto letras = decodificar_utf8(nombre);
        // Fatal because letras is dereferenced right after.
        ASSERT_TRUE(letras.has_value()) << donde(i) << ": nombre con UTF-8 inválido";
        EXPECT_FALSE(letras->empty()) << donde(i);
        EXPECT_LE(letras->size(), kMaxLetrasNombre) << donde(i) << ": " << nombre;
        for (const char32_t c : *letras) {
            EXPECT_TRUE(es_caracter_de_nombre(c))
                << donde(i) << ": carácter U+" << std::hex << static_cast<unsigned>(c) << std::dec
                << " no admitido en " << nombre;
        }
        EXPECT_FALSE(!nombre.empty() && (nombre.front() == ' ' || nombre.back() == ' '))
            << donde(i) << ": espacios sobrantes en \"" << nombre << "\"";
        // Un sustituido puede llamarse como su sustituto: no se ven nunca juntos.
        if (sustituido(regs[i])) continue;
        // emplace does not overwrite an existing key, so on a duplicate sitio still points to the
        // first dish with that name, and the message can cite both.
        const auto [sitio, nuevo] = vistos.emplace(nombre, i);
        EXPECT_TRUE(nuevo) << donde(i) << " repite el nombre del plato " << sitio->second << ": "
                           << nombre;
    }
}

// Las cantidades se escriben con un espacio entre la cifra y la unidad: "(100 g)".
TEST(DatosPlatos, CantidadConEspacioAntesDeLaUnidad) {
    const auto regs = registros();
    ASSERT_NO_FATAL_FAILURE(exigir_registros(regs));
    for (std::size_t i = 0; i < regs.size(); ++i) {
        const std::string& nombre = regs[i][1];
        // Starts at 1 because each step looks back one byte. Scanning bytes works in UTF-8, since
        // the bytes of an accented letter are 0x80 or higher and never look like a digit or a
        // unit.
        for (std::size_t k = 1; k < nombre.size(); ++k) {
            const bool cifra = nombre[k - 1] >= '0' && nombre[k - 1] <= '9';
            EXPECT_FALSE(cifra && (nombre[k] == 'g' || nombre.compare(k, 2, "ml") == 0 ||
                                   nombre.compare(k, 2, "cl") == 0))
                << donde(i) << ": unidad pegada a la cifra en \"" << nombre << "\"";
        }
    }
}

TEST(DatosPlatos, EnergiaEnRango) {
    const auto regs = registros();
    ASSERT_NO_FATAL_FAILURE(exigir_registros(regs));
    std::vector<std::size_t> sin_energia;
    for (std::size_t i = 0; i < regs.size(); ++i) {
        const std::string& kcal = regs[i][2];
        // The three-digit limit also keeps stoi from overflowing on a long run of digits.
        if (!es_entero(kcal) || kcal.size() > 3) {
            ADD_FAILURE() << donde(i) << ": energía mal escrita \"" << kcal << "\"";
            continue;
        }
        const int valor = std::stoi(kcal);
        EXPECT_LE(valor, kMaxKcal) << donde(i);
        if (valor == 0) sin_energia.push_back(i);
    }
    // Unlike the flag totals, this count includes replaced records.
    EXPECT_EQ(sin_energia.size(), 1u) << "debe haber un único plato de 0 kcal";
}

TEST(DatosPlatos, FormatoDeNutrientes) {
    const auto regs = registros();
    ASSERT_NO_FATAL_FAILURE(exigir_registros(regs));
    for (std::size_t i = 0; i < regs.size(); ++i) {
        for (std::size_t c = 5; c <= 7; ++c) {
            EXPECT_TRUE(es_decimal(regs[i][c]))
                << donde(i) << ", campo " << c << ": \"" << regs[i][c] << "\"";
        }
    }
}

TEST(DatosPlatos, EnergiaConcuerdaConNutrientes) {
    const auto regs = registros();
    ASSERT_NO_FATAL_FAILURE(exigir_registros(regs));
    for (std::size_t i = 0; i < regs.size(); ++i) {
        const auto& campos = regs[i];
        // Checked again here because each test runs on its own, and a_numero would turn unreadable
        // text into -1 and distort the estimate.
        if (!es_entero(campos[2]) || !es_decimal(campos[5]) || !es_decimal(campos[6]) ||
            !es_decimal(campos[7])) {
            ADD_FAILURE() << donde(i) << ": valores no numéricos";
            continue;
        }
        const double kcal = a_numero(campos[2]);
        const double estimada =
            4.0 * a_numero(campos[5]) + 9.0 * a_numero(campos[6]) + 4.0 * a_numero(campos[7]);
        // With 10, 5 and 20 in fields 5 to 7, the estimate is 40 + 45 + 80 = 165 and the tolerance
        // 24.75, so 140.25 to 189.75 kcal is accepted.
        const double tolerancia = std::max(kToleranciaMinimaKcal, kToleranciaRelativa * estimada);
        const bool es_bebida = campos[4] == std::to_string(kCategoriaBebidas);
        // Only the ceiling is raised, because alcohol adds energy missing from the estimate and
        // never lowers it. In the example above, a drink could reach 389.75.
        const double techo = estimada + tolerancia + (es_bebida ? kMargenAlcoholKcal : 0.0);
        EXPECT_GE(kcal, estimada - tolerancia)
            << donde(i) << ": " << kcal << " kcal frente a " << estimada << " estimadas";
        EXPECT_LE(kcal, techo) << donde(i) << ": " << kcal << " kcal frente a " << estimada
                               << " estimadas";
    }
}

}  // namespace
