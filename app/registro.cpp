/*
 * Links each screen identifier to the function that builds that screen, in one table shared by all
 * callers. A new id_pantalla value needs its row here as well as its name in app/pantallas.h,
 * where the static_assert counts names, not rows.
 */
#include "app/app.h"
#include "app/pantallas.h"

namespace salud {

// Todas las pantallas, cada una con su preparación, en el orden de id_pantalla.
const std::vector<std::pair<id_pantalla, app::preparacion>>& app::registro() {
    using enum id_pantalla;
    // Built on the first call and reused afterwards. Two rows pair differing names: menu is built
    // by preparar_menu_dolencias and menu2 by preparar_carrusel.
    static const std::vector<std::pair<id_pantalla, preparacion>> tabla{
        {preportada, preparar_preportada},
        {portada, preparar_portada},
        {anadir_entrada, preparar_anadir_entrada},
        {alerta, preparar_alerta},
        {menu_diario, preparar_menu_diario},
        {menu_diario_categorias, preparar_menu_diario_categorias},
        {menu_platos, preparar_menu_platos},
        {ficha_producto, preparar_ficha_producto},
        {mi_menu, preparar_mi_menu},
        {quitar_menu, preparar_quitar_menu},
        {buscar, preparar_buscar},
        {anadir_calorias, preparar_anadir_calorias},
        {nuevo_plato, preparar_nuevo_plato},
        {calendario, preparar_calendario},
        {estadisticas, preparar_estadisticas},
        {test_imc, preparar_test_imc},
        {imc_resultado, preparar_imc_resultado},
        {test, preparar_test},
        {portada_plantas, preparar_portada_plantas},
        {menu_abc, preparar_menu_abc},
        {menu, preparar_menu_dolencias},
        {menu_categorias, preparar_menu_categorias},
        {planta, preparar_planta},
        {guia, preparar_guia},
        {menu2, preparar_carrusel},
        {copia, preparar_copia},
        {copia_lista, preparar_copia_lista},
        {copia_confirmar, preparar_copia_confirmar},
        {copiar_dia, preparar_copiar_dia},
        {recientes, preparar_recientes},
        {perfil, preparar_perfil},
        {peso, preparar_peso},
    };
    // The table is static, so the returned reference stays valid after the call and no copy is
    // made.
    return tabla;
}

}  // namespace salud
