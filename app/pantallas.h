// Preparaciones de las pantallas: cada una crea su controlador. El registro
// (app/registro.cpp) las asocia a su nombre rm_.
#pragma once

namespace salud {

class app;

void preparar_preportada(app& a);
void preparar_portada(app& a);
void preparar_anadir_entrada(app& a);
void preparar_alerta(app& a);
void preparar_menu_diario(app& a);
void preparar_menu_diario_categorias(app& a);
void preparar_menu_platos(app& a);
void preparar_ficha_producto(app& a);
void preparar_mi_menu(app& a);
void preparar_quitar_menu(app& a);
void preparar_buscar(app& a);
void preparar_anadir_calorias(app& a);
void preparar_nuevo_plato(app& a);
void preparar_calendario(app& a);
void preparar_estadisticas(app& a);
void preparar_test_imc(app& a);
void preparar_imc_resultado(app& a);
void preparar_test(app& a);
void preparar_portada_plantas(app& a);
void preparar_menu_abc(app& a);
void preparar_menu_dolencias(app& a);
void preparar_menu_categorias(app& a);
void preparar_planta(app& a);
void preparar_guia(app& a);
void preparar_carrusel(app& a);
void preparar_copia(app& a);
void preparar_copia_lista(app& a);
void preparar_copia_confirmar(app& a);
void preparar_copiar_dia(app& a);
void preparar_recientes(app& a);

}  // namespace salud
