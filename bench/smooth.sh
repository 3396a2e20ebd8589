#!/bin/sh
# Smoothing benchmark: strip-wise smoothRaster against a whole-image cv::medianBlur on an
# 8000 x 8000 classified raster, k = 3, 5 and 11, and the majority filter of class maps against
# the median (on that 0/1 raster and on one of eight classes with no-data).
# Usage: bench/smooth.sh [build dir] [size] [runs]
# Exits non-zero when a target (time <= 1.3 x, extra memory < 64 MB, identical output; the majority
# equal to the median on the 0/1 scene, its extra memory < 64 MB) is missed.
set -e
build=${1:-build}
echo "nproc: $(nproc)"
exec "$build/bench/bench_smooth" "${2:-8000}" "${3:-3}"
