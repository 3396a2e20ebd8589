#!/usr/bin/env bash
# Installs the Debian packages Arbolux needs to build, run and test.
# Skips the package manager entirely when everything is already installed.
set -euo pipefail

PACKAGES=(
  # build
  cmake g++ make libqgis-dev libopencv-dev
  # run and test
  qgis python3-qgis gdal-bin xvfb xauth
  # benchmarks (peak memory of whole commands)
  time
)

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "arbolux: all required packages are installed"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

echo "arbolux: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q "${missing[@]}"
