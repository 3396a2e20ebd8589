#!/usr/bin/env bash
# Installs the Debian packages Arbolux needs to build, run and test.
#   scripts/setup.sh           what building, running and testing need
#   scripts/setup.sh --bench   also what the benchmarks alone use (scikit-learn and OpenCV's Python
#                              bindings, for bench/accuracy.py); the product never needs them
# Skips the package manager entirely when everything is already installed.
set -euo pipefail

PACKAGES=(
  # build, and the format check of the sources (scripts/format.sh)
  cmake g++ make libqgis-dev libopencv-dev clang-format
  # translations (lupdate, lrelease) and the manual pages (help2man, from the programs' --help)
  qttools5-dev-tools help2man
  # the Debian package (cpack's dependencies through dpkg-shlibdeps) and its check
  dpkg-dev lintian
  # the package test reads the manual pages with man
  man-db
  # run and test
  qgis python3-qgis gdal-bin xvfb xauth
  # apps/dask/arbolux-dask: tiles of large mosaics on a Dask cluster (and its tests)
  python3-distributed
  # the report page's test renders NAME_report.html in a headless browser
  chromium
  # benchmarks (peak memory of whole commands)
  time
)

case "${1:-}" in
  "") ;;
  --bench)
    PACKAGES+=(
      # bench/accuracy.py: reference models trained on Arbolux's own samples, and the forest rebuilt
      # in-process to count its trees
      python3-sklearn python3-opencv
    )
    ;;
  *)
    echo "usage: scripts/setup.sh [--bench]" >&2
    exit 2
    ;;
esac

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
