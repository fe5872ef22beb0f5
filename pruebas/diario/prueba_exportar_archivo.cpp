// `salud --exportar`: a qué destinos se niega (el diario y sus copias por cualquier
// camino, lo que no es un archivo normal), qué pasa con un diario ilegible, la salida
// estándar con "-" y la sustitución atómica del destino.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <sstream>

#include "diario/exportar.h"
#include "programas/exportar_archivo.h"
#include "pruebas/diario/ayuda_diario.h"

namespace {

namespace fs = std::filesystem;
using prueba_diario::carpeta_temporal;
using prueba_diario::escribir_archivo;
using prueba_diario::leer_archivo;

// Besides being a readable diary with one day, this is the reference for "nothing was touched":
// the tests compare base.ini with it byte for byte.
const std::string diario = "[2026-3-7]\nmenu=5,\ncalorias=100\n";

struct escena {
    carpeta_temporal c;
    fs::path datos = c.ruta / "datos";
    escena() {
        fs::create_directory(datos);
        escribir_archivo(datos / "base.ini", diario);
    }
};

TEST(ExportarArchivo, DestinosQueSeNieganSinTocarNada) {
    // The destination is a function because many cases must first create something in their own
    // scene: a link, a pipe or a copy. The last field is a fragment that the error message must
    // contain.
    struct caso {
        const char* nombre;
        std::function<fs::path(escena&)> destino;  // prepara y da el destino
        int estado;
        const char* dice;
    };
    const caso casos[] = {
        {"base.ini", [](escena& e) { return e.datos / "base.ini"; }, salud::destino_es_el_diario,
         "es el diario"},
        {"base.ini por otro camino",
         [](escena& e) { return e.datos / ".." / "datos" / "." / "base.ini"; },
         salud::destino_es_el_diario, "es el diario"},
        {"enlace a base.ini",
         [](escena& e) {
             fs::create_symlink(e.datos / "base.ini", e.c.ruta / "enlace.csv");
             return e.c.ruta / "enlace.csv";
         },
         salud::destino_es_el_diario, "es el diario"},
        {"enlace duro a base.ini",
         [](escena& e) {
             // A hard link has no target to resolve: it is a second name for the same inode.
             // Comparing paths, even resolved ones, would not reveal that this is the diary.
             fs::create_hard_link(e.datos / "base.ini", e.c.ruta / "duro.csv");
             return e.c.ruta / "duro.csv";
         },
         salud::destino_es_el_diario, "es el diario"},
        {"una copia aparte",
         [](escena& e) {
             // Here the content differs from the diary's, and in the next case there is no file at
             // all, so what gives a copy away is its name next to base.ini.
             escribir_archivo(e.datos / "base.ini.corrupto-20261223", "copia");
             return e.datos / "base.ini.corrupto-20261223";
         },
         salud::destino_es_el_diario, "una de sus copias"},
        {"una copia aparte que aún no existe", [](escena& e) { return e.datos / "base.ini.copia"; },
         salud::destino_es_el_diario, "una de sus copias"},
        {"tubería",
         [](escena& e) {
             ::mkfifo((e.c.ruta / "tubo").c_str(), 0600);
             return e.c.ruta / "tubo";
         },
         salud::destino_no_es_archivo, "es una tubería"},
        {"carpeta", [](escena& e) { return e.c.ruta; }, salud::destino_no_es_archivo,
         "es una carpeta"},
        {"dispositivo", [](escena&) { return fs::path("/dev/null"); }, salud::destino_no_es_archivo,
         "es un dispositivo"},
        {"carpeta que no existe", [](escena& e) { return e.c.ruta / "no" / "hay.csv"; },
         salud::no_se_pudo_escribir, "No such file or directory"},
    };
    ::alarm(60);  // abrir una tubería para escribir se quedaría esperando
    // The alarm covers the whole loop: if an export blocks, SIGALRM ends the process and the run
    // does not hang. It is cancelled afterwards so that it cannot go off in a later test.
    for (const caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        escena e;
        const fs::path destino = k.destino(e);
        salud::almacen_archivo a(e.datos);
        std::ostringstream estandar;
        const auto r = salud::exportar_diario(a, destino.string(), estandar);
        EXPECT_EQ(r.estado, k.estado);
        // The message must give the destination as it was asked for, not the path it resolves to;
        // with a link, that is the name the user would recognise.
        EXPECT_NE(r.mensaje.find(destino.string()), std::string::npos) << r.mensaje;
        EXPECT_NE(r.mensaje.find(k.dice), std::string::npos) << r.mensaje;
        EXPECT_EQ(leer_archivo(e.datos / "base.ini"), diario);
        EXPECT_TRUE(estandar.str().empty());
    }
    ::alarm(0);
}

TEST(ExportarArchivo, UnDiarioIlegibleEsUnErrorYNoUnCsvVacio) {
    const std::pair<const char*, std::function<void(const fs::path&)>> casos[] = {
        {"tubería", [](const fs::path& d) { ::mkfifo((d / "base.ini").c_str(), 0600); }},
        {"más de 64 MiB",
         [](const fs::path& d) {
             escribir_archivo(d / "base.ini", diario);
             // truncate lengthens the file to one byte over the limit without writing those bytes,
             // so the case needs no real 64 MiB of data. A failed ASSERT leaves just this lambda.
             ASSERT_EQ(::truncate((d / "base.ini").c_str(),
                                  off_t(salud::almacen_archivo::tamano_maximo + 1)),
                       0);
         }},
    };
    for (const auto& [nombre, preparar] : casos) {
        SCOPED_TRACE(nombre);
        // A bare folder and not an escena, which would already have written base.ini: mkfifo fails
        // if the name exists.
        carpeta_temporal c;
        preparar(c.ruta);
        salud::almacen_archivo a(c.ruta);
        std::ostringstream estandar;
        const auto r = salud::exportar_diario(a, (c.ruta / "diario.csv").string(), estandar);
        EXPECT_EQ(r.estado, salud::diario_ilegible);
        // The blame falls on the diary, so the message names base.ini and not the destination, and
        // no CSV may be left behind that could pass for an empty diary.
        EXPECT_NE(r.mensaje.find((c.ruta / "base.ini").string()), std::string::npos) << r.mensaje;
        EXPECT_FALSE(fs::exists(c.ruta / "diario.csv"));
    }
}

TEST(ExportarArchivo, GuionEsLaSalidaEstandarYSinDiarioSoloLaCabecera) {
    escena e;
    salud::almacen_archivo a(e.datos);
    std::ostringstream estandar;
    EXPECT_EQ(salud::exportar_diario(a, "-", estandar).estado, salud::exportado);
    EXPECT_EQ(estandar.str(), salud::exportar_csv(diario));

    // A diary that does not exist yet is not an error, unlike one that cannot be read: the export
    // succeeds with the header and no rows.
    carpeta_temporal vacia;
    salud::almacen_archivo sin_diario(vacia.ruta);
    const auto r = salud::exportar_diario(sin_diario, (vacia.ruta / "d.csv").string(), estandar);
    EXPECT_EQ(r.estado, salud::exportado);
    EXPECT_EQ(leer_archivo(vacia.ruta / "d.csv"), salud::exportar_csv(""));
}

TEST(ExportarArchivo, SustituyeElDestinoDeGolpeOLoDejaComoEstaba) {
    escena e;
    salud::almacen_archivo a(e.datos);
    std::ostringstream estandar;
    const fs::path destino = e.c.ruta / "diario.csv";
    escribir_archivo(destino, "antiguo");
    struct stat antes {};
    ::stat(destino.c_str(), &antes);
    auto r = salud::exportar_diario(a, destino.string(), estandar);
    EXPECT_EQ(r.estado, salud::exportado) << r.mensaje;
    EXPECT_EQ(leer_archivo(destino), salud::exportar_csv(diario));
    struct stat despues {};
    ::stat(destino.c_str(), &despues);
    // The old file still exists while its replacement is being written, so the two cannot share an
    // inode number. Writing over the old file in place would keep the number.
    EXPECT_NE(despues.st_ino, antes.st_ino) << "un archivo nuevo puesto encima con rename";
    // The mask leaves the permission bits and drops the file type that st_mode also carries.
    EXPECT_EQ(despues.st_mode & 07777, antes.st_mode & 07777) << "con los permisos que tenía";

    // Un enlace al CSV sigue siendo enlace: se sustituye el archivo al que apunta.
    fs::create_symlink(destino, e.c.ruta / "enlace.csv");
    // Puts the old content back; otherwise the destination would already hold the expected CSV and
    // the check would pass even if nothing were written.
    escribir_archivo(destino, "antiguo");
    r = salud::exportar_diario(a, (e.c.ruta / "enlace.csv").string(), estandar);
    EXPECT_EQ(r.estado, salud::exportado) << r.mensaje;
    EXPECT_TRUE(fs::is_symlink(e.c.ruta / "enlace.csv"));
    EXPECT_EQ(leer_archivo(destino), salud::exportar_csv(diario));

    // El disco se llena a mitad: queda el CSV anterior entero y ningún temporal.
    escribir_archivo(destino, "antiguo");
    struct sigaction ignorar {
    }, previa{};
    // Going over RLIMIT_FSIZE raises SIGXFSZ, which by default kills the process. Ignored, it lets
    // the write fail with EFBIG, the "File too large" expected in the message.
    ignorar.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignorar, &previa);
    rlimit limite{}, original{};
    getrlimit(RLIMIT_FSIZE, &original);
    limite = original;
    // The header alone is longer than 20 bytes, so the write cannot finish. Lowering just the soft
    // limit allows the original to be restored without privileges.
    limite.rlim_cur = 20;
    setrlimit(RLIMIT_FSIZE, &limite);
    r = salud::exportar_diario(a, destino.string(), estandar);
    // The limit applies to the whole process, so it is lifted before the checks, which may
    // themselves write to files, and before the signal gets its previous action back.
    setrlimit(RLIMIT_FSIZE, &original);
    sigaction(SIGXFSZ, &previa, nullptr);
    EXPECT_EQ(r.estado, salud::no_se_pudo_escribir);
    EXPECT_NE(r.mensaje.find("File too large"), std::string::npos) << r.mensaje;
    EXPECT_EQ(leer_archivo(destino), "antiguo");
    std::vector<std::string> nombres;
    for (const auto& x : fs::directory_iterator(e.c.ruta)) nombres.push_back(x.path().filename());
    // Directory order is unspecified, hence the sort. Comparing the full list is what would expose
    // a leftover temporary, whatever its name.
    std::sort(nombres.begin(), nombres.end());
    EXPECT_EQ(nombres, (std::vector<std::string>{"datos", "diario.csv", "enlace.csv"}));
}

}  // namespace
