#!/usr/bin/env bash
# The loop before a commit, a few minutes at most: the format of the C++ files the change touches,
# the build with warnings as errors, the unit tests, and the duplicates the change adds.
#   scripts/check.sh                  checks; stops at the first step that fails
#   scripts/check.sh --fix            reformats the changed files instead of only checking them
#   scripts/check.sh --base REV       the change is everything since REV (default: where this
#                                     branch left main, or HEAD on main itself), committed or not,
#                                     untracked files included
#   scripts/check.sh --keep-duplicates  lists the duplicates without failing on them
# Duplicates (the `duplicates` command, where the machine has it): the pairs the change adds are
# printed for a look. The check fails only on a copy to the letter of 12 or more lines of code that
# the change adds: that is new duplication to fold into one function (or, when the copy is meant,
# to say why in the commit message and pass --keep-duplicates). Same-shape pairs and shorter
# copies never fail it.
# It builds in build/, as scripts/test.sh does, and leaves ARBOLUX_WERROR=ON in its cache.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

fix=""
base=""
keep_duplicates=""
while [ $# -gt 0 ]; do
  case "$1" in
    --fix) fix=1 ;;
    --base)
      base="${2:?--base takes a revision}"
      shift
      ;;
    --keep-duplicates) keep_duplicates=1 ;;
    -h | --help)
      sed -n '2,15p' "$0" | sed 's/^# \{0,1\}//'
      exit 0
      ;;
    *)
      echo "usage: scripts/check.sh [--fix] [--base REV] [--keep-duplicates]" >&2
      exit 2
      ;;
  esac
  shift
done

if [ -z "$base" ]; then
  if git rev-parse --verify -q main >/dev/null; then
    base="$(git merge-base HEAD main)"
  else
    base="HEAD"
  fi
fi
git rev-parse --verify -q "$base^{commit}" >/dev/null || {
  echo "arbolux: check: $base is not a revision" >&2
  exit 2
}

start=$SECONDS
stage_start=$SECONDS
stage_done() { echo "arbolux: check: $1 in $((SECONDS - stage_start)) s"; stage_start=$SECONDS; }

# 1. Format: the C++ files changed since the base, committed or not, and the new ones.
mapfile -t changed < <({ git diff --name-only --diff-filter=d "$base" --; git ls-files --others --exclude-standard; } | sort -u)
if [ ${#changed[@]} -eq 0 ]; then
  echo "arbolux: check: no file changed since $base"
elif [ -n "$fix" ]; then
  bash scripts/format.sh --fix "${changed[@]}"
else
  bash scripts/format.sh "${changed[@]}"
fi
stage_done "format"

# 2. Build, warnings as errors.
jobs="$(nproc)"
cmake -S . -B build -DARBOLUX_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
stage_done "build"

# 3. The unit tests (the engine and the QGIS-project pieces; seconds, not minutes).
ctest --test-dir build -L unit -j"$jobs" --output-on-failure
stage_done "unit tests"

# 4. Duplicates the change adds.
if ! command -v duplicates >/dev/null; then
  echo "arbolux: check: no duplicates command on this machine: duplicates not looked for"
else
  duplicates --change --base "$base"
  copies="$(duplicates --change --base "$base" --min-lines 12 --most 200 | grep -E '^D[0-9]+ ' | grep -v -E ' shape( |$)' || true)"
  stage_done "duplicates"
  if [ -n "$copies" ]; then
    echo "arbolux: check: the change adds copies to the letter of 12 or more lines:"
    printf '  %s\n' "$copies"
    if [ -z "$keep_duplicates" ]; then
      echo "arbolux: check: fold them into one function, or pass --keep-duplicates and say why in the commit" >&2
      exit 1
    fi
  fi
fi

echo "arbolux: check: passed in $((SECONDS - start)) s"
