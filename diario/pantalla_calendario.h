// La pantalla del calendario (rm_calendario): el controlador controlador_calendario2,
// sus flechas de mes, la espera de 5 fotogramas antes de crear las casillas calen_dia y
// el dibujo del mes. Qué días van y dónde, y qué se lee del diario, es de
// diario/calendario.h; esta pantalla nunca escribe en el diario. Con un objetivo, cada
// día acabado con comidas lleva una franja de color (en el objetivo, de más, de menos;
// diario/objetivo_mes.h) y abajo va la leyenda.
// Abierta para copiar un día (globales::calendario_elige_copia, que consume al
// prepararse), una casilla no cambia el día elegido: pone copiar_desde y abre la
// confirmación rm_copiar_dia; volver lleva al menú del día.
//
//   casilla calen_dia   fotograma
//   sin platos          1
//   con platos          2
//   pulsada o soltada   0 (no tiene manejador de salida: sigue en 0 hasta rehacerse)
#pragma once

#include <array>
#include <vector>

#include "app/control_app.h"
#include "diario/calendario.h"
#include "diario/objetivo_mes.h"

namespace salud {

// Fotogramas que pasan, después del de entrar o cambiar de mes, antes de crear las casillas.
inline constexpr int espera_casillas = 5;

class calen_dia : public con_app<control> {
  public:
    calen_dia(int dia, int mes, int ano, bool con_menu, bool para_copiar = false);
    void al_pulsar(app&) override { fotograma = 0; }
    void al_soltar(app& a) override;

    int dia_soy = 0;
    int mes_soy = 0;
    int ano_soy = 0;
    bool para_copiar = false;
};

// Lo que el mes enseña, decidido una vez por mes que se ve: sus casillas, el número de
// cada día y la forma de su línea de calorías que cabe (medirla es lo que cuesta).
struct textos_mes {
    int ano = 0;
    int mes = 0;
    std::vector<casilla_mes> casillas;
    std::array<std::string, 32> numeros;  // por día
    std::array<std::string, 32> lineas;
};

class controlador_calendario2 : public con_app<control> {
  public:
    explicit controlador_calendario2(app& a);
    void paso(app& a) override;
    // Las casillas llegan en el paso en que el temporizador llega a 0 (el de armar no cuenta).
    int pasos_sin_cambio(const motor&) const override {
        return temporizador_ <= 0 ? pasos_sin_fin : temporizador_ - (recien_armado_ ? 0 : 1);
    }
    void dibujar(app& a, lienzo& l) override;

    // Paso de mes de las flechas: quita las casillas y vuelve a esperar.
    void cambiar_mes(app& a, int sentido);

    bool elige_copia = false;

  private:
    void armar();
    void crear_casillas(app& a);

    int temporizador_ = 0;
    bool recien_armado_ = false;
    std::vector<calen_dia*> casillas_;
    // Lo leído y escogido del mes que se ve: mientras el calendario está en pantalla nadie
    // escribe el diario (un cambio de fuera rehace la pantalla), así que basta hacerlo al
    // cambiar de mes y no en cada fotograma.
    textos_mes textos_;
    // Cada día del mes que se ve, leído a la vez que los textos, y su objetivo.
    std::array<lectura_dia, 32> leido_{};
    const objetivos_mes& objetivos(app& a);
    objetivos_mes objetivos_;
    int ano_objetivos_ = 0;
    int mes_objetivos_ = 0;
    fecha hoy_;
};

namespace disposicion_calendario {
// La franja del objetivo, bajo la banda del número de cada casilla.
inline constexpr double franja_dy1 = 34;
inline constexpr double franja_dy2 = 40;
inline constexpr double franja_margen = 12;
inline constexpr double leyenda_y = 600;
inline constexpr double leyenda_x = 40;
}  // namespace disposicion_calendario

textos_mes preparar_textos_mes(lienzo& l, const lector_dias& leer, int ano, int mes);

// Cabecera, números y líneas de calorías del mes.
void dibujar_vista_mes(lienzo& l, const textos_mes& t);
// Lo mismo leyendo y midiendo cada día con `leer` en el momento.
void dibujar_vista_mes(lienzo& l, const lector_dias& leer, int ano, int mes);

}  // namespace salud
