# Comprueba que todo nombre de pantalla ("rm_…") que aparece en el código de la app está
# en el registro (app/registro.cpp): un nombre mal escrito o una pantalla que falta hace
# fallar la prueba, en vez de un botón que no lleva a ninguna parte.
# Uso: cmake -DRAIZ=<carpeta del código> -P comprobar_pantallas.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT RAIZ)
  message(FATAL_ERROR "Falta -DRAIZ=<carpeta del código>")
endif()

file(STRINGS ${RAIZ}/app/registro.cpp lineas_registro REGEX "\\{\"rm_[a-z0-9_]+\", ")
set(registradas "")
foreach(linea IN LISTS lineas_registro)
  string(REGEX MATCH "\"(rm_[a-z0-9_]+)\"" _ "${linea}")
  list(APPEND registradas ${CMAKE_MATCH_1})
endforeach()
list(LENGTH registradas n)
if(n EQUAL 0)
  message(FATAL_ERROR "No se ha encontrado ninguna pantalla en app/registro.cpp")
endif()

set(fallos "")
file(GLOB_RECURSE archivos RELATIVE ${RAIZ}
     ${RAIZ}/app/*.cpp ${RAIZ}/app/*.h ${RAIZ}/diario/*.cpp ${RAIZ}/diario/*.h
     ${RAIZ}/salud/*.cpp ${RAIZ}/salud/*.h ${RAIZ}/plantas/*.cpp ${RAIZ}/plantas/*.h
     ${RAIZ}/ui/*.cpp ${RAIZ}/ui/*.h ${RAIZ}/programas/*.cpp ${RAIZ}/programas/*.h)
foreach(archivo IN LISTS archivos)
  file(STRINGS ${RAIZ}/${archivo} lineas REGEX "\"rm_[a-z0-9_]+\"")
  foreach(linea IN LISTS lineas)
    string(REGEX MATCHALL "\"rm_[a-z0-9_]+\"" nombres "${linea}")
    foreach(nombre IN LISTS nombres)
      string(REPLACE "\"" "" nombre ${nombre})
      if(NOT nombre IN_LIST registradas)
        list(APPEND fallos "${archivo}: «${nombre}» no es ninguna pantalla registrada")
      endif()
    endforeach()
  endforeach()
endforeach()

if(fallos)
  list(REMOVE_DUPLICATES fallos)
  list(JOIN fallos "\n  " texto)
  message(FATAL_ERROR "Nombres de pantalla sin registrar:\n  ${texto}")
endif()
message(STATUS "Pantallas: ${n} registradas; todos los nombres del código lo están")
