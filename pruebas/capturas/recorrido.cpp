#include "pruebas/capturas/recorrido.h"

namespace salud::prueba {

const std::vector<paso_recorrido>& recorrido() {
    static const std::vector<paso_recorrido> pasos{
        {"rm_preportada", [](arnes& h) { h.fotogramas(2); }},
        {"rm_portada",
         [](arnes& h) {
             h.tocar("entrar");
             h.fotogramas(2);
         }},
    };
    return pasos;
}

std::string_view pantalla_del_paso(std::string_view archivo) {
    return archivo.substr(0, archivo.find('-'));
}

}  // namespace salud::prueba
