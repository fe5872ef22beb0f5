// Fotogramas de las listas del diario sin pantalla: la categoría con más platos (Frutas y
// verduras, 66) y un menú del día de 200 entradas, cada fila probada y dibujada en
// cada fotograma. La meta es el 1 % de los 33 ms de un fotograma.
#include <benchmark/benchmark.h>

#include <string>

#include "diario/base_entradas.h"
#include "diario/resumen_dia.h"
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

namespace {

// Una letra en el buscador: la búsqueda entre los 256 platos del catálogo y 200 propios,
// y el fotograma siguiente con la lista nueva. Se alternan una letra y su borrado, así
// que cada vuelta es una búsqueda entera.
void BM_buscar(benchmark::State& estado) {
    salud::prueba::arnes h;
    h.tocar("entrar");
    for (int i = 0; i < 200; ++i) {
        salud::plato_propio p;
        p.nombre = "Receta de la casa número " + std::to_string(i);
        p.calorias = 100 + i;
        h.a().diario().crear_plato_propio(p);
    }
    h.tocar("bot_gestionar_calorias");
    h.a().ir_a("rm_buscar");
    h.fotograma();
    h.escribir("pollo a");
    bool borrar = false;
    for (auto _ : estado) {
        if (borrar)
            h.retroceso();
        else
            h.escribir("s");
        borrar = !borrar;
    }
}
BENCHMARK(BM_buscar)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// Los nutrientes de un día de 200 entradas, lo que hace el menú del día al entrar: leer
// sus entradas del diario y sumarlas. Mezcla lo que hay en un día real: raciones del
// catálogo, otras cantidades (raciones y gramos), un plato propio y calorías añadidas.
void BM_nutrientes_dia(benchmark::State& estado) {
    salud::prueba::arnes h;
    std::string menu;
    for (int i = 0; i < 200; ++i) {
        switch (i % 5) {
            case 0:
            case 1:
                menu += std::to_string((i * 37) % 256);
                break;
            case 2:
                menu += "c183:1.50:225:39:7.50:0";
                break;
            case 3:
                menu += i % 2 ? "c5:150g:225:45:4.80:0" : "p1:350:12:20.50::Tortilla";
                break;
            default:
                menu += "r:250:Menú del bar";
                break;
        }
        menu += ",";
    }
    h.datos().escribir("[2026-12-23]\nmenu=" + menu + "\ncalorias=40000\n");
    const salud::fecha dia{2026, 12, 23};
    if (h.a().diario().leer_entradas_dia(dia).size() != 200) {
        estado.SkipWithError("el día no tiene 200 entradas");
        return;
    }
    for (auto _ : estado) {
        const salud::nutrientes_dia n =
            salud::sumar_nutrientes(h.a().diario().leer_entradas_dia(dia));
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_nutrientes_dia)->Unit(benchmark::kMicrosecond);

}  // namespace
