// El programa de escritorio: una ventana SDL con la app, a 30 fotogramas por segundo,
// o, con `--exportar FICHERO.csv`, la exportación del diario sin abrir ventana.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/app.h"
#include "diario/exportar.h"
#include "programas/almacen_archivo.h"
#include "programas/escritorio/azar_escritorio.h"
#include "programas/escritorio/entorno_escritorio.h"
#include "plataforma/lector_puntero.h"
#include "programas/escritorio/lienzo_sdl.h"
#include "programas/escritorio/navegador_sdl.h"
#include "programas/escritorio/notificador_systemd.h"
#include "programas/escritorio/recursos_sdl.h"
#include "programas/escritorio/reloj_local.h"

namespace {

using namespace salud;
using namespace salud::escritorio;

constexpr int fotogramas_por_segundo = 30;
constexpr int salida_sin_pantalla = 2;

int uso() {
    std::cerr << "uso: salud [--exportar FICHERO.csv]\n";
    return 2;
}

// Solo lee base.ini: la exportación nunca lo escribe.
int exportar(const std::string& destino) {
    const auto carpeta = carpeta_datos();
    if (!carpeta) {
        std::cerr << "salud: no hay carpeta de datos donde leer el diario.\n";
        return 1;
    }
    almacen_archivo almacen(*carpeta);
    const std::string csv = exportar_csv(almacen.leer().value_or(std::string()));
    std::ofstream salida(destino, std::ios::binary | std::ios::trunc);
    salida << csv;
    salida.close();
    if (!salida) {
        std::cerr << "salud: no se pudo escribir " << destino << ".\n";
        return 1;
    }
    std::cout << "Diario exportado a " << std::filesystem::absolute(destino).string() << "\n";
    return 0;
}

int sin_pantalla() {
    std::cerr << "salud: no hay pantalla donde abrir la ventana.\n"
              << "La versión para el navegador no la necesita: compílala con `make web` y "
                 "sírvela con `make web-serve`.\n"
              << "(SDL: " << SDL_GetError() << ")\n";
    return salida_sin_pantalla;
}

// 1136 × 640, o menos si la pantalla no da para tanto.
std::pair<int, int> tamano_inicial() {
    SDL_Rect util{};
    double f = 1;
    if (SDL_GetDisplayUsableBounds(0, &util) == 0 && util.w > 0 && util.h > 0)
        f = std::min({1.0, util.w * 0.95 / ancho_pantalla, util.h * 0.9 / alto_pantalla});
    return {int(ancho_pantalla * f), int(alto_pantalla * f)};
}

struct sesion_sdl {
    sesion_sdl() = default;
    sesion_sdl(const sesion_sdl&) = delete;
    sesion_sdl& operator=(const sesion_sdl&) = delete;
    ~sesion_sdl() {
        if (TTF_WasInit()) TTF_Quit();
        SDL_Quit();
    }
};

// Los sucesos entre dos fotogramas: el puntero, la tecla atrás, el cierre y lo que obliga a
// dibujar otra vez aunque nada cambie (la ventana cambió de tamaño o volvió a verse).
struct sucesos {
    lector_puntero puntero;
    bool atras = false;
    bool cerrar = false;
    bool redibujar = false;

    void tratar(const SDL_Event& ev) {
        switch (ev.type) {
            case SDL_QUIT:
                cerrar = true;
                break;
            case SDL_WINDOWEVENT:
                switch (ev.window.event) {
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        redibujar = true;
                        break;
                    default:
                        break;
                }
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                redibujar = true;
                break;
            case SDL_MOUSEMOTION:
                puntero.mover(ev.motion.x, ev.motion.y);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (ev.button.button == SDL_BUTTON_LEFT) puntero.bajar(ev.button.x, ev.button.y);
                break;
            case SDL_MOUSEBUTTONUP:
                if (ev.button.button == SDL_BUTTON_LEFT) puntero.subir(ev.button.x, ev.button.y);
                break;
            case SDL_KEYDOWN:
                if (!ev.key.repeat &&
                    (ev.key.keysym.sym == SDLK_BACKSPACE || ev.key.keysym.sym == SDLK_AC_BACK ||
                     ev.key.keysym.scancode == SDL_SCANCODE_AC_BACK))
                    atras = true;
                break;
            default:
                break;
        }
    }
};

int abrir_ventana() {
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Sin pantalla, SDL acabaría en su controlador invisible: solo los que muestran algo,
    // salvo que quien lo lanza pida otro con SDL_VIDEODRIVER.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland,KMSDRM", SDL_HINT_DEFAULT);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return sin_pantalla();
    const sesion_sdl sesion;
    const auto [ancho, alto] = tamano_inicial();
    const ventana_ptr ventana(SDL_CreateWindow("Salud", SDL_WINDOWPOS_CENTERED,
                                               SDL_WINDOWPOS_CENTERED, ancho, alto,
                                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!ventana) return sin_pantalla();
    renderizador_ptr render(SDL_CreateRenderer(ventana.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!render) render.reset(SDL_CreateRenderer(ventana.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!render || TTF_Init() != 0) {
        std::cerr << "salud: no se pudo preparar el dibujo (" << SDL_GetError() << ").\n";
        return 1;
    }
    const auto carpeta = carpeta_datos();
    if (!carpeta) {
        std::cerr << "salud: no hay carpeta de datos donde guardar el diario.\n";
        return 1;
    }

    lienzo_sdl lienzo(render.get());
    reloj_local reloj;
    notificador_systemd avisos;
    navegador_sdl web;
    azar_escritorio azar;
    almacen_archivo almacen(*carpeta);
    app a(servicios{lienzo, reloj, avisos, web, azar, almacen}, configuracion_escritorio());

    // La lógica va a ritmo fijo, sea cual sea el refresco de la pantalla. Entre fotogramas
    // el programa duerme hasta el siguiente o hasta un suceso; un fotograma que se ve igual
    // que el anterior no se dibuja ni se presenta.
    const Uint64 frecuencia = SDL_GetPerformanceFrequency();
    const Uint64 periodo = frecuencia / fotogramas_por_segundo;
    Uint64 siguiente = SDL_GetPerformanceCounter();
    sucesos s;
    SDL_Event ev;
    while (!s.cerrar && !a.terminado()) {
        const Uint64 ahora = SDL_GetPerformanceCounter();
        if (ahora < siguiente) {
            const auto espera = int((siguiente - ahora) * 1000 / frecuencia);
            if (SDL_WaitEventTimeout(&ev, std::max(1, espera))) s.tratar(ev);
            continue;
        }
        while (SDL_PollEvent(&ev)) s.tratar(ev);
        entrada_fotograma e;
        e.puntero = s.puntero.siguiente();
        e.tecla_atras = std::exchange(s.atras, false);
        if (std::exchange(s.redibujar, false)) a.forzar_dibujo();
        if (a.fotograma(e)) SDL_RenderPresent(render.get());
        siguiente += periodo;
        // Tras un parón (ventana arrastrada, equipo suspendido) no se recupera a ráfagas.
        if (SDL_GetPerformanceCounter() > siguiente + 4 * periodo)
            siguiente = SDL_GetPerformanceCounter();
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.empty()) return abrir_ventana();
    if (args.size() == 2 && args[0] == "--exportar") return exportar(std::string(args[1]));
    return uso();
}
