# Comprueba los nombres de pantalla ("rm_…"). El código de la app nombra las pantallas por
# su identificador (id_pantalla, app/pantallas.h); el nombre rm_ de cada una se escribe solo
# en app/pantallas.h. Fuera de ahí solo lo usan la tabla de rutas de las pruebas
# (programas/prueba/arnes.cpp) y las pruebas; en la tabla ha de ser un nombre declarado: uno mal
# escrito hace fallar la prueba, en vez de una ruta que no lleva a ninguna parte.
# Uso: cmake -DRAIZ=<carpeta del código> -P comprobar_pantallas.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT RAIZ)
  message(FATAL_ERROR "Falta -DRAIZ=<carpeta del código>")
endif()
get_filename_component(RAIZ "${RAIZ}" ABSOLUTE)

file(READ ${RAIZ}/app/pantallas.h cabecera)
string(REGEX MATCH "nombres_pantalla\\{[^}]*\\}" tabla "${cabecera}")
string(REGEX MATCHALL "\"rm_[a-z0-9_]+\"" declaradas "${tabla}")
string(REPLACE "\"" "" declaradas "${declaradas}")
list(LENGTH declaradas n)
if(n EQUAL 0)
  message(FATAL_ERROR "No se ha encontrado ningún nombre de pantalla en app/pantallas.h")
endif()

# Donde el nombre rm_ puede escribirse fuera de las pruebas.
set(permitidos app/pantallas.h programas/prueba/arnes.cpp)

set(fallos "")
file(GLOB_RECURSE archivos RELATIVE ${RAIZ}
     ${RAIZ}/app/*.cpp ${RAIZ}/app/*.h ${RAIZ}/diario/*.cpp ${RAIZ}/diario/*.h
     ${RAIZ}/salud/*.cpp ${RAIZ}/salud/*.h ${RAIZ}/plantas/*.cpp ${RAIZ}/plantas/*.h
     ${RAIZ}/ui/*.cpp ${RAIZ}/ui/*.h ${RAIZ}/programas/*.cpp ${RAIZ}/programas/*.h
     ${RAIZ}/programas/*.js ${RAIZ}/bench/*.cpp ${RAIZ}/bench/*.h)
foreach(archivo IN LISTS archivos)
  file(STRINGS ${RAIZ}/${archivo} lineas REGEX "\"rm_[a-z0-9_]+\"")
  if(NOT lineas)
    continue()
  endif()
  if(NOT archivo IN_LIST permitidos)
    list(APPEND fallos "${archivo}: nombra una pantalla por su nombre rm_; usa id_pantalla")
  endif()
  foreach(linea IN LISTS lineas)
    string(REGEX MATCHALL "\"rm_[a-z0-9_]+\"" nombres "${linea}")
    foreach(nombre IN LISTS nombres)
      string(REPLACE "\"" "" nombre ${nombre})
      if(NOT nombre IN_LIST declaradas)
        list(APPEND fallos "${archivo}: «${nombre}» no es ninguna pantalla de app/pantallas.h")
      endif()
    endforeach()
  endforeach()
endforeach()

if(fallos)
  list(REMOVE_DUPLICATES fallos)
  list(JOIN fallos "\n  " texto)
  message(FATAL_ERROR "Nombres de pantalla:\n  ${texto}")
endif()
message(STATUS "Pantallas: ${n} declaradas; el código las nombra por su identificador")
