#include "app/app.h"
#include "app/pantallas.h"

namespace salud {

// Todas las pantallas. Una entrada sin preparación aún no se puede abrir.
const std::vector<std::pair<std::string_view, app::preparacion>>& app::registro() {
    static const std::vector<std::pair<std::string_view, preparacion>> tabla{
        {"rm_preportada", preparar_preportada},
        {"rm_portada", preparar_portada},
        {"rm_anadir_entrada", nullptr},
        {"rm_alerta", nullptr},
        {"rm_menu_diario", nullptr},
        {"rm_menu_diario_categorias", nullptr},
        {"rm_menu_platos", nullptr},
        {"rm_ficha_producto", nullptr},
        {"rm_mi_menu", nullptr},
        {"rm_quitar_menu", nullptr},
        {"rm_calendario", nullptr},
        {"rm_estadisticas", nullptr},
        {"rm_test_imc", nullptr},
        {"rm_imc_resultado", nullptr},
        {"rm_test", nullptr},
        {"rm_portada_plantas", nullptr},
        {"rm_menu_abc", nullptr},
        {"rm_menu", nullptr},
        {"rm_menu_categorias", nullptr},
        {"rm_planta", nullptr},
        {"rm_guia", nullptr},
        {"rm_menu2", nullptr},
    };
    return tabla;
}

}  // namespace salud
