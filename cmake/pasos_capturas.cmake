# Escribe en SALIDA una prueba de CTest por paso del recorrido de capturas, con la lista que
# da el propio programa (capturas_salud --lista). Sin lista no hay pruebas: eso falla aquí,
# al compilar, en vez de dejar un recorrido vacío que pasaría.
# Uso: cmake -DPROGRAMA=<capturas_salud> -DCARPETA=<capturas> -DSALIDA=<archivo> -P pasos_capturas.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${PROGRAMA} --lista OUTPUT_VARIABLE lista RESULT_VARIABLE rc)
string(STRIP "${lista}" lista)
if(NOT rc EQUAL 0 OR lista STREQUAL "")
  message(FATAL_ERROR "capturas_salud --lista no ha dado ningún paso (${rc})")
endif()
string(REPLACE "\n" ";" pasos "${lista}")
set(texto "")
foreach(paso IN LISTS pasos)
  string(APPEND texto "add_test([=[capturas/${paso}]=] [=[${PROGRAMA}]=] [=[${CARPETA}]=] --paso [=[${paso}]=])\n")
endforeach()
file(WRITE ${SALIDA} "${texto}")
