// El bucle de la página, con la lógica a 30 fotogramas por segundo fijos sea cual sea el
// refresco de la pantalla. En cada fotograma recoge los sucesos del navegador (puntero,
// tecla atrás, gesto atrás), ejecuta un fotograma de la aplicación y mide cuánto tardan
// su lógica y su dibujo. La lógica corre en cada fotograma; el lienzo solo se toca cuando
// la imagen cambia. Mientras la imagen cambia, el bucle
// va con requestAnimationFrame; quieta, con un plazo hasta el siguiente paso, porque un
// cuadro de la página sin nada que pintar también gasta. Si además los próximos
// fotogramas se verán igual (app::pasos_en_calma), duerme: sin temporizador si nada
// espera, o con uno hasta el primero que puede cambiar (el próximo parpadeo), y lo
// despierta la página con salud_despertar() en cuanto llega algo (entrada, almacén, vista,
// una imagen o una fuente, una copia); al despertar adelanta la lógica de los pasos que
// ha dormido, como el escritorio. El lienzo se destapa cuando las imágenes del primer
// fotograma están listas. Cuando la aplicación termina, para y sale de la página. No
// dibuja ni guarda nada por sí mismo.
//
//   rAF a 60 Hz:   cuadro 1: fotograma   cuadro 2: nada   cuadro 3: fotograma ...
//   sin dibujar:   plazo 33 ms: fotograma   plazo 33 ms: fotograma ...
//   en calma:      dormida hasta un suceso o el plazo; después, rAF
//   tras una pausa (pestaña oculta) no recupera el tiempo perdido: sigue al ritmo.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "plataforma/lector_puntero.h"
#include "programas/web/espejo.h"

namespace salud::web {

class bucle_web {
  public:
    static constexpr double fotogramas_por_segundo = 30;

    explicit bucle_web(app& a);

    // Pide el primer cuadro; el bucle sigue hasta que la aplicación termina.
    void empezar();
    // Llega algo de la página mientras el bucle duerme (o se cumple el plazo): adelanta
    // los pasos dormidos y pide un cuadro. Sin dormir, no hace nada.
    void despertar(bool por_plazo = false);
    // Un cuadro del navegador (o un plazo cumplido) en el instante `ms`; pide el
    // siguiente salvo cuando el bucle ha acabado.
    void cuadro(double ms);

    // Duraciones (ms) de los últimos fotogramas, de la más antigua a la más nueva.
    std::vector<double> duraciones() const;
    double ultima_duracion() const { return ultima_duracion_; }
    // Fotogramas de lógica, contados también los que pasaron con el bucle dormido.
    std::uint64_t fotogramas() const { return fotogramas_; }
    // Los que de verdad corrieron, despierto.
    std::uint64_t ejecutados() const { return ejecutados_; }
    // Fotogramas que llegaron al lienzo: los demás se veían igual que el anterior.
    std::uint64_t dibujados() const { return dibujados_; }
    // Instante (ms desde que empezó a cargar la página) en que se vio el primer fotograma.
    double primer_fotograma_ms() const { return primer_fotograma_ms_; }
    // La página aún prepara imágenes que algún fotograma pidió.
    bool precargando() const { return imagenes_pendientes_; }
    // Pasos que el bucle dormirá tras el último fotograma (0: no duerme; pasos_sin_fin:
    // hasta que llegue algo). Los duerma o no, la lógica de esos pasos no cambia nada.
    int pasos_dormidos() const { return calma_; }
    static constexpr double paso_ms = 1000 / fotogramas_por_segundo;

    // Se llama tras cada fotograma, fuera de la medida (lo usa el gancho de pruebas).
    std::function<void()> tras_fotograma;
    // El espejo accesible de la página, si lo hay: recibe sus sucesos y se publica.
    espejo* reflejo = nullptr;

  private:
    // Sin nada que esperar, igual se mira una vez por minuto (el día puede cambiar).
    static constexpr double reposo_maximo_ms = 60000;
    // Los cuadros de 60 Hz no caen justo cada 33,3 ms: un poco de holgura.
    static constexpr double holgura_ms = 4;
    static constexpr std::size_t max_duraciones = 600;

    // Fotogramas seguidos sin dibujar tras los que el bucle deja los cuadros de la página.
    static constexpr int quietos_para_dormir = 1;

    // Un suceso de la página (js_tomar_suceso), con su texto si lo lleva.
    struct suceso {
        int tipo = 0;
        double x = 0;
        double y = 0;
        std::string texto;
    };
    entrada_fotograma recoger_entrada();
    // Devuelve si ha activado un control.
    bool tratar(const suceso& s);
    void un_fotograma();
    void pedir_siguiente();
    void dormir();

    app& app_;
    lector_puntero puntero_;
    double anterior_ms_ = -1;
    double acumulado_ms_ = paso_ms;
    bool atras_pendiente_ = false;
    std::vector<tecla> teclas_;
    // El suceso que espera al fotograma siguiente (un toque tras lo escrito).
    std::optional<suceso> retenido_;
    std::vector<campo_visible> campos_publicados_;
    std::vector<double> duraciones_;
    std::size_t siguiente_duracion_ = 0;
    double ultima_duracion_ = 0;
    std::uint64_t fotogramas_ = 0;
    std::uint64_t dibujados_ = 0;
    std::uint64_t ejecutados_ = 0;
    int fotogramas_quietos_ = 0;
    int calma_ = 0;
    bool dormido_ = false;
    double dormido_desde_ms_ = 0;
    long plazo_ = 0;
    double primer_fotograma_ms_ = -1;
    bool destapado_ = false;
    bool imagenes_pendientes_ = true;
    bool acabado_ = false;
    bool atrapando_atras_ = true;  // js/entrada.js empieza con su entrada en el historial
};

}  // namespace salud::web
