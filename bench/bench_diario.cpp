// Mediciones del diario sobre diarios de 1, 365 y 7.300 días en una carpeta temporal:
// el mes del calendario con el diario en memoria y releyendo en cada operación, y
// añadir un plato frente a la sustitución duradera desnuda de un archivo igual.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "bench/almacen_releyendo.h"
#include "bench/diario_sintetico.h"
#include "diario/base_entradas.h"
#include "programas/almacen_archivo.h"

namespace {

using salud::fecha;

const fecha ultimo_dia{2026, 12, 31};

class carpeta_temporal {
  public:
    carpeta_temporal() {
        std::string plantilla =
            (std::filesystem::temp_directory_path() / "salud-bench-XXXXXX").string();
        if (::mkdtemp(plantilla.data())) ruta = plantilla;
    }
    ~carpeta_temporal() {
        std::error_code ec;
        std::filesystem::remove_all(ruta, ec);
    }
    std::filesystem::path ruta;
};

using salud::bench::diario_de;

struct diario_en_disco {
    explicit diario_en_disco(int dias) { archivo.escribir(diario_de(dias)); }
    carpeta_temporal carpeta;
    salud::almacen_archivo archivo{carpeta.ruta};
};

// Las lecturas de un mes: 31 veces cada una, tenga o no platos el día, para que el
// número de lecturas no dependa de cuántos días del mes hay en el diario.
template <class Diario>
double mes_de_calendario(Diario& d) {
    double suma = 0;
    for (int dia = 1; dia <= 31; ++dia) {
        suma += d.dia_con_menu({2026, 12, dia}) ? 1 : 0;
        suma += d.leer_calorias_dia({2026, 12, dia});
    }
    return suma;
}

void BM_mes_calendario(benchmark::State& estado) {
    diario_en_disco disco(int(estado.range(0)));
    salud::base_entradas diario(disco.archivo);
    for (auto _ : estado) benchmark::DoNotOptimize(mes_de_calendario(diario));
}
BENCHMARK(BM_mes_calendario)->Arg(1)->Arg(365)->Arg(7300);

void BM_mes_calendario_releyendo(benchmark::State& estado) {
    diario_en_disco disco(int(estado.range(0)));
    const salud::almacen_releyendo diario(disco.archivo.archivo());
    for (auto _ : estado) benchmark::DoNotOptimize(mes_de_calendario(diario));
}
BENCHMARK(BM_mes_calendario_releyendo)->Arg(1)->Arg(365)->Arg(7300)->Unit(benchmark::kMicrosecond);

// Añadir un plato a un día y, fuera del tiempo medido, quitarlo: el diario tiene siempre
// el mismo tamaño, y cada vuelta mide lo mismo.
void BM_anadir_plato(benchmark::State& estado) {
    const int dias = int(estado.range(0));
    diario_en_disco disco(dias);
    salud::base_entradas diario(disco.archivo);
    int i = 0;
    for (auto _ : estado) {
        const fecha f = salud::sumar_dias(ultimo_dia, -(i++ % dias));
        benchmark::DoNotOptimize(diario.anadir_plato(f, 20));
        estado.PauseTiming();
        diario.quitar_plato(f, 20);
        estado.ResumeTiming();
    }
}

// La sustitución duradera sin nada más: temporal, write, fsync, rename, fsync de la carpeta.
void BM_escritura_directa(benchmark::State& estado) {
    carpeta_temporal carpeta;
    const std::string bytes = diario_de(int(estado.range(0)));
    const std::string temporal = (carpeta.ruta / "base.ini.tmp").string();
    const std::string destino = (carpeta.ruta / "base.ini").string();
    for (auto _ : estado) {
        const int fd = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size()) ||
            ::fsync(fd) != 0 || ::close(fd) != 0 ||
            ::rename(temporal.c_str(), destino.c_str()) != 0) {
            estado.SkipWithError("no se pudo escribir");
            break;
        }
        const int dir = ::open(carpeta.ruta.c_str(), O_RDONLY | O_DIRECTORY);
        ::fsync(dir);
        ::close(dir);
    }
}

// Cada tamaño, añadir y escribir a secas una tras otra: el disco de la máquina cambia de
// humor, y así las dos cifras de cada par se toman en el mismo momento.
BENCHMARK(BM_anadir_plato)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_escritura_directa)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_anadir_plato)->Arg(365)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_escritura_directa)->Arg(365)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_anadir_plato)->Arg(7300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_escritura_directa)->Arg(7300)->Unit(benchmark::kMicrosecond);

}  // namespace
