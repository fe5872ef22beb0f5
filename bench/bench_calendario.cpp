// Mediciones del calendario y de las estadísticas con un diario de veinte años (7.300
// días, todos con platos) en base.ini en disco: un fotograma entero del calendario (lógica
// y dibujo, sin pantalla), la vista del mes y el resumen mensual, leyendo con el diario
// de la aplicación y con el de referencia que relee el archivo en cada lectura.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/almacen_releyendo.h"
#include "diario/base_entradas.h"
#include "diario/estadisticas.h"
#include "diario/pantalla_calendario.h"
#include "plataforma/almacen_archivo.h"
#include "pruebas/arnes.h"

namespace {

using salud::fecha;

constexpr int veinte_anos = 7300;
const fecha ultimo_dia{2026, 12, 31};

std::string diario_de(int dias) {
    std::string bytes;
    for (int i = dias - 1; i >= 0; --i) {
        const int p = i % 250;
        bytes += "[" + salud::ini_fecha(salud::sumar_dias(ultimo_dia, -i)) +
                 "]\nmenu=" + std::to_string(p) + "," + std::to_string(p + 3) +
                 ",\ncalorias=" + std::to_string(900 + i % 1700) + "\n";
    }
    return bytes;
}

// La aplicación en el calendario de diciembre de 2026, ya con sus casillas.
struct calendario_lleno {
    calendario_lleno() {
        h.datos().escribir(diario_de(veinte_anos));
        h.tocar("entrar");
        h.a().ir_a("rm_calendario");
        h.fotogramas(salud::espera_casillas + 1);
    }
    salud::prueba::arnes h;
};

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
    const auto* archivo = dynamic_cast<salud::almacen_archivo*>(&c.h.datos());
    if (!archivo) {
        estado.SkipWithError("el arnés no guarda en disco");
        return;
    }
    const salud::almacen_releyendo referencia(archivo->archivo());
    const auto leer = salud::lector_de(referencia);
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
    const auto* archivo = dynamic_cast<salud::almacen_archivo*>(&c.h.datos());
    if (!archivo) {
        estado.SkipWithError("el arnés no guarda en disco");
        return;
    }
    const salud::almacen_releyendo referencia(archivo->archivo());
    const auto leer = salud::lector_de(referencia);
    for (auto _ : estado) benchmark::DoNotOptimize(salud::refrescar_estadisticas(leer, 2026, 12));
}
BENCHMARK(BM_refresco_estadisticas_releyendo)->Unit(benchmark::kMillisecond);

}  // namespace
