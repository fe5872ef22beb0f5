// El coste de la descripción accesible: el mismo fotograma sin ella (0) y con ella (1)
// en las pantallas con más controles o más texto (la lista alfabética de 77 filas, la
// ficha de planta más larga, el mes del calendario, el menú principal), y un fotograma
// con el tabulador y el anillo de foco. El presupuesto de un fotograma es 33,3 ms (30 por
// segundo); la diferencia entre 1 y 0 debe quedar por debajo del 1 % (333 µs).
#include <benchmark/benchmark.h>

#include <functional>

#include "bench/tocar.h"
#include "plantas/catalogo_plantas.h"
#include "programas/prueba/arnes.h"

namespace {

using salud::prueba::arnes;

void a_la_lista_abc(arnes& h) {
    salud::bench::tocar(h, "bot_guia_plantas");
    salud::bench::tocar(h, "bot_plantas_abc");
}

void a_la_planta_mas_larga(arnes& h) {
    const auto& p = h.g().des_plantas;
    std::size_t mejor = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const std::size_t largo = p[i].beneficios.size() + p[i].descripcion.size() +
                                  p[i].subtitulo.size() + p[i].cuerpo.size();
        if (largo > mejor) {
            mejor = largo;
            h.g().planta_mostrar = int(i);
        }
    }
    h.a().ir_a(salud::id_pantalla::planta);
}

void al_calendario(arnes& h) {
    salud::bench::tocar(h, "bot_gestionar_calorias");
    salud::bench::tocar(h, "bot_ver_entrada");
    h.fotogramas(8);  // las casillas llegan al quinto
}

void fotogramas(benchmark::State& estado, const std::function<void(arnes&)>& llegar) {
    arnes h;
    salud::bench::tocar(h, "entrar");
    llegar(h);
    h.fotograma();
    h.a().pedir_descripcion(estado.range(0) != 0);
    h.fotograma();
    for (auto _ : estado) h.fotograma();
}

void BM_descripcion_menu(benchmark::State& e) {
    fotogramas(e, [](arnes&) {});
}
void BM_descripcion_lista_abc(benchmark::State& e) {
    fotogramas(e, a_la_lista_abc);
}
void BM_descripcion_planta(benchmark::State& e) {
    fotogramas(e, a_la_planta_mas_larga);
}
void BM_descripcion_calendario(benchmark::State& e) {
    fotogramas(e, al_calendario);
}
BENCHMARK(BM_descripcion_menu)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_descripcion_lista_abc)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_descripcion_planta)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_descripcion_calendario)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Un tabulador en cada fotograma por la lista alfabética: mover el foco, traer la fila a
// la vista y dibujar el anillo.
void BM_tabulador_lista_abc(benchmark::State& estado) {
    arnes h;
    salud::bench::tocar(h, "entrar");
    a_la_lista_abc(h);
    h.describir();
    for (auto _ : estado) h.teclas({salud::tecla::tabulador});
}
BENCHMARK(BM_tabulador_lista_abc)->Unit(benchmark::kMicrosecond);

}  // namespace
