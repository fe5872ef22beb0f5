#!/usr/bin/env bash
# Comprueba que todo nuestro C++ (los .cpp y .h del repositorio) sigue .clang-format.
# Sale con error y la lista de diferencias si alguno no; `make formato` los arregla.
set -euo pipefail
cd "$(dirname "$0")/.."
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
