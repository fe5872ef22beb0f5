/*
 * Turns the stored diary into CSV and delivers it to a stream or a file. Control runs one way:
 * read the diary, resolve the destination, refuse unsuitable ones and only then write, and a
 * failure on the way returns with its state and message. The checks and the final rename use the
 * same resolved path, so a link at the destination stays a link and the file behind it is
 * replaced.
 */
#include "programas/exportar_archivo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "diario/exportar.h"
#include "programas/escribir_todo.h"

namespace salud {

namespace {

namespace fs = std::filesystem;

std::string error_de(int e) {
    return std::strerror(e);
}

// El archivo al que lleva la ruta tras seguir sus enlaces (aunque aún no exista).
fs::path resolver(fs::path p) {
    // weakly_canonical alone would leave a dangling link in place, so links are followed by hand:
    // /a/x pointing to ../b/y becomes /a/../b/y, tidied at the end. The limit of 40 ends the loop
    // when links point at each other.
    std::error_code ec;
    for (int i = 0; i < 40 && fs::is_symlink(p, ec); ++i) {
        const fs::path enlace = fs::read_symlink(p, ec);
        if (ec) break;
        p = enlace.is_absolute() ? enlace : p.parent_path() / enlace;
    }
    // A bare name such as x.csv gains a parent folder here, which the folder comparison and the
    // closing fsync rely on.
    const fs::path absoluta = fs::absolute(p, ec);
    const fs::path canonica = fs::weakly_canonical(ec ? p : absoluta, ec);
    return ec ? p.lexically_normal() : canonica;
}

// Inode numbers repeat between file systems, so the device must match too.
bool mismo_archivo(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Si el destino es base.ini o una de sus copias aparte (o un temporal suyo): por su
// nombre en la carpeta de datos, por el archivo al que apunta base.ini o por el inodo.
bool es_del_diario(const fs::path& destino, const struct stat* existente, almacen_archivo& diario) {
    const fs::path carpeta = resolver(diario.archivo().parent_path());
    // Both sides are already resolved, so comparing paths is enough. The prefix also covers names
    // such as base.ini.tmp-abc123.
    if (destino.parent_path() == carpeta && destino.filename().string().starts_with("base.ini"))
        return true;
    if (destino == resolver(diario.destino())) return true;
    if (!existente) return false;
    std::error_code ec;
    // Finds hard links, which share the inode under an unrelated name. stat follows links, so what
    // a copy points to counts as well.
    for (auto it = fs::directory_iterator(diario.archivo().parent_path(), ec);
         !ec && it != fs::directory_iterator(); it.increment(ec)) {
        if (!it->path().filename().string().starts_with("base.ini")) continue;
        struct stat st {};
        if (::stat(it->path().c_str(), &st) == 0 && mismo_archivo(st, *existente)) return true;
    }
    return false;
}

std::string tipo_de(mode_t modo) {
    if (S_ISDIR(modo)) return "es una carpeta";
    if (S_ISFIFO(modo)) return "es una tubería";
    if (S_ISCHR(modo) || S_ISBLK(modo)) return "es un dispositivo";
    return "no es un archivo normal";
}

}  // namespace

resultado_exportar leer_diario_para_salida(almacen_archivo& diario, std::string& bytes) {
    bytes.clear();
    if (auto leido = diario.leer()) {
        bytes = std::move(*leido);
        return {};
    }
    // Sin diario todavía (o un enlace a un archivo que aún no existe): como uno vacío.
    const std::string base = diario.archivo().string();
    struct stat st {};
    // Reading has already failed, so only ENOENT means there is no diary yet; then the result is
    // success with empty bytes.
    if (::stat(base.c_str(), &st) == 0 || errno != ENOENT)
        return {diario_ilegible, "salud: no se puede leer el diario " + base + ": " +
                                     (diario.motivo().empty() ? error_de(errno) : diario.motivo()) +
                                     "."};
    return {};
}

resultado_exportar exportar_diario(almacen_archivo& diario, const std::string& destino,
                                   std::ostream& estandar) {
    const std::string base = diario.archivo().string();
    std::string bytes;
    if (auto r = leer_diario_para_salida(diario, bytes); r.estado != exportado) return r;
    // Sin diario, solo la cabecera.
    const std::string csv = exportar_csv(bytes);

    if (destino == "-") {
        estandar << csv;
        // Flushing before the test brings out a write error still hidden in the buffer.
        estandar.flush();
        if (!estandar)
            return {no_se_pudo_escribir, "salud: no se pudo escribir en la salida estándar."};
        return {exportado, ""};
    }
    if (destino.empty()) return {uso_incorrecto, "salud: falta el nombre del archivo CSV."};

    const fs::path d = resolver(destino);
    struct stat st {};
    const bool existe = ::stat(d.c_str(), &st) == 0;
    if (es_del_diario(d, existe ? &st : nullptr, diario))
        return {destino_es_el_diario, "salud: no se exporta a " + destino +
                                          ": es el diario o una de sus copias (" + base +
                                          "); elige otro archivo."};
    if (existe && !S_ISREG(st.st_mode))
        return {destino_no_es_archivo, "salud: no se exporta a " + destino + ": " +
                                           tipo_de(st.st_mode) + ", no un archivo normal."};

    // Temporal junto al destino, con sus permisos (o los de un archivo nuevo), y rename.
    std::string temporal = d.string() + ".tmp-XXXXXX";
    // mkostemp writes the real name over the X's in temporal, which rename and unlink use later.
    // It creates the file with mode 0600, hence the fchmod below.
    const int fd = ::mkostemp(temporal.data(), O_CLOEXEC);
    if (fd < 0)
        return {no_se_pudo_escribir,
                "salud: no se pudo escribir " + destino + ": " + error_de(errno) + "."};
    mode_t modo = st.st_mode & 07777;
    if (!existe) {
        // umask can only be read by setting it, so it is put back at once. With 022, a new file
        // gets 0666 & ~022 = 0644.
        const mode_t mascara = ::umask(0);
        ::umask(mascara);
        modo = 0666 & ~mascara;
    }
    // The chain stops at the first failure, so errno belongs to that step; it is saved before
    // close or unlink can change it. The data must reach the disk before the rename makes it
    // visible.
    bool bien = ::fchmod(fd, modo) == 0 && escribir_todo(fd, csv) && ::fsync(fd) == 0;
    int e = bien ? 0 : errno;
    if (::close(fd) != 0 && bien) bien = false, e = errno;
    if (bien && ::rename(temporal.c_str(), d.c_str()) != 0) bien = false, e = errno;
    if (!bien) {
        ::unlink(temporal.c_str());
        return {no_se_pudo_escribir, "salud: no se pudo escribir " + destino + ": " + error_de(e) +
                                         "; el archivo que había sigue como estaba."};
    }
    // Syncing the folder makes the rename itself durable. The file is already in place, so a
    // failure here does not change the result.
    const int carpeta = ::open(d.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (carpeta >= 0) {
        ::fsync(carpeta);
        ::close(carpeta);
    }
    return {exportado, "Diario exportado a " + d.string()};
}

}  // namespace salud
