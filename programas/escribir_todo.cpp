/*
 * Loops over write() until the whole view is consumed.
 */
#include "programas/escribir_todo.h"

#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace salud {

bool escribir_todo(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            // Nothing was written, so the same bytes go again.
            if (errno == EINTR) continue;
            return false;
        }
        // After 3 of 10 bytes, 7 remain.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace salud
