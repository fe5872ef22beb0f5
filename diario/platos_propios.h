// Los platos propios dentro del diario: leerlos de sus secciones [plato-propio-N] y
// crearlos, cambiarlos y borrarlos en el documento. Solo cambia el documento en memoria:
// quien bloquea el almacén, relee y guarda es base_entradas, el único que escribe
// base.ini. La forma de cada sección, en diario/entrada_menu.h y docs/formato_base_ini.md.
#pragma once

#include <vector>

#include "diario/entrada_menu.h"
#include "plataforma/ini.h"

namespace salud::propios {

// El plato de una sección; `problema` dice si un valor editado a mano no vale.
plato_propio leer(const seccion_ini& s, int numero);
// Todos, borrados incluidos, por número; de cada número vale la primera sección, como con
// los días.
std::vector<plato_propio> leer_todos(const documento_ini& doc);
// Lo guarda con el número siguiente al mayor que haya habido (un número no se reutiliza
// nunca, ni el de un borrado) y da ese número.
int crear(documento_ini& doc, plato_propio p);
// Cambia uno que existe (por p.numero); false si no está.
bool cambiar(documento_ini& doc, const plato_propio& p);
// Lo marca como borrado, sin quitar su sección: los días que lo tienen lo siguen leyendo.
bool borrar(documento_ini& doc, int numero);

}  // namespace salud::propios
