// La pantalla del calendario (rm_calendario): el controlador controlador_calendario2,
// sus flechas de mes, la espera de 5 fotogramas antes de crear las casillas calen_dia y
// el dibujo del mes. Qué días van y dónde, y qué se lee del diario, es de
// diario/calendario.h; esta pantalla nunca escribe en el diario.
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

class controlador_calendario2 : public con_app<control> {
  public:
    explicit controlador_calendario2(app& a);
    void paso(app& a) override;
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
    // Lo leído del mes que se ve: mientras el calendario está en pantalla nadie escribe
    // el diario, así que basta leerlo al cambiar de mes y no en cada fotograma.
    std::array<lectura_dia, 32> leido_{};
    int ano_leido_ = 0;
    int mes_leido_ = 0;
};

// Cabecera, números y líneas de calorías del mes, leyendo cada día con `leer`.
void dibujar_vista_mes(lienzo& l, const lector_dias& leer, int ano, int mes);

}  // namespace salud
