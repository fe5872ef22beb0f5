#include "ui/semantica.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace salud {

namespace {

rectangulo unir(const rectangulo& a, const rectangulo& b) {
    if (a.derecha <= a.izquierda && a.abajo <= a.arriba) return b;
    return {std::min(a.izquierda, b.izquierda), std::min(a.arriba, b.arriba),
            std::max(a.derecha, b.derecha), std::max(a.abajo, b.abajo)};
}

std::string_view sin_espacios(std::string_view t) {
    while (t.starts_with(' ')) t.remove_prefix(1);
    while (t.ends_with(' ')) t.remove_suffix(1);
    return t;
}

void juntar(std::string& etiqueta, std::string_view texto) {
    texto = sin_espacios(texto);
    if (texto.empty()) return;
    if (!etiqueta.empty()) etiqueta += ' ';
    etiqueta += texto;
}

}  // namespace

const nodo_semantico* vista_semantica::titulo() const {
    for (const auto& n : nodos)
        if (n.papel == rol::titulo) return &n;
    return nullptr;
}

const nodo_semantico* vista_semantica::buscar(std::string_view etiqueta) const {
    for (const auto& n : nodos)
        if (n.etiqueta == etiqueta) return &n;
    return nullptr;
}

const nodo_semantico* vista_semantica::buscar(std::string_view etiqueta, rol papel) const {
    for (const auto& n : nodos)
        if (n.etiqueta == etiqueta && n.papel == papel) return &n;
    return nullptr;
}

void lienzo_descriptor::empezar(std::string_view pantalla) {
    vista_.pantalla = pantalla;
    vista_.nodos.clear();
    capas_.clear();
    abiertos_.clear();
    marcas_.clear();
    nombres_.clear();
    omitir_ = 0;
    capa_actual_ = capa::contenido;
}

std::size_t lienzo_descriptor::anadir(nodo_semantico n) {
    vista_.nodos.push_back(std::move(n));
    capas_.push_back(capa_actual_);
    return vista_.nodos.size() - 1;
}

void lienzo_descriptor::abrir_control(const motor& a, const control& c) {
    capa_actual_ = c.profundidad;
    control_actual_ = c.nombre;
    nodo_semantico n;
    n.papel = rol::ninguno;
    if (c.visible) c.describir(a, n);
    if (n.papel == rol::ninguno) return;
    n.control = c.nombre;
    n.indice = nombres_[c.nombre]++;
    n.caja = c.zona();
    const bool junta = n.etiqueta.empty();
    abiertos_.push_back({anadir(std::move(n)), junta, true});
}

void lienzo_descriptor::cerrar_control() {
    // Un control cierra también lo que dejara abierto por descuido.
    while (!abiertos_.empty()) {
        const bool era_control = abiertos_.back().es_control;
        abiertos_.pop_back();
        if (era_control) break;
    }
    omitir_ = 0;
    marcas_.clear();
    capa_actual_ = capa::contenido;
    control_actual_ = {};
}

void lienzo_descriptor::anadir_texto(std::string etiqueta, std::string lista) {
    if (omitir_ > 0) return;
    nodo_semantico n;
    n.etiqueta = std::move(etiqueta);
    n.lista = std::move(lista);
    anadir(std::move(n));
}

void lienzo_descriptor::anunciar(std::string_view texto) {
    if (texto.empty()) return;
    if (!pendiente_.empty()) pendiente_ += ' ';
    pendiente_ += texto;
}

void lienzo_descriptor::abrir_fila(int fila, struct rectangulo caja) {
    // En su sitio, sin un nodo intermedio que mover: una lista larga abre miles por fotograma.
    nodo_semantico& n = vista_.nodos.emplace_back();
    n.papel = rol::fila;
    n.control = control_actual_;
    n.indice = fila;
    n.caja = caja;
    capas_.push_back(capa::contenido);
    abiertos_.push_back({vista_.nodos.size() - 1, true, false});
}

void lienzo_descriptor::cerrar_fila() {
    if (!abiertos_.empty() && !abiertos_.back().es_control) abiertos_.pop_back();
}

struct rectangulo lienzo_descriptor::caja_texto(std::string_view fuente, std::string_view texto,
                                                double x, double y, alineacion_h ah,
                                                alineacion_v av) {
    std::string clave;
    clave.reserve(fuente.size() + texto.size() + 1);
    clave.append(fuente).append(1, '\n').append(texto);
    auto it = anchos_.find(clave);
    if (it == anchos_.end()) {
        // El mapa no crece sin límite: los textos de una pantalla caben de sobra.
        if (anchos_.size() > 4096) anchos_.clear();
        it = anchos_.emplace(std::move(clave), real_->medir(fuente, texto)).first;
    }
    const double ancho = it->second;
    const double alto = real_->alto_linea(fuente);
    const double izq = ah == alineacion_h::izquierda ? x
                       : ah == alineacion_h::centro  ? x - ancho / 2
                                                     : x - ancho;
    const double arr = av == alineacion_v::arriba ? y : y - alto / 2;
    return {izq, arr, izq + ancho, arr + alto};
}

void lienzo_descriptor::texto(std::string_view fuente, std::string_view t, double x, double y,
                              alineacion_h ah, alineacion_v av, color c) {
    if (!callado_) real_->texto(fuente, t, x, y, ah, av, c);
    if (omitir_ > 0 || t.empty()) return;
    if (!abiertos_.empty()) {
        const abierto& ab = abiertos_.back();
        nodo_semantico& n = vista_.nodos[ab.nodo];
        if (ab.junta_textos) juntar(n.etiqueta, t);
        // La caja de un control o de una fila es su zona de toque; la de un grupo, sus textos.
        if (n.papel == rol::texto || n.papel == rol::titulo || n.papel == rol::aviso)
            n.caja = unir(n.caja, caja_texto(fuente, t, x, y, ah, av));
        return;
    }
    nodo_semantico n;
    n.etiqueta = sin_espacios(t);
    n.caja = caja_texto(fuente, t, x, y, ah, av);
    anadir(std::move(n));
}

void lienzo_descriptor::marcar(marca m, std::string_view etiqueta) {
    switch (m) {
        case marca::omitir:
            ++omitir_;
            marcas_.push_back(m);
            return;
        case marca::titulo:
        case marca::grupo:
        case marca::aviso: {
            marcas_.push_back(m);
            if (omitir_ > 0) return;
            // Dentro de un control o de una fila, un grupo no hace otro nodo.
            if (!abiertos_.empty()) {
                marcas_.back() = marca::cierre;
                return;
            }
            nodo_semantico n;
            n.papel = m == marca::titulo  ? rol::titulo
                      : m == marca::aviso ? rol::aviso
                                          : rol::texto;
            n.etiqueta = etiqueta;
            abiertos_.push_back({anadir(std::move(n)), etiqueta.empty(), false});
            return;
        }
        case marca::cierre: {
            if (marcas_.empty()) return;
            const marca abierta = marcas_.back();
            marcas_.pop_back();
            if (abierta == marca::omitir) {
                --omitir_;
            } else if (abierta != marca::cierre && omitir_ == 0 && !abiertos_.empty()) {
                abiertos_.pop_back();
            }
            return;
        }
    }
}

const vista_semantica& lienzo_descriptor::terminar() {
    auto& nodos = vista_.nodos;
    // El orden lo da la capa del control que dibujó cada nodo, no su sitio: el título, la
    // cabecera, el contenido y la barra lateral, con su botón de volver al final.
    const auto franja = [&](std::size_t i) {
        if (nodos[i].papel == rol::titulo) return 0;
        switch (capas_[i]) {
            case capa::cabecera:
                return 1;
            case capa::barra:
                return nodos[i].papel == rol::volver ? 4 : 3;
            default:
                return 2;
        }
    };
    // Por franjas, cada una en orden de dibujo: una pasada, sin ordenar las 20.000 filas
    // de una lista larga. Un grupo que no recogió nada no se lee.
    std::vector<std::size_t> franjas[5];
    bool hay_titulo = false;
    for (std::size_t i = 0; i < nodos.size(); ++i) {
        const auto& n = nodos[i];
        if (!n.actua() && n.etiqueta.empty()) continue;
        if (n.papel == rol::titulo) {
            if (hay_titulo) continue;  // solo el primero es el título
            hay_titulo = true;
        }
        franjas[franja(i)].push_back(i);
    }
    std::vector<std::size_t> orden;
    orden.reserve(nodos.size());
    for (const auto& f : franjas) orden.insert(orden.end(), f.begin(), f.end());
    ordenados_.clear();
    ordenados_.reserve(orden.size());
    for (const std::size_t i : orden) ordenados_.push_back(std::move(nodos[i]));
    nodos.swap(ordenados_);
    ordenados_.clear();
    // Un aviso que no estaba en el fotograma anterior se anuncia; uno que sigue, no otra vez.
    std::vector<std::string> avisos;
    for (const auto& n : nodos) {
        if (n.papel != rol::aviso) continue;
        if (std::find(avisos_antes_.begin(), avisos_antes_.end(), n.etiqueta) ==
            avisos_antes_.end())
            anunciar(n.etiqueta);
        avisos.push_back(n.etiqueta);
    }
    avisos_antes_ = std::move(avisos);
    if (!pendiente_.empty()) {
        vista_.anuncio = std::move(pendiente_);
        ++vista_.numero_anuncio;
        pendiente_.clear();
    }
    capas_.clear();
    abiertos_.clear();
    nombres_.clear();
    return vista_;
}

void lienzo_descriptor::entregar(vista_semantica& destino) {
    destino.pantalla = vista_.pantalla;
    destino.nodos.swap(vista_.nodos);
    destino.anuncio = vista_.anuncio;
    destino.numero_anuncio = vista_.numero_anuncio;
}

}  // namespace salud
