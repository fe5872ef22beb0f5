// El objetivo de calorías del día: el gasto de la fórmula de Mifflin–St Jeor por la
// actividad (o el gasto aprendido del diario, si se eligió), menos o más lo que pide el
// ritmo, redondeado a 10 kcal y nunca por debajo de los suelos. También cómo queda un
// día frente al objetivo. Funciones sueltas: no leen base.ini ni dibujan nada.
#pragma once

#include <optional>
#include <string>

#include "diario/perfil.h"
#include "plataforma/fecha.h"

namespace salud {

inline constexpr double suelo_mujer = 1200;
inline constexpr double suelo_hombre = 1500;
inline constexpr int edad_adulta = 18;
// Dentro de ±10 % del objetivo, el día está en el objetivo.
inline constexpr double margen_objetivo = 0.10;

// Años cumplidos en `hoy`.
int edad_en(fecha nacimiento, fecha hoy);
double factor_actividad(int nivel);  // 1.2, 1.375, 1.55, 1.725, 1.9; 0 fuera de 1 a 5
// 10·kg + 6,25·cm − 5·edad − 161 (mujer) o + 5 (hombre).
double metabolismo_basal(sexo_perfil sexo, double kg, double cm, int edad);

struct objetivo_diario {
    bool hay = false;  // perfil completo y un peso
    int edad = 0;
    double metabolismo = 0;    // basal
    double gasto_formula = 0;  // basal × actividad
    double gasto = 0;          // en el que se basa: la fórmula o la estimación
    bool usa_estimacion = false;
    meta_peso meta = meta_peso::mantener;  // la que se aplica
    double kcal = 0;                       // el objetivo
    bool con_suelo = false;                // el suelo lo subió
    // Se pidió perder y no se da: menor de edad o embarazo o lactancia. Dice por qué.
    std::string sin_perdida;
};

// `peso`: la tendencia, o la última pesada. `gasto_estimado`: el del diario, si lo hay;
// solo se usa con p.usar_estimacion.
objetivo_diario calcular_objetivo(const perfil& p, std::optional<double> peso, fecha hoy,
                                  std::optional<double> gasto_estimado = std::nullopt);

enum class marca_objetivo { en_objetivo, por_encima, por_debajo };
marca_objetivo comparar_con_objetivo(double consumido, double objetivo);

// "quedan 450" o "120 de más" (sin unidades: la cabecera ya dice kcal).
std::string texto_quedan(double consumido, double objetivo);

}  // namespace salud
