// Buscar un plato (rm_buscar): un campo de texto bajo la cabecera del diario y, debajo,
// los platos del catálogo y los propios que casan con lo escrito, en una
// lista_desplazable que cambia con cada letra. Un toque en una fila abre su ficha; si no
// casa ninguno, lo dice y ofrece crear un plato con ese nombre. Lo buscado se queda en
// texto_busqueda, así que al volver de la ficha sigue la misma búsqueda.
#pragma once

#include <cstddef>
#include <vector>

#include "app/control_app.h"
#include "diario/busqueda.h"
#include "ui/campo_texto.h"
#include "ui/lista_desplazable.h"

namespace salud {

class boton;

// Las filas empiezan bajo el campo; como las de la lista de platos, cada 74.
inline constexpr miembro_lista lista_buscar{
    .inicio = 120, .paso = 74, .caja = {20, 20, 70, 126}, .regla = regla_limite::contenido};

namespace disposicion_buscar {
inline constexpr rectangulo campo{40, 132, 700, 184};
inline constexpr double franja_arriba = 126;  // lo que tapa las filas que suben
inline constexpr double franja_abajo = 190;
inline constexpr double mensaje_y = 240;
inline constexpr double boton_x = 330;
inline constexpr double boton_y = 330;
}  // namespace disposicion_buscar

class control_buscar : public con_app<control> {
  public:
    explicit control_buscar(app& a);
    void paso(app& a) override;
    void dibujar(app& a, lienzo& l) override;

    // Vuelve a buscar con lo que tiene el campo.
    void actualizar(app& a);
    void anunciar_resultados(app& a) const;

    std::vector<plato_buscable> platos;
    std::vector<std::size_t> resultados;
    lista_desplazable lista;
    campo_texto* campo = nullptr;
    boton* crear = nullptr;

    std::vector<std::string> etiquetas;  // de cada plato, lo que dice su fila

  private:
    std::vector<std::size_t> hallados_;  // la búsqueda de cada letra, antes de compararla
};

// El nombre de una fila de plato y, si es propio, la marca «propio» tras él.
// Un plato propio lleva «· propio» detrás; si un valor suyo no vale, en naranja, que hay
// que revisarlo (su ficha dice cuál).
void dibujar_nombre_plato(lienzo& l, double x, double y, std::string_view nombre, bool propio,
                          bool con_aviso = false);
// Lo que dicen esos textos, para describir la fila sin dibujarla; se escribe en `destino`,
// que se reutiliza de una fila a otra.
std::string_view etiqueta_nombre_plato(std::string& destino, std::string_view nombre, bool propio,
                                       bool con_aviso = false);

}  // namespace salud
