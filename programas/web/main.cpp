// La aplicación en la página: crea los servicios del navegador y la aplicación, y deja
// el bucle en manos de requestAnimationFrame. Todo vive en la pila de main, que no se
// deshace: emscripten_exit_with_live_runtime sale de main sin destruir nada, y la
// página dura lo que dura la aplicación.
#include <emscripten.h>

#include <algorithm>

#include "app/app.h"
#include "programas/web/almacen_web.h"
#include "programas/web/azar_web.h"
#include "programas/web/bucle_web.h"
#include "programas/web/contrato.h"
#include "programas/web/copias_web.h"
#include "programas/web/lienzo_canvas.h"
#include "programas/web/navegador_web.h"
#include "programas/web/notificador_web.h"
#include "programas/web/puente.h"
#include "programas/web/reloj_web.h"
#include "ui/fuentes.h"

#ifdef SALUD_GANCHO_PRUEBA
#include "programas/web/gancho_prueba.h"
#endif

namespace {

salud::sistema_mapas mapas_del_navegador() {
    const int m = js_mapas();
    if (m == salud::web::contrato::mapas_android || m == salud::web::contrato::mapas_ios)
        return static_cast<salud::sistema_mapas>(m);
    return salud::sistema_mapas::web;
}
// El tamaño del texto de partida: el mayor de la aplicación que no pase del que se pidió
// al navegador o al sistema (200 % de zoom da el mayor que haya).
double escala_del_navegador() {
    const double pedida = js_escala_texto();
    double e = 1;
    for (const double x : salud::escalas_texto)
        if (x <= pedida + 0.02) e = std::max(e, x);
    return e;
}
}  // namespace

int main() {
    using namespace salud;
    web::lienzo_canvas lienzo;
#ifdef SALUD_GANCHO_PRUEBA
    web::gancho_prueba gancho(lienzo);
    salud::lienzo& pantalla = gancho.pantalla();
#else
    salud::lienzo& pantalla = lienzo;
#endif
    web::reloj_web reloj;
    web::notificador_web avisos;
    web::navegador_web navegador;
    web::azar_web azar;
    web::almacen_web datos;
    web::copias_web copias;
    const servicios s{pantalla, reloj, avisos, navegador, azar, datos, copias};
    app aplicacion(s, configuracion{SALUD_FARMACIAS_POR_DEFECTO, js_movimiento_reducido() != 0,
                                    mapas_del_navegador()});
    aplicacion.escala_texto_de_partida(escala_del_navegador());
    web::bucle_web bucle(aplicacion);
    web::espejo reflejo(aplicacion);
    bucle.reflejo = &reflejo;
#ifdef SALUD_GANCHO_PRUEBA
    bucle.tras_fotograma = [&] { gancho.publicar(aplicacion, bucle); };
#endif
    bucle.empezar();
    emscripten_exit_with_live_runtime();
}
