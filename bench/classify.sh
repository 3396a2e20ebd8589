#!/bin/sh
# Classification against the I/O floor on a generated 6-band Byte raster (8000 x 8000 unless
# given), on all cores and on two. The data lives in a temporary folder that is removed at the end.
set -e
build=${1:-/tmp/build-classifier}
size=${2:-8000}
bench="$build/bench/bench_classify"
[ -x "$bench" ] || { echo "build the target bench_classify in $build first" >&2; exit 1; }
folder=$(mktemp -d "${TMPDIR:-/tmp}/arbolux-bench.XXXXXX")
trap 'rm -rf "$folder"' EXIT
# A small GDAL block cache, so that peak memory shows the run's own buffers rather than cached tiles.
export GDAL_CACHEMAX=${GDAL_CACHEMAX:-64}

echo "== all cores ($(nproc))"
"$bench" all "$folder" 0 "$size"
echo
echo "== two cores (taskset -c 0,1, OpenCV threads 2)"
taskset -c 0,1 "$bench" all "$folder" 2 "$size"
