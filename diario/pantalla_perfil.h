// El perfil (rm_perfil): sexo, nacimiento, altura, actividad, meta, ritmo, peso objetivo y
// «embarazo o lactancia», con opciones, pasos y campos de la aplicación; cada cambio se
// guarda al momento en [perfil]. A la derecha, el objetivo que sale (o por qué no sale),
// el gasto de la fórmula y el aprendido del diario con «Usar esta estimación». Las
// cuentas son de diario/objetivo.h; lo guardado, de diario/registro_peso.h.
#pragma once

#include <string>
#include <vector>

#include "app/control_app.h"
#include "diario/registro_peso.h"

namespace salud {

class campo_texto;
class opcion;

namespace disposicion_perfil {
inline constexpr double rotulo_x = 40;
inline constexpr double control_x = 250;  // primer control de cada fila
inline constexpr double primera_fila_y = 150;
inline constexpr double entre_filas = 62;
inline constexpr double entre_opciones = 152;
inline constexpr double primera_opcion_x = 316;
inline constexpr double paso_menos_x = 260;
inline constexpr double valor_x = 385;
inline constexpr double paso_mas_x = 510;
inline constexpr double tarjeta_x1 = 706;
inline constexpr double tarjeta_x2 = 980;
inline constexpr double tarjeta_y1 = 122;
inline constexpr double tarjeta_y2 = 612;
inline constexpr double margen = 16;
inline constexpr double boton_tarjeta_y = 570;
inline constexpr double altura_inicial = 165;
}  // namespace disposicion_perfil

// La fecha de nacimiento más antigua que se acepta, en años cumplidos.
inline constexpr int edad_maxima = 120;

// Lo que teclea quien pone su fecha de nacimiento: "1990-04-02", "2/4/1990", "2-4-1990".
std::optional<fecha> fecha_tecleada(std::string_view texto);
// «Moderada», la actividad de cada nivel, y lo que quiere decir.
std::string nombre_actividad(int nivel);

class controlador_perfil : public con_app<control> {
  public:
    explicit controlador_perfil(app& a);
    void dibujar(app& a, lienzo& l) override;

    // Guarda el perfil y vuelve a calcular lo de la derecha.
    void cambiar(app& a);

    perfil datos;
    situacion_peso situacion;
    campo_texto* nacimiento = nullptr;
    campo_texto* peso_objetivo = nullptr;
    std::vector<opcion*> sexos;
    std::vector<opcion*> metas;
    opcion* embarazo = nullptr;
    std::string error;

  private:
    void crear_filas(app& a);
    void dibujar_tarjeta(app& a, lienzo& l) const;
    void actualizar_opciones();
};

}  // namespace salud
