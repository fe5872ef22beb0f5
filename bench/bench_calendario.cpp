// Mediciones del calendario y de las estadísticas con un diario de veinte años (7.300
// días, todos con platos) en base.ini en disco: un fotograma entero del calendario (lógica
// y dibujo, sin pantalla), la vista del mes y el resumen mensual, leyendo con el diario
// de la aplicación y con el de referencia que relee el archivo en cada lectura.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "bench/almacen_releyendo.h"
#include "bench/diario_sintetico.h"
#include "diario/base_entradas.h"
#include "diario/estadisticas.h"
#include "diario/pantalla_calendario.h"
#include "programas/almacen_archivo.h"
#include "programas/prueba/arnes.h"

namespace {

constexpr int veinte_anos = 7300;
using salud::bench::diario_de;

// La aplicación en el calendario de diciembre de 2026, ya con sus casillas.
struct calendario_lleno {
    calendario_lleno() {
        h.datos().escribir(diario_de(veinte_anos));
        h.tocar("entrar");
        h.a().ir_a(salud::id_pantalla::calendario);
        h.fotogramas(salud::espera_casillas + 1);
    }
    salud::prueba::arnes h;
};

// El diario de referencia que relee el archivo del arnés en cada lectura.
std::optional<salud::almacen_releyendo> referencia_de(calendario_lleno& c,
                                                      benchmark::State& estado) {
    const auto* archivo = dynamic_cast<salud::almacen_archivo*>(&c.h.datos());
    if (!archivo) {
        estado.SkipWithError("el arnés no guarda en disco");
        return std::nullopt;
    }
    return salud::almacen_releyendo(archivo->archivo());
}

void BM_fotograma_calendario(benchmark::State& estado) {
    calendario_lleno c;
    for (auto _ : estado) c.h.fotograma();
}
BENCHMARK(BM_fotograma_calendario)->Unit(benchmark::kMicrosecond);

// Solo lo que lee el diario en cada fotograma: cabecera, números y líneas de calorías.
void BM_vista_calendario(benchmark::State& estado) {
    calendario_lleno c;
    const auto leer = salud::lector_de(c.h.a().diario());
    for (auto _ : estado) {
        c.h.lienzo_.comenzar_fotograma();
        salud::dibujar_vista_mes(c.h.lienzo_, leer, 2026, 12);
    }
}
BENCHMARK(BM_vista_calendario)->Unit(benchmark::kMicrosecond);

void BM_vista_calendario_releyendo(benchmark::State& estado) {
    calendario_lleno c;
    const auto referencia = referencia_de(c, estado);
    if (!referencia) return;
    const auto leer = salud::lector_de(*referencia);
    for (auto _ : estado) {
        c.h.lienzo_.comenzar_fotograma();
        salud::dibujar_vista_mes(c.h.lienzo_, leer, 2026, 12);
    }
}
BENCHMARK(BM_vista_calendario_releyendo)->Unit(benchmark::kMillisecond);

void BM_refresco_estadisticas(benchmark::State& estado) {
    calendario_lleno c;
    const auto leer = salud::lector_de(c.h.a().diario());
    for (auto _ : estado) benchmark::DoNotOptimize(salud::refrescar_estadisticas(leer, 2026, 12));
}
BENCHMARK(BM_refresco_estadisticas)->Unit(benchmark::kMicrosecond);

void BM_refresco_estadisticas_releyendo(benchmark::State& estado) {
    calendario_lleno c;
    const auto referencia = referencia_de(c, estado);
    if (!referencia) return;
    const auto leer = salud::lector_de(*referencia);
    for (auto _ : estado) benchmark::DoNotOptimize(salud::refrescar_estadisticas(leer, 2026, 12));
}
BENCHMARK(BM_refresco_estadisticas_releyendo)->Unit(benchmark::kMillisecond);

}  // namespace
