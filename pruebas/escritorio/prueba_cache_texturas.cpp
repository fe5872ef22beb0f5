// La caché de texturas del texto: no crece más que su capacidad, descarta la menos
// usada y conserva lo que se acaba de usar. Sin SDL: las texturas van vacías y la
// medida hace de marca.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "programas/escritorio/cache_texturas.h"

namespace {

using salud::escritorio::cache_texturas;
using salud::escritorio::textura_medida;

// The width identifies the entry: each test stores a known number and reads it back to tell which
// texture it got.
textura_medida marcada(int ancho) {
    return {nullptr, ancho, 1};
}

// Looking a key up also makes it recent, so this changes the eviction order. Call it once the
// steps are over; searches evict nothing, so the answer itself stays correct.
std::string presentes(cache_texturas& c, const std::vector<std::string>& claves) {
    std::string s;
    for (const auto& k : claves)
        if (c.buscar(k)) s += k;
    return s;
}

TEST(CacheTexturas, NoPasaDeSuCapacidadYGuardaLasUltimas) {
    // All three sizes are well below the 2000 entries stored, so each cache has to evict. With
    // capacity 3, only t1997, t1998 and t1999 remain.
    for (const std::size_t capacidad : {1u, 3u, 512u}) {
        cache_texturas c(capacidad);
        for (int i = 0; i < 2000; ++i) {
            c.guardar("t" + std::to_string(i), marcada(i));
            ASSERT_LE(c.tamano(), capacidad) << "capacidad " << capacidad << ", tras " << i;
        }
        EXPECT_EQ(c.tamano(), capacidad);
        EXPECT_EQ(c.buscar("t0"), nullptr) << "capacidad " << capacidad;
        for (std::size_t k = 0; k < capacidad; ++k) {
            const auto* t = c.buscar("t" + std::to_string(1999 - k));
            ASSERT_NE(t, nullptr) << "capacidad " << capacidad << ", la " << k << " más reciente";
            EXPECT_EQ(t->ancho, int(1999 - k));
        }
    }
}

struct caso {
    const char* nombre;
    std::vector<std::string> pasos;  // "+x" guarda x, "?x" la busca
    std::string quedan;              // de "abcde", las que siguen tras los pasos
};

// GoogleTest finds this function through the namespace of caso, so both must stay in the same one.
// It makes failures show the case name.
void PrintTo(const caso& c, std::ostream* o) {
    *o << c.nombre;
}

// All of them run with capacity 3. In buscar_dos_veces the order from oldest to newest goes from
// abc to bca and then cab; storing d evicts c, and storing e evicts a, which leaves bde.
const caso casos[] = {
    {"sin_usar_se_va_la_mas_antigua", {"+a", "+b", "+c", "+d"}, "bcd"},
    {"buscar_la_hace_reciente", {"+a", "+b", "+c", "?a", "+d"}, "acd"},
    {"buscar_dos_veces", {"+a", "+b", "+c", "?a", "?b", "+d", "+e"}, "bde"},
    {"guardar_otra_vez_no_duplica", {"+a", "+b", "+a", "+a", "+c"}, "abc"},
    {"guardar_otra_vez_la_hace_reciente", {"+a", "+b", "+c", "+a", "+d"}, "acd"},
    {"buscar_lo_que_falta_no_cambia_nada", {"+a", "+b", "+c", "?e", "+d"}, "bcd"},
};

class CacheTexturasOrden : public testing::TestWithParam<caso> {};

TEST_P(CacheTexturasOrden, DescartaLaMenosUsada) {
    const caso& p = GetParam();
    cache_texturas c(3);
    for (const auto& paso : p.pasos) {
        const std::string clave = paso.substr(1);
        if (paso[0] == '+') c.guardar(clave, marcada(int(clave[0])));
        if (paso[0] == '?') c.buscar(clave);
    }
    EXPECT_EQ(presentes(c, {"a", "b", "c", "d", "e"}), p.quedan);
    // Keys are single letters, so the length of quedan is also the number of entries expected.
    EXPECT_EQ(c.tamano(), p.quedan.size());
}

// The names become part of the test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Pasos, CacheTexturasOrden, testing::ValuesIn(casos),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST(CacheTexturas, GuardarOtraVezSustituyeLaMedidaYVaciarLoQuitaTodo) {
    cache_texturas c(4);
    c.guardar("piña", marcada(10));
    EXPECT_EQ(c.guardar("piña", marcada(20)).ancho, 20);
    ASSERT_NE(c.buscar("piña"), nullptr);
    EXPECT_EQ(c.buscar("piña")->ancho, 20);
    c.guardar("uva", marcada(5));
    // Emptying must leave the cache usable: the last check stores a key again and gets the new
    // width, not the earlier 5.
    c.vaciar();
    EXPECT_EQ(c.tamano(), 0u);
    EXPECT_EQ(c.buscar("piña"), nullptr);
    EXPECT_EQ(c.buscar("uva"), nullptr);
    EXPECT_EQ(c.guardar("uva", marcada(6)).ancho, 6);
}

}  // namespace
