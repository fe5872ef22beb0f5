// Solo en la compilación de pruebas: tras cada fotograma deja en la página, en
// window.salud_prueba y solo para leer, el nombre de la pantalla, los textos dibujados,
// la zona de cada control y la duración de los fotogramas. Las pruebas del navegador lo
// usan para tocar un control por su nombre y para comprobar lo que se ve. No cambia nada
// de la aplicación.
#pragma once

#include <string>

#include "app/app.h"
#include "programas/web/bucle_web.h"
#include "programas/web/lienzo_observado.h"

namespace salud::web {

class gancho_prueba {
  public:
    explicit gancho_prueba(lienzo& real) : observado_(real) {}

    // El lienzo que hay que dar a la aplicación.
    lienzo& pantalla() { return observado_; }
    void publicar(const app& a, const bucle_web& b);

  private:
    lienzo_observado observado_;
    std::string json_;
    std::string publicado_;
};

}  // namespace salud::web
