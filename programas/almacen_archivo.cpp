/*
 * Reads and replaces one file on a POSIX system. destino() follows the symbolic links, and
 * cleaning, locking and writing work in the folder it yields, while reading and identity let the
 * kernel follow the link. Both writers take a synced temporary from temporal_con() and differ in
 * how they give it its final name. Failures leave their text in motivo_ through fallo(), and a
 * later success does not clear it. Reading and writing do not take the lock, so a caller that
 * reads, changes and writes holds bloquear() around the whole sequence.
 */
#include "programas/almacen_archivo.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <system_error>
#include <utility>

#include "programas/escribir_todo.h"

namespace salud {

namespace {

// Shared by temporal_con(), which builds the names, and limpiar_temporales(), which recognises
// leftovers by them.
constexpr std::string_view sufijo_temporal = ".tmp-";

std::string tipo_de(mode_t modo) {
    if (S_ISDIR(modo)) return "es una carpeta";
    if (S_ISFIFO(modo)) return "es una tubería";
    if (S_ISCHR(modo) || S_ISBLK(modo)) return "es un dispositivo";
    if (S_ISSOCK(modo)) return "es un socket";
    return "no es un archivo normal";
}

}  // namespace

std::string motivo_de_error(int error) {
    switch (error) {
        // A used-up quota reads the same to the user as a full disk.
        case ENOSPC:
        case EDQUOT:
            return "el disco está lleno";
        case EROFS:
            return "la carpeta del diario es de solo lectura";
        case EACCES:
        case EPERM:
            return "no hay permiso para escribir en la carpeta del diario";
        case EIO:
            return "el disco ha dado un error al leer o escribir";
        case EFBIG:
            return "el sistema no deja escribir un archivo tan grande";
        // leer() handles ENOENT before asking for a text, so this wording can speak of the folder.
        case ENOENT:
        case ENOTDIR:
            return "la carpeta del diario no existe";
        case ENOMEM:
            return "no hay memoria suficiente";
        case ELOOP:
            return "el archivo base.ini es un enlace que da vueltas sin llegar a un archivo";
        default:
            return std::string("error del sistema: ") + std::strerror(error);
    }
}

// archivo_ is built from the member carpeta_, not from the moved parameter, so carpeta_ must stay
// declared first.
almacen_archivo::almacen_archivo(std::filesystem::path carpeta)
    : carpeta_(std::move(carpeta)), archivo_(carpeta_ / "base.ini") {
    // Un temporal solo se escribe con la carpeta bloqueada: si nadie la tiene, los que
    // haya son de una escritura interrumpida y nunca son la verdad.
    const int fd = ::open(destino().parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that does not exist yet has nothing to clean; it is not an error and sets no
    // motive.
    if (fd < 0) return;
    // LOCK_NB keeps the constructor from waiting: if another process holds the lock, its temporary
    // may be in use and the cleaning is skipped.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        limpiar_temporales();
        ::flock(fd, LOCK_UN);
    }
    ::close(fd);
}

almacen_archivo::~almacen_archivo() {
    if (cerrojo_ >= 0) ::close(cerrojo_);
}

// Always returns false, so callers can record the motive and fail in a single return.
bool almacen_archivo::fallo(std::string que) {
    motivo_ = std::move(que);
    return false;
}

// Diary temporaries lie next to the link's target and copy temporaries next to base.ini, so two
// prefixes are needed. With base.ini pointing to /x/real.ini, "real.ini.tmp-" is removed in both
// folders and "base.ini.tmp-" only in carpeta_.
void almacen_archivo::limpiar_temporales() {
    std::error_code ec;
    const std::string prefijo = destino().filename().string() + std::string(sufijo_temporal);
    const std::string propio = "base.ini" + std::string(sufijo_temporal);
    for (const auto& carpeta : {carpeta_, destino().parent_path()}) {
        // With an error code, a folder that cannot be opened gives the end iterator and is simply
        // passed over.
        for (auto it = std::filesystem::directory_iterator(carpeta, ec);
             !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
            const std::string nombre = it->path().filename().string();
            if (nombre.starts_with(prefijo) || (carpeta == carpeta_ && nombre.starts_with(propio)))
                std::filesystem::remove(it->path(), ec);
        }
        // Without a link to another folder both entries are the same one, and a second pass would
        // find nothing new.
        if (destino().parent_path() == carpeta_) break;
    }
}

// Waits until the lock is free. Calls are not counted: a second one returns true at once, and one
// desbloquear() releases it.
bool almacen_archivo::bloquear() {
    if (cerrojo_ >= 0) return true;
    std::error_code ec;
    std::filesystem::create_directories(carpeta_, ec);
    // El cerrojo va donde vive el archivo de verdad, que es también donde se hace el
    // rename: dos carpetas de datos cuyo base.ini enlaza al mismo archivo se excluyen.
    // Si el enlace cambia mientras se espera, se bloquea la carpeta nueva.
    for (int intento = 0; intento < 8; ++intento) {
        const std::filesystem::path donde = destino().parent_path();
        // The error code is not looked at because a missing folder makes the open below fail with
        // its own errno.
        std::filesystem::create_directories(donde, ec);
        const int fd = ::open(donde.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return fallo(motivo_de_error(errno));
        int r;
        do r = ::flock(fd, LOCK_EX);
        while (r != 0 && errno == EINTR);
        if (r != 0) {
            // Saved first, since close() may overwrite errno.
            const int e = errno;
            ::close(fd);
            return fallo("no se ha podido bloquear la carpeta del diario (" + motivo_de_error(e) +
                         ")");
        }
        // Resolved again now that the lock is held: only if the link still leads here does this
        // lock cover the folder where the rename will happen.
        if (destino().parent_path() == donde) {
            cerrojo_ = fd;
            return true;
        }
        ::close(fd);
    }
    return fallo("el enlace de base.ini cambia sin parar; vuelve a intentarlo");
}

void almacen_archivo::desbloquear() {
    if (cerrojo_ < 0) return;
    ::flock(cerrojo_, LOCK_UN);
    ::close(cerrojo_);
    // Marks the lock as free, so the destructor does not close a descriptor number that may
    // already belong to something else.
    cerrojo_ = -1;
}

std::filesystem::path almacen_archivo::destino() const {
    std::filesystem::path p = archivo_;
    std::error_code ec;
    // Como mucho 40 saltos, como el propio sistema.
    for (int i = 0; i < 40 && std::filesystem::is_symlink(p, ec); ++i) {
        const std::filesystem::path enlace = std::filesystem::read_symlink(p, ec);
        if (ec) break;
        // A relative link counts from the folder that holds it: /d/base.ini containing
        // sub/real.ini leads to /d/sub/real.ini.
        p = enlace.is_absolute() ? enlace : p.parent_path() / enlace;
    }
    return p.lexically_normal();
}

// stat() follows links, so the values describe the real file. escribir() puts a new file in place,
// so the inode can reveal a change that size and time do not. Any stat() error gives the default
// identity.
identidad_archivo almacen_archivo::identidad() {
    struct stat st {};
    if (::stat(archivo_.c_str(), &st) != 0) return {};
    identidad_archivo id;
    id.existe = true;
    id.tamano = static_cast<std::uint64_t>(st.st_size);
    // Widened to 64 bits before multiplying; 2 s and 5 ns give 2000000005.
    id.modificado_ns = std::int64_t(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    id.inodo = static_cast<std::uint64_t>(st.st_ino);
    return id;
}

// nullopt covers two cases: a missing file, which leaves motivo_ untouched, and a failure, which
// sets it.
std::optional<std::string> almacen_archivo::leer() {
    // O_NONBLOCK: abrir una tubería sin escritor no espera; después solo se lee si es
    // un archivo normal.
    const int fd = ::open(archivo_.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        const int e = errno;
        // Answered here because motivo_de_error() words these errors as a lack of permission to
        // write. The comma runs fallo() for its effect and then yields nullopt.
        if (e == EACCES || e == EPERM)
            return fallo("no hay permiso para leer el archivo base.ini"), std::nullopt;
        return fallo("el archivo base.ini no se puede abrir: " + motivo_de_error(e)), std::nullopt;
    }
    struct stat st {};
    // Asked of the open descriptor, not of the path, so the file examined is the one that gets
    // read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const mode_t modo = st.st_mode;
        ::close(fd);
        return fallo("el archivo base.ini " + tipo_de(modo) + ", no un archivo del diario"),
               std::nullopt;
    }
    if (std::uint64_t(st.st_size) > tamano_maximo) {
        ::close(fd);
        // Shifting by 20 divides by 1048576 and rounds down: 70000000 bytes are shown as 66 MB.
        return fallo("el archivo base.ini mide " + std::to_string(std::uint64_t(st.st_size) >> 20) +
                     " MB, más de los 64 MB que puede tener un diario"),
               std::nullopt;
    }
    std::string bytes;
    try {
        // Inside the try, like append(), so that running out of memory still closes fd.
        bytes.reserve(static_cast<std::size_t>(st.st_size));
        char bloque[65536];
        for (;;) {
            const ssize_t n = ::read(fd, bloque, sizeof bloque);
            if (n < 0) {
                if (errno == EINTR) continue;
                const int e = errno;
                ::close(fd);
                return fallo("el archivo base.ini no se puede leer: " + motivo_de_error(e)),
                       std::nullopt;
            }
            if (n == 0) break;
            // Un archivo que crece mientras se lee tampoco pasa del límite.
            if (bytes.size() + std::size_t(n) > tamano_maximo) {
                ::close(fd);
                return fallo("el archivo base.ini mide más de los 64 MB que puede tener un diario"),
                       std::nullopt;
            }
            bytes.append(bloque, static_cast<std::size_t>(n));
        }
    } catch (const std::bad_alloc&) {
        ::close(fd);
        return fallo("no hay memoria suficiente para leer base.ini"), std::nullopt;
    }
    ::close(fd);
    return bytes;
}

// Must leave errno as the failed write set it, because temporal_con() reads it next.
bool almacen_archivo::escribir_bytes(int fd, std::string_view bytes, bool) {
    return escribir_todo(fd, bytes);
}

// Returns the path of a closed, synced file that the caller must rename or unlink. On failure the
// temporary is already deleted and motivo_ is set.
std::string almacen_archivo::temporal_con(const std::filesystem::path& junto_a,
                                          std::string_view bytes, bool copia) {
    std::error_code ec;
    std::filesystem::create_directories(junto_a.parent_path(), ec);
    std::string plantilla = junto_a.string() + std::string(sufijo_temporal) + "XXXXXX";
    // Fills in the X's inside plantilla itself, which then holds the real path. Being in the
    // destination's folder lets the later rename or link stay within one file system.
    const int fd = ::mkostemp(plantilla.data(), O_CLOEXEC);
    if (fd < 0) return fallo(motivo_de_error(errno)), std::string();
    bool bien = escribir_bytes(fd, bytes, copia);
    int e = bien ? 0 : errno;
    // The data must reach the disk before the rename, or a crash could leave the final name on
    // incomplete contents.
    if (bien && ::fsync(fd) != 0) bien = false, e = errno;
    // close() can also report a write error; an earlier error keeps priority.
    if (::close(fd) != 0 && bien) bien = false, e = errno;
    if (!bien) {
        ::unlink(plantilla.c_str());
        return fallo(motivo_de_error(e)), std::string();
    }
    return plantilla;
}

// Makes a new or replaced name in the folder survive a crash; syncing the file alone does not
// cover its directory entry.
bool almacen_archivo::sincronizar_carpeta(const std::filesystem::path& carpeta) {
    const int fd = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return fallo(motivo_de_error(errno));
    const bool bien = ::fsync(fd) == 0;
    const int e = errno;
    ::close(fd);
    return bien || fallo(motivo_de_error(e));
}

bool almacen_archivo::escribir(std::string_view bytes) {
    // Lo que luego no se podría leer no se escribe: el diario de antes sigue entero.
    if (bytes.size() > tamano_maximo)
        return fallo("el diario pasaría de los 64 MB que puede tener y no se escribe");
    // Resolved once, so the check, the temporary, the rename and the sync all use the same path.
    const std::filesystem::path d = destino();
    struct stat st {};
    // lstat() also rejects a path that is still a link after destino() gives up following. A
    // missing file makes lstat() fail and the write goes ahead.
    if (::lstat(d.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return fallo("el archivo base.ini " + tipo_de(st.st_mode) + " y no se escribe encima");
    const std::string temporal = temporal_con(d, bytes, false);
    if (temporal.empty()) return false;
    if (::rename(temporal.c_str(), d.c_str()) != 0) {
        const int e = errno;
        ::unlink(temporal.c_str());
        return fallo(motivo_de_error(e));
    }
    // A false from here comes after the rename: the new bytes are already in place, but their
    // permanence is not confirmed.
    return sincronizar_carpeta(d.parent_path());
}

// Returns the suffix finally used, without the dot: for "x" the copy is base.ini.x, or
// base.ini.x-2 with "x-2" returned if the first is taken.
std::optional<std::string> almacen_archivo::apartar_copia(std::string_view sufijo,
                                                          std::string_view bytes) {
    // A slash would take the copy out of the folder.
    if (sufijo.empty() || sufijo.find('/') != std::string_view::npos) return std::nullopt;
    // Placed beside base.ini itself, not beside the target of its link.
    const std::string temporal = temporal_con(archivo_, bytes, true);
    if (temporal.empty()) return std::nullopt;
    // link() no pisa un archivo que ya exista: el primer nombre libre se queda la copia.
    std::optional<std::string> usado;
    for (int n = 1; n < 10000 && !usado; ++n) {
        const std::string nombre = std::string(sufijo) + (n == 1 ? "" : "-" + std::to_string(n));
        const std::string ruta = archivo_.string() + "." + nombre;
        // After a link the data has two names, and the unlink below removes only the temporary
        // one.
        if (::link(temporal.c_str(), ruta.c_str()) == 0) {
            usado = nombre;
        } else if (errno != EEXIST) {
            // Un sistema sin enlaces duros: rename, solo si el nombre sigue libre.
            struct stat st {};
            // rename() would overwrite, so a name already taken moves on to the next number.
            if (::lstat(ruta.c_str(), &st) == 0) continue;
            if (::rename(temporal.c_str(), ruta.c_str()) == 0) {
                usado = nombre;
                break;
            }
            fallo(motivo_de_error(errno));
            break;
        }
    }
    ::unlink(temporal.c_str());
    if (!usado || !sincronizar_carpeta(carpeta_)) return std::nullopt;
    return usado;
}

}  // namespace salud
