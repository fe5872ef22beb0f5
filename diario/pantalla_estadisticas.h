// La pantalla de estadísticas (rm_estadisticas): el controlador control_estadisticas,
// que rehace el resumen del mes al entrar y en cada flecha, y dibuja el resumen o la
// gráfica según tocle; y el interruptor de vista, que parpadea siempre y cambia tocle.
// Las cuentas del mes son de diario/estadisticas.h y la gráfica de diario/grafica.h. Con
// un objetivo, la gráfica lleva el objetivo acumulado como línea y el resumen cuenta los
// días en el objetivo, de más y de menos (diario/objetivo_mes.h).
//
//   interruptor   fotograma
//   creado        0, y cada 15 fotogramas cambia (parpadea en las dos vistas)
//   pulsado       el de la vista: 0 resumen, 1 gráfica (también al salir)
//   soltado       tocle cambia y el fotograma pasa a ser el de la vista nueva
#pragma once

#include "app/control_app.h"
#include "diario/estadisticas.h"
#include "diario/objetivo_mes.h"
#include "diario/resumen_dia.h"
#include "ui/semantica.h"

namespace salud {

inline constexpr int periodo_parpadeo = 15;

class interruptor_vista : public con_app<control> {
  public:
    interruptor_vista(double x, double y);
    void al_pulsar(app& a) override { igualar(a); }
    void al_salir(app& a) override { igualar(a); }
    void al_soltar(app& a) override;
    void describir(const app& a, nodo_semantico& n) const override;
    void paso(app& a) override;
    int pasos_sin_cambio(const motor& m) const override;
    void dibujar(app& a, lienzo& l) override;

  private:
    void igualar(app& a);
    static std::string rotulo(const app& a);

    int temporizador_ = periodo_parpadeo;
};

class control_estadisticas : public con_app<control> {
  public:
    explicit control_estadisticas(app& a);
    void refrescar(app& a);
    void dibujar(app& a, lienzo& l) override;

    // El mes que se enseña, con total_calorias, calorias_max, calorias_min, sus fechas
    // y la rejilla data.
    estadisticas_mes mes;
    // Con objetivo en algún día del mes: su acumulado por día y la cuenta de días.
    bool con_objetivo = false;
    std::vector<double> objetivo_acumulado_mes;
    cuenta_objetivo cuenta;
    // La media diaria de los nutrientes del mes, bajo el total.
    nutrientes_mes media;

  private:
    void dibujar_resumen(lienzo& l) const;
    void dibujar_media(lienzo& l) const;
    void describir_grafica(lienzo_descriptor& d, int numero_mes) const;
};

// Encabezado del mes: " Marzo   -  2026".
std::string encabezado_mes(int mes, int ano);

}  // namespace salud
