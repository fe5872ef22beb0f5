// Un plato propio nuevo o cambiado (rm_nuevo_plato): nombre (1 a 51 caracteres), kcal,
// proteínas, grasas y carbohidratos si se saben, y la categoría, que se elige con dos
// flechas. Si las kcal no cuadran con los nutrientes según la regla de los datos del
// catálogo, lo avisa pero deja guardar. Abierto desde la ficha de un plato propio, cambia
// ese plato (globales::plato); desde otra pantalla, crea uno (con nombre_plato_nuevo ya escrito, si
// viene de una búsqueda sin resultados). Al guardar abre la ficha del plato.
#pragma once

#include <optional>
#include <string>

#include "app/control_app.h"
#include "diario/entrada_menu.h"
#include "ui/campo_texto.h"

namespace salud {

namespace disposicion_nuevo {
inline constexpr rectangulo campo_nombre{60, 170, 620, 226};
inline constexpr rectangulo campo_kcal{660, 170, 960, 226};
inline constexpr rectangulo campo_proteinas{60, 286, 320, 342};
inline constexpr rectangulo campo_grasas{360, 286, 620, 342};
inline constexpr rectangulo campo_carbohidratos{660, 286, 960, 342};
inline constexpr double rotulo_sobre_campo = 22;
inline constexpr double categoria_y = 400;
inline constexpr double flecha_izquierda_x = 90;
inline constexpr double flecha_derecha_x = 480;
inline constexpr double mensaje_y = 462;
inline constexpr double boton_x = 498;
inline constexpr double boton_y = 548;
}  // namespace disposicion_nuevo

class control_nuevo_plato : public con_app<control> {
  public:
    explicit control_nuevo_plato(app& a);
    void dibujar(app& a, lienzo& l) override;
    void guardar(app& a);
    // El plato tal como está escrito; nada si algo no vale (y entonces `error` lo dice).
    std::optional<plato_propio> leido();
    // El aviso de kcal frente a nutrientes; vacío si cuadran o faltan nutrientes.
    std::string aviso() const;

    campo_texto* nombre = nullptr;
    campo_texto* kcal = nullptr;
    campo_texto* proteinas = nullptr;
    campo_texto* grasas = nullptr;
    campo_texto* carbohidratos = nullptr;
    int categoria = 8;
    int numero = 0;  // 0: nuevo
    std::string error;
};

}  // namespace salud
