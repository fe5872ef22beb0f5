// El diario de calorías: posee base.ini y nada más. Una sección por fecha (ini_fecha)
// con las claves "menu" (índices de plato seguidos de ",") y "calorias" (el total).
// Cada operación deja el archivo guardado antes de volver; el archivo es la única verdad:
// lo leído se guarda en memoria y se vuelve a leer en cuanto cambia su identidad.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plataforma/fecha.h"
#include "plataforma/plataforma.h"

namespace salud {

// Nombre de la sección de una fecha: año-mes-día sin ceros a la izquierda ("2026-3-7").
std::string ini_fecha(fecha f);
// Parte un texto por un delimitador; un campo final vacío no cuenta.
std::vector<std::string> string_explode(std::string_view texto, char delimitador);
// La fecha de un nombre de sección, solo si es exactamente lo que ini_fecha escribe.
std::optional<fecha> fecha_de_seccion(std::string_view nombre);
// La forma del diario, en un solo sitio: true si la sección (con clave "", la sección
// sola) es de las que el diario escribe. Quien añada secciones o claves al diario las
// añade aquí; la recuperación de copias rechaza lo que no esté.
bool pertenece_al_diario(std::string_view seccion, std::string_view clave);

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

private:
    struct estado;
    // Relee el archivo si su identidad cambió desde la última vez.
    const estado& al_dia();
    // Guarda lo que hay en memoria; si no llega al disco, la próxima operación relee.
    bool guardar();

    almacen& datos_;
    std::unique_ptr<estado> estado_;
};

}  // namespace salud
