#!/bin/sh
# Per-pixel evaluation of the run's tree and 50-tree forest (FlatTreeModel alone, no reading or
# writing) on 6 Byte and 6 Float32 bands, one thread and all cores: seconds, Mpx/s, ns per pixel
# and per pixel per tree, medians of the runs. Usage: bench/forest.sh [build dir] [Mpx, 64] [runs, 5] [method ...]
# (methods: default walk floats masks masks-sse2 outputs; see bench/bench_forest.cpp).
set -e
build=${1:-build}
shift || true
cmake --build "$build" --target bench_forest >/dev/null
echo "nproc: $(nproc)"
exec "$build/bench/bench_forest" "$@"
