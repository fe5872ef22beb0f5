// Programa el recordatorio con el planificador del escritorio: `systemd-run --user
// --on-active=<segundos> notify-send …`, lanzado con un vector de argumentos (nunca con
// un intérprete de órdenes) y desligado del programa. No mira el resultado: si falta
// systemd-run o falla, no pasa nada. La carga no viaja: nadie la lee.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "plataforma/plataforma.h"

namespace salud::escritorio {

class notificador_systemd : public notificador {
  public:
    void programar(const fecha_hora& cuando, std::string_view titulo, std::string_view cuerpo,
                   std::string_view carga) override;

    // Segundos de `ahora` a `cuando`, hora local de pared: la distancia entre los dos
    // relojes de pared, no la de mktime, que en la hora repetida de otoño puede tomar la
    // segunda pasada y dar una hora de más. Al menos 1.
    static long segundos_hasta(const fecha_hora& cuando, std::time_t ahora);

    // Los argumentos de la orden, a `segundos` de ahora; los textos, con cada "$" doblado.
    static std::vector<std::string> orden(long segundos, std::string_view titulo,
                                          std::string_view cuerpo);
};

}  // namespace salud::escritorio
