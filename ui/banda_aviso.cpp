/*
 * Draws the warning band: background, title and reason, with the reason first tidied into a
 * sentence.
 */
#include "ui/banda_aviso.h"

#include <string>
#include <vector>

#include "ui/paleta.h"
#include "ui/texto.h"

namespace salud {

void dibujar_banda_aviso(lienzo& l, std::string_view titulo, std::string_view motivo) {
    using namespace disposicion_aviso;
    l.rectangulo(izquierda, arriba, derecha, abajo, paleta::aviso, opacidad::completa);
    l.linea(izquierda, arriba, derecha, arriba, paleta::aviso_oscuro, opacidad::completa);
    // La primera letra en mayúscula: el motivo se lee como una frase.
    std::string frase(motivo);
    // Touches only a to z; an accented initial takes several bytes and is left as it is. "disco
    // lleno" becomes "Disco lleno."
    if (!frase.empty() && frase[0] >= 'a' && frase[0] <= 'z') frase[0] = char(frase[0] - 'a' + 'A');
    if (!frase.empty() && frase.back() != '.') frase += '.';
    l.marcar(marca::aviso, std::string(titulo) + ". " + frase);
    l.texto("fnt_calen_blanco", titulo, sangria, titulo_y, alineacion_h::izquierda,
            alineacion_v::centro, paleta::blanco);
    // The width is 996 - 0 - 80 = 916. Lines beyond the second aren't drawn, though the mark above
    // carries the whole sentence.
    const auto lineas = partir_lineas(l, "fnt_menu", frase, derecha - izquierda - 2 * sangria);
    for (std::size_t i = 0; i < lineas.size() && i < 2; ++i)
        l.texto("fnt_menu", lineas[i], sangria, motivo_y + entre_lineas * double(i),
                alineacion_h::izquierda, alineacion_v::arriba, paleta::blanco);
    l.marcar(marca::cierre);
}

}  // namespace salud
