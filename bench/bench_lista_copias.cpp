// Cuánto tarda y cuánta memoria pide abrir «Recuperar una copia» con cinco copias de
// 63 MiB en la carpeta (cada una, veinte años de diario repetidos hasta ese tamaño). Es
// un programa aparte, y no un caso de bench_salud, porque el pico de memoria del proceso
// solo dice algo si no lo ha subido antes otra medición.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/pantallas.h"
#include "bench/diario_sintetico.h"
#include "programas/prueba/arnes.h"

namespace {

constexpr int copias = 5;
constexpr std::size_t tamano_copia = std::size_t(63) << 20;

// El pico de memoria residente del proceso, en MiB: VmHWM, que clear_refs pone a cero.
double pico_mib() {
    std::ifstream status("/proc/self/status");
    std::string linea;
    while (std::getline(status, linea))
        if (linea.starts_with("VmHWM:")) return std::stod(linea.substr(6)) / 1024;
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return double(uso.ru_maxrss) / 1024;
}

// Segundos de CPU del proceso (usuario y sistema): con el equipo cargado, el tiempo de
// reloj dice más de los otros procesos que de este.
double cpu_s() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return double(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) +
           double(uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1e6;
}

bool poner_a_cero_el_pico() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    return bool(clear.flush());
}

}  // namespace

int main() {
    salud::prueba::arnes h({{2026, 12, 31}, 10, 0, 0});
    const std::string bloque = salud::bench::diario_de(7300);
    std::filesystem::create_directories(h.carpeta_copias());
    // Se escriben a trozos: el programa no tiene nunca una copia entera en memoria.
    for (int i = 0; i < copias; ++i) {
        std::ofstream f(
            h.carpeta_copias() / ("diario-salud-2026-12-" + std::to_string(20 + i) + ".ini"),
            std::ios::binary);
        for (std::size_t n = 0; n < tamano_copia; n += bloque.size())
            f.write(bloque.data(), std::streamsize(std::min(bloque.size(), tamano_copia - n)));
        if (!f.flush()) {
            std::fprintf(stderr, "no se han podido escribir las copias\n");
            return 1;
        }
    }
    const double antes = pico_mib();
    const double cpu_antes = cpu_s();
    const bool a_cero = poner_a_cero_el_pico();
    const auto inicio = std::chrono::steady_clock::now();
    h.a().ir_a(salud::id_pantalla::copia_lista);
    h.fotograma();
    const std::chrono::duration<double> tarda = std::chrono::steady_clock::now() - inicio;
    const double pico = pico_mib();
    const double cpu = cpu_s() - cpu_antes;
    int resumidas = 0;
    for (const std::string& t : h.textos())
        if (t.find(" · 7300 días con platos") != std::string::npos) ++resumidas;
    if (h.a().pantalla_actual() != salud::id_pantalla::copia_lista || resumidas != copias) {
        std::fprintf(stderr, "la lista no ha resumido las copias\n");
        for (const auto& t : h.textos()) std::fprintf(stderr, "  %s\n", t.c_str());
        return 1;
    }
    std::printf(
        "Lista de copias, %d copias de %zu MiB: %.2f s (%.2f s de CPU), pico de memoria %.0f "
        "MiB%s\n",
        copias, tamano_copia >> 20, tarda.count(), cpu, pico,
        a_cero ? "" : " (pico del proceso entero)");
    std::printf("(antes de abrirla el proceso llevaba un pico de %.0f MiB)\n", antes);
    return 0;
}
