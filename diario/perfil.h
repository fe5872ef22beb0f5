// El perfil y la meta de peso de quien lleva el diario, como se guardan en la sección
// [perfil] de base.ini: leerlos de la sección y escribirlos como claves. Solo traduce;
// no calcula el objetivo (diario/objetivo.h) ni lee ni escribe el archivo.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plataforma/fecha.h"

namespace salud {

struct seccion_ini;

inline constexpr std::string_view seccion_perfil = "perfil";

enum class sexo_perfil { sin_dato, mujer, hombre };
enum class meta_peso { perder, mantener, ganar };

// Los ritmos que se pueden elegir, en kg a la semana.
inline constexpr double ritmos_semanales[] = {0.25, 0.5, 0.75, 1.0};
inline constexpr int nivel_actividad_minimo = 1;
inline constexpr int nivel_actividad_maximo = 5;

struct perfil {
    sexo_perfil sexo = sexo_perfil::sin_dato;
    std::optional<fecha> nacimiento;
    double altura = 0;  // cm; 0 sin dato
    int actividad = 0;  // 1 a 5; 0 sin dato
    meta_peso objetivo = meta_peso::mantener;
    double ritmo = 0.5;  // kg a la semana, uno de ritmos_semanales
    std::optional<double> peso_objetivo;
    bool embarazo_lactancia = false;
    // El objetivo sigue al gasto aprendido del diario en vez de a la fórmula.
    bool usar_estimacion = false;

    // Lo que necesita la fórmula del gasto: sexo, nacimiento, altura y actividad.
    bool completo() const;
    friend bool operator==(const perfil&, const perfil&) = default;
};

// Sin sección (nullptr) o con valores que no valen, lo que falta queda sin dato: un
// perfil escrito a mano a medias nunca da un objetivo con datos inventados.
perfil perfil_de_seccion(const seccion_ini* s);
// Las claves en su orden; las opcionales sin valor van vacías, para que al reescribir se
// borre lo que ya no está.
std::vector<std::pair<std::string, std::string>> claves_de_perfil(const perfil& p);
// Si la clave es de las que escribe claves_de_perfil.
bool es_clave_de_perfil(std::string_view clave);

// "AAAA-MM-DD" a fecha, solo si es una fecha válida.
std::optional<fecha> fecha_iso(std::string_view texto);
std::string texto_fecha_iso(fecha f);

}  // namespace salud
