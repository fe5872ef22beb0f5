// La pantalla de copias de seguridad (rm_copia): qué guarda el diario, cuándo se hizo la
// última copia, "Guardar una copia" y "Recuperar una copia"; en el navegador también la
// tabla CSV. Enseña lo último que pasó (dónde quedó la copia, por qué no se pudo) y,
// tras recuperar una copia, "Deshacer". Guardar y elegir los hace la plataforma
// (copias_diario); esta pantalla espera su novedad. Recuperar lo confirma rm_copia_confirmar.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/control_app.h"
#include "app/globales.h"
#include "diario/copia_seguridad.h"
#include "ui/boton.h"

namespace salud {

namespace disposicion_copia {
inline constexpr double texto_x = 60;  // lo que guarda el diario, a la izquierda
inline constexpr double titulo_diario_y = 150;
inline constexpr double linea_diario_y = 186;
inline constexpr double entre_lineas = 30;
inline constexpr double titulo_ultima_y = 328;
inline constexpr double botones_x = 740;  // los botones, a la derecha
inline constexpr double guardar_y = 176;
inline constexpr double recuperar_y = 264;
inline constexpr double tabla_y = 348;
inline constexpr double mensaje_x1 = 40;  // el recuadro de lo último que pasó, abajo
inline constexpr double mensaje_x2 = 956;
inline constexpr double mensaje_y1 = 400;
inline constexpr double mensaje_y2 = 606;
inline constexpr double deshacer_y = 566;
inline constexpr double deshacer_x = 740;
}  // namespace disposicion_copia

// Días, platos, primera y última fecha de un resumen, una cosa por línea; una sola línea
// si no tiene días.
std::vector<std::string> lineas_resumen(const resumen_diario& r);
// Fondo, banda de cabecera con su título, y la barra del diario con volver a `volver_a`.
void crear_marco_copia(app& a, id_pantalla volver_a);
void dibujar_marco_copia(lienzo& l, std::string_view titulo);
// Un botón de las pantallas de copias: verde (principal) o blanco (secundario).
void crear_boton_copia(app& a, const char* nombre, const char* etiqueta, double x, double y,
                       bool principal, boton::accion_t accion);
// Lo que "Guardar una copia" guarda: base.ini tal cual y su tabla CSV.
std::vector<archivo_copia> archivos_de_copia(std::string_view bytes, fecha hoy);
// La fecha de la última copia guardada, de las notas de copias_diario.
std::optional<fecha> fecha_de_nota(std::optional<std::string> nota);
std::string nota_de_fecha(fecha f);

class controlador_copia : public con_app<control> {
  public:
    explicit controlador_copia(app& a);
    // Sus gestos preparados (navegador) no sirven a otra pantalla.
    void al_dejar(app& a) override;
    void paso(app& a) override;
    // Espera la novedad de la plataforma, que no llega como entrada.
    int pasos_sin_cambio(const motor&) const override { return 0; }
    void dibujar(app& a, lienzo& l) override;

    resumen_diario resumen;
    std::optional<fecha> ultima;

  private:
    void atender(app& a, const novedad_copia& n);
    copias_diario& copias_;
};

}  // namespace salud
