// El espejo accesible de la página: tras cada fotograma, si la descripción accesible de
// la aplicación (ui/semantica.h) o su foco han cambiado, la manda a js/espejo.js, que la
// refleja en elementos HTML sobre el lienzo (botones, listas, textos, cada uno sobre su
// caja) para los lectores de pantalla. Lo que la página pide de vuelta (activar, enfocar
// o desplazar un elemento reflejado) llega como suceso y se pasa a la aplicación por los
// mismos caminos que el teclado. No dibuja nada.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/app.h"

namespace salud::web {

class espejo {
  public:
    // Enciende la descripción en la aplicación.
    explicit espejo(app& a);

    // Tras cada fotograma.
    void publicar();
    // Sucesos de la página sobre el elemento `indice` (de clave `clave`) de la versión
    // `version` publicada. Lo pedido antes de un cambio de pantalla no actúa en la nueva;
    // en la misma pantalla, si la descripción ha cambiado entretanto, el nodo se busca
    // por su clave. Devuelven si había a qué.
    bool activar(double version, double indice, std::string_view clave);
    bool enfocar(double version, double indice, std::string_view clave);
    // El valor entero de un campo reflejado, escrito en su <input>.
    bool escribir(double version, double indice, std::string_view clave, std::string valor);
    // El lector de pantalla ha desplazado la lista reflejada hasta este desplazamiento.
    void desplazar_a(double offset);

  private:
    const nodo_semantico* nodo(double version, double indice, std::string_view clave) const;
    bool misma_pantalla() const;

    app& app_;
    vista_semantica publicada_;
    std::uint64_t version_ = 0;
    std::string foco_;
    bool hay_publicada_ = false;
    // La primera versión publicada de la pantalla actual, y con qué controles se preparó
    // (cada cambio de pantalla crea los suyos; también al volver a la misma).
    std::uint64_t version_pantalla_ = 0;
    std::uintptr_t controles_pantalla_ = 0;
    std::string json_;
};

}  // namespace salud::web
