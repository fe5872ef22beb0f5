// Fotogramas de la guía sin pantalla: la ficha de la planta de textos más largos, que
// parte sus textos en cada fotograma, y la lista alfabética de 77 filas.
#include <benchmark/benchmark.h>

#include "bench/tocar.h"
#include "plantas/catalogo_plantas.h"
#include "programas/prueba/arnes.h"

namespace {

int registro_mas_largo(const std::vector<salud::registro_planta>& p) {
    std::size_t mejor = 0;
    int r = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const std::size_t largo = p[i].beneficios.size() + p[i].descripcion.size() +
                                  p[i].subtitulo.size() + p[i].cuerpo.size();
        if (largo > mejor) {
            mejor = largo;
            r = int(i);
        }
    }
    return r;
}

void BM_fotograma_planta(benchmark::State& estado) {
    salud::prueba::arnes h;
    salud::bench::tocar(h, "entrar");
    h.g().planta_mostrar = registro_mas_largo(h.g().des_plantas);
    h.a().ir_a(salud::id_pantalla::planta);
    h.fotograma();
    for (auto _ : estado) h.fotograma();
}
BENCHMARK(BM_fotograma_planta)->Unit(benchmark::kMicrosecond);

void BM_fotograma_abc(benchmark::State& estado) {
    salud::prueba::arnes h;
    salud::bench::tocar(h, "entrar");
    salud::bench::tocar(h, "bot_guia_plantas");
    salud::bench::tocar(h, "bot_plantas_abc");
    for (auto _ : estado) h.fotograma();
}
BENCHMARK(BM_fotograma_abc)->Unit(benchmark::kMicrosecond);

}  // namespace
