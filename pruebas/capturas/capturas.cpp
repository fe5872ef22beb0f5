// El recorrido de capturas: lleva la app por cada paso de pruebas/capturas/recorrido.cpp
// y guarda el último fotograma de cada uno como PNG, dibujado por el lienzo SDL real en
// el controlador de vídeo sin pantalla de SDL, al doble de resolución. Sale con un valor
// distinto de 0 si algún paso falla. Con --medir (make capturas) cronometra además 30
// fotogramas quietos de cada paso. CTest pasa cada paso como una prueba suya
// (--paso NOMBRE, la lista sale de --lista), sin medir: así corren a la vez. Con
// `--texto 200` (o 125, 150) cada paso empieza con ese tamaño del texto, como si la
// persona lo hubiera elegido con «Aa».
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "programas/escritorio/lienzo_sdl.h"
#include "programas/escritorio/recursos_sdl.h"
#include "programas/prueba/arnes.h"
#include "pruebas/capturas/recorrido.h"
#include "ui/fuentes.h"

namespace {

using namespace salud;
using namespace salud::escritorio;

constexpr int aumento = 2;
constexpr int fotogramas_medidos = 30;
const fecha_hora momento_fijo{{2026, 12, 23}, 10, 0, 0};

bool guardar_png(SDL_Renderer* r, const std::filesystem::path& ruta) {
    int ancho = 0;
    int alto = 0;
    if (SDL_GetRendererOutputSize(r, &ancho, &alto) != 0) return false;
    const superficie_ptr s(
        SDL_CreateRGBSurfaceWithFormat(0, ancho, alto, 24, SDL_PIXELFORMAT_RGB24));
    if (!s || SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGB24, s->pixels, s->pitch) != 0)
        return false;
    return IMG_SavePNG(s.get(), ruta.string().c_str()) == 0;
}

// Fuera de una prueba, el arnés anota sus fallos en el resultado suelto de GoogleTest,
// que se acumula: cada paso mira solo los suyos.
int fallos_anotados() {
    const testing::TestResult& r = testing::UnitTest::GetInstance()->ad_hoc_test_result();
    int n = 0;
    for (int i = 0; i < r.total_part_count(); ++i)
        if (r.GetTestPartResult(i).failed()) ++n;
    return n;
}

// Un paso: false si falla, con el motivo en la salida de errores.
bool capturar(const prueba::paso_recorrido& paso, lienzo_sdl& lienzo, SDL_Renderer* r,
              const std::filesystem::path& carpeta, double escala, bool medir) {
    const std::string nombre(paso.archivo);
    prueba::arnes h(momento_fijo, {}, nullptr, &lienzo);
    h.a().cambiar_escala_texto(escala);
    const auto antes = lienzo.fotogramas();
    const int fallos_antes = fallos_anotados();
    paso.hacer(h);
    if (fallos_anotados() != fallos_antes) {
        std::cerr << nombre << ": el paso ha fallado\n";
        return false;
    }
    if (h.pantalla() != prueba::pantalla_del_paso(paso)) {
        std::cerr << nombre << ": acaba en " << h.pantalla() << "\n";
        return false;
    }
    if (lienzo.fotogramas() == antes) {
        std::cerr << nombre << ": el paso no dibuja ningún fotograma\n";
        return false;
    }
    const auto ruta = carpeta / (nombre + ".png");
    if (!guardar_png(r, ruta)) {
        std::cerr << nombre << ": no se pudo guardar " << ruta.string() << ": " << SDL_GetError()
                  << "\n";
        return false;
    }
    if (!medir) return true;
    // Con todo ya en caché, un fotograma quieto solo copia texturas.
    const auto rasterizados = lienzo.rasterizados();
    const auto inicio = std::chrono::steady_clock::now();
    for (int i = 0; i < fotogramas_medidos; ++i) {
        h.fotograma();
        SDL_RenderFlush(r);  // sin esto, SDL solo encola el dibujo
    }
    const std::chrono::duration<double, std::milli> total =
        std::chrono::steady_clock::now() - inicio;
    std::cout << ruta.string() << "  " << total.count() / fotogramas_medidos << " ms/fotograma, "
              << lienzo.rasterizados() - rasterizados << " rasterizados después\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--lista") {
        for (const auto& paso : prueba::recorrido()) std::cout << paso.archivo << "\n";
        return 0;
    }
    double escala = 1;
    bool medir = false;
    bool uno = false;
    std::string_view solo;
    bool bien = argc >= 2;
    for (int i = 2; bien && i < argc; ++i) {
        const std::string_view o = argv[i];
        if (o == "--medir") {
            medir = true;
        } else if (o == "--paso" && i + 1 < argc) {
            uno = true;
            solo = argv[++i];
        } else if (o == "--texto" && i + 1 < argc) {
            const std::string_view t = argv[++i];
            bien = t == "100";
            for (const double e : escalas_texto)
                if (std::to_string(int(e * 100)) == t) {
                    escala = e;
                    bien = true;
                }
        } else {
            bien = false;
        }
    }
    if (!bien) {
        std::cerr << "uso: capturas_salud CARPETA [--medir] [--paso NOMBRE] "
                     "[--texto 100|125|150|200] | --lista\n";
        return 2;
    }
    const std::filesystem::path carpeta(argv[1]);
    std::error_code error;
    std::filesystem::create_directories(carpeta, error);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::cerr << "capturas: SDL_Init: " << SDL_GetError() << "\n";
        return 1;
    }
    const sesion_sdl sesion;
    const ventana_ptr ventana(SDL_CreateWindow("capturas", 0, 0, int(ancho_pantalla) * aumento,
                                               int(alto_pantalla) * aumento, 0));
    const renderizador_ptr render(
        ventana ? SDL_CreateRenderer(ventana.get(), -1, SDL_RENDERER_SOFTWARE) : nullptr);
    if (!render || TTF_Init() != 0) {
        std::cerr << "capturas: " << SDL_GetError() << "\n";
        return 1;
    }
    lienzo_sdl lienzo(render.get());
    int fallos = 0;
    int hechos = 0;
    for (const auto& paso : prueba::recorrido()) {
        if (uno && paso.archivo != solo) continue;
        ++hechos;
        if (!capturar(paso, lienzo, render.get(), carpeta, escala, medir)) ++fallos;
    }
    if (hechos == 0) {
        std::cerr << "capturas: no hay ningún paso " << solo << "\n";
        return 1;
    }
    if (fallos > 0) std::cerr << fallos << " pasos del recorrido han fallado\n";
    return fallos == 0 ? 0 : 1;
}
