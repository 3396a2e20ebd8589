#!/usr/bin/env bash
# Checks that C++ sources follow the root .clang-format, or reformats them.
#   scripts/format.sh                 checks every *.cpp and *.h that git tracks
#   scripts/format.sh FILE...         checks those files (others than *.cpp and *.h are skipped)
#   scripts/format.sh --fix [FILE...] reformats them in place instead
# A check lists the files clang-format would change and exits 1; it exits 0 when there are none.
# The formatting is that of Debian 12's clang-format 14 (scripts/setup.sh installs it): another
# version may lay a few lines out otherwise.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

fix=""
if [ "${1:-}" = "--fix" ]; then
  fix=1
  shift
fi
case "${1:-}" in
  -h | --help)
    sed -n '2,8p' "$0" | sed 's/^# \{0,1\}//'
    exit 0
    ;;
  -*)
    echo "usage: scripts/format.sh [--fix] [FILE...]" >&2
    exit 2
    ;;
esac

if ! command -v clang-format >/dev/null; then
  echo "arbolux: clang-format is missing: run bash scripts/setup.sh" >&2
  exit 2
fi

files=()
if [ $# -eq 0 ]; then
  while IFS= read -r -d '' file; do
    files+=("$file")
  done < <(git ls-files -z -- '*.cpp' '*.h')
else
  for file in "$@"; do
    case "$file" in
      *.cpp | *.h) [ -f "$file" ] && files+=("$file") ;;
    esac
  done
fi
if [ ${#files[@]} -eq 0 ]; then
  echo "arbolux: format: no C++ file to look at"
  exit 0
fi

if [ -n "$fix" ]; then
  clang-format -i --style=file "${files[@]}"
  echo "arbolux: format: ${#files[@]} file(s) formatted"
  exit 0
fi

# One clang-format for all the files; it names each place it would change as FILE:LINE:COLUMN.
report="$(clang-format --style=file --dry-run --Werror "${files[@]}" 2>&1 >/dev/null)" && status=0 || status=$?
mapfile -t unformatted < <(printf '%s\n' "$report" | sed -n 's/^\(.*\):[0-9]*:[0-9]*: [a-z]*: code should be clang-formatted.*/\1/p' | sort -u)
if [ "$status" -ne 0 ] && [ ${#unformatted[@]} -eq 0 ]; then
  printf '%s\n' "$report" >&2
  echo "arbolux: format: clang-format failed" >&2
  exit 2
fi
if [ ${#unformatted[@]} -ne 0 ]; then
  echo "arbolux: format: these files differ from .clang-format's layout:" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  echo "arbolux: format: run  bash scripts/format.sh --fix ${unformatted[*]}" >&2
  exit 1
fi
echo "arbolux: format: ${#files[@]} file(s) follow .clang-format"
