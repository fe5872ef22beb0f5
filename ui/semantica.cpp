#include "ui/semantica.h"

#include <algorithm>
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

// La franja de lectura de un nodo, por la capa del control que lo dibujó: el título, la
// cabecera, el contenido y la barra lateral, con su botón de volver al final.
int franja_de(rol papel, capa c) {
    if (papel == rol::titulo) return 0;
    switch (c) {
        case capa::cabecera:
            return 1;
        case capa::barra:
            return papel == rol::volver ? 4 : 3;
        default:
            return 2;
    }
}

bool se_lee(const nodo_semantico& n) {
    return n.actua() || !n.etiqueta.empty();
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
    if (vista_.pantalla != pantalla) {
        vista_.pantalla = pantalla;
        cambiado_ = true;
    }
    // Un fotograma que se dejó a medias puede haber dejado nodos abiertos y tramos a medio
    // escribir.
    if (!abiertos_.empty()) cambiado_ = true;
    if (!terminado_) tramos_antes_.clear();
    terminado_ = false;
    sin_comparar_ = false;
    tramos_.clear();
    abiertos_.clear();
    antes_.clear();
    avisos_contenido_.clear();
    for (auto& f : otros_) f.clear();
    contenido_ = 0;
    marcas_.clear();
    nombres_.clear();
    omitir_ = 0;
    capa_actual_ = capa::contenido;
}

void lienzo_descriptor::olvidar() {
    vista_.nodos.clear();
    vista_.pantalla.clear();
    base_ = 0;
    contenido_ = 0;
    cambio_ = false;
    cambiado_ = true;
    tramos_.clear();
    tramos_antes_.clear();
}

lienzo_descriptor::sitio lienzo_descriptor::reservar(int franja) {
    if (franja != 2) {
        otros_[franja].emplace_back();
        return {franja, otros_[franja].size() - 1};
    }
    if (base_ + contenido_ >= vista_.nodos.size()) {
        vista_.nodos.emplace_back();
        cambiado_ = true;
    }
    return {2, contenido_++};
}

nodo_semantico& lienzo_descriptor::en(sitio s) {
    return s.franja == 2 ? vista_.nodos[base_ + s.i] : otros_[s.franja][s.i];
}

void lienzo_descriptor::poner(nodo_semantico& destino, nodo_semantico&& n) {
    if (destino == n) return;
    destino = std::move(n);
    cambiado_ = true;
}

void lienzo_descriptor::anadir(nodo_semantico n) {
    const sitio s = reservar(franja_de(n.papel, capa_actual_));
    // Las otras franjas se comparan con la vista al terminar.
    if (s.franja != 2) {
        en(s) = std::move(n);
        return;
    }
    if (n.papel == rol::aviso) avisos_contenido_.push_back(n.etiqueta);
    poner(en(s), std::move(n));
}

void lienzo_descriptor::abrir(nodo_semantico n, bool junta_textos, bool es_control) {
    const int franja = n.papel == rol::fila ? 2 : franja_de(n.papel, capa_actual_);
    abierto ab{{franja, 0}, junta_textos, es_control, false, {}};
    // Un grupo sin nombre que aún no ha recogido nada no ocupa sitio: si no recoge nada,
    // no se lee, y así un nodo vacío nunca queda entre otros.
    if (junta_textos && !n.actua()) {
        ab.espera = std::move(n);
        abiertos_.push_back(std::move(ab));
        return;
    }
    abiertos_.push_back(std::move(ab));
    colocar_abierto(abiertos_.back(), std::move(n));
}

void lienzo_descriptor::colocar_abierto(abierto& ab, nodo_semantico n) {
    ab.s = reservar(ab.s.franja);
    ab.colocado = true;
    if (ab.s.franja == 2) antes_.push_back(std::move(en(ab.s)));
    en(ab.s) = std::move(n);
}

void lienzo_descriptor::cerrar_ultimo() {
    abierto ab = std::move(abiertos_.back());
    abiertos_.pop_back();
    // Las otras franjas se comparan al terminar.
    if (!ab.colocado || ab.s.franja != 2) return;
    nodo_semantico& n = en(ab.s);
    if (n != antes_.back()) cambiado_ = true;
    antes_.pop_back();
    if (n.papel == rol::aviso) avisos_contenido_.push_back(n.etiqueta);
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
    abrir(std::move(n), junta, true);
}

void lienzo_descriptor::cerrar_control() {
    // Un control cierra también lo que dejara abierto por descuido.
    while (!abiertos_.empty()) {
        const bool era_control = abiertos_.back().es_control;
        cerrar_ultimo();
        if (era_control) break;
    }
    omitir_ = 0;
    marcas_.clear();
    capa_actual_ = capa::contenido;
    control_actual_ = {};
}

void lienzo_descriptor::anadir_texto(std::string etiqueta, std::string lista) {
    if (omitir_ > 0 || etiqueta.empty()) return;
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
    nodo_semantico n;
    n.papel = rol::fila;
    n.control = control_actual_;
    n.indice = fila;
    n.caja = caja;
    abrir(std::move(n), true, false);
}

void lienzo_descriptor::cerrar_fila() {
    if (!abiertos_.empty() && !abiertos_.back().es_control) cerrar_ultimo();
}

bool lienzo_descriptor::reutilizar_filas(const firma_filas& f) {
    sin_comparar_ = false;
    if (f.contenido == 0) return false;
    const std::size_t sitio = contenido_;
    tramos_.emplace_back(f, sitio);
    const bool estaba = std::find(tramos_antes_.begin(), tramos_antes_.end(),
                                  std::pair{f, sitio}) != tramos_antes_.end();
    // Sus nodos siguen en su sitio: el contenido no se mueve dentro de sí entre fotogramas.
    if (estaba) {
        contenido_ += f.hasta - f.desde;
        return true;
    }
    // Con otra versión, otras filas o en otro sitio, la vista cambia: las filas que siguen se
    // escriben sin compararlas.
    cambiado_ = true;
    sin_comparar_ = true;
    return false;
}

void lienzo_descriptor::describir_fila(int fila, struct rectangulo caja,
                                       std::string_view etiqueta) {
    // Se compara campo a campo y solo se escribe lo distinto: ni un nodo nuevo ni memoria
    // nueva para la etiqueta, que cabe en la que ya tenía el sitio. Una fila solo lleva
    // papel, control, índice, caja y etiqueta (abrir_fila y esta son las únicas que las
    // hacen, y los textos solo le cambian la etiqueta): si el sitio ya tenía una fila, el
    // resto del nodo está vacío y no hay que mirarlo.
    nodo_semantico& n = en(reservar(2));
    etiqueta = sin_espacios(etiqueta);
    const bool era_fila = n.papel == rol::fila;
    if (!sin_comparar_ && era_fila && n.indice == fila && n.caja == caja &&
        n.etiqueta == etiqueta && n.control == control_actual_)
        return;
    if (!era_fila)
        for (std::string* c :
             {&n.estado, &n.descripcion, &n.valor, &n.teclado, &n.subir, &n.bajar, &n.lista})
            c->clear();
    n.papel = rol::fila;
    n.indice = fila;
    n.caja = caja;
    if (n.control != control_actual_) n.control.assign(control_actual_);
    n.etiqueta.assign(etiqueta);
    cambiado_ = true;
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
        abierto& ab = abiertos_.back();
        if (!ab.colocado) {
            if (sin_espacios(t).empty()) return;
            colocar_abierto(ab, std::move(ab.espera));
        }
        nodo_semantico& n = en(ab.s);
        if (ab.junta_textos) juntar(n.etiqueta, t);
        // La caja de un control o de una fila es su zona de toque; la de un grupo, sus textos.
        if (n.papel == rol::texto || n.papel == rol::titulo || n.papel == rol::aviso)
            n.caja = unir(n.caja, caja_texto(fuente, t, x, y, ah, av));
        return;
    }
    const std::string_view e = sin_espacios(t);
    if (e.empty()) return;
    nodo_semantico n;
    n.etiqueta = e;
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
            abrir(std::move(n), etiqueta.empty(), false);
            return;
        }
        case marca::cierre: {
            if (marcas_.empty()) return;
            const marca abierta = marcas_.back();
            marcas_.pop_back();
            if (abierta == marca::omitir) {
                --omitir_;
            } else if (abierta != marca::cierre && omitir_ == 0 && !abiertos_.empty()) {
                cerrar_ultimo();
            }
            return;
        }
    }
}

const vista_semantica& lienzo_descriptor::terminar() {
    while (!abiertos_.empty()) cerrar_ultimo();
    auto& nodos = vista_.nodos;
    // Solo el primer título es el título; lo que no tiene nada que leer no se lee.
    bool hay_titulo = false;
    std::erase_if(otros_[0], [&](const nodo_semantico& n) {
        if (!se_lee(n) || hay_titulo) return true;
        hay_titulo = true;
        return false;
    });
    for (int f : {1, 3, 4}) std::erase_if(otros_[f], [](const auto& n) { return !se_lee(n); });
    // El contenido se mueve solo si cambia lo que lleva delante (al cambiar de pantalla).
    const std::size_t nueva_base = otros_[0].size() + otros_[1].size();
    if (nueva_base > base_) {
        nodos.insert(nodos.begin() + std::ptrdiff_t(base_), nueva_base - base_, nodo_semantico{});
        cambiado_ = true;
    } else if (nueva_base < base_) {
        nodos.erase(nodos.begin() + std::ptrdiff_t(nueva_base),
                    nodos.begin() + std::ptrdiff_t(base_));
        cambiado_ = true;
    }
    base_ = nueva_base;
    std::size_t k = 0;
    const auto colocar = [&](std::vector<nodo_semantico>& franja) {
        for (auto& n : franja) {
            if (k < nodos.size()) {
                poner(nodos[k], std::move(n));
            } else {
                nodos.push_back(std::move(n));
                cambiado_ = true;
            }
            ++k;
        }
        franja.clear();
    };
    colocar(otros_[0]);
    colocar(otros_[1]);
    k = base_ + contenido_;
    colocar(otros_[3]);
    colocar(otros_[4]);
    if (nodos.size() > k) {
        nodos.resize(k);
        cambiado_ = true;
    }
    // Un aviso que no estaba en el fotograma anterior se anuncia; uno que sigue, no otra vez.
    // Los del contenido se anotaron al cerrarse: la vista entera no se recorre.
    std::vector<std::string> avisos;
    const auto avisos_de = [&](std::size_t desde, std::size_t hasta) {
        for (std::size_t i = desde; i < hasta; ++i)
            if (nodos[i].papel == rol::aviso) avisos.push_back(nodos[i].etiqueta);
    };
    avisos_de(0, base_);
    avisos.insert(avisos.end(), std::make_move_iterator(avisos_contenido_.begin()),
                  std::make_move_iterator(avisos_contenido_.end()));
    avisos_contenido_.clear();
    avisos_de(base_ + contenido_, nodos.size());
    for (const auto& a : avisos)
        if (std::find(avisos_antes_.begin(), avisos_antes_.end(), a) == avisos_antes_.end())
            anunciar(a);
    avisos_antes_ = std::move(avisos);
    if (!pendiente_.empty()) {
        vista_.anuncio = std::move(pendiente_);
        ++vista_.numero_anuncio;
        pendiente_.clear();
        cambiado_ = true;
    }
    antes_.clear();
    nombres_.clear();
    tramos_antes_.swap(tramos_);
    tramos_.clear();
    terminado_ = true;
    cambio_ = cambiado_;
    cambiado_ = false;
    return vista_;
}

}  // namespace salud
