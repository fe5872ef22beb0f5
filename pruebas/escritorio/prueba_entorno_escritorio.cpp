// Lo que el escritorio toma del entorno: dónde guarda el diario (SALUD_DATOS o la
// carpeta de preferencias) y el buscador de farmacias (SALUD_FARMACIAS o el valor de la
// compilación). Cada prueba deja el entorno como lo encontró.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>

#include "programas/escritorio/entorno_escritorio.h"

namespace {

namespace fs = std::filesystem;
using salud::escritorio::carpeta_datos;
using salud::escritorio::configuracion_escritorio;

// Pins down what the desktop program takes from its surroundings: the diary folder, the pharmacy
// address, the reduced-motion setting and the choice of maps. The tests that need an environment
// build it from two scope guards, one that sets or unsets a variable and puts the old state back,
// and one that owns an empty scratch folder. The guards must be alive before the function under
// test is called. The folder is declared first, so the variables pointing into it are restored
// before it is deleted.
class variable_entorno {
  public:
    variable_entorno(std::string nombre, const std::optional<std::string>& valor)
        : nombre_(std::move(nombre)) {
        // Copies the old value before setenv or unsetenv runs, because the pointer from getenv may
        // stop being valid once the environment changes.
        if (const char* v = std::getenv(nombre_.c_str())) antes_ = v;
        if (valor)
            setenv(nombre_.c_str(), valor->c_str(), 1);
        else
            unsetenv(nombre_.c_str());
    }
    // A copy would restore the variable a second time, possibly over a newer value.
    variable_entorno(const variable_entorno&) = delete;
    variable_entorno& operator=(const variable_entorno&) = delete;
    ~variable_entorno() {
        if (antes_)
            setenv(nombre_.c_str(), antes_->c_str(), 1);
        else
            unsetenv(nombre_.c_str());
    }

  private:
    std::string nombre_;
    // nullopt means the variable did not exist, which differs from an empty value: the first is
    // undone with unsetenv, the second with setenv.
    std::optional<std::string> antes_;
};

struct carpeta_temporal {
    fs::path ruta;
    // Needs a running test, since current_test_info() is null outside one. The process id keeps
    // parallel runs apart.
    carpeta_temporal() {
        std::string nombre = testing::UnitTest::GetInstance()->current_test_info()->name();
        // Parameterised test names contain a slash, as in
        // EligeLaCarpetaYLaDejaLista/propia_que_existe, which would otherwise become a nested
        // folder.
        std::replace(nombre.begin(), nombre.end(), '/', '_');
        ruta = fs::temp_directory_path() /
               ("pruebas_escritorio_" + std::to_string(getpid()) + "_" + nombre);
        // Clears whatever an interrupted run with the same process id and test name left behind.
        fs::remove_all(ruta);
        fs::create_directories(ruta);
    }
    carpeta_temporal(const carpeta_temporal&) = delete;
    carpeta_temporal& operator=(const carpeta_temporal&) = delete;
    ~carpeta_temporal() {
        // The error_code overload reports a failed deletion instead of throwing, and an exception
        // leaving a destructor would end the whole test program.
        std::error_code e;
        fs::remove_all(ruta, e);
    }
};

// Rutas relativas a la carpeta temporal; "" en `esperada` quiere decir que no hay carpeta.
struct caso_datos {
    const char* nombre;
    std::optional<std::string> salud_datos;  // nullopt: sin la variable
    const char* esperada;
};

// GoogleTest finds this by argument lookup and shows the case name when it prints the parameter.
void PrintTo(const caso_datos& c, std::ostream* o) {
    *o << c.nombre;
}

const caso_datos casos_datos[] = {
    {"propia_que_existe", "propia", "propia"},
    {"propia_que_falta_se_crea", "nueva/mas/honda", "nueva/mas/honda"},
    {"sin_variable_la_de_preferencias", std::nullopt, "xdg/salud/salud"},
    {"vacia_la_de_preferencias", "", "xdg/salud/salud"},
    {"propia_que_es_un_archivo", "archivo", ""},
};

class CarpetaDatos : public testing::TestWithParam<caso_datos> {};

TEST_P(CarpetaDatos, EligeLaCarpetaYLaDejaLista) {
    const caso_datos& c = GetParam();
    carpeta_temporal t;
    fs::create_directories(t.ruta / "propia");
    std::ofstream(t.ruta / "archivo") << "no soy una carpeta";
    // SDL busca la carpeta de preferencias en XDG_DATA_HOME antes que en HOME.
    const variable_entorno xdg("XDG_DATA_HOME", (t.ruta / "xdg").string());
    // Only a non-empty value is placed under the scratch folder. Joining "" would give the folder
    // itself, so the empty case would no longer test an empty variable; nullopt also passes
    // through and leaves it unset.
    const std::optional<std::string> valor =
        c.salud_datos && !c.salud_datos->empty()
            ? std::optional<std::string>((t.ruta / *c.salud_datos).string())
            : c.salud_datos;
    const variable_entorno datos("SALUD_DATOS", valor);

    const auto carpeta = carpeta_datos();
    if (std::string(c.esperada).empty()) {
        // The message is evaluated only when the check fails, that is, when there is a path to
        // dereference.
        EXPECT_FALSE(carpeta) << carpeta->string();
        return;
    }
    ASSERT_TRUE(carpeta);
    ASSERT_TRUE(fs::is_directory(*carpeta)) << carpeta->string();
    // Compares the folders themselves rather than their spelling, so a trailing separator makes no
    // difference.
    EXPECT_TRUE(fs::equivalent(*carpeta, t.ruta / c.esperada)) << carpeta->string();
    // El diario se escribe ahí: tiene que poder crearse un archivo.
    std::ofstream(*carpeta / "base.ini") << "[2026-3-7]\n";
    EXPECT_TRUE(fs::exists(t.ruta / c.esperada / "base.ini"));
}

INSTANTIATE_TEST_SUITE_P(Entorno, CarpetaDatos, testing::ValuesIn(casos_datos),
                         [](const auto& i) { return std::string(i.param.nombre); });

struct caso_farmacias {
    const char* nombre;
    std::optional<std::string> variable;
    std::string esperado;
};

void PrintTo(const caso_farmacias& c, std::ostream* o) {
    *o << c.nombre;
}

const caso_farmacias casos_farmacias[] = {
    {"sin_variable_el_de_la_compilacion", std::nullopt, SALUD_FARMACIAS_POR_DEFECTO},
    {"vacia_el_de_la_compilacion", "", SALUD_FARMACIAS_POR_DEFECTO},
    {"la_variable_manda", "https://farmacias.example:8443", "https://farmacias.example:8443"},
};

class AjusteFarmacias : public testing::TestWithParam<caso_farmacias> {};

TEST_P(AjusteFarmacias, ElEntornoVaAntesQueLaCompilacion) {
    const variable_entorno v("SALUD_FARMACIAS", GetParam().variable);
    EXPECT_EQ(configuracion_escritorio().farmacias, GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(Entorno, AjusteFarmacias, testing::ValuesIn(casos_farmacias),
                         [](const auto& i) { return std::string(i.param.nombre); });

// El punto de partida de «Sin parpadeos»: la variable manda; si no, GTK 4 y luego GTK 3.
TEST(MenosMovimiento, LaVariableYLuegoLosAjustesDeGtk) {
    struct caso {
        const char* nombre;
        std::optional<std::string> variable;
        std::optional<std::string> gtk4;  // el settings.ini entero, si lo hay
        std::optional<std::string> gtk3;
        bool esperado;
    };
    // The spaces around the equals sign are deliberate: the key must be recognised with or without
    // them.
    const std::string apagadas =
        "[Settings]\ngtk-theme-name=Adwaita\ngtk-enable-animations = false\n";
    const std::string encendidas = "[Settings]\ngtk-enable-animations=true\n";
    const caso casos[] = {
        {"nada", std::nullopt, std::nullopt, std::nullopt, false},
        {"gtk3_sin_animaciones", std::nullopt, std::nullopt, apagadas, true},
        {"gtk3_con_animaciones", std::nullopt, std::nullopt, encendidas, false},
        {"gtk4_antes_que_gtk3", std::nullopt, encendidas, apagadas, false},
        {"gtk4_sin_clave_sigue_gtk3", std::nullopt, "[Settings]\ngtk-theme-name=x\n", apagadas,
         true},
        {"clave_en_otra_seccion", std::nullopt, std::nullopt, "[Otra]\ngtk-enable-animations=0\n",
         false},
        {"variable_si_gana", "1", std::nullopt, encendidas, true},
        {"variable_no_gana", "0", std::nullopt, apagadas, false},
        {"variable_rara_no_cuenta", "quizá", std::nullopt, apagadas, true},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Every case reuses the same path, so the folder is emptied on each turn and no
        // settings.ini survives into the next case.
        carpeta_temporal casa;
        const variable_entorno config("XDG_CONFIG_HOME", (casa.ruta / "config").string());
        const variable_entorno variable("SALUD_SIN_PARPADEOS", c.variable);
        for (const auto& [gtk, texto] :
             {std::pair{"gtk-4.0", c.gtk4}, std::pair{"gtk-3.0", c.gtk3}})
            if (texto) {
                // ofstream does not create missing folders, so without this the file would
                // silently not be written.
                fs::create_directories(casa.ruta / "config" / gtk);
                std::ofstream(casa.ruta / "config" / gtk / "settings.ini") << *texto;
            }
        EXPECT_EQ(salud::escritorio::sin_movimiento_del_sistema(), c.esperado);
        EXPECT_EQ(configuracion_escritorio().movimiento_reducido, c.esperado);
    }
}

}  // namespace

TEST(MapasFarmacias, AndroidEIosConLosSuyosLosDemasConLosDeLaWeb) {
    using salud::sistema_mapas;
    // The empty name stands for an unrecognised platform, which must fall back to the web maps.
    const std::pair<const char*, sistema_mapas> casos[] = {
        {"Android", sistema_mapas::android}, {"iOS", sistema_mapas::ios},
        {"Linux", sistema_mapas::web},       {"Windows", sistema_mapas::web},
        {"Mac OS X", sistema_mapas::web},    {"", sistema_mapas::web},
    };
    for (const auto& [plataforma, esperado] : casos)
        EXPECT_EQ(salud::escritorio::mapas_de_plataforma(plataforma), esperado) << plataforma;
}
