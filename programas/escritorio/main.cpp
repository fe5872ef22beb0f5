// El programa de escritorio: una ventana SDL con la app, a 30 fotogramas por segundo,
// o, con `--exportar FICHERO.csv`, la exportación del diario sin abrir ventana, o, con
// `--importar FICHERO`, la recuperación de una copia del diario (apartando antes el de
// ahora en la carpeta de datos), o, con `--resumen [AAAA-MM-DD]`, el resumen del día.
#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/app.h"
#include "diario/base_entradas.h"
#include "diario/copia_seguridad.h"
#include "plataforma/lector_puntero.h"
#include "programas/almacen_archivo.h"
#include "programas/copias_carpeta.h"
#include "programas/escritorio/azar_escritorio.h"
#include "programas/escritorio/entorno_escritorio.h"
#include "programas/escritorio/lienzo_sdl.h"
#include "programas/escritorio/navegador_sdl.h"
#include "programas/escritorio/notificador_systemd.h"
#include "programas/escritorio/recursos_sdl.h"
#include "programas/escritorio/reloj_local.h"
#include "programas/exportar_archivo.h"
#include "programas/resumen_archivo.h"

namespace {

using namespace salud;
using namespace salud::escritorio;

constexpr int fotogramas_por_segundo = 30;
// Quieta, la ventana duerme hasta un suceso o, como mucho, esto: así ve en un segundo un
// diario cambiado por otro proceso (o el cambio de día) sin despertar 30 veces por segundo.
constexpr int reposo_maximo_ms = 1000;
constexpr int salida_sin_pantalla = 2;

int uso() {
    std::cerr << "uso: salud [--exportar FICHERO.csv | --exportar - | --importar FICHERO.ini |\n"
                 "             --resumen [AAAA-MM-DD]]\n";
    return uso_incorrecto;
}

// Los estados de salida de la recuperación (el README los lista); 1 y 2, como al exportar.
enum estado_importar : int {
    recuperado = 0,
    importar_ilegible = 3,
    importar_no_es_diario = 4,
    importar_sin_escribir = 5,
};

std::string resumen_en_texto(const resumen_diario& r) {
    if (r.dias == 0) return "ningún día con platos";
    return std::to_string(r.dias) + (r.dias == 1 ? " día" : " días") + " con platos, del " +
           texto_fecha(*r.primera) + " al " + texto_fecha(*r.ultima) + ", " +
           std::to_string(r.platos) + (r.platos == 1 ? " plato" : " platos");
}

// 0 si la copia queda como diario; el diario de antes queda aparte en la carpeta de datos.
int importar(const std::string& origen) {
    const novedad_copia leida = leer_archivo_copia(origen);
    if (leida.que != novedad_copia::clase::elegida) {
        std::cerr << "salud: no se ha recuperado nada: " << leida.texto << ".\n";
        return importar_ilegible;
    }
    const examen_copia examen = examinar_copia(leida.archivo.bytes);
    if (!examen.es_diario) {
        std::cerr << "salud: " << origen << " no se ha recuperado. " << examen.motivo
                  << " El diario sigue como estaba.\n";
        return importar_no_es_diario;
    }
    const auto carpeta = carpeta_datos();
    if (!carpeta) {
        std::cerr << "salud: no hay carpeta de datos donde poner el diario.\n";
        return sin_carpeta_datos;
    }
    almacen_archivo almacen(*carpeta);
    reloj_local reloj;
    base_entradas diario(almacen);
    const recuperacion r = diario.recuperar(leida.archivo.bytes, reloj.ahora());
    if (!r.hecha) {
        std::cerr << "salud: " << r.motivo << "\n";
        return importar_sin_escribir;
    }
    std::cout << "Diario recuperado de " << origen << ": " << resumen_en_texto(examen.resumen)
              << ".\n";
    for (const std::string& nota :
         {examen.aviso_corte, nota_ilegibles(examen), nota_no_usadas(examen), nota_no_utf8(examen)})
        if (!nota.empty()) std::cout << nota << "\n";

    if (!r.apartado.empty())
        std::cout << "El diario de antes queda en "
                  << (almacen.archivo().string() + "." + r.apartado) << "\n";
    return recuperado;
}

// Solo lee base.ini: la exportación nunca lo escribe.
int exportar(const std::string& destino) {
    const auto carpeta = carpeta_datos();
    if (!carpeta) {
        std::cerr << "salud: no hay carpeta de datos donde leer el diario.\n";
        return sin_carpeta_datos;
    }
    almacen_archivo almacen(*carpeta);
    resultado_exportar r;
    try {
        r = exportar_diario(almacen, destino, std::cout);
    } catch (const std::exception& e) {
        r = {no_se_pudo_escribir,
             "salud: no se pudo exportar el diario: " + std::string(e.what()) + "."};
    }
    if (!r.mensaje.empty()) (r.estado == exportado ? std::cout : std::cerr) << r.mensaje << "\n";
    return r.estado;
}

// Solo lee base.ini, como la exportación.
int resumen(std::optional<std::string_view> dia) {
    const auto carpeta = carpeta_datos();
    if (!carpeta) {
        std::cerr << "salud: no hay carpeta de datos donde leer el diario.\n";
        return sin_carpeta_datos;
    }
    almacen_archivo almacen(*carpeta);
    reloj_local reloj;
    const resultado_exportar r = resumir_dia(almacen, dia, reloj.ahora().dia, std::cout);
    if (!r.mensaje.empty()) std::cerr << r.mensaje << "\n";
    return r.estado;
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

// Las teclas que maneja la aplicación; las demás no llegan.
std::optional<tecla> tecla_de(const SDL_Keysym& k) {
    const bool mayusculas = (k.mod & KMOD_SHIFT) != 0;
    switch (k.sym) {
        case SDLK_TAB:
            return mayusculas ? tecla::tabulador_atras : tecla::tabulador;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return tecla::intro;
        case SDLK_SPACE:
            return tecla::espacio;
        case SDLK_UP:
            return tecla::arriba;
        case SDLK_DOWN:
            return tecla::abajo;
        case SDLK_LEFT:
            return tecla::izquierda;
        case SDLK_RIGHT:
            return tecla::derecha;
        case SDLK_ESCAPE:
            return tecla::escape;
        case SDLK_BACKSPACE:
            return tecla::borrar;
        default:
            return std::nullopt;
    }
}

// Los sucesos entre dos fotogramas: el puntero, las teclas, la tecla atrás, el texto de los
// campos, el cierre y lo que obliga a dibujar otra vez aunque nada cambie (la ventana cambió o
// volvió a verse).
// Lo que se desplaza una lista por cada muesca de la rueda: una fila.
constexpr double fila_rueda = 54;

struct sucesos {
    lector_puntero puntero;
    bool atras = false;
    bool cerrar = false;
    std::vector<tecla> teclas;
    std::string texto;
    double rueda = 0;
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
                // Las flechas se repiten al mantenerlas: así se recorre una lista larga; y
                // Retroceso, para borrar seguido en un campo.
                if (const auto t = tecla_de(ev.key.keysym);
                    t &&
                    (!ev.key.repeat || *t == tecla::arriba || *t == tecla::abajo ||
                     *t == tecla::borrar) &&
                    teclas.size() < 16)
                    teclas.push_back(*t);
                break;
            case SDL_TEXTINPUT:
                texto += ev.text.text;
                break;
            case SDL_MOUSEWHEEL: {
                // Una muesca, una fila; el panel táctil da fracciones. Y positivo es hacia
                // arriba en SDL, salvo con la dirección invertida.
#if SDL_VERSION_ATLEAST(2, 0, 18)
                double y = ev.wheel.preciseY;
#else
                double y = ev.wheel.y;
#endif
                if (ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
                rueda -= y * fila_rueda;
                break;
            }
            default:
                break;
        }
    }
};

// El teclado del sistema (y en un teléfono, el de la pantalla) solo mientras un campo de
// texto tiene el foco, con el recuadro del campo para que no lo tape.
void seguir_campos(const app& a, SDL_Renderer* render) {
    const campo_visible* foco = nullptr;
    for (const auto& c : a.campos_visibles())
        if (c.enfocado) foco = &c;
    if (!foco) {
        if (SDL_IsTextInputActive()) SDL_StopTextInput();
        return;
    }
    // Unidades lógicas a píxeles de la ventana.
    float escala_x = 1, escala_y = 1;
    SDL_RenderGetScale(render, &escala_x, &escala_y);
    SDL_Rect vista{};
    SDL_RenderGetViewport(render, &vista);
    SDL_Rect r{int((foco->izquierda + vista.x) * escala_x),
               int((foco->arriba + vista.y) * escala_y),
               int((foco->derecha - foco->izquierda) * escala_x),
               int((foco->abajo - foco->arriba) * escala_y)};
    SDL_SetTextInputRect(&r);
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

// Si el renderizador es OpenGL hecho por software (llvmpipe, softpipe, swrast, como bajo
// Xvfb o sin controlador de la tarjeta): entonces el de software de SDL dibuja lo mismo
// con menos trabajo por fotograma y menos memoria, y presenta con la superficie de la
// ventana de X11, que conserva lo presentado: un fotograma que cambia poco se dibuja solo
// en su zona (lienzo_sdl::dibujar_solo).
bool opengl_por_software(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) != 0 || !info.name) return false;
    if (std::string_view(info.name).find("opengl") == std::string_view::npos) return false;
    using leer_cadena = const unsigned char* (*)(unsigned);
    const auto gl_get_string = reinterpret_cast<leer_cadena>(SDL_GL_GetProcAddress("glGetString"));
    if (!gl_get_string || !SDL_GL_GetCurrentContext()) return false;
    constexpr unsigned gl_renderer = 0x1F01;
    const unsigned char* nombre = gl_get_string(gl_renderer);
    if (!nombre) return false;
    const std::string_view n(reinterpret_cast<const char*>(nombre));
    for (const std::string_view s : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (n.find(s) != std::string_view::npos) return true;
    return false;
}

// El renderizador por la tarjeta si lo es de verdad; si no, el de software. Quien pida uno
// con SDL_RENDER_DRIVER lo tiene tal cual.
renderizador_ptr crear_renderizador(SDL_Window* v) {
    const char* pedido = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    renderizador_ptr r(SDL_CreateRenderer(v, -1, SDL_RENDERER_ACCELERATED));
    if (r && !(pedido && *pedido) && opengl_por_software(r.get())) {
        r.reset();
        // Sin esto, SDL presenta la superficie de la ventana subiéndola a una textura de
        // OpenGL, que vuelve a ser llvmpipe: la ventana entera en cada fotograma.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (!r) r.reset(SDL_CreateRenderer(v, -1, SDL_RENDERER_SOFTWARE));
    return r;
}

int abrir_ventana() {
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Sin pantalla, SDL acabaría en su controlador invisible: solo los que muestran algo,
    // salvo que quien lo lanza pida otro con SDL_VIDEODRIVER.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland,KMSDRM", SDL_HINT_DEFAULT);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return sin_pantalla();
    const sesion_sdl sesion;
    // SDL abre la entrada de texto al empezar: solo se quiere con un campo con el foco.
    SDL_StopTextInput();
    const auto [ancho, alto] = tamano_inicial();
    const ventana_ptr ventana(SDL_CreateWindow("Tu salud", SDL_WINDOWPOS_CENTERED,
                                               SDL_WINDOWPOS_CENTERED, ancho, alto,
                                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!ventana) return sin_pantalla();
    renderizador_ptr render = crear_renderizador(ventana.get());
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
    copias_carpeta copias(carpeta_documentos(), *carpeta / "copias.ini");
    app a(servicios{lienzo, reloj, avisos, web, azar, almacen, copias}, configuracion_escritorio());

    // La lógica va a ritmo fijo, sea cual sea el refresco de la pantalla. Entre fotogramas
    // el programa duerme hasta el siguiente o hasta un suceso; un fotograma que se ve igual
    // que el anterior no se dibuja ni se presenta. Si los próximos se verán igual
    // (app::pasos_en_calma), duerme hasta el primero que puede cambiar, o hasta un suceso,
    // y adelanta la lógica de los que ha dormido; si nada espera (ni temporizador, ni
    // parpadeo, ni deslizamiento), hasta el próximo suceso.
    const Uint64 frecuencia = SDL_GetPerformanceFrequency();
    const Uint64 periodo = frecuencia / fotogramas_por_segundo;
    Uint64 siguiente = SDL_GetPerformanceCounter();
    sucesos s;
    SDL_Event ev;
    int calma = 0;
    while (!s.cerrar && !a.terminado()) {
        if (calma > 0) {
            const Uint64 desde = SDL_GetPerformanceCounter();
            const int hasta_ms =
                calma == pasos_sin_fin
                    ? reposo_maximo_ms
                    : int(std::min<Uint64>(Uint64(calma) * periodo * 1000 / frecuencia,
                                           reposo_maximo_ms));
            if (SDL_WaitEventTimeout(&ev, std::max(1, hasta_ms))) s.tratar(ev);
            // Los pasos que han pasado dormida, sin dibujarlos; el siguiente, ya.
            const Uint64 pasados = (SDL_GetPerformanceCounter() - desde) / periodo;
            if (calma != pasos_sin_fin) a.adelantar(int(std::min<Uint64>(pasados, Uint64(calma))));
            calma = 0;
            siguiente = SDL_GetPerformanceCounter();
        }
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
        e.teclas = std::exchange(s.teclas, {});
        e.texto = std::exchange(s.texto, {});
        e.rueda = std::exchange(s.rueda, 0.0);
        if (std::exchange(s.redibujar, false)) a.forzar_dibujo();
        const bool con_entrada = e.puntero.pulsado || e.puntero.soltado || e.tecla_atras ||
                                 !e.teclas.empty() || !e.texto.empty();
        const bool presentar = a.fotograma(e);
        seguir_campos(a, render.get());
        if (presentar) SDL_RenderPresent(render.get());
        calma = presentar || con_entrada ? 0 : a.pasos_en_calma();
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
    // Nada de lo que se lea acaba con el programa sin decir por qué.
    try {
        if (args.empty()) return abrir_ventana();
        if (args.size() == 2 && args[0] == "--exportar") return exportar(std::string(args[1]));
        if (args.size() == 2 && args[0] == "--importar") return importar(std::string(args[1]));
        if (args.size() == 1 && args[0] == "--resumen") return resumen(std::nullopt);
        if (args.size() == 2 && args[0] == "--resumen") return resumen(args[1]);
        return uso();
    } catch (const std::exception& e) {
        std::cerr << "salud: error inesperado: " << e.what() << "\n";
        return 1;
    }
}
