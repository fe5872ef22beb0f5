// Matar el proceso en cualquier momento no pierde nada de lo que una operación del
// diario ya había devuelto: un hijo añade platos (del catálogo y, uno de cada tres,
// calorías añadidas a mano) sin parar y cuenta por un tubo cada total devuelto; el padre
// lo mata con SIGKILL al azar y mira base.ini. Y dos procesos que añaden a la vez sobre
// el mismo base.ini no pierden ninguno de los del otro.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <random>

#include "diario/base_entradas.h"
#include "plataforma/cadenas.h"
#include "plataforma/ini.h"
#include "plataforma/numero.h"
#include "programas/almacen_archivo.h"
#include "pruebas/diario/ayuda_diario.h"

namespace {

using salud::fecha;

struct confirmado {
    int indice = 0;
    int plato = 0;
    double total = 0;
};

fecha dia_de(int ronda, int indice) {
    return {2026, 1 + ronda % 12, 1 + indice % 28};
}
int plato_de(int ronda, int indice) {
    return (ronda * 31 + indice * 7) % 256;
}

// La entrada que el hijo añade en su paso `indice`.
salud::entrada_menu entrada_de(int ronda, int indice) {
    salud::entrada_menu e;
    if (indice % 3 == 2) {
        e.tipo = salud::tipo_entrada::rapida;
        e.calorias = 1 + (ronda + indice) % 40;
        e.nombre = "cena, " + std::to_string(indice);
    } else {
        e.indice = plato_de(ronda, indice);
    }
    return e;
}

[[noreturn]] void hijo_que_anade(const std::filesystem::path& carpeta, int ronda, int tubo) {
    salud::almacen_archivo a(carpeta);
    salud::base_entradas diario(a);
    for (int i = 0;; ++i) {
        const double total = diario.anadir_entrada(dia_de(ronda, i), entrada_de(ronda, i));
        const confirmado c{i, plato_de(ronda, i), total};
        if (::write(tubo, &c, sizeof c) != sizeof c) ::_exit(1);
    }
}

// Los campos del menú tal cual, y la suma de sus calorías.
std::vector<std::string> menu_de(const salud::seccion_ini& s) {
    return salud::string_explode(*s.valor("menu"), ',');
}

double suma_de(const std::vector<std::string>& menu, const std::vector<double>& kcal) {
    double suma = 0;
    for (const auto& campo : menu) {
        const auto e = salud::entrada_de_campo(campo);
        EXPECT_TRUE(e) << campo;
        if (!e) continue;
        suma +=
            e->tipo == salud::tipo_entrada::catalogo ? kcal[std::size_t(e->indice)] : e->calorias;
    }
    return suma;
}

TEST(Caida, MatarElProcesoNoPierdeNingunPlatoYaDevuelto) {
    prueba_diario::carpeta_temporal c;
    const auto kcal = prueba_diario::kcal_de_datos();
    std::mt19937 azar(20261223);
    std::map<std::string, std::vector<std::string>> esperado;  // sección → campos del menú
    int devueltos = 0;
    for (int ronda = 0; ronda < 50; ++ronda) {
        SCOPED_TRACE("ronda " + std::to_string(ronda));
        int tubo[2];
        ASSERT_EQ(::pipe(tubo), 0);
        const pid_t hijo = ::fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
            ::close(tubo[0]);
            hijo_que_anade(c.ruta, ronda, tubo[1]);
        }
        ::close(tubo[1]);
        ::usleep(std::uniform_int_distribution<useconds_t>(1000, 60000)(azar));
        ::kill(hijo, SIGKILL);
        int estado = 0;
        ::waitpid(hijo, &estado, 0);
        ASSERT_TRUE(WIFSIGNALED(estado));

        std::vector<confirmado> ronda_conf;
        confirmado r;
        while (::read(tubo[0], &r, sizeof r) == sizeof r) ronda_conf.push_back(r);
        ::close(tubo[0]);
        devueltos += int(ronda_conf.size());
        for (const confirmado& k : ronda_conf) {
            auto& menu = esperado[salud::ini_fecha(dia_de(ronda, k.indice))];
            EXPECT_EQ(k.plato, plato_de(ronda, k.indice));
            menu.push_back(salud::campo_de_entrada(entrada_de(ronda, k.indice)));
            EXPECT_EQ(k.total, suma_de(menu, kcal)) << "el total devuelto es el del menú";
        }

        const auto bytes = prueba_diario::leer_archivo(c.ruta / "base.ini");
        if (!bytes) {
            ASSERT_TRUE(esperado.empty()) << "base.ini desapareció";
            continue;
        }
        const auto doc = salud::documento_ini::leer(*bytes);
        ASSERT_EQ(doc.lineas_ilegibles(), 0u) << *bytes;
        // La operación en vuelo al morir pudo llegar o no; todas las anteriores, sí.
        const int en_vuelo = int(ronda_conf.size());
        const std::string dia_en_vuelo = salud::ini_fecha(dia_de(ronda, en_vuelo));
        for (const auto& s : doc.secciones()) {
            const std::vector<std::string> menu = menu_de(s);
            EXPECT_EQ(salud::leer_numero(*s.valor("calorias")), suma_de(menu, kcal)) << s.nombre;
            auto con_el_de_vuelo = esperado[s.nombre];
            con_el_de_vuelo.push_back(salud::campo_de_entrada(entrada_de(ronda, en_vuelo)));
            if (s.nombre == dia_en_vuelo && menu == con_el_de_vuelo) esperado[s.nombre] = menu;
            EXPECT_EQ(menu, esperado[s.nombre]) << s.nombre;
        }
        for (const auto& [nombre, menu] : esperado)
            EXPECT_TRUE(menu.empty() || doc.seccion(nombre)) << "falta " << nombre;
    }
    EXPECT_GT(devueltos, 50) << "el hijo debe llegar a añadir platos";
}

// Cada hijo añade su propio plato a los mismos días, tan deprisa como puede, y cuenta
// por el tubo cuántas veces el diario le dijo que estaba guardado.
void hijo_que_compite(const std::filesystem::path& carpeta, int plato, int veces, int tubo) {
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

TEST(DosProcesos, NingunoPierdeLosPlatosDelOtro) {
    prueba_diario::carpeta_temporal c;
    constexpr int veces = 1500;
    const int platos[] = {5, 9};
    int tubo[2];
    ASSERT_EQ(::pipe(tubo), 0);
    pid_t hijos[2];
    for (int i = 0; i < 2; ++i) {
        hijos[i] = ::fork();
        ASSERT_GE(hijos[i], 0);
        if (hijos[i] == 0) {
            ::close(tubo[0]);
            hijo_que_compite(c.ruta, platos[i], veces, tubo[1]);
        }
    }
    ::close(tubo[1]);
    int guardados_total = 0;
    for (int i = 0; i < 2; ++i) {
        int estado = 0;
        ASSERT_EQ(::waitpid(hijos[i], &estado, 0), hijos[i]);
        EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
        int g = 0;
        ASSERT_EQ(::read(tubo[0], &g, sizeof g), ssize_t(sizeof g));
        EXPECT_EQ(g, veces) << "cada plato se guarda";
        guardados_total += g;
    }
    ::close(tubo[0]);

    const auto kcal = prueba_diario::kcal_de_datos();
    salud::almacen_archivo a(c.ruta);
    salud::base_entradas diario(a);
    int encontrados = 0;
    for (int d = 1; d <= 10; ++d) {
        const salud::fecha f{2026, 5, d};
        const int de_cada = veces / 10;
        EXPECT_EQ(diario.contar_plato(f, 5), de_cada) << d;
        EXPECT_EQ(diario.contar_plato(f, 9), de_cada) << d;
        EXPECT_EQ(diario.leer_calorias_dia(f), de_cada * (kcal[5] + kcal[9])) << d;
        encontrados += diario.contar_plato(f, 5) + diario.contar_plato(f, 9);
    }
    EXPECT_EQ(encontrados, guardados_total) << "perdidos: " << guardados_total - encontrados;
    for (const auto& e : std::filesystem::directory_iterator(c.ruta))
        EXPECT_EQ(e.path().filename(), "base.ini") << "no quedan temporales";
}

}  // namespace
