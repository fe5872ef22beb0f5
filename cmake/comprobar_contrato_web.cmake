# Comprueba que el contrato entre el programa y la página dice lo mismo a los dos lados:
# cada `inline constexpr int nombre = valor;` de programas/web/contrato.h y cada
# `nombre: valor,` del objeto CONTRATO de programas/web/puente.js, ni uno más ni uno menos.
# Uso: cmake -DRAIZ=<carpeta del código> -P comprobar_contrato_web.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT RAIZ)
  message(FATAL_ERROR "Falta -DRAIZ=<carpeta del código>")
endif()

file(STRINGS ${RAIZ}/programas/web/contrato.h lineas_cpp
     REGEX "^inline constexpr int [a-z_]+ = -?[0-9]+;")
set(cpp "")
foreach(linea IN LISTS lineas_cpp)
  string(REGEX REPLACE "^inline constexpr int ([a-z_]+) = (-?[0-9]+);.*$" "\\1=\\2" par "${linea}")
  list(APPEND cpp ${par})
endforeach()

file(READ ${RAIZ}/programas/web/puente.js js_texto)
string(REGEX MATCH "const CONTRATO = Object\\.freeze\\(\\{[^}]*\\}\\);" bloque "${js_texto}")
if(NOT bloque)
  message(FATAL_ERROR "puente.js no tiene el objeto CONTRATO")
endif()
string(REGEX MATCHALL "[a-z_]+: -?[0-9]+" pares_js "${bloque}")
set(js "")
foreach(par IN LISTS pares_js)
  string(REPLACE ": " "=" par "${par}")
  list(APPEND js ${par})
endforeach()

list(LENGTH cpp n)
if(n EQUAL 0)
  message(FATAL_ERROR "contrato.h no tiene ninguna constante")
endif()
set(solo_cpp ${cpp})
list(REMOVE_ITEM solo_cpp ${js})
set(solo_js ${js})
list(REMOVE_ITEM solo_js ${cpp})
if(solo_cpp OR solo_js)
  message(FATAL_ERROR "El contrato no coincide.\n  Solo en contrato.h: ${solo_cpp}\n  Solo en puente.js: ${solo_js}")
endif()
message(STATUS "Contrato web: ${n} constantes iguales en contrato.h y puente.js")
