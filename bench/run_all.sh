#!/bin/sh
# Runs every benchmark: the speed table of bench/speed.py (the I/O floors, the tree and the forest
# through arbolux-classify on all cores and on two, start-up, sampling, training, peak memory by
# raster height, and with --dialog the dialog run in QGIS), the 8-class forest of
# bench/classes_speed.py, the smoothing table of bench/smooth.sh,
# and the accuracy tables of bench/accuracy.py (which installs scikit-learn through
# scripts/setup.sh --bench), with a forest run timed on the same generated raster, and the land-cover
# table of bench/landcover.py (with --satellite DIR, r-cran-satellite's Landsat 8 scene as well).
# Generated data lives in a temporary folder removed at the end.
#
#   bench/run_all.sh [--dialog] [--no-accuracy] [--satellite DIR] [build dir, default ./build] [side in pixels, default 8000] [runs, default 3]
#
# Every figure is a median of the runs; see bench/speed.py for how each is taken. The machine is
# often shared: the table prints the load average before and after, and a quiet machine gives
# the figures to quote.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
dialog=""
accuracy=1
satellite=""
while [ $# -gt 0 ]; do
  case "$1" in
    --dialog) dialog="--dialog"; shift ;;
    --no-accuracy) accuracy=0; shift ;;
    --satellite) satellite="$2"; shift 2 ;;
    -*) echo "run_all.sh: unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
done
build=$(cd "${1:-build}" && pwd)
size=${2:-8000}
runs=${3:-3}
classify="$build/bench/bench_classify"

folder=$(mktemp -d "${TMPDIR:-/tmp}/arbolux-bench-all.XXXXXX")
trap 'rm -rf "$folder"' EXIT
trap 'exit 130' INT TERM
targets="arbolux-classify bench_classify bench_sampling bench_smooth bench_training"
[ -z "$dialog" ] || targets="$targets arbolux"
# shellcheck disable=SC2086
if ! cmake --build "$build" --target $targets >"$folder/build.log" 2>&1; then
  cat "$folder/build.log" >&2
  exit 1
fi
mkdir -p "$folder/home/.config" "$folder/run" "$folder/tmp"
chmod 700 "$folder/run"
export HOME="$folder/home" XDG_CONFIG_HOME="$folder/home/.config" XDG_RUNTIME_DIR="$folder/run" TMPDIR="$folder/tmp"
# A small GDAL block cache, so that peak memory shows the runs' own buffers rather than cached blocks.
export GDAL_CACHEMAX="${GDAL_CACHEMAX:-64}"

# Generated data: the benchmark program's raster, and 40 squares of 30 x 30 pixels per class
# placed where its class field is clearly positive (presence) or negative (absence).
echo "generating a $size x $size x 6 Byte raster and the training squares in $folder" >&2
start=$(date +%s.%N)
"$classify" generate "$folder" 0 "$size" >/dev/null 2>&1
/usr/bin/python3 "$here/make_squares.py" "$folder" "$size"
echo "generated in $(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }') s" >&2

/usr/bin/python3 "$here/speed.py" --build "$build" --scene "$folder" --runs "$runs" $dialog

# A map of 8 classes: the 100-tree forest's whole run against the parallel floor, and where its time goes.
echo
/usr/bin/python3 "$here/classes_speed.py" --build "$build" --scene "$folder" --runs "$runs"

# Smoothing of a classified raster: strips (as the run smooths) against one whole-image median, and
# the majority filter of class maps.
echo
smooth_rc=0
sh "$here/smooth.sh" "$build" "$size" 3 >"$folder/smooth" 2>/dev/null || smooth_rc=$?
mpx=$(awk -v s="$size" 'BEGIN { printf "%.3f", s * s / 1e6 }')
awk -v mpx="$mpx" 'BEGIN { print "| smoothing | wall s | Mpx/s | peak MiB |"; print "|---|---|---|---|" }
  $1 ~ /^[0-9]+$/ && ($2 == "strips" || $2 == "whole" || $2 == "majority") && NF == 5 {
    printf "| k=%s, %s | %.2f | %.1f | %.1f |\n", $1, ($2 == "strips" ? "strips" : $2 == "majority" ? "majority (strips)" : "whole image"), $3, mpx / $3, $4
  }' "$folder/smooth"
grep '^k=' "$folder/smooth" || true

accuracy_rc=0
if [ "$accuracy" -eq 1 ]; then
  # The accuracy table (bench/accuracy.py), with the forest timed on the scene generated above.
  echo
  /usr/bin/python3 "$here/accuracy.py" --build "$build" --big-scene "$folder" --runs "$runs" --keep "$folder/accuracy" || accuracy_rc=$?
  # The land-cover table: four classes on the sample scene, and on Landsat 8 when given.
  echo
  /usr/bin/python3 "$here/landcover.py" --build "$build" --no-setup --keep "$folder/landcover" ${satellite:+--satellite "$satellite"} || accuracy_rc=$?
fi
if [ "$smooth_rc" -ne 0 ]; then
  echo "run_all.sh: bench/smooth.sh reports a missed target (exit $smooth_rc)" >&2
  exit "$smooth_rc"
fi
if [ "$accuracy_rc" -ne 0 ]; then
  echo "run_all.sh: bench/accuracy.py or bench/landcover.py failed (exit $accuracy_rc)" >&2
  exit "$accuracy_rc"
fi
