// Las entradas del menú de un día tal como van en la clave "menu" de base.ini, y los
// platos propios tal como van en sus secciones. Solo convierte texto en datos y datos en
// texto; no abre el archivo (eso es de diario/base_entradas.h).
//
// Un campo del menú es una de tres cosas:
//
//   campo                                    qué es
//   5                                        plato 5 del catálogo (su índice, solo cifras)
//   p3:350:12:20:25.5:Tortilla de mi madre   plato propio 3, con lo que tenía al añadirlo:
//                                            kcal, proteínas, grasas, carbohidratos (vacíos
//                                            si no se saben) y nombre
//   r:250:Menú del bar                       calorías añadidas a mano, con nombre o sin él
//   c184:1.5:225:39:7.50:0                   plato 184 del catálogo en otra cantidad que
//                                            una ración: la cantidad (raciones, o gramos
//                                            con "g": 150g) y lo que sumó al añadirlo:
//                                            kcal, proteínas, grasas y carbohidratos
//   q3:1.5:525:18:30.75::Tortilla            plato propio 3 en otra cantidad: cantidad,
//                                            kcal, nutrientes y nombre, como en "p"
//
// Una ración entera se escribe como siempre ("184", "p3:…"): solo lo que no es una ración
// lleva cantidad, y lleva sus kcal para que quien no la entienda cuadre el total.
//
// El número N va en cifras, desde 1; las kcal, de 0 a 100.000 con dos decimales como mucho
// (como las escribe la aplicación). Cualquier otro campo no se entiende: no cuenta y se
// conserva tal cual al reescribir el menú. En el nombre, "%", ",", ":" y los caracteres de
// control van como %XX (nunca %00: un nombre no lleva el carácter nulo), así que un
// campo nunca se parte ni se confunde; como empieza por una letra, quien solo conoce los
// índices del catálogo lo salta.
//
// Un plato propio vive en su sección [plato-propio-N] (N desde 1, nunca se reutiliza) con
// las claves nombre, calorias, proteinas, grasas, carbohidratos (vacías si no se saben),
// categoria (0 a 8) y, si se borró, borrado=1. Los días guardan su copia en el campo, así
// que siguen teniendo su nombre y sus calorías aunque el plato se cambie o se borre.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace salud {

enum class tipo_entrada { catalogo, propio, rapida };

struct entrada_menu {
    tipo_entrada tipo = tipo_entrada::catalogo;
    int indice = 0;         // catálogo: índice del registro; propio: su número N
    double calorias = 0;    // propio y rápida (del catálogo, las de su registro)
    std::string nombre;     // propio y rápida (puede ir vacío en una rápida)
    std::string proteinas;  // propio: como texto de número, vacío si no se sabe
    std::string grasas;
    std::string carbohidratos;
    // Raciones (1 la de siempre) o, con gramos, gramos. Con otra cantidad que 1 ración,
    // calorias y los nutrientes son los de esa cantidad, guardados al añadirla.
    double cantidad = 1;
    bool gramos = false;
    friend bool operator==(const entrada_menu&, const entrada_menu&) = default;
};

// El campo tal como se escribe en "menu" (sin la coma que lo sigue).
std::string campo_de_entrada(const entrada_menu& e);
// Lo que dice un campo; nada si no se entiende. Un índice fuera del catálogo tampoco.
std::optional<entrada_menu> entrada_de_campo(std::string_view campo);
// true si la entrada lleva cantidad (no es una ración entera): va en un campo "c" o "q".
bool tiene_cantidad(const entrada_menu& e);

// La entrada cortada al final de un menú (un archivo que acabó a medias): el último campo,
// sin la coma que lo cierra, que empieza por letra como las entradas propias y rápidas
// pero no se entiende. "" si no la hay. Un campo sin coma que se entiende, o uno que no es
// de esa forma (hecho a mano: "1000"), no es una cortada y se conserva como siempre.
std::string_view entrada_cortada(std::string_view menu);

// Qué entradas son "la misma" al contar y al quitar: un plato del catálogo por su índice,
// uno propio por su número (aunque se cambiara entre una vez y otra), una rápida o una
// con cantidad por todo su campo. La clave de un plato del catálogo es su índice ("5"), la de uno
// propio "p3".
std::string clave_de_entrada(const entrada_menu& e);
std::string clave_de_plato_propio(int numero);

// Nombre que se enseña: el del catálogo, el propio o, en una rápida sin nombre,
// "Calorías añadidas".
std::string nombre_de_entrada(const entrada_menu& e);

// Datos de un plato propio.
inline constexpr std::size_t largo_maximo_nombre = 51;  // caracteres, no bytes
inline constexpr double kcal_rapidas_min = 1;
inline constexpr double kcal_rapidas_max = 5000;
// Lo más que una entrada del menú puede llevar (propia o rápida); más no se lee.
inline constexpr double kcal_entrada_max = 100000;

struct plato_propio {
    int numero = 0;  // N de [plato-propio-N]
    std::string nombre;
    double calorias = 0;
    std::optional<double> proteinas;
    std::optional<double> grasas;
    std::optional<double> carbohidratos;
    int categoria = 8;
    bool borrado = false;
    // Por qué no se puede añadir tal como está (un valor editado a mano que no vale: un
    // negativo, un número que no es un número, uno enorme), para enseñarlo; "" si vale.
    std::string problema = {};
    friend bool operator==(const plato_propio&, const plato_propio&) = default;
};

inline constexpr std::string_view prefijo_seccion_propia = "plato-propio-";
std::string seccion_de_plato_propio(int numero);
// El número N de una sección [plato-propio-N]; nada si el nombre es otro.
std::optional<int> numero_de_seccion_propia(std::string_view seccion);

// La regla de los datos del catálogo: las kcal están entre 4·P + 9·G + 4·H menos y más
// max(12, 15 %) de eso, con 200 de más en bebidas (el alcohol no figura en los
// nutrientes). Si no cuadran, da esa estimación; si cuadran, nada.
std::optional<double> energia_no_cuadra(double kcal, double proteinas, double grasas,
                                        double carbohidratos, int categoria);

// Qué valor de un plato propio no se puede guardar, en una frase que dice qué hacer; ""
// si todos valen (kcal y gramos de 0 a 100.000).
std::string problema_de_plato_propio(const plato_propio& p);

// Lo que el día guarda de un plato propio al añadirlo.
entrada_menu entrada_de_plato_propio(const plato_propio& p);

// Para los nombres: quita los caracteres de control y los blancos de los bordes.
std::string limpiar_nombre(std::string_view texto);
// Caracteres UTF-8 (no bytes) de un texto.
std::size_t largo_utf8(std::string_view texto);

}  // namespace salud
