// El diario de calorías: posee base.ini y nada más. Una sección por fecha (ini_fecha)
// con las claves "menu" (las entradas del día, cada una seguida de ",") y "calorias" (el
// total), y una sección por plato propio. Las formas de cada entrada, en
// diario/entrada_menu.h.
// Cada operación deja el archivo guardado antes de volver; el archivo es la única verdad:
// lo leído se guarda en memoria y se vuelve a leer en cuanto cambia su identidad.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "diario/entrada_menu.h"
#include "plataforma/fecha.h"
#include "plataforma/plataforma.h"

namespace salud {

// Nombre de la sección de una fecha: año-mes-día sin ceros a la izquierda ("2026-3-7").
std::string ini_fecha(fecha f);
// Parte un texto por un delimitador; un campo final vacío no cuenta.
std::vector<std::string> string_explode(std::string_view texto, char delimitador);

class base_entradas {
public:
    // `hoy` fecha la copia aparte de un archivo ilegible (base.ini.corrupto-AAAAMMDD).
    explicit base_entradas(almacen& datos, std::function<fecha()> hoy = {});
    ~base_entradas();
    base_entradas(const base_entradas&) = delete;
    base_entradas& operator=(const base_entradas&) = delete;

    double leer_calorias_dia(fecha f);
    std::vector<int> leer_menu_dia(fecha f);
    bool dia_con_menu(fecha f);
    int contar_plato(fecha f, int plato);
    double anadir_plato(fecha f, int plato);
    double quitar_plato(fecha f, int plato);

    // Todas las entradas que se entienden del menú del día, en su orden: platos del
    // catálogo, propios y calorías añadidas. leer_menu_dia da solo las del catálogo.
    std::vector<entrada_menu> leer_entradas_dia(fecha f);
    // Cuántas entradas del día tienen esa clave (clave_de_entrada).
    int contar_entrada(fecha f, std::string_view clave);
    // Añade una entrada propia o rápida con sus calorías; da el total nuevo.
    double anadir_entrada(fecha f, const entrada_menu& e);
    // Quita la primera entrada con esa clave y resta sus calorías; da el total nuevo.
    double quitar_entrada(fecha f, std::string_view clave);

    // Los platos propios, borrados incluidos, por número.
    std::vector<plato_propio> platos_propios();
    // Guarda uno nuevo con el número siguiente al mayor que haya habido; da el número,
    // o 0 si no se pudo guardar.
    int crear_plato_propio(plato_propio p);
    // Cambia uno que existe (por p.numero); false si no está o no se pudo guardar.
    bool cambiar_plato_propio(const plato_propio& p);
    // Lo marca como borrado: los días que lo tienen lo siguen teniendo.
    bool borrar_plato_propio(int numero);

private:
    struct estado;
    // Relee el archivo si su identidad cambió desde la última vez.
    const estado& al_dia();
    // Guarda lo que hay en memoria; si no llega al disco, la próxima operación relee.
    bool guardar();
    double anadir_campo(fecha f, const std::string& campo, double kcal);
    void escribir_plato_propio(const plato_propio& p);

    almacen& datos_;
    std::unique_ptr<estado> estado_;
};

}  // namespace salud
