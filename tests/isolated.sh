#!/usr/bin/env bash
# Runs one test with a home, a configuration folder, a runtime folder and a TMPDIR of its own,
# all in a fresh DIR, and fails it when it leaves anything in its TMPDIR.
#
#   isolated.sh DIR COMMAND [ARGUMENT...]
#
# The folder is emptied first, so no setting or file of an earlier run applies.
set -uo pipefail

if [ $# -lt 2 ]; then
  echo "usage: isolated.sh DIR COMMAND [ARGUMENT...]" >&2
  exit 2
fi
dir="$1"
shift

rm -rf "$dir"
mkdir -p "$dir/home/.config" "$dir/run" "$dir/tmp"
chmod 700 "$dir/run"

HOME="$dir/home" XDG_CONFIG_HOME="$dir/home/.config" XDG_RUNTIME_DIR="$dir/run" TMPDIR="$dir/tmp" "$@"
rc=$?

left="$(ls -A "$dir/tmp")"
if [ -n "$left" ]; then
  echo "isolated.sh: the test left these in its temporary folder $dir/tmp:" >&2
  ls -lA "$dir/tmp" >&2
  if [ "$rc" -eq 0 ]; then
    rc=1
  fi
fi
exit "$rc"
