// Los platos recientes (rm_recientes): las últimas 10 entradas distintas añadidas al
// diario (platos del catálogo, propios y calorías añadidas), la más reciente arriba, en
// una lista_desplazable. Se sacan del propio diario cada vez que se entra, así que una
// copia recuperada trae los suyos. Un toque en un plato abre su ficha; en unas calorías
// añadidas, el formulario con sus kcal y su nombre. Un plato del catálogo corregido se
// ofrece como el que lo sustituye; un plato propio borrado no se ofrece.
#pragma once

#include <string>
#include <vector>

#include "app/control_app.h"
#include "diario/entrada_menu.h"
#include "diario/resumen_dia.h"
#include "ui/lista_desplazable.h"

namespace salud {

class base_entradas;

inline constexpr std::size_t cuantos_recientes = 10;

// Los recientes del diario, con lo que se ofrece de cada uno.
std::vector<entrada_menu> recientes_del_diario(base_entradas& diario);

class control_recientes : public con_app<control> {
  public:
    explicit control_recientes(app& a);
    void paso(app& a) override;
    void dibujar(app& a, lienzo& l) override;

    std::vector<entrada_menu> filas;
    lista_desplazable lista;

  private:
    std::vector<std::string> nombres_;
};

}  // namespace salud
