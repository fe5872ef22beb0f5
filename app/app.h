// El motor de la aplicación: posee `globales`, el diario, los controles de la pantalla
// activa y las referencias a los servicios del sistema. Ejecuta el fotograma (puntero,
// lógica, dibujo) y los cambios de pantalla. No sabe nada de ningún backend.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/globales.h"
#include "plataforma/plataforma.h"
#include "ui/control.h"
#include "ui/motor.h"

namespace salud {

class base_entradas;

class app final : public motor {
public:
    using preparacion = std::function<void(app&)>;

    app(servicios s, configuracion c);
    ~app();
    app(const app&) = delete;
    app& operator=(const app&) = delete;

    // Un fotograma completo con la entrada de este fotograma.
    void fotograma(const entrada_fotograma& e);

    // Pide entrar en una pantalla; gana la primera petición del fotograma. Pedir la
    // pantalla actual la reinicia.
    void ir_a(std::string_view pantalla) override;
    std::string_view pantalla_actual() const override { return pantalla_; }
    // Controles vivos de la pantalla, en orden de creación.
    std::vector<control*> controles() const;
    control* buscar(std::string_view nombre) const;

    void ajustar_vista() override;
    const struct vista& vista() const override { return vista_; }
    double& offset() override { return g_.offset; }
    double& banner_height() override { return g_.banner_height; }

    globales& g() { return g_; }
    const globales& g() const { return g_; }
    base_entradas& diario() { return *diario_; }
    servicios& sistema() { return s_; }
    const configuracion& ajustes() const { return c_; }
    const entrada_fotograma& entrada() const override { return entrada_; }
    fecha hoy() { return s_.hora.ahora().dia; }

    // Con un campo con el foco, la tecla atrás no llega a la pantalla: Retroceso borra.
    control* foco_texto() const override { return foco_texto_; }
    void enfocar(control* campo) override { foco_texto_ = campo; }
    void publicar_campo(campo_visible c) override { campos_.push_back(std::move(c)); }
    // Los campos de texto dibujados en el último fotograma, para el backend.
    const std::vector<campo_visible>& campos_visibles() const { return campos_; }

    void terminar() { terminado_ = true; }
    bool terminado() const { return terminado_; }

    // Registro de pantallas: nombre rm_ y su preparación (vacía: aún no existe).
    static const std::vector<std::pair<std::string_view, preparacion>>& registro();

private:
    void anadir(std::unique_ptr<control> c) override { controles_.push_back(std::move(c)); }
    bool aplicar_cambio();
    void fase_puntero();
    void fase_logica();
    void fase_dibujo();
    void dibujar_todo();
    void vigilar_diario();

    servicios s_;
    configuracion c_;
    globales g_;
    std::unique_ptr<base_entradas> diario_;
    std::vector<std::unique_ptr<control>> controles_;
    std::vector<std::unique_ptr<control>> descartados_;
    std::string pantalla_;
    std::string pedida_;
    bool hay_peticion_ = false;
    bool peticion_en_fotograma_ = false;
    entrada_fotograma entrada_;
    double x_anterior_ = -1;
    double y_anterior_ = -1;
    struct vista vista_;
    bool terminado_ = false;
    control* foco_texto_ = nullptr;
    std::vector<campo_visible> campos_;
    std::set<std::string> avisadas_;
    std::uint64_t cambios_vistos_ = 0;
};

}  // namespace salud
