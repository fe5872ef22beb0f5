// `salud --exportar DESTINO`: el CSV del diario escrito en un archivo de forma atómica
// (temporal junto al destino, fsync, rename), o en la salida estándar con "-". Nunca
// escribe sobre base.ini ni sobre una de sus copias aparte, por ningún camino ni enlace,
// ni abre un destino que no sea un archivo normal. No abre ventana ni toca el diario.
#pragma once

#include <ostream>
#include <string>

#include "programas/almacen_archivo.h"

namespace salud {

// Los estados de salida de la exportación (el README los lista).
enum estado_exportar : int {
    exportado = 0,
    sin_carpeta_datos = 1,
    uso_incorrecto = 2,
    diario_ilegible = 3,
    destino_es_el_diario = 4,
    destino_no_es_archivo = 5,
    no_se_pudo_escribir = 6,
};

struct resultado_exportar {
    int estado = exportado;
    std::string mensaje;  // para la salida de errores, o el aviso de éxito
};

// Los bytes del diario para leerlo sin escribir (vacío si aún no existe), o el fallo con
// el estado diario_ilegible.
resultado_exportar leer_diario_para_salida(almacen_archivo& diario, std::string& bytes);

// `estandar` recibe el CSV cuando el destino es "-".
resultado_exportar exportar_diario(almacen_archivo& diario, const std::string& destino,
                                   std::ostream& estandar);

}  // namespace salud
