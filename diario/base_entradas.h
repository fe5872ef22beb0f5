// El diario de calorías: posee base.ini y nada más. Una sección por fecha (ini_fecha)
// con las claves "menu" (índices de plato seguidos de ",") y "calorias" (el total).
// Cada operación deja el archivo guardado antes de volver; el archivo es la única verdad:
// lo leído se guarda en memoria y se vuelve a leer en cuanto cambia su identidad. Las
// que escriben lo hacen con el almacén bloqueado, tras volver a mirar esa identidad, así
// que otro proceso no pierde sus cambios. Lo que no llega a guardarse (o no se puede
// leer) queda en aviso(), para que la pantalla lo diga; nunca se da por guardado.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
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

// Lo que el usuario debe saber del diario; vacío si todo va bien.
struct aviso_diario {
    std::string titulo;  // "No se ha podido guardar el diario"
    std::string motivo;  // en palabras llanas
    bool fallo = true;   // false: solo una advertencia (el almacén funciona peor)
    bool hay() const { return !titulo.empty(); }
    friend bool operator==(const aviso_diario&, const aviso_diario&) = default;
};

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

    // true si la última operación que escribe llegó al almacén.
    bool guardado() const;
    const aviso_diario& aviso() const;
    // Sube cada vez que el diario tiene que releer lo guardado porque cambió sin él
    // (otro proceso u otra pestaña, un guardado que no llegó); la primera lectura no
    // cuenta. Mira antes si ha cambiado.
    std::uint64_t cambios_de_fuera();

private:
    struct estado;
    // Relee el archivo si su identidad cambió desde la última vez.
    const estado& al_dia();
    // Guarda lo que hay en memoria; si no llega al disco, la próxima operación relee.
    bool guardar();
    bool no_guardado(std::string motivo);
    struct cerrojo;

    almacen& datos_;
    std::unique_ptr<estado> estado_;
};

}  // namespace salud
