#include "programas/almacen_archivo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace salud {

namespace {

constexpr std::string_view prefijo_temporal = "base.ini.tmp-";

bool escribir_todo(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

almacen_archivo::almacen_archivo(std::filesystem::path carpeta)
    : carpeta_(std::move(carpeta)), archivo_(carpeta_ / "base.ini") {
    // Temporales que dejó una escritura interrumpida: nunca son la verdad.
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(carpeta_, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (it->path().filename().string().starts_with(prefijo_temporal))
            std::filesystem::remove(it->path(), ec);
    }
}

identidad_archivo almacen_archivo::identidad() {
    struct stat st {};
    if (::stat(archivo_.c_str(), &st) != 0) return {};
    identidad_archivo id;
    id.existe = true;
    id.tamano = static_cast<std::uint64_t>(st.st_size);
    id.modificado_ns = std::int64_t(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    id.inodo = static_cast<std::uint64_t>(st.st_ino);
    return id;
}

std::optional<std::string> almacen_archivo::leer() {
    const int fd = ::open(archivo_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string bytes;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > 0) bytes.reserve(static_cast<std::size_t>(st.st_size));
    char bloque[65536];
    for (;;) {
        const ssize_t n = ::read(fd, bloque, sizeof bloque);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.append(bloque, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

std::string almacen_archivo::temporal_con(std::string_view bytes) const {
    std::error_code ec;
    std::filesystem::create_directories(carpeta_, ec);
    std::string plantilla = (carpeta_ / prefijo_temporal).string() + "XXXXXX";
    const int fd = ::mkstemp(plantilla.data());
    if (fd < 0) return {};
    const bool bien = escribir_todo(fd, bytes) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !bien) {
        ::unlink(plantilla.c_str());
        return {};
    }
    return plantilla;
}

bool almacen_archivo::sincronizar_carpeta() const {
    const int fd = ::open(carpeta_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool bien = ::fsync(fd) == 0;
    ::close(fd);
    return bien;
}

bool almacen_archivo::escribir(std::string_view bytes) {
    const std::string temporal = temporal_con(bytes);
    if (temporal.empty()) return false;
    if (::rename(temporal.c_str(), archivo_.c_str()) != 0) {
        ::unlink(temporal.c_str());
        return false;
    }
    return sincronizar_carpeta();
}

bool almacen_archivo::apartar_copia(std::string_view sufijo, std::string_view bytes) {
    if (sufijo.empty() || sufijo.find('/') != std::string_view::npos) return false;
    const std::filesystem::path destino = archivo_.string() + "." + std::string(sufijo);
    struct stat st {};
    if (::lstat(destino.c_str(), &st) == 0) return false;
    const std::string temporal = temporal_con(bytes);
    if (temporal.empty()) return false;
    // link() no pisa un archivo que ya exista; si el sistema no tiene enlaces, rename.
    bool hecha = ::link(temporal.c_str(), destino.c_str()) == 0;
    if (!hecha && errno != EEXIST && ::lstat(destino.c_str(), &st) != 0)
        hecha = ::rename(temporal.c_str(), destino.c_str()) == 0;
    ::unlink(temporal.c_str());
    return hecha && sincronizar_carpeta();
}

}  // namespace salud
