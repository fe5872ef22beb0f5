// Los controles de las pantallas, que leen y cambian el estado de la app. Los de ui/ solo
// conocen el motor (ui/motor.h); con_app<base> les da la app entera: sus manejadores la
// reciben como app&, y el motor los sigue llamando por la interfaz de control.
#pragma once

#include "app/app.h"
#include "ui/control.h"

namespace salud {

// La app es el único motor (es final y nada más implementa motor): el motor que llama a
// un control de una pantalla es siempre la app que la preparó.
inline app& app_de(motor& m) {
    return static_cast<app&>(m);
}
inline const app& app_de(const motor& m) {
    return static_cast<const app&>(m);
}

template <class base>
class con_app : public base {
  public:
    using base::base;

    virtual void al_pulsar(app& a) { base::al_pulsar(a); }
    virtual void al_salir(app& a) { base::al_salir(a); }
    virtual void al_soltar(app& a) { base::al_soltar(a); }
    virtual void al_dejar(app& a) { base::al_dejar(a); }
    virtual void paso(app& a) { base::paso(a); }
    virtual void dibujar(app& a, lienzo& l) { base::dibujar(a, l); }
    virtual void describir(const app& a, nodo_semantico& n) const { base::describir(a, n); }

  private:
    void al_pulsar(motor& m) final { al_pulsar(app_de(m)); }
    void al_salir(motor& m) final { al_salir(app_de(m)); }
    void al_soltar(motor& m) final { al_soltar(app_de(m)); }
    void al_dejar(motor& m) final { al_dejar(app_de(m)); }
    void paso(motor& m) final { paso(app_de(m)); }
    void dibujar(motor& m, lienzo& l) final { dibujar(app_de(m), l); }
    void describir(const motor& m, nodo_semantico& n) const final { describir(app_de(m), n); }
};

}  // namespace salud
