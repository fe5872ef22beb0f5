#!/usr/bin/env bash
# Comprueba que todo nuestro C++ (los .cpp y .h del repositorio) sigue .clang-format.
# Sale con error y la lista de diferencias si alguno no; `make formato` los arregla.
set -euo pipefail
cd "$(dirname "$0")/.."
# Otra versión mayor de clang-format da otro formato al mismo .clang-format: se exige la
# del paquete clang-format de Debian 12 (scripts/paquetes.txt).
MAYOR=14
version=$(clang-format --version | grep -oE '[0-9]+\.[0-9]+\.[0-9]+' | head -n1)
if [[ "${version%%.*}" != "$MAYOR" ]]; then
  echo "comprobar_formato: hace falta clang-format $MAYOR y este es ${version:-desconocido}" >&2
  exit 1
fi
mapfile -t archivos < <(git ls-files '*.cpp' '*.h')
if [[ ${#archivos[@]} -eq 0 ]]; then
  echo "comprobar_formato: no hay ningún archivo de C++ en el repositorio" >&2
  exit 1
fi
if ! clang-format --dry-run --Werror "${archivos[@]}"; then
  echo "comprobar_formato: hay archivos sin el formato de .clang-format; arréglalos con make formato" >&2
  exit 1
fi
echo "comprobar_formato: ${#archivos[@]} archivos con el formato de .clang-format"
