#!/bin/sh
# Runs every benchmark and prints one table: the I/O floor and classification by arbolux-classify
# on a generated 6-band Byte raster (8000 x 8000 unless given), on all cores and on two, the same
# classification through the library in-process, polygon sampling (bench/sampling.sh) and
# smoothing (bench/smooth.sh); then the accuracy tables of bench/accuracy.py (which installs
# scikit-learn through scripts/setup.sh --bench), with a forest run timed on the same generated
# raster. Generated data lives in a temporary folder removed at the end.
#
#   bench/run_all.sh [build dir, default ./build] [side in pixels, default 8000] [runs, default 3]
#
# Wall time and peak resident memory of each command-line run come from /usr/bin/time; the
# floor and the in-process runs report their own. The floor and classification rows show the
# fastest of the runs (and the highest peak among them). Mpx/s is megapixels (for sampling: millions of
# samples) per second; the ratio is seconds per megapixel over the floor's.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
size=${2:-8000}
runs=${3:-3}
cli="$build/apps/arbolux-classify"
classify="$build/bench/bench_classify"

[ -x /usr/bin/time ] || { echo "run_all.sh: /usr/bin/time is missing (Debian package time)" >&2; exit 1; }
folder=$(mktemp -d "${TMPDIR:-/tmp}/arbolux-bench-all.XXXXXX")
trap 'rm -rf "$folder"' EXIT
trap 'exit 130' INT TERM
if ! cmake --build "$build" --target arbolux-classify bench_classify bench_sampling bench_smooth >"$folder/build.log" 2>&1; then
  cat "$folder/build.log" >&2
  exit 1
fi
mkdir -p "$folder/home/.config" "$folder/run"
chmod 700 "$folder/run"
export HOME="$folder/home" XDG_CONFIG_HOME="$folder/home/.config" XDG_RUNTIME_DIR="$folder/run"
export QT_QPA_PLATFORM=offscreen
# A small GDAL block cache, so that peak memory shows the run's own buffers rather than cached tiles.
export GDAL_CACHEMAX="${GDAL_CACHEMAX:-64}"

rows="$folder/rows"
: >"$rows"
all=$(nproc)
mpx=$(awk -v s="$size" 'BEGIN { printf "%.3f", s * s / 1e6 }')

# row STAGE WALL_S MEGAPIXELS PEAK_KIB CORES
row() {
  printf '%s|%s|%s|%s|%s\n' "$1" "$2" "$3" "$4" "$5" >>"$rows"
}

# best STAGE CORES: one row from the "WALL PEAK" lines of $folder/times, the fastest wall time
# and the highest peak.
best() {
  # shellcheck disable=SC2046
  set -- "$1" "$2" $(awk 'NR == 1 || $1 < wall { wall = $1 } $2 > peak { peak = $2 } END { print wall, peak }' "$folder/times")
  row "$1" "$3" "$mpx" "$4" "$2"
}

# Generated data: the benchmark program's raster, and 40 squares of 30 x 30 pixels per class
# placed where its class field is clearly positive (presence) or negative (absence).
echo "generating a $size x $size x 6 Byte raster and the training squares in $folder" >&2
start=$(date +%s.%N)
"$classify" generate "$folder" 0 "$size" >/dev/null 2>&1
/usr/bin/python3 "$here/make_squares.py" "$folder" "$size"
echo "generated in $(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }') s" >&2

# library STAGE MODE: the benchmark program's own figures for one of its modes, best of the runs.
library() {
  : >"$folder/times"
  run=0
  while [ "$run" -lt "$runs" ]; do
    "$classify" "$2" "$folder" 0 "$size" 2>/dev/null | sed -n "s/^RESULT $2 wall=\([^ ]*\) .* peak=\([^ ]*\).*/\1 \2/p" >>"$folder/times"
    run=$((run + 1))
  done
  [ -s "$folder/times" ] || { echo "run_all.sh: bench_classify $2 printed no result" >&2; exit 1; }
  best "$1" "$all"
}

# The floor: read every band of every row as the classifier does, write one Byte band.
library "I/O floor (read 6 bands, write 1)" floor

# front STAGE CORES [prefix command ...] -- OPTIONS: timed runs of the command-line front.
front() {
  stage=$1
  cores=$2
  shift 2
  prefix=""
  while [ "$1" != "--" ]; do
    prefix="$prefix $1"
    shift
  done
  shift
  : >"$folder/times"
  run=0
  while [ "$run" -lt "$runs" ]; do
    rm -f "$folder"/out*
    # shellcheck disable=SC2086
    if ! $prefix /usr/bin/time -f "%e %M" -o "$folder/time" "$cli" --raster "$folder/input.tif" \
      --presence "$folder/presence.gpkg" --absence "$folder/absence.gpkg" --output "$folder/out.tif" --quiet "$@" \
      2>"$folder/stderr"; then
      echo "run_all.sh: $stage failed:" >&2
      cat "$folder/stderr" >&2
      exit 1
    fi
    tail -n 1 "$folder/time" >>"$folder/times"
    run=$((run + 1))
  done
  best "$stage" "$cores"
}

front "tree (arbolux-classify)" "$all" -- --algorithm dtree
front "forest (arbolux-classify)" "$all" -- --algorithm rtrees
front "tree + smooth 3 (arbolux-classify)" "$all" -- --algorithm dtree --smooth 3
front "tree + smooth 11 (arbolux-classify)" "$all" -- --algorithm dtree --smooth 11
front "tree (arbolux-classify)" 2 taskset -c 0,1 -- --algorithm dtree
front "forest (arbolux-classify)" 2 taskset -c 0,1 -- --algorithm rtrees

# The same classification inside one process, with the benchmark's in-memory layers.
library "tree (library, in-process)" tree
library "forest (library, in-process)" forest

# Polygon sampling on one core; the peak is that of the whole sampling run.
/usr/bin/time -f "%M" -o "$folder/time" sh "$here/sampling.sh" "$build" >"$folder/sampling" 2>/dev/null
peak=$(tail -n 1 "$folder/time")
awk -v peak="$peak" '$1 ~ /^[0-9]+$/ && NF >= 5 {
  printf "sampling %s x %s px, %s vertices|%s|%.6f|%s|1\n", $1, $1, $2, $4, $3 / 1e6, peak
}' "$folder/sampling" >>"$rows"

# Smoothing of a classified raster: strips (as the run smooths) against one whole-image median.
smooth_rc=0
sh "$here/smooth.sh" "$build" "$size" 3 >"$folder/smooth" 2>/dev/null || smooth_rc=$?
awk -v mpx="$mpx" -v cores="$all" '$1 ~ /^[0-9]+$/ && ($2 == "strips" || $2 == "whole") && NF == 5 {
  printf "smooth k=%s, %s|%s|%s|%.0f|%s\n", $1, ($2 == "strips" ? "strips" : "whole image"), $3, mpx, $4 * 1024, cores
}' "$folder/smooth" >>"$rows"

echo
echo "raster $size x $size x 6 bands Byte ($mpx Mpx), $all cores usable, GDAL_CACHEMAX=$GDAL_CACHEMAX MB"
awk -F'|' '
  NR == 1 { floor = $2 / $3 }
  { rows[NR] = $0 }
  END {
    printf "%-42s %9s %9s %9s %10s %6s\n", "stage", "wall s", "Mpx/s", "ratio", "peak MiB", "cores"
    for (i = 1; i <= NR; ++i) {
      split(rows[i], f, "|")
      printf "%-42s %9.2f %9.1f %9.2f %10.1f %6s\n", f[1], f[2], f[3] / f[2], (f[2] / f[3]) / floor, f[4] / 1024, f[5]
    }
  }' "$rows"
grep '^k=' "$folder/smooth" || true

# The accuracy table (bench/accuracy.py), with the forest timed on the scene generated above.
echo
accuracy_rc=0
/usr/bin/python3 "$here/accuracy.py" --build "$build" --big-scene "$folder" --runs "$runs" --keep "$folder/accuracy" || accuracy_rc=$?
if [ "$smooth_rc" -ne 0 ]; then
  echo "run_all.sh: bench/smooth.sh reports a missed target (exit $smooth_rc)" >&2
  exit "$smooth_rc"
fi
if [ "$accuracy_rc" -ne 0 ]; then
  echo "run_all.sh: bench/accuracy.py failed (exit $accuracy_rc)" >&2
  exit "$accuracy_rc"
fi
