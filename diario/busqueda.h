// Buscar platos por su nombre entre los del catálogo y los propios (no borrados), sin
// mirar mayúsculas ni acentos ("limon" encuentra "Limón"). Cada palabra buscada tiene
// que estar en el nombre; primero van los nombres en que todas empiezan palabra, y
// dentro de eso por orden alfabético. No lee base.ini ni dibuja: recibe los platos.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "diario/entrada_menu.h"

namespace salud {

struct plato_buscable {
    bool propio = false;
    int indice = 0;          // del catálogo, o el número del plato propio
    std::string nombre;      // como se enseña
    std::string normal;      // sin mayúsculas ni acentos
    bool con_aviso = false;  // un plato propio con un valor que no vale
};

// Minúsculas y sin acentos (á→a, ñ→n, ü→u, ç→c); lo demás, tal cual.
std::string normalizar(std::string_view texto);

// Los del catálogo que se ven (sin los sustituidos) y los propios no borrados, en orden
// alfabético sin acentos; con el mismo nombre, en el orden de platos_visibles y luego los
// propios por número. `normales`, si se da, son los nombres de los propios ya
// normalizados, en su orden.
std::vector<plato_buscable> platos_buscables(const std::vector<std::string>& des_platos,
                                             const std::vector<plato_propio>& propios,
                                             const std::vector<std::string>& normales = {});

// Las posiciones en `platos` (en el orden de platos_buscables) de los que casan con la
// consulta, en el orden de la lista de resultados. Una consulta sin letras no da ninguno.
std::vector<std::size_t> buscar(const std::vector<plato_buscable>& platos,
                                std::string_view consulta);
// Lo mismo en `hallados`, que se vacía antes: quien busca a cada letra reutiliza su memoria.
void buscar(const std::vector<plato_buscable>& platos, std::string_view consulta,
            std::vector<std::size_t>& hallados);

}  // namespace salud
