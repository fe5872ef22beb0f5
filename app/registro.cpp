#include "app/app.h"
#include "app/pantallas.h"

namespace salud {

// Todas las pantallas, cada una con su preparación.
const std::vector<std::pair<std::string_view, app::preparacion>>& app::registro() {
    static const std::vector<std::pair<std::string_view, preparacion>> tabla{
        {"rm_preportada", preparar_preportada},
        {"rm_portada", preparar_portada},
        {"rm_anadir_entrada", preparar_anadir_entrada},
        {"rm_alerta", preparar_alerta},
        {"rm_menu_diario", preparar_menu_diario},
        {"rm_menu_diario_categorias", preparar_menu_diario_categorias},
        {"rm_menu_platos", preparar_menu_platos},
        {"rm_ficha_producto", preparar_ficha_producto},
        {"rm_mi_menu", preparar_mi_menu},
        {"rm_quitar_menu", preparar_quitar_menu},
        {"rm_buscar", preparar_buscar},
        {"rm_anadir_calorias", preparar_anadir_calorias},
        {"rm_nuevo_plato", preparar_nuevo_plato},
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
        {"rm_copia", preparar_copia},
        {"rm_copia_lista", preparar_copia_lista},
        {"rm_copia_confirmar", preparar_copia_confirmar},
        {"rm_copiar_dia", preparar_copiar_dia},
        {"rm_recientes", preparar_recientes},
    };
    return tabla;
}

}  // namespace salud
