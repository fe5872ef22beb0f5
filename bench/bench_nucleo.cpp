// Medición del fotograma vacío del motor: el coste fijo de cada fotograma.
#include <benchmark/benchmark.h>

#include "bench/tocar.h"
#include "programas/prueba/arnes.h"

namespace {

void BM_fotograma_portada(benchmark::State& estado) {
    salud::prueba::arnes h;
    salud::bench::tocar(h, "entrar");
    for (auto _ : estado) h.fotograma();
}
BENCHMARK(BM_fotograma_portada);

}  // namespace
