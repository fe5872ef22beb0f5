// Contenido incorporado al programa al compilar (catálogos, preguntas, manifiesto de
// imágenes), para que ninguna pantalla dependa de encontrar archivos al ejecutarse.
#pragma once

#include <string_view>

namespace salud {

// "platos.txt", "plantas.tsv", "preguntas.txt" o "imagenes.manifiesto"; vacío si no existe.
std::string_view dato_incorporado(std::string_view nombre);

}  // namespace salud
