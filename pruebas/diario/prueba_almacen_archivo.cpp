// Los bytes de base.ini en una carpeta: lectura, sustitución atómica, identidad, copia
// aparte que no pisa y temporales que no se quedan.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

#include "diario/base_entradas.h"
#include "plataforma/numero.h"
#include "programas/almacen_archivo.h"
#include "pruebas/diario/ayuda_diario.h"

namespace {

using prueba_diario::carpeta_temporal;
using prueba_diario::leer_archivo;

// Lists the direct entries of a folder by name, temporaries included, so comparing against it also
// catches leftover files. Directory iteration has no fixed order, hence the sort: expected lists
// must be written in ascending order. A folder that doesn't exist throws.
std::vector<std::string> nombres_en(const std::filesystem::path& carpeta) {
    std::vector<std::string> n;
    for (const auto& e : std::filesystem::directory_iterator(carpeta))
        n.push_back(e.path().filename());
    std::sort(n.begin(), n.end());
    return n;
}

TEST(AlmacenArchivo, EscribeLeeYCambiaDeIdentidadEnCadaEscritura) {
    carpeta_temporal c;
    // Neither "sub" nor "carpeta" exists yet: reading gives no value, the identity says there is
    // no file, and the first write must still succeed.
    salud::almacen_archivo a(c.ruta / "sub" / "carpeta");
    EXPECT_FALSE(a.leer());
    EXPECT_FALSE(a.identidad().existe);

    ASSERT_TRUE(a.escribir("[2026-3-7]\nmenu=5,\n"));
    EXPECT_EQ(a.leer(), "[2026-3-7]\nmenu=5,\n");
    EXPECT_EQ(leer_archivo(c.ruta / "sub" / "carpeta" / "base.ini"), "[2026-3-7]\nmenu=5,\n");
    const auto primera = a.identidad();
    EXPECT_TRUE(primera.existe);
    // 10 bytes of header, 7 of "menu=5," and two line breaks make 19.
    EXPECT_EQ(primera.tamano, 19u);
    EXPECT_GT(primera.modificado_ns, 0);
    EXPECT_EQ(a.identidad(), primera) << "sin cambios, la misma identidad";

    // Mismo tamaño: la identidad cambia igual, porque cada escritura es un archivo nuevo.
    ASSERT_TRUE(a.escribir("[2026-3-7]\nmenu=6,\n"));
    EXPECT_NE(a.identidad(), primera);
    EXPECT_EQ(a.leer(), "[2026-3-7]\nmenu=6,\n");
    // An empty file is not a missing one: leer() must return an empty string here, since an
    // optional without a value would not compare equal to "".
    ASSERT_TRUE(a.escribir(""));
    EXPECT_EQ(a.leer(), "");
    EXPECT_EQ(nombres_en(c.ruta / "sub" / "carpeta"), std::vector<std::string>{"base.ini"});
}

TEST(AlmacenArchivo, LoQueNoSePodriaVolverALeerNoSeEscribe) {
    carpeta_temporal c;
    salud::almacen_archivo a(c.ruta);
    ASSERT_TRUE(a.escribir("[2026-3-7]\nmenu=5,\n"));
    // Exactly the maximum size, so one more ";" is the smallest content that must be refused. The
    // refusal has to leave the previous diary readable.
    const std::string justo(salud::almacen_archivo::tamano_maximo, ';');
    EXPECT_FALSE(a.escribir(justo + ";"));
    EXPECT_NE(a.motivo().find("64 MB"), std::string::npos) << a.motivo();
    EXPECT_EQ(a.leer(), "[2026-3-7]\nmenu=5,\n");
    EXPECT_EQ(nombres_en(c.ruta), std::vector<std::string>{"base.ini"}) << "ni un temporal";
    // Lo justo sí, y se vuelve a leer.
    ASSERT_TRUE(a.escribir(justo));
    // Compares sizes, so a mismatch prints two numbers and not 64 MiB of text; a failed read
    // counts as 0.
    EXPECT_EQ(a.leer().value_or("").size(), justo.size());
}

TEST(AlmacenArchivo, CadaCopiaAparteTieneSuNombreYNuncaPisaOtra) {
    carpeta_temporal c;
    salud::almacen_archivo a(c.ruta);
    ASSERT_TRUE(a.escribir("actual"));
    // The return value is the suffix actually used, and the file is "base.ini." plus that suffix.
    // When the name is taken, a counter starting at 2 is appended.
    EXPECT_EQ(a.apartar_copia("corrupto-20261223", "primera"), "corrupto-20261223");
    EXPECT_EQ(a.apartar_copia("corrupto-20261223", "segunda"), "corrupto-20261223-2");
    EXPECT_EQ(a.apartar_copia("corrupto-20261223", "tercera"), "corrupto-20261223-3");
    EXPECT_EQ(leer_archivo(c.ruta / "base.ini.corrupto-20261223"), "primera");
    EXPECT_EQ(leer_archivo(c.ruta / "base.ini.corrupto-20261223-2"), "segunda");
    EXPECT_EQ(leer_archivo(c.ruta / "base.ini.corrupto-20261223-3"), "tercera");
    EXPECT_EQ(a.leer(), "actual");
    // A suffix with a path in it, or an empty one, gives no value, and the listing below confirms
    // that no file was added to the folder.
    EXPECT_FALSE(a.apartar_copia("../fuera", "x"));
    EXPECT_FALSE(a.apartar_copia("", "x"));
    EXPECT_EQ(
        nombres_en(c.ruta),
        (std::vector<std::string>{"base.ini", "base.ini.corrupto-20261223",
                                  "base.ini.corrupto-20261223-2", "base.ini.corrupto-20261223-3"}));
}

TEST(AlmacenArchivo, BorraLosTemporalesQueDejoUnaEscrituraInterrumpida) {
    carpeta_temporal c;
    prueba_diario::escribir_archivo(c.ruta / "base.ini", "bueno");
    // The cleanup goes by the "base.ini.tmp-" prefix: this file goes, while base.ini and the
    // unrelated otro.txt stay.
    prueba_diario::escribir_archivo(c.ruta / "base.ini.tmp-a1b2c3", "a medias");
    prueba_diario::escribir_archivo(c.ruta / "otro.txt", "ajeno");
    salud::almacen_archivo a(c.ruta);
    EXPECT_EQ(a.leer(), "bueno");
    EXPECT_EQ(nombres_en(c.ruta), (std::vector<std::string>{"base.ini", "otro.txt"}));
}

TEST(AlmacenArchivo, LosTemporalesDeUnEscritorVivoNoSeBorran) {
    carpeta_temporal c;
    salud::almacen_archivo escritor(c.ruta);
    // Both stores live in the same process, so the lock has to exclude one object from another,
    // not just one process from another.
    ASSERT_TRUE(escritor.bloquear());
    // El temporal que el escritor está llenando mientras tiene el cerrojo.
    prueba_diario::escribir_archivo(c.ruta / "base.ini.tmp-vivo01", "a medias");
    { salud::almacen_archivo otro(c.ruta); }
    // The listing also shows that holding the lock leaves no extra file in the folder.
    EXPECT_EQ(nombres_en(c.ruta), std::vector<std::string>{"base.ini.tmp-vivo01"});
    escritor.desbloquear();
    { salud::almacen_archivo despues(c.ruta); }
    EXPECT_TRUE(nombres_en(c.ruta).empty())
        << "sin escritor, el temporal es de una escritura muerta";
}

// Un archivo raro en lugar de base.ini: se lee solo si es un archivo normal de hasta
// 64 MiB (un enlace cuenta por su destino), nunca se queda esperando y nunca se pisa.
TEST(AlmacenArchivo, EnlacesYArchivosRaros) {
    using std::filesystem::path;
    const std::string diario = "[2026-3-7]\nmenu=9,\ncalorias=100\n";
    struct caso {
        // Shown by SCOPED_TRACE to tell which case failed.
        const char* nombre;
        std::function<void(const path&)> preparar;
        const char* motivo;  // vacío: se lee y se escribe
    };
    const caso casos[] = {
        {"enlace a un diario en otra carpeta",
         [&](const path& c) {
             // The link target is relative, so it resolves from the folder that holds base.ini,
             // not from the working directory.
             std::filesystem::create_directory(c / "otra");
             prueba_diario::escribir_archivo(c / "otra" / "diario.ini", diario);
             std::filesystem::create_symlink("otra/diario.ini", c / "base.ini");
         },
         ""},
        {"tubería (FIFO)",
         [](const path& c) { ASSERT_EQ(::mkfifo((c / "base.ini").c_str(), 0600), 0); },
         "es una tubería"},
        {"carpeta", [](const path& c) { std::filesystem::create_directory(c / "base.ini"); },
         "es una carpeta"},
        {"enlace a /dev/zero",
         [](const path& c) { std::filesystem::create_symlink("/dev/zero", c / "base.ini"); },
         "es un dispositivo"},
        {"más de 64 MiB",
         [&](const path& c) {
             prueba_diario::escribir_archivo(c / "base.ini", diario);
             // Stretches a valid diary to one byte over the limit without writing the 64 MiB, so
             // its size is the reason for refusing it.
             ASSERT_EQ(::truncate((c / "base.ini").c_str(),
                                  off_t(salud::almacen_archivo::tamano_maximo + 1)),
                       0);
         },
         "más de los 64 MB"},
    };
    // Plate 5 is index 5 counting from zero, the sixth line of platos.txt.
    const double kcal5 = prueba_diario::kcal_de_datos()[5];
    ::alarm(60);  // una lectura que se quedara esperando acaba con la prueba
    for (const caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        carpeta_temporal c;
        k.preparar(c.ruta);
        struct stat antes {};
        // A failed ASSERT inside preparar leaves just that lambda; this one ends the test if
        // base.ini was not created. lstat looks at the link itself, not at its target.
        ASSERT_EQ(::lstat((c.ruta / "base.ini").c_str(), &antes), 0);
        salud::almacen_archivo a(c.ruta);
        salud::base_entradas d(a);
        const bool normal = std::string_view(k.motivo).empty();
        EXPECT_EQ(d.leer_calorias_dia({2026, 3, 7}), normal ? 100 : 0);
        const double total = d.anadir_plato({2026, 3, 7}, 5);
        struct stat despues {};
        ASSERT_EQ(::lstat((c.ruta / "base.ini").c_str(), &despues), 0);
        // S_IFMT keeps the file type bits. Renaming a new file over the link would turn it into a
        // regular file and fail here; the write must land in the link's target.
        EXPECT_EQ(despues.st_mode & S_IFMT, antes.st_mode & S_IFMT) << "sigue siendo lo que era";
        if (normal) {
            EXPECT_TRUE(d.guardado());
            EXPECT_EQ(total, 100 + kcal5);
            EXPECT_EQ(leer_archivo(c.ruta / "otra" / "diario.ini"),
                      "[2026-3-7]\nmenu=9,5,\ncalorias=" + salud::texto_numero(100 + kcal5) + "\n");
            EXPECT_EQ(nombres_en(c.ruta / "otra"), std::vector<std::string>{"diario.ini"});
            EXPECT_FALSE(d.aviso().hay());
        } else {
            EXPECT_FALSE(d.guardado());
            // Nothing could be read, so there is no saved total to return and the result is 0,
            // unlike the unreadable-line test below, which gets 100.
            EXPECT_EQ(total, 0);
            EXPECT_EQ(d.aviso().titulo, "No se ha podido guardar el diario");
            EXPECT_NE(d.aviso().motivo.find(k.motivo), std::string::npos) << d.aviso().motivo;
            // Same size and same inode: the entry was neither rewritten nor replaced.
            EXPECT_EQ(despues.st_size, antes.st_size);
            EXPECT_EQ(despues.st_ino, antes.st_ino);
            EXPECT_EQ(nombres_en(c.ruta), std::vector<std::string>{"base.ini"});
        }
    }
    ::alarm(0);
}

// Un disco que se llena justo para la copia aparte: escribir_bytes falla solo en ella.
class almacen_sin_sitio_para_copias : public salud::almacen_archivo {
  public:
    using almacen_archivo::almacen_archivo;
    // Can be switched off halfway through a test, to retry with the same objects.
    bool lleno = true;

  protected:
    bool escribir_bytes(int fd, std::string_view bytes, bool copia) override {
        if (copia && lleno) {
            // The notice takes its "el disco está lleno" from errno, so it must be set before
            // returning false.
            errno = ENOSPC;
            return false;
        }
        return almacen_archivo::escribir_bytes(fd, bytes, copia);
    }
};

TEST(AlmacenArchivo, SinCopiaAparteNoSeEscribeEncimaDeLoIlegible) {
    carpeta_temporal c;
    // The last line is not INI, which forces a copy aside before base.ini may be rewritten.
    const std::string editado = "[2026-3-7]\nmenu=9,\ncalorias=100\nesto no es ini\n";
    prueba_diario::escribir_archivo(c.ruta / "base.ini", editado);
    almacen_sin_sitio_para_copias a(c.ruta);
    // The fixed date makes the copy's name predictable: corrupto-20261223.
    salud::base_entradas d(a, [] { return salud::fecha{2026, 12, 23}; });
    EXPECT_EQ(d.anadir_plato({2026, 3, 7}, 5), 100) << "da el total que sigue guardado";
    EXPECT_FALSE(d.guardado());
    EXPECT_EQ(d.aviso().titulo, "No se ha podido guardar el diario");
    EXPECT_EQ(d.aviso().motivo,
              "no se ha podido apartar una copia de las líneas que no se entienden (el disco está "
              "lleno); vuelve a intentarlo y, si sigue, guarda una copia del diario");
    EXPECT_EQ(leer_archivo(c.ruta / "base.ini"), editado);
    EXPECT_EQ(nombres_en(c.ruta), std::vector<std::string>{"base.ini"})
        << "ni copias ni temporales";
    // The failed addition must not stay in memory either; otherwise the retry below would add
    // plate 5 twice.
    EXPECT_EQ(d.contar_plato({2026, 3, 7}, 5), 0);

    a.lleno = false;
    EXPECT_EQ(d.anadir_plato({2026, 3, 7}, 5), 100 + prueba_diario::kcal_de_datos()[5]);
    EXPECT_TRUE(d.guardado());
    EXPECT_FALSE(d.aviso().hay());
    // The copy holds the whole original file, not just the line that was not understood.
    EXPECT_EQ(leer_archivo(c.ruta / "base.ini.corrupto-20261223"), editado);
}

TEST(AlmacenArchivo, UnaCarpetaImposibleNoEscribeNiRompe) {
    carpeta_temporal c;
    prueba_diario::escribir_archivo(c.ruta / "archivo", "no soy carpeta");
    // The path is a regular file, so no folder can be created there. Construction must not throw,
    // and each operation reports failure through its return value.
    salud::almacen_archivo a(c.ruta / "archivo");
    EXPECT_FALSE(a.escribir("x"));
    EXPECT_FALSE(a.apartar_copia("copia", "x"));
    EXPECT_FALSE(a.leer());
    EXPECT_EQ(leer_archivo(c.ruta / "archivo"), "no soy carpeta");
}

}  // namespace
