// El motor de la aplicación: posee `globales`, el diario, los controles de la pantalla
// activa y las referencias a los servicios del sistema. Ejecuta el fotograma (puntero,
// lógica, dibujo) y los cambios de pantalla. No sabe nada de ningún backend.
//
// Cambio de pantalla. Gana la primera petición del fotograma (ir_a). Al cumplirse, cada
// control de la pantalla que se va recibe al_dejar; luego se prepara la nueva. Lo que
// quedaba de la entrada del fotograma (puntero, teclas, texto) se descarta: era para la
// pantalla de antes.
//
//   pedida en la fase     se cumple                    y en el mismo fotograma
//   de puntero            tras el control que la pidió la nueva hace su lógica y se dibuja
//   de lógica             tras el paso que la pidió    la nueva hace su lógica desde el
//                                                      primer control y se dibuja
//   de dibujo             al acabar ese dibujo (lo     se dibuja la nueva, sin su lógica:
//                         que quedaba no se dibuja)    ningún fotograma enseña media pantalla
//
// Pedida entre fotogramas (desde el backend), se cumple al empezar el siguiente y la entrada
// de ese fotograma ya es para la nueva.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/foco_teclado.h"
#include "app/globales.h"
#include "app/pantallas.h"
#include "app/preferencias.h"
#include "plataforma/lista_dibujo.h"
#include "plataforma/plataforma.h"
#include "ui/control.h"
#include "ui/lienzo_escalado.h"
#include "ui/motor.h"
#include "ui/semantica.h"

namespace salud {

class base_entradas;
class lista_desplazable;

class app final : public motor {
  public:
    using preparacion = std::function<void(app&)>;

    app(servicios s, configuracion c);
    ~app();
    app(const app&) = delete;
    app& operator=(const app&) = delete;

    // Un fotograma completo con la entrada de este fotograma. La lógica corre siempre;
    // el lienzo solo recibe el dibujo cuando la imagen cambió desde la última presentada
    // (o se pidió con forzar_dibujo). true: se dibujó, y el backend debe presentarlo.
    bool fotograma(const entrada_fotograma& e);
    // El próximo fotograma se dibuja entero aunque nada cambie: la ventana cambió de
    // tamaño o volvió a verse, o el lienzo perdió lo que tenía.
    void forzar_dibujo() { forzar_dibujo_ = true; }
    // Con un aviso del sistema encima no se dibuja nada; al destaparla se dibuja otra vez.
    void tapar(bool tapada);
    // Cuántos de los próximos fotogramas sin entrada seguro que se ven igual que el último
    // (control::pasos_sin_cambio de cada control; 0 con un deslizamiento o algo pedido), y
    // pasos_sin_fin si nada espera: ni temporizador, ni parpadeo, ni animación. El backend
    // duerme ese tiempo y luego los adelanta de una vez (app/reposo.cpp).
    int pasos_en_calma() const;
    bool en_reposo() const { return pasos_en_calma() == pasos_sin_fin; }
    // La lógica de `pasos` fotogramas sin entrada, sin dibujarlos: como si hubieran pasado
    // (los temporizadores cuentan). No más de pasos_en_calma().
    void adelantar(int pasos);

    // Pide entrar en una pantalla; gana la primera petición del fotograma. Pedir la
    // pantalla actual la reinicia.
    void ir_a(id_pantalla p) override;
    // Por su nombre rm_, para los backends y las pruebas; un nombre que no es de ninguna
    // pantalla se ignora y se dice una vez.
    void ir_a(std::string_view nombre);
    id_pantalla pantalla_actual() const override { return pantalla_; }
    std::string_view nombre_pantalla_actual() const { return nombre_pantalla(pantalla_); }
    // Lo que preguntan los backends. En la de arranque aún no se ha entrado: salir de ella
    // es el gesto que deja pedir pantalla completa. En el menú principal el gesto atrás
    // del sistema sale de la aplicación; en las demás vuelve dentro de ella.
    bool en_arranque() const { return pantalla_ == id_pantalla::preportada; }
    bool sale_con_atras() const { return pantalla_ == id_pantalla::portada; }
    bool cambio_pedido() const override { return peticion_en_fotograma_; }
    // Controles vivos de la pantalla, en orden de creación.
    std::vector<control*> controles() const;
    control* buscar(std::string_view nombre) const;

    void ajustar_vista() override;
    const struct vista& vista() const override { return vista_; }
    double& offset() override { return g_.offset; }
    double& banner_height() override { return g_.banner_height; }
    double banner_height() const override { return g_.banner_height; }

    globales& g() { return g_; }
    const globales& g() const { return g_; }
    base_entradas& diario() { return *diario_; }
    servicios& sistema() { return s_; }
    const configuracion& ajustes() const { return c_; }
    const entrada_fotograma& entrada() const override { return entrada_; }
    fecha hoy() { return s_.hora.ahora().dia; }

    // Con un campo con el foco, la tecla atrás no llega a la pantalla: Retroceso borra.
    control* foco_texto() const override { return teclado_.campo(); }
    void enfocar_texto(control* campo) override { teclado_.enfocar_campo(campo); }
    bool tomar_teclado(const control* campo) override { return teclado_.tomar_teclado(campo); }
    void publicar_campo(campo_visible c) override { campos_.push_back(std::move(c)); }
    bool tapado(double x, double y) const override;
    // El control que recibiría un toque en ese punto: el de encima (app/encima.cpp).
    control* control_en(double x, double y) const { return encima(x, y); }
    // Sin descripción nadie escucha: el anuncio se pierde.
    void anunciar(std::string_view texto) override {
        if (descriptor_) descriptor_->anunciar(texto);
    }
    // Los campos de texto dibujados en el último fotograma, para el backend.
    const std::vector<campo_visible>& campos_visibles() const { return campos_; }

    // Descripción accesible de cada fotograma (ui/semantica.h). Sin pedirla no se recoge;
    // la primera tecla la enciende sola, porque el teclado la usa.
    void pedir_descripcion(bool si);
    // La enciende y la recoge ya, con un dibujo sin entrada, para atender la primera tecla.
    void describir_ahora();
    // La del último fotograma dibujado; nullptr si no se recoge.
    const vista_semantica* descripcion() const {
        return describir_ && descriptor_ ? &descriptor_->vista() : nullptr;
    }
    // Sube cada vez que la descripción cambia: quien la refleja solo mira esto.
    std::uint64_t version_descripcion() const { return version_descripcion_; }
    // Mientras se dibuja con descripción, el lienzo que la recoge; si no, nullptr.
    lienzo_descriptor* descriptor() override {
        return dibujando_descripcion_ ? descriptor_.get() : nullptr;
    }

    // Teclado y lectores de pantalla (app/foco_teclado.h). Un control se nombra por su
    // control y su índice, como en la descripción (nodo_semantico).
    void activar(std::string_view control, int indice) { teclado_.activar(control, indice); }
    void enfocar(std::string_view control, int indice) { teclado_.enfocar(control, indice); }
    void escribir(std::string_view campo, std::string valor) {
        teclado_.escribir(campo, std::move(valor));
    }
    const nodo_semantico* foco() const { return teclado_.foco(); }
    bool anillo_visible() const { return teclado_.anillo_visible(); }
    void registrar_lista(lista_desplazable* l) override { teclado_.registrar_lista(l); }
    void desplazar_lista(double cuanto) { teclado_.desplazar_lista(cuanto); }
    // «Sin parpadeos» (app/preferencias.h): lo elegido o, si no, lo que pide el sistema.
    bool movimiento_reducido() const override { return prefs_.sin_parpadeos(); }

    // Escala del texto («Aa»): 1, 1.25, 1.5 o 2, en todas las pantallas. Se guarda.
    double escala_texto() const { return prefs_.escala_texto(); }
    void cambiar_escala_texto(double e) { prefs_.cambiar_escala(e); }
    void escala_texto_de_partida(double e) { prefs_.poner_escala_de_partida(e); }
    preferencias& preferencias_usuario() { return prefs_; }

    void terminar() { terminado_ = true; }
    bool terminado() const { return terminado_; }

    // Registro de pantallas: cada una y su preparación, que crea su controlador.
    static const std::vector<std::pair<id_pantalla, preparacion>>& registro();

  private:
    void anadir(std::unique_ptr<control> c) override {
        controles_.push_back(std::move(c));
        sin_primer_paso_ = true;
    }
    bool aplicar_cambio();
    // Un cambio pedido dentro del fotograma: se aplica y se descarta lo que quedaba de la
    // entrada, que era para la pantalla de antes.
    bool cambio_a_medias();
    void descartar_entrada();
    control* encima(double x, double y) const;
    void fase_puntero();
    void fase_logica();
    void fase_dibujo();
    void dibujar_todo();
    bool presentar();
    void vigilar_diario();

    servicios s_;
    configuracion c_;
    globales g_;
    std::unique_ptr<base_entradas> diario_;
    std::vector<std::unique_ptr<control>> controles_;
    std::vector<std::unique_ptr<control>> descartados_;
    id_pantalla pantalla_ = id_pantalla::preportada;
    id_pantalla pedida_ = id_pantalla::preportada;
    bool hay_peticion_ = false;
    bool peticion_en_fotograma_ = false;
    entrada_fotograma entrada_;
    double x_anterior_ = -1;
    double y_anterior_ = -1;
    struct vista vista_;
    bool terminado_ = false;
    std::vector<campo_visible> campos_;
    std::set<std::string> avisadas_;
    // Lo dibujado en este fotograma y lo último que recibió el lienzo.
    lista_dibujo dibujo_;
    lista_dibujo mostrado_;
    bool forzar_dibujo_ = true;
    // Un control creado fuera de la lógica aún no ha dado su primer paso (que puede crear
    // otros o cambiar lo que se ve): hasta entonces no hay calma.
    bool sin_primer_paso_ = true;
    bool tapada_ = false;
    std::uint64_t cambios_vistos_ = 0;

    bool describir_ = false;
    bool dibujando_descripcion_ = false;
    std::unique_ptr<lienzo_descriptor> descriptor_;
    std::uint64_t version_descripcion_ = 0;
    foco_teclado teclado_{*this};
    // El control en su paso o en su dibujo, para saber qué hay encima de él (tapado).
    const control* en_marcha_ = nullptr;
    preferencias prefs_{s_.copias, c_.movimiento_reducido};
    textos_previos textos_;  // para que un texto que crece no pise a otro (lienzo_escalado)
};

}  // namespace salud
