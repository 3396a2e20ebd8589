#!/bin/sh
# Times polygon sampling on one core (CORE=n picks it, default 0); pass the build folder (default ./build) and optionally the side in pixels.
set -e
build=${1:-build}
shift || true
cmake --build "$build" --target bench_sampling >/dev/null
echo "cores: $(nproc)"
exec taskset -c "${CORE:-0}" "$build/bench/bench_sampling" "$@"
