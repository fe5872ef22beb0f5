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
        {"rm_calendario", preparar_calendario},
        {"rm_estadisticas", preparar_estadisticas},
        {"rm_test_imc", preparar_test_imc},
        {"rm_imc_resultado", preparar_imc_resultado},
        {"rm_test", preparar_test},
        {"rm_portada_plantas", preparar_portada_plantas},
        {"rm_menu_abc", preparar_menu_abc},
        {"rm_menu", preparar_menu_dolencias},
        {"rm_menu_categorias", preparar_menu_categorias},
        {"rm_planta", preparar_planta},
        {"rm_guia", preparar_guia},
        {"rm_menu2", preparar_carrusel},
    };
    return tabla;
}

}  // namespace salud
