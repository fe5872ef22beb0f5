// Los pasos del recorrido de capturas: cada uno lleva una app recién arrancada (en
// rm_preportada, con fecha 2026-12-23) hasta una pantalla, y el recorrido guarda el
// último fotograma con el nombre del paso. El nombre es el de la pantalla a la que se
// llega, con un sufijo tras "-" si la pantalla sale en varios estados
// ("rm_planta-larga"). Quien añade una pantalla añade aquí sus pasos.
// No dibuja ni guarda nada: eso es del programa de capturas.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "programas/prueba/arnes.h"

namespace salud::prueba {

struct paso_recorrido {
    std::string_view archivo;  // sin ".png"
    std::function<void(arnes&)> hacer;
    // La pantalla a la que llega, si no es la del nombre (una captura que se agrupa con
    // las de otra pantalla, como el recordatorio de copia en el centro del diario).
    std::string_view pantalla = {};
};

const std::vector<paso_recorrido>& recorrido();

// La pantalla que el nombre del paso dice: lo que va antes del primer "-".
std::string_view pantalla_del_paso(std::string_view archivo);
// La pantalla a la que llega un paso: la suya, o la de su nombre.
std::string_view pantalla_del_paso(const paso_recorrido& paso);

}  // namespace salud::prueba
