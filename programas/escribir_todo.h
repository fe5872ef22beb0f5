// Escribir en un descriptor de archivo hasta el último byte, lo que usan el almacén, las
// copias y la exportación: write() puede escribir menos de lo pedido o cortarse por una
// señal.
#pragma once

#include <string_view>

namespace salud {

// Reintenta lo que falta y lo interrumpido (EINTR); false con cualquier otro fallo, con
// errno tal como lo dejó write().
bool escribir_todo(int fd, std::string_view bytes);

}  // namespace salud
