/*
 * Draws in logical units on an SDL renderer, turning fonts, text and SVG into textures at the real
 * pixel scale and reusing them in later frames. comenzar_fotograma has to come before the drawing
 * calls of a frame: it refreshes the scale, sets or removes the clip and paints the background. A
 * change of scale empties the caches, since their contents were made for the old pixel size.
 * dibujar_solo is called before comenzar_fotograma and holds for that one frame. Missing fonts and
 * images are logged once and skipped, so drawing goes on.
 */
#include "programas/escritorio/lienzo_sdl.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "programas/arte/arte.h"
#include "ui/fuentes.h"
#include "ui/manifiesto.h"
#include "ui/paleta.h"

namespace salud::escritorio {

namespace {

const std::filesystem::path carpeta_fuentes_sistema = "/usr/share/fonts/truetype/dejavu";
constexpr std::size_t max_medidas = 4096;
constexpr double grosor_contorno = 2;

// At least one pixel, so a tiny size still gives something to rasterise. For example, 54 units at
// scale 1.5 are 81 pixels.
int a_pixeles(double unidades, float escala) {
    return std::max(1, int(std::lround(unidades * double(escala))));
}

// Three raw bytes, zero included. The fixed length keeps the colour apart from the text that
// follows it in a key.
std::string clave_color(color c) {
    return {char(c.r), char(c.g), char(c.b)};
}

// Rounds to quarters and writes the decimals by hand, so the point does not depend on the locale,
// as SVG requires. 2.3 becomes 9 quarters and gives "2.25"; negatives give "0.0".
std::string numero(double v) {
    const long cuartos = std::lround(std::max(0.0, v) * 4);
    return std::to_string(cuartos / 4) + '.' + std::to_string((cuartos % 4 + 4) % 4 * 25);
}

std::string hex(color c) {
    constexpr char cifras[] = "0123456789abcdef";
    std::string s = "#";
    for (const std::uint8_t v : {c.r, c.g, c.b}) {
        s += cifras[v >> 4];
        s += cifras[v & 15];
    }
    return s;
}

// False also means "cannot tell cheaply" (not 32-bit, or needs locking). That answer costs a blend
// but leaves the picture right, whereas a wrong true would lose the transparency.
bool es_opaca(const SDL_Surface& s) {
    const SDL_PixelFormat& f = *s.format;
    if (f.Amask == 0) return true;
    if (f.BytesPerPixel != 4 || SDL_MUSTLOCK(&s)) return false;
    for (int y = 0; y < s.h; ++y) {
        const auto* fila = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) +
                                                           std::ptrdiff_t(y) * s.pitch);
        for (int x = 0; x < s.w; ++x)
            if ((fila[x] & f.Amask) != f.Amask) return false;
    }
    return true;
}

}  // namespace

lienzo_sdl::lienzo_sdl(SDL_Renderer* r, std::filesystem::path carpeta_fuentes)
    : r_(r), carpeta_fuentes_(std::move(carpeta_fuentes)) {
    SDL_RenderSetLogicalSize(r_, int(ancho_pantalla), int(alto_pantalla));
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    por_software_ =
        SDL_GetRendererInfo(r_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    actualizar_escala();
}

void lienzo_sdl::actualizar_escala() {
    float sx = 1;
    float sy = 1;
    SDL_RenderGetScale(r_, &sx, &sy);
    // The lower bound keeps the divisions by escala_ elsewhere away from zero. The smaller axis is
    // taken in case the two differ.
    const float nueva = std::max(0.05f, std::min(sx, sy));
    if (nueva == escala_) return;
    // A otra escala todo se rasteriza de nuevo, para que siga nítido.
    escala_ = nueva;
    fuentes_.clear();
    imagenes_.clear();
    textos_.vaciar();
    contornos_.vaciar();
    medidas_.clear();
}

bool lienzo_sdl::dibujar_solo(const zona_dibujo& z) {
    // Otro renderizador no conserva lo presentado (el de OpenGL cambia de búfer).
    if (!por_software_) return false;
    int ancho = 0;
    int alto = 0;
    SDL_GetRendererOutputSize(r_, &ancho, &alto);
    if (ancho != ancho_salida_ || alto != alto_salida_) return false;
    // Rounded outwards so that partly covered units are redrawn too: 10.4 to 20.1 becomes start
    // 10, width 11.
    const int x1 = int(std::floor(std::max(0.0, z.izquierda)));
    const int y1 = int(std::floor(std::max(0.0, z.arriba)));
    const int x2 = int(std::ceil(std::min(ancho_pantalla, z.derecha)));
    const int y2 = int(std::ceil(std::min(alto_pantalla, z.abajo)));
    if (x2 <= x1 || y2 <= y1) return false;
    zona_ = {x1, y1, x2 - x1, y2 - y1};
    zona_pedida_ = true;
    return true;
}

void lienzo_sdl::comenzar_fotograma() {
    ++fotogramas_;
    actualizar_escala();
    int ancho = 0;
    int alto = 0;
    SDL_GetRendererOutputSize(r_, &ancho, &alto);
    // The exchange comes first so the request is used up even when the size check fails. The size
    // is compared again because the window may have changed since dibujar_solo accepted the zone.
    const bool parcial =
        std::exchange(zona_pedida_, false) && ancho == ancho_salida_ && alto == alto_salida_;
    ancho_salida_ = ancho;
    alto_salida_ = alto;
    if (parcial) {
        // Fuera de la zona queda lo presentado; dentro, todo se dibuja otra vez desde el fondo.
        ++parciales_;
        SDL_RenderSetClipRect(r_, &zona_);
    } else {
        SDL_RenderSetClipRect(r_, nullptr);
        SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
        SDL_RenderClear(r_);  // también las bandas
    }
    // Runs after the clip is set, so in a partial frame it repaints just the zone.
    rectangulo(0, 0, ancho_pantalla, alto_pantalla, paleta::fondo, opacidad::completa);
}

bool lienzo_sdl::caja_imagen(std::string_view sprite, int, double x, double y, zona_dibujo& caja) {
    return manifiesto::incorporado().caja(sprite, x, y, caja);
}

void lienzo_sdl::avisar_una_vez(const std::string& que) {
    if (avisados_.insert(que).second) SDL_Log("salud: %s", que.c_str());
}

// Font names that share a file and pixel size share one handle. A failed open is stored as null,
// which spares searching both folders again until the scale changes.
TTF_Font* lienzo_sdl::fuente_ttf(std::string_view nombre) {
    const info_fuente& f = fuente(nombre);
    const int puntos = a_pixeles(f.tamano, escala_);
    std::string clave(f.archivo);
    clave += '@' + std::to_string(puntos);
    if (const auto it = fuentes_.find(clave); it != fuentes_.end()) return it->second.get();
    fuente_ptr abierta;
    for (const auto& carpeta : {carpeta_fuentes_, carpeta_fuentes_sistema}) {
        const std::string ruta = (carpeta / f.archivo).string();
        abierta.reset(TTF_OpenFont(ruta.c_str(), puntos));
        if (abierta) break;
    }
    if (!abierta) avisar_una_vez("no se encuentra la fuente " + std::string(f.archivo));
    return fuentes_.emplace(std::move(clave), std::move(abierta)).first->second.get();
}

// The pointer belongs to textos_ and may dangle after the next insertion or clearing, so use it
// straight away.
const textura_medida* lienzo_sdl::textura_texto(std::string_view fuente, std::string_view texto,
                                                color c) {
    std::string clave(fuente);
    clave += '\0' + clave_color(c) + std::string(texto);
    if (const auto* t = textos_.buscar(clave)) return t;
    TTF_Font* f = fuente_ttf(fuente);
    if (!f) return nullptr;
    // SDL_ttf needs a terminating null, which a string_view does not guarantee.
    const std::string cadena(texto);
    ++rasterizados_;
    const superficie_ptr s(TTF_RenderUTF8_Blended(f, cadena.c_str(), {c.r, c.g, c.b, 255}));
    if (!s) return nullptr;
    textura_medida t{textura_ptr(SDL_CreateTextureFromSurface(r_, s.get())), s->w, s->h};
    if (!t.textura) return nullptr;
    return &textos_.guardar(clave, std::move(t));
}

textura_medida lienzo_sdl::rasterizar_svg(const std::string& svg, int ancho, int alto) {
    ++rasterizados_;
    // The stream reads svg's memory without copying it, so the string must outlive the load; both
    // end inside this function.
    const flujo_ptr flujo(SDL_RWFromConstMem(svg.data(), int(svg.size())));
    const superficie_ptr s(flujo ? IMG_LoadSizedSVG_RW(flujo.get(), ancho, alto) : nullptr);
    if (!s) return {};
    textura_medida t{textura_ptr(SDL_CreateTextureFromSurface(r_, s.get())), s->w, s->h};
    // Un fondo sin transparencias se copia sin mezclar: en el dibujo por software es la
    // mayor parte del coste del fotograma.
    if (t.textura)
        SDL_SetTextureBlendMode(t.textura.get(),
                                es_opaca(*s) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return t;
}

// Snapping to whole pixels and dividing the size by the same scale maps texture pixels one to one,
// without blur. At scale 1.5, x = 10.3 is 15.45 pixels, rounds to 15 and lands on 10.0; a 30-pixel
// width becomes 20 units.
void lienzo_sdl::copiar(const textura_medida& t, double x, double y) {
    const double e = escala_;
    const SDL_FRect destino{float(std::round(x * e) / e), float(std::round(y * e) / e),
                            float(t.ancho / e), float(t.alto / e)};
    SDL_RenderCopyF(r_, t.textura.get(), nullptr, &destino);
}

void lienzo_sdl::imagen(std::string_view sprite, int fotograma, double x, double y) {
    const info_imagen* info = manifiesto::incorporado().buscar(sprite);
    std::string clave(sprite);
    clave += '#' + std::to_string(fotograma);
    if (!info) {
        avisar_una_vez("imagen fuera del manifiesto: " + std::string(sprite));
        return;
    }
    auto it = imagenes_.find(clave);
    if (it == imagenes_.end()) {
        textura_medida t;
        if (const std::string svg = svg_imagen(sprite, fotograma); svg.empty()) {
            avisar_una_vez("falta la imagen " + clave);
        } else {
            t = rasterizar_svg(svg, a_pixeles(info->ancho, escala_),
                               a_pixeles(info->alto, escala_));
            if (!t.textura)
                avisar_una_vez("no se puede rasterizar " + clave + ": " + SDL_GetError());
        }
        // Failures are stored too, as an empty texture, so a missing image is not generated and
        // rasterised again in each frame.
        it = imagenes_.emplace(clave, std::move(t)).first;
    }
    if (it->second.textura) copiar(it->second, x - info->origen_x, y - info->origen_y);
}

void lienzo_sdl::texto(std::string_view fuente, std::string_view texto, double x, double y,
                       alineacion_h ah, alineacion_v av, color c) {
    if (texto.empty()) return;
    const textura_medida* t = textura_texto(fuente, texto, c);
    if (!t) return;
    // Back to logical units before aligning: 90 pixels at scale 1.5 are 60 units, so x = 100
    // starts at 70 when centred and at 40 when right-aligned.
    const double ancho = t->ancho / double(escala_);
    if (ah == alineacion_h::centro) x -= ancho / 2;
    if (ah == alineacion_h::derecha) x -= ancho;
    if (av == alineacion_v::centro) y -= alto_linea(fuente) / 2;
    copiar(*t, x, y);
}

double lienzo_sdl::medir(std::string_view fuente, std::string_view texto) {
    if (texto.empty()) return 0;
    std::string clave(fuente);
    clave += '\0' + std::string(texto);
    if (const auto it = medidas_.find(clave); it != medidas_.end()) return it->second;
    TTF_Font* f = fuente_ttf(fuente);
    int ancho = 0;
    int alto = 0;
    const std::string cadena(texto);
    // A missing font or failed measurement counts as width 0, and that is remembered as well.
    if (!f || TTF_SizeUTF8(f, cadena.c_str(), &ancho, &alto) != 0) ancho = 0;
    // Emptying it all bounds the memory without tracking use; the values are simply measured
    // again.
    if (medidas_.size() >= max_medidas) medidas_.clear();
    return medidas_[clave] = ancho / double(escala_);
}

double lienzo_sdl::alto_linea(std::string_view fuente) {
    // Without a font the nominal size stands in, so layouts still get a line height.
    TTF_Font* f = fuente_ttf(fuente);
    // La altura de la fuente es la de la textura que dibuja texto().
    return f ? TTF_FontHeight(f) / double(escala_) : salud::fuente(fuente).tamano;
}

// Opaque drawing skips blending, which is cheaper; 128 of 255 is about half.
void lienzo_sdl::color_dibujo(color c, opacidad o) {
    const bool media = o == opacidad::media;
    SDL_SetRenderDrawBlendMode(r_, media ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, media ? 128 : 255);
}

void lienzo_sdl::linea(double x1, double y1, double x2, double y2, color c, opacidad o) {
    color_dibujo(c, o);
    SDL_RenderDrawLineF(r_, float(x1), float(y1), float(x2), float(y2));
}

void lienzo_sdl::rectangulo(double x1, double y1, double x2, double y2, color c, opacidad o) {
    color_dibujo(c, o);
    // The corners may come in any order, as SDL needs the top left one and a positive size.
    const SDL_FRect r{float(std::min(x1, x2)), float(std::min(y1, y2)), float(std::abs(x2 - x1)),
                      float(std::abs(y2 - y1))};
    SDL_RenderFillRectF(r_, &r);
}

void lienzo_sdl::contorno(double x1, double y1, double x2, double y2, double r, color c) {
    const double ancho = std::abs(x2 - x1);
    const double alto = std::abs(y2 - y1);
    if (ancho < 1 || alto < 1) return;
    // The key uses the same rounded numbers as the SVG, so sizes 100 and 100.1 share a texture.
    const std::string clave = numero(ancho) + 'x' + numero(alto) + 'r' + numero(r) + hex(c);
    const textura_medida* t = contornos_.buscar(clave);
    if (!t) {
        // Un SVG propio: así las esquinas salen suavizadas a cualquier escala.
        const double m = grosor_contorno / 2;
        // A stroke is centred on its path, so the rectangle is inset by half the thickness to
        // avoid being cut off. For width 100 and thickness 2 it starts at 1 and is 98 wide, and
        // the stroke reaches exactly from 0 to 100.
        const std::string svg =
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + numero(ancho) + "\" height=\"" +
            numero(alto) + "\" viewBox=\"0 0 " + numero(ancho) + ' ' + numero(alto) +
            "\"><rect x=\"" + numero(m) + "\" y=\"" + numero(m) + "\" width=\"" +
            numero(ancho - 2 * m) + "\" height=\"" + numero(alto - 2 * m) + "\" rx=\"" +
            numero(std::max(0.0, r)) + "\" fill=\"none\" stroke=\"" + hex(c) +
            "\" stroke-width=\"" + numero(grosor_contorno) + "\"/></svg>";
        textura_medida nueva =
            rasterizar_svg(svg, a_pixeles(ancho, escala_), a_pixeles(alto, escala_));
        if (!nueva.textura) return;
        t = &contornos_.guardar(clave, std::move(nueva));
    }
    copiar(*t, std::min(x1, x2), std::min(y1, y2));
}

}  // namespace salud::escritorio
