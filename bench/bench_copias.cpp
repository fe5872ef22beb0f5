// Lo que cuestan las copias con un diario de veinte años (7.300 días): el resumen que
// enseña la pantalla de copias y entrar en el centro del diario cuando hay que mirar si
// toca el recordatorio (sin copia reciente hay que contar días) y cuando no, y entrar en la
// pantalla de copias, que resume el diario entero y prepara sus dos archivos.
#include <benchmark/benchmark.h>

#include "bench/diario_sintetico.h"
#include "bench/tocar.h"
#include "diario/copia_seguridad.h"
#include "programas/prueba/arnes.h"

namespace {

constexpr int veinte_anos = 7300;

void BM_resumir_diario(benchmark::State& estado) {
    const std::string bytes = salud::bench::diario_de(veinte_anos);
    for (auto _ : estado) benchmark::DoNotOptimize(salud::resumir_diario(bytes));
}
BENCHMARK(BM_resumir_diario)->Unit(benchmark::kMillisecond);

void entrar_en_el_centro(benchmark::State& estado, bool copia_reciente) {
    salud::prueba::arnes h({{2026, 12, 31}, 10, 0, 0});
    h.datos().escribir(salud::bench::diario_de(veinte_anos));
    if (copia_reciente) h.copias().anotar("ultima", "2026-12-30");
    salud::bench::tocar(h, "entrar");
    salud::bench::tocar(h, "bot_gestionar_calorias");
    for (auto _ : estado) {
        h.a().ir_a(salud::id_pantalla::anadir_entrada);
        h.fotograma();
    }
}

void BM_entrar_centro_sin_copia(benchmark::State& estado) {
    entrar_en_el_centro(estado, false);
}
BENCHMARK(BM_entrar_centro_sin_copia)->Unit(benchmark::kMillisecond);

void BM_entrar_centro_con_copia_reciente(benchmark::State& estado) {
    entrar_en_el_centro(estado, true);
}
BENCHMARK(BM_entrar_centro_con_copia_reciente)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

void BM_entrar_copias(benchmark::State& estado) {
    salud::prueba::arnes h({{2026, 12, 31}, 10, 0, 0});
    h.datos().escribir(salud::bench::diario_de(veinte_anos));
    salud::bench::tocar(h, "entrar");
    salud::bench::tocar(h, "bot_gestionar_calorias");
    salud::bench::tocar(h, "bot_copia_seguridad");
    for (auto _ : estado) {
        h.a().ir_a(salud::id_pantalla::copia);
        h.fotograma();
    }
}
BENCHMARK(BM_entrar_copias)->Unit(benchmark::kMillisecond);

}  // namespace
