#include "pruebas/capturas/recorrido.h"

namespace salud::prueba {

namespace {
void ir_a_guia(arnes& h) {
    h.tocar("entrar");
    h.tocar("bot_guia_plantas");
    h.fotogramas(2);
}
}  // namespace

const std::vector<paso_recorrido>& recorrido() {
    static const std::vector<paso_recorrido> pasos{
        {"rm_preportada", [](arnes& h) { h.fotogramas(2); }},
        {"rm_portada",
         [](arnes& h) {
             h.tocar("entrar");
             h.fotogramas(2);
         }},
        // Guía de plantas.
        {"rm_portada_plantas", [](arnes& h) { ir_a_guia(h); }},
        {"rm_menu_abc",
         [](arnes& h) {
             ir_a_guia(h);
             h.tocar("bot_plantas_abc");
             h.fotogramas(2);
         }},
        {"rm_menu",
         [](arnes& h) {
             ir_a_guia(h);
             h.tocar("bot_plantas_categoria");
             h.fotogramas(2);
         }},
        {"rm_menu_categorias",
         [](arnes& h) {
             ir_a_guia(h);
             h.tocar("bot_peso");
             h.fotogramas(2);
         }},
        {"rm_planta-larga",
         [](arnes& h) {
             ir_a_guia(h);
             h.g().planta_mostrar = 45;  // hipérico: la descripción más larga
             h.g().listado_plan = 0;
             h.a().ir_a("rm_planta");
             h.fotograma();
             h.arrastrar(300, 560, 300, 8);
             h.fotogramas(2);
         }},
        {"rm_planta-corta",
         [](arnes& h) {
             ir_a_guia(h);
             h.tocar("bot_plantas_abc");
             h.fotograma();
             h.tocar_en(300, 150);
             h.fotogramas(2);
         }},
        {"rm_menu2",
         [](arnes& h) {
             ir_a_guia(h);
             h.tocar("boton_abc");
             h.fotogramas(2);
         }},
        {"rm_guia",
         [](arnes& h) {
             ir_a_guia(h);
             h.tocar("cabecera_portada");
             h.fotogramas(2);
         }},
        {"rm_test_imc",
         [](arnes& h) {
             h.tocar("entrar");
             h.tocar("bot_test_imc");
             for (int i = 0; i < 12; ++i) h.tocar("altura_mas");
             for (int i = 0; i < 8; ++i) h.tocar("peso_mas");
             h.fotogramas(2);
         }},
        {"rm_imc_resultado",
         [](arnes& h) {
             h.tocar("entrar");
             h.tocar("bot_test_imc");
             for (int i = 0; i < 12; ++i) h.tocar("altura_mas");
             for (int i = 0; i < 8; ++i) h.tocar("peso_mas");
             h.tocar("bot_ver_resultado");
             h.fotogramas(2);
         }},
        {"rm_test-pregunta",
         [](arnes& h) {
             h.tocar("entrar");
             h.tocar("cabecera_test");
             h.fotogramas(2);
         }},
        {"rm_test-resultado",
         [](arnes& h) {
             h.tocar("entrar");
             h.tocar("cabecera_test");
             for (const char* r : {"test_no", "test_si", "test_si", "test_si", "test_no",
                                   "test_si", "test_si"})
                 h.tocar(r);
             h.fotogramas(2);
         }},
    };
    return pasos;
}

std::string_view pantalla_del_paso(std::string_view archivo) {
    return archivo.substr(0, archivo.find('-'));
}

}  // namespace salud::prueba
