// Estado de toda la aplicación: lo que una pantalla pasa a otra. Vive lo que dura la
// ejecución y nunca se guarda; lo único duradero es base.ini (diario/base_entradas.h).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/pantallas.h"
#include "diario/copia_seguridad.h"
#include "plataforma/fecha.h"
#include "plataforma/plataforma.h"
#include "salud/test_salud.h"

namespace salud {

// Fuente de cifras hecha de una tira de dígitos naranjas.
struct fuente_cifras {
    std::string nombre;  // fnt_naranja_peq o fnt_naranja_big
};

using lista_textos = std::vector<std::string>;
// Lo que marcan la altura (cm) y el peso (kg) del IMC al empezar.
inline constexpr int imc_altura_inicial = 160;
inline constexpr int imc_peso_inicial = 60;
// Registro de planta, leído una vez del catálogo: seis textos y la categoría de dolencia.
// Los borrados llevan "0" en los textos y categoría 1000.
struct registro_planta {
    std::string nombre;
    std::string nombre_latino;
    std::string beneficios;
    std::string descripcion;
    std::string subtitulo;
    std::string cuerpo;
    int categoria = 0;
    bool operator==(const registro_planta&) const = default;
};

// El plato elegido en una lista para verlo en su ficha: del catálogo (su índice en
// datos/platos.txt) o propio (su número N), y la pantalla de la que vino, a la que vuelve
// la ficha.
enum class tipo_plato : std::uint8_t { catalogo, propio };
struct plato_elegido {
    tipo_plato tipo = tipo_plato::catalogo;
    int numero = 0;
    id_pantalla desde = id_pantalla::menu_platos;
    bool propio() const { return tipo == tipo_plato::propio; }
    bool operator==(const plato_elegido&) const = default;
};

struct globales {
    int imc_altura = imc_altura_inicial;
    int imc_peso = imc_peso_inicial;
    int tocle = 0;
    std::shared_ptr<const fuente_cifras> fnt_naranja_peq;
    std::shared_ptr<const fuente_cifras> fnt_naranja_big;
    int mes_actual_calen = 1;
    int ano_actual_calen = 1970;
    int dia = 1;
    int mes = 1;
    int ano = 1970;
    int dia_actual = 1;
    double calorias = 0;
    int categoria_selecionada = 0;
    plato_elegido plato;
    // La entrada del día de la tarjeta de quitar (clave_de_entrada; vacía: el plato del
    // catálogo elegido), lo buscado, de dónde se vino al formulario de plato (desde la
    // ficha de un plato propio, lo cambia; desde otra pantalla, crea uno) y el nombre con
    // el que empieza un plato nuevo.
    std::string entrada_seleccionada;
    std::string texto_busqueda;
    id_pantalla volver_formulario = id_pantalla::menu_diario_categorias;
    std::string nombre_plato_nuevo;
    // Copiar un día: el calendario se abre para elegir el día de origen (lo consume al
    // prepararse) y la confirmación copia copiar_desde en el día elegido. Unas calorías
    // añadidas recientes empiezan el formulario con sus kcal y su nombre.
    bool calendario_elige_copia = false;
    std::optional<fecha> copiar_desde;
    std::optional<std::pair<double, std::string>> rapida_sugerida;
    std::shared_ptr<const lista_textos> lista_comidas;
    std::shared_ptr<const lista_textos> lista_categorias;
    int des_plantas_acual = 0;
    int planta_mostrar = 0;
    int categoria_mostrar = 0;
    int listado_plan = 0;
    int pregunta_actual = 0;
    int respuesta_si = 0;
    std::array<std::string, preguntas_test> preguntas{};
    double offset = 0;
    double banner_height = 0;
    std::vector<std::string> des_platos;
    std::vector<registro_planta> des_plantas;
    std::array<int, 8> arr_semana{};  // posiciones 1 a 7; la 0 no se usa
    // Copias del diario: la copia elegida para recuperar, lo último que pasó (para la
    // pantalla de copias) y la última recuperación, que se puede deshacer. La
    // inicialización de estado no las toca: deshacer sigue a mano hasta salir.
    archivo_copia copia_elegida;
    std::string copia_mensaje;
    bool copia_mensaje_es_fallo = false;
    std::optional<recuperacion> copia_recuperada;

    fecha seleccionada() const { return {ano, mes, dia}; }
};

// La inicialización de estado, en su orden; `hoy` viene del reloj. Las listas y fuentes
// que crea sustituyen a las anteriores, que se liberan.
void iniciar_estado(globales& g, fecha hoy);

}  // namespace salud
