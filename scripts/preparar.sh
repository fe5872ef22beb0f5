#!/usr/bin/env bash
# Instala lo que falte de la lista de paquetes de Debian. Como root lo instala con
# apt-get; si no, dice la línea exacta que hay que ejecutar y se detiene.
set -euo pipefail
cd "$(dirname "$0")/.."
listas=(scripts/paquetes.txt)
for extra in "$@"; do listas+=("scripts/$extra"); done
faltan=()
for lista in "${listas[@]}"; do
  while read -r p; do
    [[ -z "$p" || "$p" == \#* ]] && continue
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      faltan+=("$p")
    fi
  done < "$lista"
done
[[ ${#faltan[@]} -eq 0 ]] && exit 0
if [[ $(id -u) -eq 0 ]]; then
  echo "Instalando: ${faltan[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o DPkg::Lock::Timeout=600 "${faltan[@]}"
else
  echo "Faltan paquetes de Debian. Instálalos con:"
  echo "  sudo apt-get install -y ${faltan[*]}"
  exit 1
fi
