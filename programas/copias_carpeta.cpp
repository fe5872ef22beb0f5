/*
 * Keeps backup copies as files in one folder and small notes in a separate INI file. guardar()
 * does not return its result: it queues a notice that novedad() hands over later, whereas the
 * reading methods return theirs directly. Copies and notes share the same bounded reader and the
 * same atomic writer, so a change to either helper affects both. Listing opens no copy; it goes by
 * the names and attributes of the files.
 */
#include "programas/copias_carpeta.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <tuple>
#include <utility>

#include "diario/copia_seguridad.h"
#include "plataforma/ini.h"
#include "programas/escribir_todo.h"

namespace salud {

namespace {

constexpr std::string_view seccion_notas = "copias";

// Takes the path so that the text can name the place that failed.
std::string motivo(int error, const std::filesystem::path& donde) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return "el disco está lleno";
        case EROFS:
            return "la carpeta " + donde.string() + " es de solo lectura";
        case EACCES:
        case EPERM:
            return "no hay permiso para escribir en " + donde.string();
        case ENOENT:
            return "no existe " + donde.string();
        case ENOTDIR:
            return donde.string() + " no es una carpeta";
        default:
            return std::string("error del sistema: ") + std::strerror(error);
    }
}

// Temporal en la carpeta del destino, fsync, rename y fsync de la carpeta: queda el
// archivo entero o nada. 0 si va bien; si no, el errno.
int escribir_atomico(const std::filesystem::path& destino, std::string_view bytes) {
    const std::filesystem::path carpeta = destino.parent_path();
    // The temporary shares the destination's folder because rename() cannot cross file systems.
    // For a.ini the name starts with ".a.ini.tmp-".
    std::string temporal = (carpeta / ("." + destino.filename().string() + ".tmp-XXXXXX")).string();
    const int fd = ::mkstemp(temporal.data());
    if (fd < 0) return errno;
    // The && stops at the first failure, so errno belongs to the step that failed, be it the write
    // or the fsync.
    int error = escribir_todo(fd, bytes) && ::fsync(fd) == 0 ? 0 : errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    // Runs only when everything before it went well, so an incomplete temporary never replaces the
    // destination.
    if (error == 0 && ::rename(temporal.c_str(), destino.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporal.c_str());
        return error;
    }
    // From here on the file already has its final name; an error means only that the folder entry
    // could not be confirmed on disk.
    const int dir = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return errno;
    if (::fsync(dir) != 0) error = errno;
    ::close(dir);
    return error;
}

// "diario-salud-2026-12-23.ini" con n = 2 da "diario-salud-2026-12-23-2.ini".
std::string con_numero(const std::string& nombre, int n) {
    // Number 1 is the plain name, so the first attempt in guardar() adds no suffix.
    if (n <= 1) return nombre;
    const std::size_t punto = nombre.rfind('.');
    if (punto == std::string::npos) return nombre + "-" + std::to_string(n);
    return nombre.substr(0, punto) + "-" + std::to_string(n) + nombre.substr(punto);
}

}  // namespace

// Hands the contents to trozo in pieces of up to 64 KiB. Pieces may already have been delivered
// when a read fails or the limit is passed, so the caller must discard them unless the result is
// elegida. An empty file is elegida without a single call. Each view points into a buffer that the
// next read reuses, so trozo must copy what it wants to keep.
novedad_copia leer_archivo_copia(const std::filesystem::path& ruta,
                                 const std::function<void(std::string_view)>& trozo) {
    novedad_copia r;
    r.que = novedad_copia::clase::no_elegida;
    // O_NONBLOCK keeps a pipe without a writer from blocking the open; the check below then
    // rejects it.
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        r.texto = errno == ENOENT
                      ? "no existe " + ruta.string()
                      : "no se puede abrir " + ruta.string() + " (" + std::strerror(errno) + ")";
        return r;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        r.texto = ruta.string() + " no es un archivo normal";
        return r;
    }
    if (std::uint64_t(st.st_size) > tamano_maximo_copia) {
        ::close(fd);
        r.texto = "El archivo es demasiado grande para ser una copia del diario.";
        return r;
    }
    std::size_t leidos = 0;
    char bloque[65536];
    for (;;) {
        const ssize_t n = ::read(fd, bloque, sizeof bloque);
        // A signal interrupted the read before any data arrived, so it is simply repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            r.texto = "no se puede leer " + ruta.string() + " (" + std::strerror(errno) + ")";
            ::close(fd);
            return r;
        }
        if (n == 0) break;
        leidos += std::size_t(n);
        // Un archivo que crece mientras se lee tampoco pasa del límite.
        if (leidos > tamano_maximo_copia) {
            ::close(fd);
            r.texto = "El archivo es demasiado grande para ser una copia del diario.";
            return r;
        }
        trozo(std::string_view(bloque, std::size_t(n)));
    }
    ::close(fd);
    // Set only after the end of the file is reached; every earlier return leaves no_elegida with
    // its text.
    r.que = novedad_copia::clase::elegida;
    r.archivo.nombre = ruta.filename().string();
    return r;
}

novedad_copia leer_archivo_copia(const std::filesystem::path& ruta) {
    std::string bytes;
    std::error_code ec;
    const auto tamano = std::filesystem::file_size(ruta, ec);
    // Only a hint to avoid regrowing the string; the reader applies the real limit, so an error
    // here does not matter.
    if (!ec && tamano <= tamano_maximo_copia) bytes.reserve(std::size_t(tamano));
    novedad_copia r = leer_archivo_copia(ruta, [&](std::string_view t) { bytes.append(t); });
    // The bytes of a partial read are dropped, so a failed result carries none.
    if (r.que == novedad_copia::clase::elegida) r.archivo.bytes = std::move(bytes);
    return r;
}

copias_carpeta::copias_carpeta(std::filesystem::path carpeta, std::filesystem::path notas)
    : carpeta_(std::move(carpeta)), notas_(std::move(notas)) {}

// Writes all the files under one common number, so that those saved together can be recognised as
// a set. If a.ini is free but b.ini exists with other contents, they become a-2.ini and b-2.ini.
// Saving the same contents again reuses the names instead of adding numbers.
void copias_carpeta::guardar(const std::vector<archivo_copia>& archivos) {
    novedad_copia r;
    std::error_code ec;
    std::filesystem::create_directories(carpeta_, ec);
    if (ec) {
        r.que = novedad_copia::clase::no_guardada;
        r.texto = motivo(ec.value(), carpeta_);
        novedades_.push_back(std::move(r));
        return;
    }
    // El primer número con el que ningún archivo pisa otro distinto del mismo nombre.
    const auto igual_o_libre = [&](const archivo_copia& a, int n) {
        const auto ruta = carpeta_ / con_numero(a.nombre, n);
        struct stat st {};
        // lstat() also sees a broken link, which therefore counts as an occupied name.
        if (::lstat(ruta.c_str(), &st) != 0) return true;
        const novedad_copia hay = leer_archivo_copia(ruta);
        // Something that cannot be read as a copy, such as a folder, counts as different and
        // forces the next number.
        return hay.que == novedad_copia::clase::elegida && hay.archivo.bytes == a.bytes;
    };
    int n = 1;
    while (!std::all_of(archivos.begin(), archivos.end(),
                        [&](const archivo_copia& a) { return igual_o_libre(a, n); }))
        ++n;
    for (const archivo_copia& a : archivos) {
        const auto ruta = carpeta_ / con_numero(a.nombre, n);
        // Stops at the first failure and queues a single notice; files written before it stay in
        // the folder.
        if (const int error = escribir_atomico(ruta, a.bytes); error != 0) {
            r.que = novedad_copia::clase::no_guardada;
            r.texto = motivo(error, carpeta_);
            novedades_.push_back(std::move(r));
            return;
        }
        // The notice carries the name of the first file, while its text joins them all, as in
        // "a.ini y b.ini".
        if (r.archivo.nombre.empty()) r.archivo.nombre = ruta.filename().string();
        r.texto += (r.texto.empty() ? "" : " y ") + ruta.filename().string();
    }
    r.texto = "Copia guardada en " + carpeta_.string() + ": " + r.texto + ".";
    novedades_.push_back(std::move(r));
}

// Returns the copies newest first. Names in which fecha_de_copia() finds no date are left out, and
// a folder that cannot be opened gives an empty list.
std::vector<copia_hallada> copias_carpeta::buscar() {
    struct hallada {
        fecha f;
        std::filesystem::file_time_type cambio;
        copia_hallada c;
    };
    std::vector<hallada> h;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(carpeta_, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string nombre = it->path().filename().string();
        const auto f = fecha_de_copia(nombre);
        // Kept apart from ec, which controls the loop: trouble with one entry must not end the
        // listing.
        std::error_code e2;
        if (!f || !it->is_regular_file(e2)) continue;
        h.push_back({*f, it->last_write_time(e2), {nombre, it->path().string()}});
    }
    std::sort(h.begin(), h.end(), [](const hallada& a, const hallada& b) {
        // Comparing with > sorts in descending order: first the date in the name, then the
        // modification time, and the name last to settle ties.
        return std::tie(a.f, a.cambio, a.c.nombre) > std::tie(b.f, b.cambio, b.c.nombre);
    });
    std::vector<copia_hallada> r;
    for (auto& x : h) r.push_back(std::move(x.c));
    return r;
}

novedad_copia copias_carpeta::leer(const copia_hallada& c) {
    return leer_archivo_copia(c.ruta);
}

// The pieces are provisional until the returned result says elegida.
novedad_copia copias_carpeta::leer_a_trozos(const copia_hallada& c,
                                            const std::function<void(std::string_view)>& trozo) {
    return leer_archivo_copia(c.ruta, trozo);
}

// Hands over one notice per call, in the order they were queued; nullopt means that none is
// waiting.
std::optional<novedad_copia> copias_carpeta::novedad() {
    if (novedades_.empty()) return std::nullopt;
    novedad_copia n = std::move(novedades_.front());
    novedades_.pop_front();
    return n;
}

// A missing file, section or key all give nullopt, so the caller cannot tell them apart.
std::optional<std::string> copias_carpeta::nota(std::string_view clave) {
    const novedad_copia hay = leer_archivo_copia(notas_);
    if (hay.que != novedad_copia::clase::elegida) return std::nullopt;
    const documento_ini doc = documento_ini::leer(hay.archivo.bytes);
    const seccion_ini* s = doc.seccion(seccion_notas);
    const std::string* v = s ? s->valor(clave) : nullptr;
    // v points inside doc, so the value is copied before doc is destroyed on return.
    return v ? std::optional<std::string>(*v) : std::nullopt;
}

// Rewrites the whole document with one key changed, which is why the current notes are read first:
// the other keys have to go back into the file.
bool copias_carpeta::anotar(std::string_view clave, std::string_view valor) {
    const novedad_copia hay = leer_archivo_copia(notas_);
    documento_ini doc = documento_ini::leer(
        hay.que == novedad_copia::clase::elegida ? std::string_view(hay.archivo.bytes) : "");
    doc.escribir(seccion_notas, clave, valor);
    std::error_code ec;
    // The error code is not checked, because without the folder the write below fails and gives
    // false.
    std::filesystem::create_directories(notas_.parent_path(), ec);
    return escribir_atomico(notas_, doc.texto()) == 0;
}

}  // namespace salud
