#!/usr/bin/env bash
# Sets up, builds and runs every Arbolux test (unit, dialog and end-to-end in QGIS under Xvfb).
#   scripts/test.sh              the normal build in build/
#   scripts/test.sh --sanitize   the unit tests built with AddressSanitizer + UBSan in build-sanitize/
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/setup.sh

jobs="$(nproc)"
if [ "${1:-}" = "--sanitize" ]; then
  build="$root/build-sanitize"
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DARBOLUX_SANITIZE=ON -DARBOLUX_WITH_GUI=OFF >/dev/null
  cmake --build "$build" -j"$jobs"
  # QGIS and Qt keep process-lifetime allocations; leaks are not what this run looks for.
  export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  ctest --test-dir "$build" -L unit -j"$jobs" --output-on-failure
else
  build="$root/build"
  cmake -S . -B "$build" >/dev/null
  cmake --build "$build" -j"$jobs"
  ctest --test-dir "$build" -j"$jobs" --output-on-failure
fi
