// Mediciones del peso con un diario de veinte años (7.300 días, todos con platos y una
// pesada): la tendencia de un año para la gráfica, la de hoy y la serie entera; lo que se
// deduce para hoy (pesadas, ritmo, gasto y objetivo, leídos del diario) y un fotograma
// entero de la pantalla del peso (lógica y dibujo, sin pantalla). La meta es el 1 % de los
// 33 ms de un fotograma.
#include <benchmark/benchmark.h>

#include "app/pantallas.h"
#include "bench/diario_sintetico.h"
#include "bench/tocar.h"
#include "diario/peso.h"
#include "diario/registro_peso.h"
#include "programas/prueba/arnes.h"

namespace {

constexpr int veinte_anos = 7300;
const salud::fecha_hora ultimo_dia{salud::bench::ultimo_dia_sintetico, 10, 0, 0};

struct diario_con_pesadas {
    diario_con_pesadas() : h(ultimo_dia) {
        h.datos().escribir(salud::bench::diario_con_pesadas_de(veinte_anos));
        salud::bench::tocar(h, "entrar");
    }
    salud::prueba::arnes h;
};

void BM_tendencia_peso(benchmark::State& estado) {
    diario_con_pesadas d;
    const std::vector<salud::pesada> pesadas = salud::leer_pesadas(d.h.a().diario());
    if (pesadas.size() != std::size_t(veinte_anos)) {
        estado.SkipWithError("el diario no tiene una pesada al día");
        return;
    }
    // Lo que lee la pantalla del peso: la serie de la gráfica más larga, un año.
    const salud::fecha desde = salud::sumar_dias(salud::bench::ultimo_dia_sintetico, -364);
    for (auto _ : estado) benchmark::DoNotOptimize(salud::tendencia_peso(pesadas, desde));
}
BENCHMARK(BM_tendencia_peso)->Unit(benchmark::kMicrosecond);

// La tendencia de hoy (la que usa el objetivo) y la serie entera de veinte años.
void BM_tendencia_peso_actual(benchmark::State& estado) {
    diario_con_pesadas d;
    const std::vector<salud::pesada> pesadas = salud::leer_pesadas(d.h.a().diario());
    for (auto _ : estado) benchmark::DoNotOptimize(salud::tendencia_actual(pesadas));
}
BENCHMARK(BM_tendencia_peso_actual)->Unit(benchmark::kMicrosecond);

void BM_tendencia_peso_entera(benchmark::State& estado) {
    diario_con_pesadas d;
    const std::vector<salud::pesada> pesadas = salud::leer_pesadas(d.h.a().diario());
    for (auto _ : estado) benchmark::DoNotOptimize(salud::tendencia_peso(pesadas));
}
BENCHMARK(BM_tendencia_peso_entera)->Unit(benchmark::kMicrosecond);

void BM_situacion_peso(benchmark::State& estado) {
    diario_con_pesadas d;
    for (auto _ : estado)
        benchmark::DoNotOptimize(
            salud::situacion_en(d.h.a().diario(), salud::bench::ultimo_dia_sintetico));
}
BENCHMARK(BM_situacion_peso)->Unit(benchmark::kMicrosecond);

// Lo que hace cada pantalla del diario con cabecera al crearse: el objetivo del día.
void BM_objetivo_del_dia(benchmark::State& estado) {
    diario_con_pesadas d;
    for (auto _ : estado)
        benchmark::DoNotOptimize(
            salud::objetivo_del_dia(d.h.a().diario(), salud::bench::ultimo_dia_sintetico));
}
BENCHMARK(BM_objetivo_del_dia)->Unit(benchmark::kMicrosecond);

void BM_fotograma_peso(benchmark::State& estado) {
    diario_con_pesadas d;
    d.h.a().ir_a(salud::id_pantalla::peso);
    d.h.fotograma();
    if (d.h.pantalla() != salud::nombre_pantalla(salud::id_pantalla::peso)) {
        estado.SkipWithError("no se llega a la pantalla del peso");
        return;
    }
    for (auto _ : estado) d.h.fotograma();
}
BENCHMARK(BM_fotograma_peso)->Unit(benchmark::kMicrosecond);

}  // namespace
