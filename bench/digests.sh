#!/usr/bin/env bash
# Prints the SHA-256 of every file a set of command-line runs writes on the sample scene, one line a
# file, so that two builds can be compared byte for byte (a change that must not alter any output
# prints the same lines before and after):
#   bash bench/digests.sh BUILD [WORKDIR]      (WORKDIR: a fresh folder, default one under TMPDIR)
# The runs: tree, regression tree, forest, forest with probability, smoothing, training points,
# validation layers, stacked rasters, a window, --train-only and --model.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:?usage: bench/digests.sh BUILD [WORKDIR]}" && pwd)"
cli="$build/apps/arbolux-classify"
data="$root/sample-data"
work="${2:-}"
own=""
if [ -z "$work" ]; then
  work="$(mktemp -d "${TMPDIR:-/tmp}/arbolux-digests-XXXXXX")"
  own=1
fi
mkdir -p "$work"
out="$work/runs"
rm -rf "$out"
mkdir -p "$out"
home="$work/home"
mkdir -p "$home"
cleanup() { [ -n "$own" ] && rm -rf "$work"; }
trap cleanup EXIT

run() {
  local name="$1"
  shift
  mkdir -p "$out/$name"
  HOME="$home" XDG_CONFIG_HOME="$home/.config" TMPDIR="$home" \
    "$cli" --output "$out/$name/map.tif" "$@" >"$out/$name/stdout.txt" 2>"$out/$name/stderr.txt" ||
    echo "$name: exit $?" >>"$out/$name/stderr.txt"
}

train=(--raster "$data/L7_ETMs.tif" --presence "$data/water.shp" --absence "$data/land.gpkg|layername=land")
run tree "${train[@]}" --smooth 3 --save-points
run regression "${train[@]}" --no-discrete --max-depth 6 --folds 3
run forest "${train[@]}" --algorithm rtrees --probability --smooth 5 --seed 7
run forest-small "${train[@]}" --algorithm rtrees --trees 7 --max-depth 9 --split-vars 2 --folds 0
run validation "${train[@]}" --validate-presence "$data/water_points.shp" --validate-absence "$data/land.gpkg|layername=land_line"
run stacked --raster "$data/L7_ETMs.tif" --raster "$data/L7_ETMs.tif" --presence "$data/water.shp" \
  --presence "$data/water_points.shp" --absence "$data/land.gpkg|layername=land" --smooth 3
run window "${train[@]}" --window 40 30 200 150 --smooth 3 --probability
run train-only "${train[@]}" --algorithm rtrees --train-only
run model --raster "$data/L7_ETMs.tif" --model "$out/train-only/map_forest.yaml" --smooth 3 --probability
run nodata "${train[@]}" --nodata 0 --max-samples 500

# Reports and printed texts hold the output's path: it is replaced by OUT, so that any two
# folders compare; the report page also says when it was written, replaced by TIME.
cd "$out"
find . -type f ! -name stderr.txt | sort | while read -r f; do
  case "$f" in
    *.json | *.txt | *.csv) sum=$(sed "s#$out#OUT#g" "$f" | sha256sum) ;;
    *.html) sum=$(sed -e "s#$out#OUT#g" -e 's#Written [0-9-]* [0-9:]* UTC#Written TIME#g' "$f" | sha256sum) ;;
    *) sum=$(sha256sum <"$f") ;;
  esac
  echo "${sum%% *}  $f"
done
