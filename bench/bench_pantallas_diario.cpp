// Fotogramas de las listas del diario sin pantalla: la categoría con más platos (Frutas y
// verduras, 66) y un menú del día de 200 entradas, cada fila probada y dibujada en
// cada fotograma. La meta es el 1 % de los 33 ms de un fotograma.
#include <benchmark/benchmark.h>

#include <string>

#include "programas/prueba/arnes.h"

namespace {

void BM_fotograma_platos(benchmark::State& estado) {
    salud::prueba::arnes h;
    h.tocar("entrar");
    h.tocar("bot_gestionar_calorias");
    h.g().categoria_selecionada = 3;
    h.a().ir_a("rm_menu_platos");
    h.fotograma();
    for (auto _ : estado) h.fotograma();
}
BENCHMARK(BM_fotograma_platos)->Unit(benchmark::kMicrosecond);

void BM_fotograma_mi_menu(benchmark::State& estado) {
    salud::prueba::arnes h;
    std::string menu;
    for (int i = 0; i < 200; ++i) menu += std::to_string((i * 37) % 256) + ",";
    h.datos().escribir("[2026-12-23]\nmenu=" + menu + "\ncalorias=40000\n");
    h.tocar("entrar");
    h.tocar("bot_gestionar_calorias");
    h.tocar("bot_cesta");
    h.fotograma();
    for (auto _ : estado) h.fotograma();
}
BENCHMARK(BM_fotograma_mi_menu)->Unit(benchmark::kMicrosecond);

}  // namespace
