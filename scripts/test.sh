#!/usr/bin/env bash
# Sets up, builds and runs every Arbolux test (unit, dialog and end-to-end in QGIS under Xvfb).
#   scripts/test.sh              the format check of every C++ source, the normal build in build/,
#                                the unit tests first (a failure shows within a minute), the Debian
#                                package's build in build/package/, then the rest
#   scripts/test.sh --sanitize   the unit tests built with AddressSanitizer + UBSan in build-sanitize/
# Both build with ARBOLUX_WERROR=ON: a warning in Arbolux's own code fails the build.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/setup.sh

jobs="$(nproc)"
stage_start=$SECONDS
stage_done() {
  echo "arbolux: test: $1 in $((SECONDS - stage_start)) s"
  stage_start=$SECONDS
}

if [ "${1:-}" = "--sanitize" ]; then
  build="$root/build-sanitize"
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DARBOLUX_SANITIZE=ON -DARBOLUX_WITH_GUI=OFF -DARBOLUX_WERROR=ON >/dev/null
  # The unit tests alone: the programs and the benchmarks are built and tested in the normal run.
  cmake --build "$build" -j"$jobs" --target arbolux_unit_tests
  stage_done "sanitizer build"
  # QGIS and Qt keep process-lifetime allocations; leaks are not what this run looks for.
  export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  ctest --test-dir "$build" -L unit -j"$jobs" --output-on-failure
  stage_done "unit tests under the sanitizers"
else
  bash scripts/format.sh
  stage_done "format check"
  build="$root/build"
  cmake -S . -B "$build" -DARBOLUX_WERROR=ON >/dev/null
  cmake --build "$build" -j"$jobs"
  stage_done "build"
  ctest --test-dir "$build" -L unit -j"$jobs" --output-on-failure
  stage_done "unit tests"
  # The Debian package's own build (prefix /usr, Debian's flags), which the package test then only
  # brings up to date.
  bash scripts/package.sh "$build/package" >/dev/null
  stage_done "package build"
  ctest --test-dir "$build" -LE unit -j"$jobs" --output-on-failure
  stage_done "dialog, command-line, end-to-end and package tests"
fi
