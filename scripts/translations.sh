#!/usr/bin/env bash
# Arbolux's translations, i18n/arbolux_LANGUAGE.ts (the build compiles them with lrelease).
#   scripts/translations.sh update           refreshes every .ts from the code with lupdate: a new
#                                            text comes in unfinished, a text gone from the code is
#                                            dropped, and a text that another entry translates
#                                            already, letter for letter, takes that translation
#   scripts/translations.sh check            fails on an unfinished or empty translation, a %N
#                                            placeholder lost, a language missing, a text one
#                                            file has and another has not, or a tr() in the code
#                                            that lupdate can give no context (CI runs this)
#   scripts/translations.sh status           prints how many texts each language translates
#   scripts/translations.sh add LANGUAGE     starts a new language (then translate its .ts)
# After update, translate the unfinished entries with Qt Linguist (linguist i18n/arbolux_de.ts) or
# in the XML, and run check.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
# The folders whose texts are translated: the engine, the QGIS pieces and every front.
SOURCES=(core qgis ui processing plugin apps)
tool="/usr/bin/python3 scripts/translations.py"

lupdate_all() {
  local files=(i18n/arbolux_*.ts)
  # No line numbers: they would change the files at every edit of the code. lupdate's notes on
  # classes without Q_OBJECT (their tr() is our own) and on C++14 digit separators are noise;
  # "tr() cannot be called without context" is not: such a text is not translated.
  lupdate -silent -locations none "$@" -recursive "${SOURCES[@]}" -ts "${files[@]}" 2>&1 |
    grep -v -e "lacks Q_OBJECT macro" -e "Unterminated C++ character" >&2 || true
}

# A tr() lupdate can give no context (a free function's, outside any class) never reaches the
# .ts files, so its text is never translated: fails when the code has one.
contextless() {
  if ! command -v lupdate >/dev/null; then
    echo "arbolux: translations: lupdate is missing, so the code's tr() calls were not looked at" >&2
    return 0
  fi
  local scratch found
  scratch="$(mktemp -d)"
  found="$(lupdate -silent -locations none -recursive "${SOURCES[@]}" -ts "$scratch/arbolux_check.ts" 2>&1 | grep "cannot be called without context" || true)"
  rm -rf "$scratch"
  if [ -n "$found" ]; then
    echo "$found" >&2
    echo "arbolux: translations: give these texts a context: EngineText::tr(), a class's tr(), or Q_DECLARE_TR_FUNCTIONS" >&2
    return 1
  fi
}

case "${1:-}" in
  update)
    command -v lupdate >/dev/null || { echo "arbolux: lupdate is missing: run bash scripts/setup.sh" >&2; exit 2; }
    lupdate_all 2>/dev/null
    $tool reuse i18n/arbolux_*.ts
    lupdate_all -no-obsolete
    $tool status i18n/arbolux_*.ts
    ;;
  check)
    status=0
    $tool check i18n/arbolux_*.ts || status=1
    contextless || status=1
    exit "$status"
    ;;
  status)
    $tool status i18n/arbolux_*.ts
    ;;
  add)
    [ -n "${2:-}" ] || { echo "usage: scripts/translations.sh add LANGUAGE (de, pt_BR, ...)" >&2; exit 2; }
    lupdate -silent -locations none -target-language "$2" -recursive "${SOURCES[@]}" -ts "i18n/arbolux_$2.ts" 2>/dev/null
    $tool reuse "i18n/arbolux_$2.ts"
    $tool status "i18n/arbolux_$2.ts"
    ;;
  *)
    sed -n '2,14p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
    ;;
esac
