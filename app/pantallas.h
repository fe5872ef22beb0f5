// Preparaciones de las pantallas: cada una crea su controlador. El registro
// (app/registro.cpp) las asocia a su nombre rm_.
#pragma once

namespace salud {

class app;

void preparar_preportada(app& a);
void preparar_portada(app& a);

}  // namespace salud
