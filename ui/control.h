// Control de pantalla: imagen (spr_, fotograma, velocidad de animación), posición,
// manejadores de puntero, lógica por fotograma y dibujo. Las pantallas y sus
// controladores derivan de aquí. El motor (app) decide cuándo se llama a cada cosa:
//
//   fotograma N, en este orden:
//     1. puntero: al_pulsar (pulsado en N con el puntero dentro), al_salir (dentro en
//        N-1, fuera en N), al_soltar (soltado en N con el puntero dentro);
//     2. paso() de cada control, en orden de creación;
//     3. dibujar() por capas (fondo, contenido, controles, cabecera, barra).
#pragma once

#include <string>

#include "plataforma/plataforma.h"

namespace salud {

class motor;

// Capas de dibujo, de la que queda debajo a la que queda encima.
enum class capa { fondo = 0, contenido = 1, controles = 2, cabecera = 3, barra = 4 };

// Papel de un control en la descripción accesible; ninguno: no actúa ni se anuncia.
// volver: el botón que lleva a la pantalla anterior (Escape lo pulsa). ajuste: un valor que
// se sube y se baja con dos controles (un botón de número). aviso: un texto de error o de
// aviso, que se anuncia al aparecer.
enum class rol {
    ninguno,
    titulo,
    texto,
    boton,
    fila,
    interruptor,
    flecha,
    campo,
    volver,
    ajuste,
    aviso
};

struct rectangulo {
    double izquierda = 0;
    double arriba = 0;
    double derecha = 0;
    double abajo = 0;
    bool contiene(double x, double y) const {
        return x >= izquierda && x < derecha && y >= arriba && y < abajo;
    }
    friend bool operator==(const rectangulo&, const rectangulo&) = default;
};

struct nodo_semantico;

// Para pasos_sin_cambio: nada cambiará sin una entrada.
inline constexpr int pasos_sin_fin = 1 << 30;

class control {
  public:
    explicit control(std::string nombre = {}) : nombre(std::move(nombre)) {}
    virtual ~control() = default;
    control(const control&) = delete;
    control& operator=(const control&) = delete;

    virtual void al_pulsar(motor&) {}
    virtual void al_salir(motor&) {}
    virtual void al_soltar(motor&) {}
    // Se sale de su pantalla: lo último que hace, antes de que se prepare la siguiente (que
    // puede ser la misma otra vez). Sigue vivo hasta el final del fotograma, pero ya no
    // recibe entrada ni se dibuja.
    virtual void al_dejar(motor&) {}
    // Lógica por fotograma; la de base anima la imagen a `velocidad` fotogramas por fotograma.
    virtual void paso(motor&);
    // Cuántos de los próximos pasos sin entrada seguro que no cambian nada de lo que se ve
    // (un temporizador, un parpadeo, una animación cuentan pasos); pasos_sin_fin si ninguno
    // lo cambiaría. El bucle duerme ese tiempo y se salta su dibujo (app::en_calma). La de
    // base: lo que falta para el próximo fotograma de la imagen, si se anima.
    virtual int pasos_sin_cambio(const motor&) const;
    // Dibujo; el de base pinta la imagen en su fotograma.
    virtual void dibujar(motor&, lienzo&);
    // Zona de toque: el rectángulo del fotograma en la posición, según el origen.
    virtual rectangulo zona() const;

    // Cómo se presenta en la descripción accesible: rellena papel, etiqueta y estado.
    // La de base copia `papel` y `etiqueta_accesible`; vacía, valen los textos que dibuja.
    virtual void describir(const motor&, nodo_semantico& n) const;
    // Lo que el control es para quien no ve la pantalla, dicho donde se crea: su papel y
    // su etiqueta en español (vacía: la forman los textos que dibuja).
    control& declarar(rol r, std::string etiqueta = {});

    int fotograma_entero() const;

    std::string nombre;
    std::string sprite;
    double fotograma = 0;
    double velocidad = 0;
    double x = 0;
    double y = 0;
    capa profundidad = capa::controles;
    bool visible = true;
    bool eliminado = false;  // quitado de la pantalla; el motor lo descarta
    rol papel = rol::ninguno;
    std::string etiqueta_accesible;
};

}  // namespace salud
