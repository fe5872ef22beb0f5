// Dos procesos sobre un mismo diario, en los sitios donde antes se perdía algo: recuperar
// y deshacer mientras otra ventana añade (con una pausa metida en la operación, que abre
// el hueco si lo hay), y dos carpetas de datos cuyo base.ini enlaza al mismo archivo.
// Cada entrada que el diario dio por guardada tiene que aparecer después, en base.ini o
// en una de sus copias aparte.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "diario/base_entradas.h"
#include "diario/copia_seguridad.h"
#include "plataforma/cadenas.h"
#include "plataforma/ini.h"
#include "programas/almacen_archivo.h"
#include "pruebas/diario/ayuda_diario.h"

namespace {

namespace fs = std::filesystem;
using salud::fecha;

// Un almacén que tarda en tomar el cerrojo: si una operación lo suelta y lo vuelve a tomar
// entre leer y escribir, la otra ventana cabe en ese hueco.
class almacen_lento : public salud::almacen_archivo {
  public:
    using almacen_archivo::almacen_archivo;
    bool bloquear() override {
        ::usleep(5000);
        return almacen_archivo::bloquear();
    }
};

// Las calorías añadidas "n<i>" de todos los días de todos los archivos de la carpeta.
std::set<int> entradas_en(const fs::path& carpeta) {
    std::set<int> vistas;
    for (const auto& a : fs::directory_iterator(carpeta)) {
        if (!a.path().filename().string().starts_with("base.ini")) continue;
        const auto doc = salud::documento_ini::leer(prueba_diario::leer_archivo(a.path()).value());
        for (const auto& s : doc.secciones()) {
            const std::string* menu = s.valor("menu");
            for (const std::string& campo : salud::string_explode(menu ? *menu : "", ',')) {
                const auto e = salud::entrada_de_campo(campo);
                if (e && e->tipo == salud::tipo_entrada::rapida && e->nombre.starts_with("n"))
                    vistas.insert(std::stoi(e->nombre.substr(1)));
            }
        }
    }
    return vistas;
}

// Añade calorías "n0", "n1"… cada `pausa` µs y manda por el tubo el número de cada una que
// el diario dio por guardada, hasta que lo matan.
[[noreturn]] void hijo_que_anade(const fs::path& carpeta, useconds_t pausa, int tubo) {
    salud::almacen_archivo a(carpeta);
    salud::base_entradas diario(a);
    for (int i = 0;; ++i) {
        salud::entrada_menu e;
        e.tipo = salud::tipo_entrada::rapida;
        e.calorias = 1;
        e.nombre = "n" + std::to_string(i);
        diario.anadir_entrada({2026, 5, 1 + i % 3}, e);
        if (diario.guardado() && ::write(tubo, &i, sizeof i) != sizeof i) ::_exit(1);
        ::usleep(pausa);
    }
}

std::set<int> confirmadas(int tubo) {
    std::set<int> r;
    int i = 0;
    while (::read(tubo, &i, sizeof i) == sizeof i) r.insert(i);
    return r;
}

TEST(Carreras, RecuperarYDeshacerNoPierdenLoQueOtraVentanaGuarda) {
    prueba_diario::carpeta_temporal c;
    ASSERT_TRUE(salud::almacen_archivo(c.ruta).escribir("[2026-1-1]\nmenu=5,\ncalorias=90\n"));
    const std::string copia = "[2025-6-1]\nmenu=9,\ncalorias=80\n";
    int tubo[2];
    ASSERT_EQ(::pipe(tubo), 0);
    const pid_t hijo = ::fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        ::close(tubo[0]);
        hijo_que_anade(c.ruta, 20000, tubo[1]);
    }
    ::close(tubo[1]);
    almacen_lento a(c.ruta);
    salud::base_entradas diario(a);
    int vueltas_bien = 0;
    constexpr int vueltas = 150;
    for (int v = 0; v < vueltas; ++v) {
        // Cada vuelta en su segundo, para que las copias aparte se llamen distinto.
        const salud::fecha_hora t{{2026, 12, 23}, v / 3600, v / 60 % 60, v % 60};
        const auto r = diario.recuperar(copia, t);
        const auto d = diario.deshacer(r, t);
        if (r.hecha && d.hecha) ++vueltas_bien;
    }
    ::kill(hijo, SIGKILL);
    ::waitpid(hijo, nullptr, 0);
    const std::set<int> dadas = confirmadas(tubo[0]);
    ::close(tubo[0]);
    EXPECT_EQ(vueltas_bien, vueltas);
    ASSERT_GT(dadas.size(), 50u) << "la otra ventana tiene que llegar a guardar";
    const std::set<int> vistas = entradas_en(c.ruta);
    int perdidas = 0;
    for (int i : dadas) perdidas += vistas.count(i) ? 0 : 1;
    EXPECT_EQ(perdidas, 0) << "perdidas " << perdidas << " de " << dadas.size();
    std::printf("[ cifras   ] deshacer: %d perdidas de %zu\n", perdidas, dadas.size());
}

// Cada hijo añade su plato a los mismos días por su propia carpeta de datos.
void hijo_que_compite(const fs::path& carpeta, int plato, int veces, int tubo) {
    salud::almacen_archivo a(carpeta);
    salud::base_entradas diario(a);
    int guardados = 0;
    for (int i = 0; i < veces; ++i) {
        diario.anadir_plato({2026, 5, 1 + i % 10}, plato);
        if (diario.guardado()) ++guardados;
    }
    const bool bien = ::write(tubo, &guardados, sizeof guardados) == sizeof guardados;
    ::_exit(bien ? 0 : 1);
}

TEST(Carreras, DosCarpetasQueEnlazanElMismoArchivoNoSePisan) {
    prueba_diario::carpeta_temporal c;
    const fs::path comun = c.ruta / "nube";
    fs::create_directories(comun);
    prueba_diario::escribir_archivo(comun / "diario.ini", "");
    const fs::path carpetas[] = {c.ruta / "uno", c.ruta / "dos"};
    for (const fs::path& p : carpetas) {
        fs::create_directories(p);
        fs::create_symlink(comun / "diario.ini", p / "base.ini");
    }
    constexpr int veces = 1000;
    const int platos[] = {5, 9};
    int tubo[2];
    ASSERT_EQ(::pipe(tubo), 0);
    pid_t hijos[2];
    for (int i = 0; i < 2; ++i) {
        hijos[i] = ::fork();
        ASSERT_GE(hijos[i], 0);
        if (hijos[i] == 0) {
            ::close(tubo[0]);
            hijo_que_compite(carpetas[i], platos[i], veces, tubo[1]);
        }
    }
    ::close(tubo[1]);
    int guardados = 0;
    for (const pid_t h : hijos) {
        int estado = 0;
        ASSERT_EQ(::waitpid(h, &estado, 0), h);
        EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
        int g = 0;
        ASSERT_EQ(::read(tubo[0], &g, sizeof g), ssize_t(sizeof g));
        guardados += g;
    }
    ::close(tubo[0]);
    EXPECT_EQ(guardados, 2 * veces);
    salud::almacen_archivo a(carpetas[0]);
    salud::base_entradas diario(a);
    int encontrados = 0;
    for (int d = 1; d <= 10; ++d)
        for (const int p : platos) encontrados += diario.contar_plato({2026, 5, d}, p);
    EXPECT_EQ(encontrados, guardados)
        << "perdidos " << guardados - encontrados << " de " << guardados;
    std::printf("[ cifras   ] carpetas enlazadas: %d perdidos de %d\n", guardados - encontrados,
                guardados);
    for (const fs::path& p : carpetas) EXPECT_TRUE(fs::is_symlink(p / "base.ini"));
    for (const auto& e : fs::directory_iterator(comun))
        EXPECT_EQ(e.path().filename(), "diario.ini") << "no quedan temporales";
}

}  // namespace
