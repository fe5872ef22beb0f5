// El bucle de la página: requestAnimationFrame, con la lógica a 30 fotogramas por
// segundo fijos sea cual sea el refresco de la pantalla. En cada fotograma recoge los
// sucesos del navegador (puntero, tecla atrás, gesto atrás), ejecuta un fotograma de la
// aplicación y mide cuánto tardan su lógica y su dibujo. El lienzo se destapa cuando
// las imágenes del primer fotograma están listas; después se precargan las demás, unas
// pocas por fotograma. Cuando la aplicación termina, para y sale de la página.
// No dibuja ni guarda nada por sí mismo.
//
//   rAF a 60 Hz:   cuadro 1: fotograma   cuadro 2: nada   cuadro 3: fotograma ...
//   tras una pausa (pestaña oculta) no recupera el tiempo perdido: sigue al ritmo.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "programas/web/espejo.h"
#include "programas/web/lienzo_canvas.h"
#include "plataforma/lector_puntero.h"

namespace salud::web {

class bucle_web {
public:
    static constexpr double fotogramas_por_segundo = 30;

    bucle_web(app& a, lienzo_canvas& lienzo);

    // Pide el primer cuadro; el bucle sigue hasta que la aplicación termina.
    void empezar();
    // Un cuadro del navegador en el instante `ms`; false cuando el bucle ha acabado.
    bool cuadro(double ms);

    // Duraciones (ms) de los últimos fotogramas, de la más antigua a la más nueva.
    std::vector<double> duraciones() const;
    double ultima_duracion() const { return ultima_duracion_; }
    std::uint64_t fotogramas() const { return fotogramas_; }
    // Instante (ms desde que empezó a cargar la página) en que se vio el primer fotograma.
    double primer_fotograma_ms() const { return primer_fotograma_ms_; }
    // Quedan imágenes del manifiesto por entregar a la página.
    bool precargando() const { return precarga_pendiente_; }

    // Se llama tras cada fotograma, fuera de la medida (lo usa el gancho de pruebas).
    std::function<void()> tras_fotograma;
    // El espejo accesible de la página, si lo hay: recibe sus sucesos y se publica.
    espejo* reflejo = nullptr;

private:
    static constexpr double paso_ms = 1000 / fotogramas_por_segundo;
    // Los cuadros de 60 Hz no caen justo cada 33,3 ms: un poco de holgura.
    static constexpr double holgura_ms = 4;
    static constexpr std::size_t max_duraciones = 600;
    static constexpr int precargas_por_fotograma = 4;

    entrada_fotograma recoger_entrada();
    void un_fotograma();

    app& app_;
    lienzo_canvas& lienzo_;
    lector_puntero puntero_;
    double anterior_ms_ = -1;
    double acumulado_ms_ = paso_ms;
    bool atras_pendiente_ = false;
    std::vector<tecla> teclas_;
    std::string texto_pendiente_;
    std::vector<campo_visible> campos_publicados_;
    std::vector<double> duraciones_;
    std::size_t siguiente_duracion_ = 0;
    double ultima_duracion_ = 0;
    std::uint64_t fotogramas_ = 0;
    double primer_fotograma_ms_ = -1;
    bool destapado_ = false;
    bool precarga_pendiente_ = true;
    bool acabado_ = false;
};

}  // namespace salud::web
