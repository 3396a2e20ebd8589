#!/usr/bin/env bash
# Sets up, builds, installs the plug-in into a QGIS profile of the project's own and opens QGIS
# on the sample project with Arbolux enabled. Without a display it runs one classification of
# the sample scene through the plug-in inside QGIS under Xvfb and prints where the results are.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/setup.sh

build="$root/build"
cmake -S . -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target arbolux arbolux-classify

# The project's own profile: the plug-in copied into it, enabled, found through its search path.
profiles="$build/qgis-profile"
plugins="$profiles/plugins"
mkdir -p "$plugins" "$profiles/profiles/default/QGIS"
cp "$build/qgis-plugins/libarbolux.so" "$plugins/"
/usr/bin/python3 - "$profiles/profiles/default/QGIS/QGIS3.ini" "$plugins" <<'PY'
import sys
from PyQt5.QtCore import QSettings
settings = QSettings(sys.argv[1], QSettings.IniFormat)
settings.setValue("Plugins/libarbolux", True)
settings.setValue("plugins/searchPathsForPlugins", sys.argv[2])
settings.setValue("qgis/checkVersion", False)
settings.sync()
PY

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "Opening QGIS on sample-data/sample.qgz with Arbolux in Plugins → Arbolux (profile: $profiles)"
  exec qgis --nologo --noversioncheck --profiles-path "$profiles" "$root/sample-data/sample.qgz"
fi

echo "No display found: classifying the sample scene inside QGIS under Xvfb instead."
out="$build/demo"
rm -rf "$out"
mkdir -p "$out"
ARBOLUX_DEMO_OUT="$out" bash tests/e2e/run_qgis.sh --build-dir "$build" --artifacts "$out" \
  scripts/demo_classify.py sample-data/sample.qgz >/dev/null || {
  echo "The sample classification failed; QGIS's log is $out/demo_classify.log" >&2
  grep -E '^E2E' "$out/demo_classify.log" >&2 || true
  exit 1
}
cat "$out/summary.txt"
