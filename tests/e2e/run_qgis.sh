#!/usr/bin/env bash
# Runs a Python script inside the real QGIS desktop under Xvfb, with the Arbolux plug-in from a
# build folder enabled in a throw-away profile.
#
#   run_qgis.sh [--build-dir DIR] [--artifacts DIR] [--timeout SECONDS] [--screen WIDTHxHEIGHT] [--with-processing]
#               [--plugin-dir DIR] [--python-plugin DIR] [--locale CODE] SCRIPT.py [PROJECT.qgz]
#
# The build folder is --build-dir, else $ARBOLUX_BUILD_DIR; the plug-in is looked for in its
# qgis-plugins/ folder, or in --plugin-dir (an installed one). --python-plugin puts that Python
# plug-in folder into the profile, enabled; --locale sets the profile's language (QGIS's Options →
# General → Override system locale). Artefacts (screenshots, the QGIS log) go to --artifacts, else
# $ARBOLUX_E2E_ARTIFACTS, else <build>/e2e-artifacts; the script finds the folder in
# $ARBOLUX_E2E_ARTIFACTS and this folder (with the helper module e2e.py) in $ARBOLUX_E2E_DIR. The script must print the line "E2E-VERDICT: PASS" and end QGIS with
# QgsApplication.exit(0). The wrapper exits with QGIS's exit code, or 1 when that was 0 but
# the verdict line is missing; 124 means the time limit (default 180 s) was hit. QGIS's own
# Python plug-ins are off, for a quicker start, unless --with-processing keeps Processing on.
# --screen sets the size of the Xvfb screen (default 1600x1000), to try a laptop's 1366x768, say.
set -uo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build_dir="${ARBOLUX_BUILD_DIR:-}"
artifacts="${ARBOLUX_E2E_ARTIFACTS:-}"
limit=180
screen=1600x1000
processing=false
plugin_dir=""
python_plugin=""
locale=""
while [ $# -gt 0 ]; do
  case "$1" in
    --build-dir) build_dir="$2"; shift 2 ;;
    --artifacts) artifacts="$2"; shift 2 ;;
    --timeout) limit="$2"; shift 2 ;;
    --screen) screen="$2"; shift 2 ;;
    --with-processing) processing=true; shift ;;
    --plugin-dir) plugin_dir="$(realpath "$2")"; shift 2 ;;
    --python-plugin) python_plugin="$(realpath "$2")"; shift 2 ;;
    --locale) locale="$2"; shift 2 ;;
    --) shift; break ;;
    -*) echo "run_qgis.sh: unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
done

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: run_qgis.sh [--build-dir DIR] [--artifacts DIR] [--timeout SECONDS] [--screen WIDTHxHEIGHT] [--with-processing] [--plugin-dir DIR] [--python-plugin DIR] [--locale CODE] SCRIPT.py [PROJECT]" >&2
  exit 2
fi
if ! [[ "$screen" =~ ^[0-9]+x[0-9]+$ ]]; then
  echo "run_qgis.sh: --screen takes WIDTHxHEIGHT in pixels, such as 1366x768 (not $screen)" >&2
  exit 2
fi
script="$(realpath "$1")"
project="${2:+$(realpath "$2")}"

if [ -z "$build_dir" ]; then
  echo "run_qgis.sh: no build folder (use --build-dir or set ARBOLUX_BUILD_DIR)" >&2
  exit 2
fi
build_dir="$(realpath "$build_dir")"
plugin_dir="${plugin_dir:-$build_dir/qgis-plugins}"
if [ ! -f "$plugin_dir/libarbolux.so" ]; then
  echo "run_qgis.sh: $plugin_dir/libarbolux.so is missing; build the arbolux target first" >&2
  exit 2
fi
for tool in qgis xvfb-run timeout; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "run_qgis.sh: $tool is not installed" >&2
    exit 2
  fi
done

artifacts="${artifacts:-$build_dir/e2e-artifacts}"
mkdir -p "$artifacts"
artifacts="$(realpath "$artifacts")"

work="$(mktemp -d "${TMPDIR:-/tmp}/arbolux-e2e.XXXXXX")"
trap 'rm -rf "$work"' EXIT

profiles="$work/profiles"
mkdir -p "$profiles/profiles/default/QGIS" "$work/home" "$work/config" "$work/tmp"
# Only this profile's settings apply: the plug-in enabled from the build folder, QGIS's own
# Python plug-ins off (they double the start-up time) unless Processing is asked for, no version
# check and no news feed.
cat >"$profiles/profiles/default/QGIS/QGIS3.ini" <<INI
[Plugins]
libarbolux=true

[plugins]
searchPathsForPlugins=$plugin_dir

[PythonPlugins]
processing=$processing
db_manager=false
MetaSearch=false
grassprovider=false
otbprovider=false
sagaprovider=false

[qgis]
checkVersion=false
showTips=false
allowVersionCheck=false

[core]
NewsFeed\\httpsfeedqgisorg\\disabled=true
INI
if [ -n "$locale" ]; then
  printf '\n[locale]\noverrideFlag=true\nuserLocale=%s\n' "$locale" >>"$profiles/profiles/default/QGIS/QGIS3.ini"
fi
if [ -n "$python_plugin" ]; then
  mkdir -p "$profiles/profiles/default/python/plugins"
  ln -s "$python_plugin" "$profiles/profiles/default/python/plugins/$(basename "$python_plugin")"
  sed -i "s/^\[PythonPlugins\]\$/[PythonPlugins]\n$(basename "$python_plugin")=true/" "$profiles/profiles/default/QGIS/QGIS3.ini"
fi

log="$artifacts/$(basename "$script" .py).log"
args=(--nologo --noversioncheck --profiles-path "$profiles" --code "$script")
if [ -n "$project" ]; then
  args+=("$project")
fi

echo "run_qgis.sh: $(basename "$script") with $plugin_dir on a $screen screen (log: $log)"
HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work" TMPDIR="$work/tmp" \
  ARBOLUX_E2E_ARTIFACTS="$artifacts" ARBOLUX_BUILD_DIR="$build_dir" ARBOLUX_E2E_DIR="$here" \
  QT_QPA_PLATFORM=xcb \
  timeout --kill-after=10 "$limit" xvfb-run -a -s "-screen 0 ${screen}x24" qgis "${args[@]}" >"$log" 2>&1
rc=$?

# Our own lines first, so a failure shows why without wading through QGIS's noise.
grep -E '^E2E' "$log" || true

if [ "$rc" -eq 124 ] || [ "$rc" -eq 137 ]; then
  echo "run_qgis.sh: QGIS did not finish within $limit s" >&2
  tail -n 40 "$log" >&2
  exit 124
fi
if [ "$rc" -gt 128 ]; then
  echo "run_qgis.sh: QGIS crashed (signal $((rc - 128)))" >&2
  tail -n 40 "$log" >&2
  exit "$rc"
fi
if [ "$rc" -ne 0 ]; then
  echo "run_qgis.sh: the script ended QGIS with exit code $rc" >&2
  tail -n 40 "$log" >&2
  exit "$rc"
fi
# QGIS's OAuth2 authentication plug-in keeps its cache in the temporary folder; anything else
# left there came from the run.
left="$(find "$work/tmp" -mindepth 1 -maxdepth 1 ! -name oauth2-cache)"
if [ -n "$left" ]; then
  echo "run_qgis.sh: the run left files in its temporary folder:" >&2
  echo "$left" >&2
  exit 1
fi
if ! grep -q '^E2E-VERDICT: PASS$' "$log"; then
  echo "run_qgis.sh: QGIS exited 0 but the script printed no \"E2E-VERDICT: PASS\"" >&2
  tail -n 40 "$log" >&2
  exit 1
fi
echo "run_qgis.sh: PASS"
