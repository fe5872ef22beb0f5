// El recordatorio con la API de notificaciones del navegador. Una página no puede dejar
// un aviso programado para cuando esté cerrada: se muestra a su hora si la aplicación
// sigue abierta y la persona lo ha permitido. El permiso se pide solo al entrar desde la
// pantalla de arranque (la app llama a pedir_permiso), nunca al cargar. Nada se informa si se
// niega.
#pragma once

#include "plataforma/plataforma.h"

namespace salud::web {

class notificador_web : public notificador {
  public:
    void programar(const fecha_hora& cuando, std::string_view titulo, std::string_view cuerpo,
                   std::string_view carga) override;
    // Tiene que llamarse justo tras un toque: el navegador solo pregunta entonces.
    void pedir_permiso() override;
};

}  // namespace salud::web
