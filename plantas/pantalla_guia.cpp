#include "plantas/pantalla_guia.h"

#include <algorithm>

#include "app/app.h"
#include "app/pantallas.h"
#include "plantas/barra_guia.h"
#include "plataforma/cadenas.h"
#include "ui/boton.h"
#include "ui/datos_incorporados.h"
#include "ui/fuentes.h"
#include "ui/paleta.h"
#include "ui/texto.h"

namespace salud {

void preparar_guia(app& a) {
    a.crear<controlador_guia>(a);
}

controlador_guia::controlador_guia(app& a) : con_app("controlador_guia") {
    profundidad = capa::fondo;
    a.g().offset = 0;
    // Los párrafos se leen una vez; las líneas con '#' son notas del archivo.
    for (auto& linea : string_explode(dato_incorporado("guia.txt"), '\n'))
        if (!linea.empty() && linea[0] != '#') parrafos_.push_back(std::move(linea));
    a.crear<cabecera_guia>("mascara_guia", titulo_guia, "Cómo usar esta guía");
    crear_volver(a, "volver_guia", id_pantalla::portada_plantas);
    crear_boton_texto_grande(a);
    crear_barra_guia(a);
}

void controlador_guia::paso(app& a) {
    lista_.arrastrar(a);
}

void controlador_guia::dibujar(app& a, lienzo& l) {
    using namespace disposicion_guia;
    l.imagen("spr_fondo_entradas", 0, 0, 0);
    const double escala = a.escala_texto();
    const std::string_view fuente = fuente_a_escala("fnt_descripcion", escala);
    double y = primera_y;
    // A su tamaño la ayuda cabe entera; más grande se desplaza y deja sitio a la derecha
    // para los botones de subir y bajar.
    const double ancho = escala > 1 ? ancho_texto - margen_botones : ancho_texto;
    for (const auto& parrafo : parrafos_) {
        y += dibujar_partido(l, fuente, parrafo, texto_x, y + a.g().offset, ancho,
                             interlineado * escala, alineacion_h::izquierda, paleta::texto);
        y += entre_parrafos * escala;
    }
    // El arrastre del fotograma siguiente sujeta con lo medido ahora.
    lista_.cambiar_limite_fijo(std::min(0.0, a.vista().arriba + a.vista().alto - margen_pie - y));
}

}  // namespace salud
