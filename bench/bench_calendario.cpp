// Mediciones del calendario y de las estadísticas con un diario de veinte años (7.300
// días, todos con platos) en base.ini en disco: un fotograma entero del calendario (lógica
// y dibujo, sin pantalla), la vista del mes y el resumen mensual, leyendo con el diario
// de la aplicación y con el de referencia que relee el archivo en cada lectura.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "bench/almacen_releyendo.h"
#include "bench/diario_sintetico.h"
#include "bench/tocar.h"
#include "diario/base_entradas.h"
#include "diario/estadisticas.h"
#include "diario/pantalla_calendario.h"
#include "diario/pantalla_recientes.h"
#include "diario/resumen_dia.h"
#include "programas/almacen_archivo.h"
#include "programas/prueba/arnes.h"

namespace {

constexpr int veinte_anos = 7300;
using salud::bench::diario_de;

// La aplicación en el calendario de diciembre de 2026, ya con sus casillas.
struct calendario_lleno {
    calendario_lleno() {
        h.datos().escribir(diario_de(veinte_anos));
        salud::bench::tocar(h, "entrar");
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

// La media diaria de nutrientes del mes que añade el refresco de las estadísticas.
void BM_media_del_mes(benchmark::State& estado) {
    calendario_lleno c;
    auto& diario = c.h.a().diario();
    const auto leer = [&diario](salud::fecha f) { return diario.leer_entradas_dia(f); };
    for (auto _ : estado) benchmark::DoNotOptimize(salud::media_del_mes(leer, 2026, 12));
}
BENCHMARK(BM_media_del_mes)->Unit(benchmark::kMicrosecond);

// Los recientes de un diario de veinte años con pocos platos distintos (siempre los
// mismos cuatro), que obliga a mirarlo entero: el peor caso de la fila «Recientes».
void BM_recientes_pocos_distintos(benchmark::State& estado) {
    salud::prueba::arnes h;
    std::string bytes;
    for (int i = veinte_anos - 1; i >= 0; --i)
        bytes += "[" + salud::ini_fecha(salud::sumar_dias(salud::bench::ultimo_dia_sintetico, -i)) +
                 "]\nmenu=5,183,c183:1.50:225:39:7.50:0,r:250:Bar,\ncalorias=775\n";
    h.datos().escribir(bytes);
    if (salud::recientes_del_diario(h.a().diario()).size() != 3) {
        estado.SkipWithError("el diario no da sus tres recientes");
        return;
    }
    for (auto _ : estado) benchmark::DoNotOptimize(salud::recientes_del_diario(h.a().diario()));
}
BENCHMARK(BM_recientes_pocos_distintos)->Unit(benchmark::kMillisecond);

void BM_refresco_estadisticas_releyendo(benchmark::State& estado) {
    calendario_lleno c;
    const auto referencia = referencia_de(c, estado);
    if (!referencia) return;
    const auto leer = salud::lector_de(*referencia);
    for (auto _ : estado) benchmark::DoNotOptimize(salud::refrescar_estadisticas(leer, 2026, 12));
}
BENCHMARK(BM_refresco_estadisticas_releyendo)->Unit(benchmark::kMillisecond);

}  // namespace
