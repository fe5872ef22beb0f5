/*
 * Builds and draws the screen where height and weight are set before asking for the result. The
 * constructor creates the buttons and seeds imc_altura and imc_peso in the globals, from the
 * profile and a past weighing or else from fixed defaults. The step buttons change those two
 * globals directly, while dibujar and the ajuste texts read them each time they run, so there is
 * no second copy to keep in step.
 */
#include "salud/pantalla_imc.h"

#include <cmath>

#include "app/app.h"
#include "app/pantallas.h"
#include "diario/barra_diario.h"
#include "diario/registro_peso.h"
#include "plataforma/numero.h"
#include "ui/ajuste.h"
#include "ui/boton.h"
#include "ui/paleta.h"
#include "ui/texto.h"

namespace salud {

std::pair<int, int> valores_iniciales_imc(double altura_perfil, std::optional<double> ultimo_peso) {
    // A height of 0 or less counts as not set, whereas a weight is missing only when the optional
    // is empty. lround goes to the nearest whole number: 172.6 gives 173, where a bare int cast
    // would give 172.
    const int altura = altura_perfil > 0 ? int(std::lround(altura_perfil)) : imc_altura_inicial;
    const int peso = ultimo_peso ? int(std::lround(*ultimo_peso)) : imc_peso_inicial;
    return {altura, peso};
}

void preparar_test_imc(app& a) {
    a.crear<controlador_imc>(a);
}

controlador_imc::controlador_imc(app& a) : con_app("controlador_imc") {
    using namespace disposicion_imc;
    profundidad = capa::fondo;
    crear_barra_diario(a, variante_barra::solo_home);
    a.crear<boton>(
        "bot_ver_resultado", "spr_boton_grande", centro_x, boton_resultado_y,
        [](motor& x) { x.ir_a(id_pantalla::imc_resultado); }, "Ver resultado");
    crear_volver(a, "volver", id_pantalla::portada);
    // Los valores de antes no se guardan: cada entrada empieza de nuevo, desde el perfil y
    // el último peso si los hay.
    const std::vector<pesada> pesadas = leer_pesadas(a.diario());
    std::optional<double> ultimo;
    // The last match wins, so this yields the latest weighing only while leer_pesadas returns them
    // in ascending day order. Those dated after today are skipped.
    for (const pesada& p : pesadas)
        if (p.dia <= a.hoy()) ultimo = p.kg;
    const auto [altura, peso] = valores_iniciales_imc(leer_perfil(a.diario()).altura, ultimo);
    a.g().imc_altura = altura;
    a.g().imc_peso = peso;
    struct paso_imc {
        const char* nombre;
        const char* etiqueta;
        const char* sprite;
        double x;
        double y;
        // A pointer to member lets one table and one callback serve both values.
        int globales::*campo;
        int cambio;
    };
    const paso_imc pasos[] = {
        {"altura_mas", "Más altura", "spr_imc_mas", centro_x - paso_dx, fila_altura_y,
         &globales::imc_altura, 1},
        {"altura_menos", "Menos altura", "spr_imc_menos", centro_x + paso_dx, fila_altura_y,
         &globales::imc_altura, -1},
        {"peso_mas", "Más peso", "spr_imc_mas", centro_x - paso_dx, fila_peso_y,
         &globales::imc_peso, 1},
        {"peso_menos", "Menos peso", "spr_imc_menos", centro_x + paso_dx, fila_peso_y,
         &globales::imc_peso, -1},
    };
    // Cada paso dice el valor nuevo a quien no lo ve.
    const auto decir = [](const char* que, int valor, const char* unidad) {
        return std::string(que) + ": " + texto_numero(valor) + " " + unidad;
    };
    // campo and cambio are captured by value because the table dies with the constructor, while
    // the callbacks run later. The app is held by reference and has to outlive the buttons.
    for (const auto& p : pasos)
        a.crear<boton>(
             p.nombre, p.sprite, p.x, p.y,
             [campo = p.campo, cambio = p.cambio, decir, &a](motor& m) {
                 a.g().*campo += cambio;
                 // Anything other than imc_altura is announced as "Peso" in kg, so a third field
                 // in the table would need its own case here.
                 const bool altura = campo == &globales::imc_altura;
                 m.anunciar(decir(altura ? "Altura" : "Peso", a.g().*campo, altura ? "cm" : "kg"));
             })
            .declarar(rol::boton, p.etiqueta);
    // La altura y el peso, como botones de número con su valor.
    const globales& g = a.g();
    const auto caja = [](double y) {
        return rectangulo{centro_x - 110, y - 48, centro_x + 110, y + 48};
    };
    // The button names repeat those in the table above, so a rename has to be made in both places.
    // The text is built on each call, through a reference to the globals, and follows every step.
    a.crear<ajuste>("ajuste_altura", caja(fila_altura_y), "Altura", "altura_mas", "altura_menos",
                    [&g, decir] { return decir("Altura", g.imc_altura, "cm"); });
    a.crear<ajuste>("ajuste_peso", caja(fila_peso_y), "Peso", "peso_mas", "peso_menos",
                    [&g, decir] { return decir("Peso", g.imc_peso, "kg"); });
}

void controlador_imc::dibujar(app& a, lienzo& l) {
    using namespace disposicion_imc;
    l.imagen("spr_fondo_entradas", 0, 0, 0);
    l.imagen("spr_titulo_imc", 0, 0, 0);
    dibujar_titulo(l, "fnt_planta_titulo", "Calcula tu IMC", 40, 47, alineacion_h::izquierda,
                   alineacion_v::centro, paleta::blanco);
    const struct {
        const char* rotulo;
        double y;
        int valor;
    } filas[] = {
        {"Especifica tu altura en cm", fila_altura_y, a.g().imc_altura},
        {"Especifica tu peso en kg", fila_peso_y, a.g().imc_peso},
    };
    for (const auto& f : filas) {
        l.texto("fnt_letras", f.rotulo, centro_x, f.y - etiqueta_sobre_fila, alineacion_h::centro,
                alineacion_v::centro, paleta::texto);
        l.imagen("spr_caja_imc", 0, centro_x, f.y);
        // Drawn after the box image, which would otherwise cover the number.
        l.texto("fnt_naranja_big", texto_numero(f.valor), centro_x, f.y, alineacion_h::centro,
                alineacion_v::centro, paleta::naranja);
    }
}

}  // namespace salud
