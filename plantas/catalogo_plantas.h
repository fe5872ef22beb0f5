// Catálogo de plantas medicinales (des_plantas) y las tablas de las catorce categorías
// de dolencias. Solo lee datos incorporados; no escribe nada.
#pragma once

#include "app/globales.h"

namespace salud {

// Rellena des_plantas con los 92 registros incorporados, sustituyendo lo que hubiera.
void plantas(globales& g);

}  // namespace salud
