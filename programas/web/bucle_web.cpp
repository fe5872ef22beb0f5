#include "programas/web/bucle_web.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "programas/web/contrato.h"
#include "programas/web/json.h"
#include "programas/web/puente.h"

namespace salud::web {

namespace {

EM_BOOL al_cuadro(double ms, void* bucle) {
    static_cast<bucle_web*>(bucle)->cuadro(ms);
    return EM_FALSE;
}
void al_plazo(void* bucle) {
    static_cast<bucle_web*>(bucle)->cuadro(emscripten_performance_now());
}
void al_plazo_dormido(void* bucle) {
    static_cast<bucle_web*>(bucle)->despertar(true);
}

// El bucle de la página; la página lo despierta por salud_despertar().
bucle_web* activo = nullptr;

std::string campos_json(const std::vector<campo_visible>& campos) {
    std::string j = "[";
    for (const auto& c : campos) {
        if (j.size() > 1) j += ',';
        char caja[160];
        std::snprintf(caja, sizeof caja, "{\"l\":%.2f,\"t\":%.2f,\"r\":%.2f,\"b\":%.2f,",
                      c.izquierda, c.arriba, c.derecha, c.abajo);
        j += caja;
        j += c.numerico ? "\"numerico\":true," : "\"numerico\":false,";
        j += c.enfocado ? "\"enfocado\":true,\"texto\":" : "\"enfocado\":false,\"texto\":";
        escapar_json(j, c.texto);
        j += '}';
    }
    return j + "]";
}

// La clave del nodo al que va un suceso del espejo (lo que precede al salto de línea).
std::string_view clave_de_suceso(const std::string& texto) {
    return std::string_view(texto).substr(0, texto.find('\n'));
}

}  // namespace

bucle_web::bucle_web(app& a) : app_(a) {
    duraciones_.reserve(max_duraciones);
}

void bucle_web::empezar() {
    activo = this;
    emscripten_request_animation_frame(al_cuadro, this);
}

void bucle_web::pedir_siguiente() {
    // Mientras la imagen cambia, al ritmo de la pantalla; quieta, un plazo hasta el
    // siguiente paso de la lógica: un cuadro de la página sin nada que pintar también
    // cuesta; y en calma, ni eso.
    if (calma_ > 0) {
        dormir();
    } else if (fotogramas_quietos_ < quietos_para_dormir) {
        emscripten_request_animation_frame(al_cuadro, this);
    } else {
        emscripten_set_timeout(al_plazo, std::max(0.0, paso_ms - acumulado_ms_), this);
    }
}

void bucle_web::dormir() {
    dormido_ = true;
    dormido_desde_ms_ = emscripten_performance_now();
    const double plazo =
        calma_ == pasos_sin_fin ? reposo_maximo_ms : std::min(reposo_maximo_ms, calma_ * paso_ms);
    plazo_ = emscripten_set_timeout(al_plazo_dormido, plazo, this);
    js_dormir(1);
}

void bucle_web::despertar(bool por_plazo) {
    if (!dormido_ || acabado_) return;
    dormido_ = false;
    js_dormir(0);
    if (!por_plazo) emscripten_clear_timeout(plazo_);
    // Los pasos que han pasado dormida: su lógica, sin dibujarlos (nada de lo que se ve
    // cambia en ellos); el siguiente, en el próximo cuadro. Con el plazo cumplido han
    // pasado todos, aunque el reloj de la página diga una fracción de milisegundo menos.
    const double pasados = (emscripten_performance_now() - dormido_desde_ms_) / paso_ms;
    const int n =
        por_plazo && calma_ != pasos_sin_fin ? calma_ : int(std::min(pasados, double(calma_)));
    if (calma_ != pasos_sin_fin) app_.adelantar(n);
    fotogramas_ += std::uint64_t(n);
    calma_ = 0;
    anterior_ms_ = -1;
    acumulado_ms_ = paso_ms;
    emscripten_request_animation_frame(al_cuadro, this);
}

bool bucle_web::tratar(const suceso& s) {
    switch (s.tipo) {
        case contrato::suceso_bajar:
            puntero_.bajar(s.x, s.y);
            break;
        case contrato::suceso_subir:
            puntero_.subir(s.x, s.y);
            break;
        case contrato::suceso_mover:
            puntero_.mover(s.x, s.y);
            break;
        case contrato::suceso_cancelar:
            puntero_.cancelar();
            break;
        case contrato::suceso_atras:
            atras_pendiente_ = true;
            break;
        case contrato::suceso_tecla:
            if (s.x >= 0 && s.x <= double(tecla::borrar) && teclas_.size() < 16)
                teclas_.push_back(static_cast<tecla>(int(s.x)));
            break;
        case contrato::suceso_activar:
            return reflejo && reflejo->activar(s.x, s.y, s.texto);
        case contrato::suceso_enfocar:
            if (reflejo) reflejo->enfocar(s.x, s.y, s.texto);
            break;
        case contrato::suceso_desplazar:
            if (reflejo) reflejo->desplazar_a(s.x);
            break;
        case contrato::suceso_teclado_cerrado:
            // El teclado del sistema se cerró: el campo que lo tenía suelta el foco.
            if (app_.foco_texto() && teclas_.size() < 16) teclas_.push_back(tecla::escape);
            break;
        case contrato::suceso_escribir:
            if (reflejo) {
                const std::size_t salto = s.texto.find('\n');
                if (salto != std::string::npos)
                    reflejo->escribir(s.x, s.y, std::string_view(s.texto).substr(0, salto),
                                      s.texto.substr(salto + 1));
            }
            break;
        default:
            break;
    }
    return false;
}

entrada_fotograma bucle_web::recoger_entrada() {
    // Lo escrito en un campo va al núcleo como su valor entero, que el campo toma en este
    // fotograma. Lo que llega detrás espera al siguiente, ya sobre ese valor: un toque, una
    // activación o un foco (el botón «Añadir» lee el campo entero), y lo escrito en otro
    // campo, que el núcleo atiende de uno en uno. También lo que sigue a una tecla (Intro
    // mueve el foco) o a una activación, que es un toque de este fotograma.
    bool activado = false;
    bool teclas = false;
    std::string escrito;  // la clave del campo escrito en este fotograma
    while (!activado) {
        suceso s;
        if (retenido_) {
            s = std::move(*retenido_);
            retenido_.reset();
        } else {
            double xy[2] = {0, 0};
            s.tipo = js_tomar_suceso(xy);
            if (s.tipo == contrato::suceso_ninguno) break;
            s.x = xy[0];
            s.y = xy[1];
            if (s.tipo == contrato::suceso_escribir || s.tipo == contrato::suceso_activar ||
                s.tipo == contrato::suceso_enfocar)
                s.texto = tomar_cadena(js_texto_suceso()).value_or("");
        }
        const bool toca = s.tipo == contrato::suceso_bajar || s.tipo == contrato::suceso_activar ||
                          s.tipo == contrato::suceso_enfocar;
        const bool escribe = s.tipo == contrato::suceso_escribir;
        const bool espera =
            (toca && (teclas || !escrito.empty())) ||
            (escribe && (teclas || (!escrito.empty() && escrito != clave_de_suceso(s.texto))));
        if (espera) {
            retenido_ = std::move(s);
            break;
        }
        if (escribe) escrito = std::string(clave_de_suceso(s.texto));
        if (s.tipo == contrato::suceso_tecla) teclas = true;
        activado = tratar(s);
    }
    entrada_fotograma e;
    e.teclas = std::move(teclas_);
    teclas_.clear();
    e.puntero = puntero_.siguiente();
    e.tecla_atras = atras_pendiente_;
    atras_pendiente_ = false;
    return e;
}

void bucle_web::un_fotograma() {
    const entrada_fotograma e = recoger_entrada();
    const bool en_arranque = app_.en_arranque();
    const int vista = js_estado_vista();
    if (vista & contrato::vista_redibujar) app_.forzar_dibujo();
    const bool con_entrada = e.puntero.pulsado || e.puntero.soltado || e.tecla_atras ||
                             !e.teclas.empty() || !e.texto.empty();
    const double inicio = emscripten_performance_now();
    const bool dibujado = app_.fotograma(e);
    if (dibujado) {
        ++dibujados_;
        fotogramas_quietos_ = 0;
    } else {
        ++fotogramas_quietos_;
    }
    const double duracion = emscripten_performance_now() - inicio;
    // El espejo antes que los campos: el campo enfocado ya tiene su <input> en el espejo.
    if (reflejo) reflejo->publicar();
    if (app_.campos_visibles() != campos_publicados_) {
        campos_publicados_ = app_.campos_visibles();
        const std::string j = campos_json(campos_publicados_);
        js_campos_texto(j.data(), int(j.size()));
    }
    ultima_duracion_ = duracion;
    if (duraciones_.size() < max_duraciones) {
        duraciones_.push_back(duracion);
    } else {
        duraciones_[siguiente_duracion_] = duracion;
        siguiente_duracion_ = (siguiente_duracion_ + 1) % max_duraciones;
    }
    ++fotogramas_;
    ++ejecutados_;
    const bool en_espera = js_imagenes_pendientes() > 0;
    imagenes_pendientes_ = en_espera;
    if (!destapado_ && (!en_espera || js_espera_agotada())) {
        destapado_ = true;
        primer_fotograma_ms_ = emscripten_performance_now();
        js_destapar();
    }
    // En el menú principal el gesto atrás sale de la página; en las demás, es la tecla atrás.
    const bool atrapar = !app_.sale_con_atras();
    if (atrapar != atrapando_atras_) {
        atrapando_atras_ = atrapar;
        js_atrapar_atras(atrapar ? 1 : 0);
    }
    // Solo el botón de entrar saca de la pantalla de arranque: es el gesto del usuario que
    // deja pedir pantalla completa.
    if (en_arranque && !app_.en_arranque()) {
        js_pedir_horizontal();
    }
    // Hasta destapar (las imágenes del primer fotograma, o su espera) no se duerme; tras
    // una entrada, tampoco: lo que provoca puede seguir en el fotograma siguiente, y un
    // suceso retenido o aún en la cola es del siguiente.
    calma_ = con_entrada || !destapado_ || retenido_ || js_sucesos_pendientes()
                 ? 0
                 : app_.pasos_en_calma();
    if (tras_fotograma) tras_fotograma();
}

void bucle_web::cuadro(double ms) {
    if (acabado_) return;
    if (anterior_ms_ >= 0) acumulado_ms_ += ms - anterior_ms_;
    anterior_ms_ = ms;
    if (acumulado_ms_ > 3 * paso_ms) acumulado_ms_ = paso_ms;
    // Con una pantalla de menos de 30 Hz caben dos fotogramas en un cuadro.
    for (int i = 0; i < 2; ++i) {
        if (acumulado_ms_ + (i == 0 ? holgura_ms : 0) < paso_ms) break;
        acumulado_ms_ = acumulado_ms_ >= paso_ms ? acumulado_ms_ - paso_ms : 0;
        un_fotograma();
        if (app_.terminado()) {
            acabado_ = true;
            js_salir();
            return;
        }
    }
    pedir_siguiente();
}

std::vector<double> bucle_web::duraciones() const {
    std::vector<double> orden;
    orden.reserve(duraciones_.size());
    for (std::size_t i = 0; i < duraciones_.size(); ++i)
        orden.push_back(duraciones_[(siguiente_duracion_ + i) % duraciones_.size()]);
    return orden;
}

}  // namespace salud::web

extern "C" EMSCRIPTEN_KEEPALIVE void salud_despertar() {
    if (salud::web::activo) salud::web::activo->despertar();
}
