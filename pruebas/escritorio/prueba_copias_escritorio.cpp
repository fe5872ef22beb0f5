// Las copias en el escritorio: la carpeta de documentos (como xdg-user-dir DOCUMENTS) y
// `salud --importar FICHERO`, con el programa de verdad: estado de salida, mensaje y qué
// queda en la carpeta de datos.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "programas/escritorio/entorno_escritorio.h"

namespace {

namespace fs = std::filesystem;

// Sets a variable, or removes it when given nullopt, for as long as the object lives, and then
// puts back what was there. Objects are destroyed in reverse order, so nested changes to the same
// name unwind correctly.
class variable_entorno {
  public:
    variable_entorno(std::string nombre, const std::optional<std::string>& valor)
        : nombre_(std::move(nombre)) {
        // The old value is copied before the change, because the pointer from getenv may stop
        // being valid after setenv. If the variable wasn't set, antes_ stays empty and the
        // destructor removes it again.
        if (const char* v = std::getenv(nombre_.c_str())) antes_ = v;
        if (valor)
            setenv(nombre_.c_str(), valor->c_str(), 1);
        else
            unsetenv(nombre_.c_str());
    }
    // A copy would restore the variable a second time, at the end of its own life.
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
    std::optional<std::string> antes_;
};

struct carpeta {
    fs::path ruta;
    carpeta() {
        std::string p = (fs::temp_directory_path() / "salud-copias-XXXXXX").string();
        // mkdtemp replaces the X's inside p itself, so ruta is taken from p after the call. If it
        // fails, ruta stays empty.
        if (::mkdtemp(p.data())) ruta = p;
    }
    ~carpeta() {
        // With an error code, a failed deletion doesn't throw out of the destructor.
        std::error_code ec;
        fs::remove_all(ruta, ec);
    }
};

void escribir(const fs::path& p, const std::string& bytes) {
    // Creates the missing parent folders, so writing datos/base.ini also creates the data folder.
    // The temporary stream closes at the end of the statement below, so the bytes are already
    // written when the program under test starts.
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

std::optional<std::string> leer(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    // nullopt means that the file couldn't be opened; an empty file gives an empty string.
    if (!f) return std::nullopt;
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST(CarpetaDocumentos, ComoXdgUserDirDocuments) {
    // Declared before the variables, so it is deleted after they have been restored. The four
    // variables are fixed one by one so that the session running the tests can't influence the
    // result; without XDG_CONFIG_HOME, the configuration is looked for in .config under HOME.
    carpeta casa;
    const variable_entorno home("HOME", casa.ruta.string());
    const variable_entorno config("XDG_CONFIG_HOME", std::nullopt);
    const variable_entorno propia("SALUD_COPIAS", std::nullopt);
    const variable_entorno xdg("XDG_DOCUMENTS_DIR", std::nullopt);
    // Sin nada: ~/Documentos.
    EXPECT_EQ(salud::escritorio::carpeta_documentos(), casa.ruta / "Documentos");
    // Solo existe ~/Documents.
    fs::create_directories(casa.ruta / "Documents");
    EXPECT_EQ(salud::escritorio::carpeta_documentos(), casa.ruta / "Documents");
    // user-dirs.dirs manda, con $HOME o con ruta absoluta.
    escribir(casa.ruta / ".config/user-dirs.dirs",
             "# de xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Escritorio\"\n"
             "XDG_DOCUMENTS_DIR=\"$HOME/Mis documentos\"\n");
    EXPECT_EQ(salud::escritorio::carpeta_documentos(), casa.ruta / "Mis documentos");
    escribir(casa.ruta / "otra/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"/srv/docs\"\n");
    {
        // Lives only inside this block. On leaving it the variable is unset again, and the file in
        // .config counts once more for the next check.
        const variable_entorno otra("XDG_CONFIG_HOME", (casa.ruta / "otra").string());
        EXPECT_EQ(salud::escritorio::carpeta_documentos(), fs::path("/srv/docs"));
    }
    // La casa misma (documentos desactivados) no vale: la carpeta que exista.
    escribir(casa.ruta / ".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/\"\n");
    EXPECT_EQ(salud::escritorio::carpeta_documentos(), casa.ruta / "Documents");
    // SALUD_COPIAS gana a todo.
    const variable_entorno aqui("SALUD_COPIAS", (casa.ruta / "pruebas").string());
    EXPECT_EQ(salud::escritorio::carpeta_documentos(), casa.ruta / "pruebas");
}

struct salida {
    int estado = -1;
    std::string out;
    std::string err;
};

// Runs the program through the shell with its own data folder and collects what it prints. The
// arguments are pasted in as they are, so callers must quote their paths, and no path may contain
// a single quote.
salida importar(const fs::path& datos, const std::string& argumentos) {
    // The captures go next to the data folder, not inside it, so they don't mix with the files the
    // program leaves there. Each call overwrites them, and the parent folder must already exist.
    const fs::path out = datos.parent_path() / "out.txt", err = datos.parent_path() / "err.txt";
    const std::string orden = "SALUD_DATOS='" + datos.string() + "' '" SALUD_PROGRAMA "' " +
                              argumentos + " >'" + out.string() + "' 2>'" + err.string() + "'";
    const int r = std::system(orden.c_str());
    // An exit status is read only if the shell ended normally; otherwise the result is -1, which
    // matches none of the expected values.
    return {WIFEXITED(r) ? WEXITSTATUS(r) : -1, leer(out).value_or(""), leer(err).value_or("")};
}

TEST(Importar, EstadosDeSalidaYMensajes) {
    carpeta c;
    const fs::path datos = c.ruta / "datos";
    const std::string antes = "[2026-12-1]\nmenu=5,\ncalorias=90\n";
    const std::string copia = "[2026-11-2]\nmenu=5,5,\ncalorias=180\n";
    escribir(c.ruta / "copia.ini", copia);
    // A CSV with a byte order mark. The literal is split in two because the f and e of "fecha" are
    // hexadecimal digits and would otherwise be taken as part of the \xBF escape.
    escribir(c.ruta / "tabla.csv",
             "\xEF\xBB\xBF"
             "fecha,platos,calorias\r\n2026-11-02,Leche,90\r\n");
    escribir(c.ruta / "foto.png", std::string("\x89PNG\r\n\x1a\n", 8));
    escribir(c.ruta / "vacio.ini", "");
    // Cabeceras RIFF cortadas antes de decir qué llevan (4 a 7 bytes) y una imagen WebP.
    escribir(c.ruta / "riff4.ini", "RIFF");
    escribir(c.ruta / "riff7.ini", "RIFF\x10\0\0");
    // The explicit length of 16 keeps the three zero bytes, where a conversion from the bare
    // literal would stop at the first.
    escribir(c.ruta / "webp.ini", std::string("RIFF\x10\0\0\0WEBPVP8 ", 16));
    escribir(c.ruta / "con_rota.ini", copia + "calorias 1200\n");
    fs::create_directories(c.ruta / "carpeta.ini");
    ASSERT_EQ(::mkfifo((c.ruta / "tuberia.ini").c_str(), 0600), 0);
    // Status 4 is for files that can be read but whose contents aren't a diary copy, and 3 for
    // paths that are missing or aren't a regular file. The pipe has no writer, so it must be
    // turned down without waiting for data.
    const struct {
        const char* archivo;
        int estado;
        const char* dice;  // en la salida de errores
    } rechazos[] = {
        {"tabla.csv", 4, "tabla del diario (CSV)"},
        {"foto.png", 4, "imagen"},
        {"vacio.ini", 4, "vacío"},
        {"riff4.ini", 4, "No es una copia del diario"},
        {"riff7.ini", 4, "No es un archivo de texto"},
        {"webp.ini", 4, "imagen"},
        {"no_existe.ini", 3, "no existe"},
        {"carpeta.ini", 3, "no es un archivo normal"},
        {"tuberia.ini", 3, "no es un archivo normal"},
    };
    escribir(datos / "base.ini", antes);
    for (const auto& r : rechazos) {
        const salida s = importar(datos, "--importar '" + (c.ruta / r.archivo).string() + "'");
        EXPECT_EQ(s.estado, r.estado) << r.archivo;
        EXPECT_NE(s.err.find(r.dice), std::string::npos) << r.archivo << ": " << s.err;
        // After every rejection the existing diary must be the same, byte for byte.
        EXPECT_EQ(leer(datos / "base.ini"), antes) << r.archivo;
    }
    // The option without its file is a usage error, with a status of its own.
    EXPECT_EQ(importar(datos, "--importar").estado, 2);

    // The copy has a single day, so the message gives it as both first and last, and menu=5,5,
    // counts as two dishes although they are the same one.
    const salida bien = importar(datos, "--importar '" + (c.ruta / "copia.ini").string() + "'");
    EXPECT_EQ(bien.estado, 0) << bien.err;
    EXPECT_NE(bien.out.find("Diario recuperado de"), std::string::npos) << bien.out;
    EXPECT_NE(bien.out.find("1 día con platos, del 2 de noviembre de 2026 al 2 de noviembre de "
                            "2026, 2 platos"),
              std::string::npos)
        << bien.out;
    // The bytes are kept as they came: the day stays as 2026-11-2, without being rewritten with
    // two digits.
    EXPECT_EQ(leer(datos / "base.ini"), copia);
    // El diario de antes queda en la carpeta de datos, y el mensaje dice dónde.
    const std::string marca = "El diario de antes queda en ";
    const auto donde = bien.out.find(marca);
    ASSERT_NE(donde, std::string::npos) << bien.out;
    // The path runs from the end of the phrase to the end of the line. Its file name isn't fixed
    // here: the test checks the folder and then that the contents are the earlier diary.
    std::string ruta = bien.out.substr(donde + marca.size());
    ruta = ruta.substr(0, ruta.find('\n'));
    EXPECT_EQ(fs::path(ruta).parent_path(), datos);
    EXPECT_EQ(leer(ruta), antes);

    // The copy takes up three lines, so the added one is the fourth. A line that isn't understood
    // doesn't block the import: the status is 0, the message quotes it, and it stays in the saved
    // diary.
    const salida rota = importar(datos, "--importar '" + (c.ruta / "con_rota.ini").string() + "'");
    EXPECT_EQ(rota.estado, 0) << rota.err;
    EXPECT_NE(rota.out.find("1 línea no se entiende (la 4: «calorias 1200»)"), std::string::npos)
        << rota.out;
    EXPECT_EQ(leer(datos / "base.ini"), copia + "calorias 1200\n");
}

}  // namespace
