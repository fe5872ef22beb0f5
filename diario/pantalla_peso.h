// El peso (rm_peso): anotar el de hoy (con coma o punto), la última pesada, la tendencia,
// el cambio por semana y, con peso objetivo, cuándo se llegaría al ritmo de ahora; y la
// gráfica de 30, 90 o 365 días con las pesadas como puntos, la tendencia como línea y el
// peso objetivo. Las series se leen al entrar y al anotar, no en cada fotograma; las
// cuentas son de diario/peso.h.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/control_app.h"
#include "diario/registro_peso.h"

namespace salud {

class campo_texto;
class opcion;

namespace disposicion_peso {
inline constexpr double columna_x = 40;
inline constexpr rectangulo campo_peso{40, 150, 180, 204};
inline constexpr double boton_anotar_x = 270;
inline constexpr double boton_anotar_y = 177;
inline constexpr double primera_linea_y = 250;
inline constexpr double entre_lineas = 34;
inline constexpr double ancho_columna = 320;
inline constexpr double boton_perfil_x = 190;
inline constexpr double boton_perfil_y = 580;
// La gráfica y sus opciones de periodo.
inline constexpr double grafica_x1 = 450;
inline constexpr double grafica_x2 = 975;
inline constexpr double grafica_y1 = 210;
inline constexpr double grafica_y2 = 560;
inline constexpr double opciones_y = 150;
inline constexpr double primera_opcion_x = 545;
inline constexpr double entre_opciones = 160;
inline constexpr double lado_punto = 6;
}  // namespace disposicion_peso

inline constexpr int periodos_grafica[] = {30, 90, 365};

// Lo que enseña la gráfica de un periodo, ya en unidades de pantalla.
struct grafica_peso {
    std::vector<std::pair<double, double>> puntos;     // las pesadas
    std::vector<std::pair<double, double>> tendencia;  // un punto por día
    std::optional<double> meta_y;                      // la línea del peso objetivo
    double kg_arriba = 0;                              // lo que vale el borde de arriba
    double kg_abajo = 0;
};
// Los últimos `dias` días hasta `hoy`, en el rectángulo dado; la escala cubre pesadas,
// tendencia y meta, con medio kilo de aire arriba y abajo.
grafica_peso preparar_grafica_peso(const std::vector<pesada>& pesadas,
                                   const std::vector<pesada>& tendencia, std::optional<double> meta,
                                   fecha hoy, int dias, double x1, double y1, double x2, double y2);

class controlador_peso : public con_app<control> {
  public:
    explicit controlador_peso(app& a);
    void dibujar(app& a, lienzo& l) override;

    void anotar(app& a);
    void elegir_periodo(int dias);

    int periodo = 90;
    fecha hoy;
    situacion_peso situacion;
    std::vector<pesada> tendencia;
    grafica_peso grafica;
    campo_texto* campo = nullptr;
    std::vector<opcion*> opciones;
    std::string mensaje;
    bool mensaje_es_error = false;

  private:
    void releer(app& a);
    void dibujar_grafica(lienzo& l) const;
};

}  // namespace salud
