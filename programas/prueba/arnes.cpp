#include "programas/prueba/arnes.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <system_error>

#include "programas/almacen_archivo.h"

namespace salud::prueba {

namespace {
std::filesystem::path carpeta_nueva() {
    std::string plantilla = (std::filesystem::temp_directory_path() / "salud-arnes-XXXXXX").string();
    return ::mkdtemp(plantilla.data()) ? std::filesystem::path(plantilla) : std::filesystem::path();
}
}  // namespace

arnes::arnes(fecha_hora ahora, configuracion c, std::unique_ptr<almacen> datos, lienzo* pantalla)
    : reloj_(ahora), carpeta_(carpeta_nueva()) {
    EXPECT_FALSE(carpeta_.empty()) << "no se pudo crear la carpeta temporal";
    if (datos) {
        datos_ = std::move(datos);
    } else {
        datos_ = std::make_unique<almacen_archivo>(carpeta_);
    }
    copias_ = std::make_unique<copias_prueba>(carpeta_copias(), carpeta_ / "copias.ini");
    servicios s{pantalla ? *pantalla : lienzo_, reloj_, avisos_, web_, azar_, *datos_, *copias_};
    app_ = std::make_unique<app>(s, std::move(c));
}

arnes::~arnes() {
    app_.reset();
    datos_.reset();
    std::error_code ec;
    if (!carpeta_.empty()) std::filesystem::remove_all(carpeta_, ec);
}

void arnes::paso(entrada_fotograma e) {
    ultimo_ = e.puntero;
    app_->fotograma(e);
}

void arnes::fotograma() {
    entrada_fotograma e;
    e.puntero.x = ultimo_.x;
    e.puntero.y = ultimo_.y;
    e.puntero.mantenido = ultimo_.mantenido;
    paso(e);
}

void arnes::fotogramas(int n) {
    for (int i = 0; i < n; ++i) fotograma();
}

void arnes::pulsar(double x, double y) {
    entrada_fotograma e;
    e.puntero = {true, true, false, x, y};
    paso(e);
}

void arnes::mover(double x, double y) {
    entrada_fotograma e;
    e.puntero = {false, true, false, x, y};
    paso(e);
}

void arnes::soltar(double x, double y) {
    entrada_fotograma e;
    e.puntero = {false, false, true, x, y};
    paso(e);
}

void arnes::tocar_en(double x, double y) {
    pulsar(x, y);
    soltar(x, y);
}

void arnes::tocar(std::string_view nombre) {
    control* c = app_->buscar(nombre);
    ASSERT_NE(c, nullptr) << "no hay ningún control " << nombre << " en " << pantalla();
    const rectangulo z = c->zona();
    tocar_en((z.izquierda + z.derecha) / 2, (z.arriba + z.abajo) / 2);
}

void arnes::arrastrar(double x, double y0, double y1, int pasos) {
    pulsar(x, y0);
    for (int i = 1; i <= pasos; ++i) mover(x, y0 + (y1 - y0) * i / pasos);
    soltar(x, y1);
}

void arnes::atras() {
    entrada_fotograma e;
    e.puntero.x = ultimo_.x;
    e.puntero.y = ultimo_.y;
    e.tecla_atras = true;
    paso(e);
}

void arnes::escribir(std::string_view texto) {
    entrada_fotograma e;
    e.puntero.x = ultimo_.x;
    e.puntero.y = ultimo_.y;
    e.texto = texto;
    paso(e);
}

void arnes::retroceso() {
    entrada_fotograma e;
    e.puntero.x = ultimo_.x;
    e.puntero.y = ultimo_.y;
    e.tecla_atras = true;
    e.teclas = {tecla::borrar};
    paso(e);
}

void arnes::intro() { teclas({tecla::intro}); }

void arnes::teclas(std::initializer_list<tecla> t) {
    entrada_fotograma e;
    e.puntero.x = ultimo_.x;
    e.puntero.y = ultimo_.y;
    e.teclas = t;
    paso(e);
}

const vista_semantica& arnes::describir() {
    app_->pedir_descripcion(true);
    fotograma();
    return *app_->descripcion();
}

void arnes::tabular_hasta(std::string_view etiqueta) {
    // Cada tabulador se atiende al empezar el fotograma; a lo sumo una vuelta entera.
    const auto* d = app_->descripcion();
    const std::size_t vuelta = d ? d->nodos.size() + 2 : 200;
    for (std::size_t i = 0; i < vuelta; ++i) {
        teclas({tecla::tabulador});
        if (const nodo_semantico* f = app_->foco(); f && f->etiqueta == etiqueta) return;
    }
    ADD_FAILURE() << "el tabulador no llega a «" << etiqueta << "» en " << pantalla();
}

std::vector<std::string> arnes::textos() const {
    std::vector<std::string> t;
    for (const auto& tr : lienzo_.trazos)
        if (tr.tipo == tipo_trazo::texto) t.push_back(tr.texto);
    return t;
}

bool arnes::dibujo_texto(std::string_view t) const { return trazo_de_texto(t) != nullptr; }

const trazo* arnes::trazo_de_texto(std::string_view t) const {
    const auto it = std::find_if(lienzo_.trazos.begin(), lienzo_.trazos.end(), [&](const trazo& tr) {
        return tr.tipo == tipo_trazo::texto && tr.texto == t;
    });
    return it == lienzo_.trazos.end() ? nullptr : &*it;
}

}  // namespace salud::prueba
