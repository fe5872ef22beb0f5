#include "ui/semantica.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

namespace salud {

namespace {

constexpr double fin_contenido = 996;  // la barra lateral empieza aquí
constexpr double fin_cabecera = 130;   // lo que acaba más arriba es de la cabecera

struct par {
    std::string_view clave;
    std::string_view valor;
};

constexpr std::array iconos{
    par{"bot_home", "Inicio"},
    par{"bot_cesta", "Menú del día"},
    par{"bot_menu", "Añadir comida"},
    par{"bot_calendario", "Calendario"},
    par{"home_plantas", "Inicio de la guía"},
    par{"bot_perder_peso", "Plantas para perder peso"},
    par{"bot_abc", "Plantas de la A a la Z"},
    par{"bot_categorias", "Plantas por dolencia"},
    par{"alerta", "Aviso de la semana"},
    par{"calen_izquierda", "Mes anterior"},
    par{"calen_derecha", "Mes siguiente"},
    par{"bot_izq_filtro", "Mes anterior"},
    par{"bot_der_filtro", "Mes siguiente"},
    par{"altura_mas", "Más altura"},
    par{"altura_menos", "Menos altura"},
    par{"peso_mas", "Más peso"},
    par{"peso_menos", "Menos peso"},
    par{"test_si", "Sí"},
    par{"test_no", "No"},
    par{"bot_slider", "Siguiente planta"},
};

constexpr std::array titulos{
    par{"rm_preportada", "Tu salud, día a día"},
    par{"rm_portada", "Controla tu peso"},
    par{"rm_anadir_entrada", "Diario de calorías"},
    par{"rm_alerta", "Aviso de la semana"},
    par{"rm_menu_diario", "Comidas del día"},
    par{"rm_menu_diario_categorias", "Tipos de alimento"},
    par{"rm_menu_platos", "Platos"},
    par{"rm_ficha_producto", "Ficha del plato"},
    par{"rm_mi_menu", "Tu menú del día"},
    par{"rm_quitar_menu", "Quitar del menú"},
    par{"rm_calendario", "Calendario"},
    par{"rm_estadisticas", "Estadísticas del mes"},
    par{"rm_test_imc", "Calcula tu IMC"},
    par{"rm_imc_resultado", "Tu IMC"},
    par{"rm_test", "Test de hábitos de salud"},
    par{"rm_portada_plantas", "Guía de plantas"},
    par{"rm_menu_abc", "Plantas de la A a la Z"},
    par{"rm_menu", "Plantas por dolencia"},
    par{"rm_menu_categorias", "Plantas de una dolencia"},
    par{"rm_planta", "Planta"},
    par{"rm_guia", "Cómo usar esta guía"},
    par{"rm_menu2", "Carrusel de plantas"},
};

template <std::size_t N>
std::string_view buscar_en(const std::array<par, N>& t, std::string_view clave) {
    for (const auto& p : t)
        if (p.clave == clave) return p.valor;
    return {};
}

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

std::string_view etiqueta_de_icono(std::string_view control) {
    if (control.starts_with("volver") || control == "vovler_portada_plantas" ||
        control == "pie_categorias")
        return "Volver";
    return buscar_en(iconos, control);
}

std::string_view titulo_de_pantalla(std::string_view pantalla) {
    return buscar_en(titulos, pantalla);
}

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
    de_contenido_.clear();
    abiertos_.clear();
    marcas_.clear();
    nombres_.clear();
    omitir_ = 0;
    control_de_contenido_ = false;
}

std::size_t lienzo_descriptor::anadir(nodo_semantico n) {
    vista_.nodos.push_back(std::move(n));
    de_contenido_.push_back(control_de_contenido_);
    return vista_.nodos.size() - 1;
}

void lienzo_descriptor::abrir_control(const app& a, const control& c) {
    control_de_contenido_ = c.profundidad == capa::contenido;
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
    control_de_contenido_ = false;
    control_actual_ = {};
}

void lienzo_descriptor::abrir_fila(int fila, struct rectangulo caja) {
    nodo_semantico n;
    n.papel = rol::fila;
    n.control = control_actual_;
    n.indice = fila;
    n.caja = caja;
    const std::size_t i = anadir(std::move(n));
    de_contenido_[i] = true;
    abiertos_.push_back({i, true, false});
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
        if (n.papel == rol::texto || n.papel == rol::titulo)
            n.caja = unir(n.caja, caja_texto(fuente, t, x, y, ah, av));
        return;
    }
    nodo_semantico n;
    n.etiqueta = sin_espacios(t);
    n.caja = caja_texto(fuente, t, x, y, ah, av);
    // El texto grande de la banda de cabecera es el título de la pantalla.
    if (fuente == "fnt_planta_titulo" && n.caja.abajo <= fin_cabecera) n.papel = rol::titulo;
    anadir(std::move(n));
}

void lienzo_descriptor::marcar(marca m, std::string_view etiqueta) {
    switch (m) {
        case marca::omitir:
            ++omitir_;
            marcas_.push_back(m);
            return;
        case marca::titulo:
        case marca::grupo: {
            marcas_.push_back(m);
            if (omitir_ > 0) return;
            // Dentro de un control o de una fila, un grupo no hace otro nodo.
            if (!abiertos_.empty()) {
                marcas_.back() = marca::cierre;
                return;
            }
            nodo_semantico n;
            n.papel = m == marca::titulo ? rol::titulo : rol::texto;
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
    // Un grupo que no recogió nada no se lee.
    const auto franja = [&](std::size_t i) {
        const auto& n = nodos[i];
        if (n.papel == rol::titulo) return 0;
        if (n.caja.izquierda >= fin_contenido) return 3;
        if (!de_contenido_[i] && n.caja.abajo <= fin_cabecera) return 1;
        return 2;
    };
    // Por franjas, cada una en orden de dibujo: una pasada, sin ordenar las 20.000 filas
    // de una lista larga.
    std::vector<std::size_t> franjas[4];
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
    // La barra lateral, de arriba abajo.
    std::stable_sort(franjas[3].begin(), franjas[3].end(), [&](std::size_t a, std::size_t b) {
        return nodos[a].caja.arriba < nodos[b].caja.arriba;
    });
    std::vector<std::size_t> orden;
    orden.reserve(nodos.size());
    for (const auto& f : franjas) orden.insert(orden.end(), f.begin(), f.end());
    std::vector<nodo_semantico> ordenados;
    ordenados.reserve(orden.size() + 1);
    if (!hay_titulo) {
        nodo_semantico t;
        t.papel = rol::titulo;
        t.etiqueta = titulo_de_pantalla(vista_.pantalla);
        t.caja = {0, 0, fin_contenido, 100};
        if (!t.etiqueta.empty()) ordenados.push_back(std::move(t));
    }
    for (const std::size_t i : orden) ordenados.push_back(std::move(nodos[i]));
    nodos = std::move(ordenados);
    de_contenido_.clear();
    abiertos_.clear();
    nombres_.clear();
    return vista_;
}

}  // namespace salud
