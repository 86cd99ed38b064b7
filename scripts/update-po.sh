#!/usr/bin/env bash
# Regenerates the catalogue template po/default.pot from the sources and merges the English
# catalogue po/en.po with it (new texts come in untranslated, changed ones fuzzy).
# Usage: update-po.sh                  template and merge
#        update-po.sh --vorlage FILE   only write the template to FILE
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

# The German text is the message id. Besides _() and N_(), these helpers take a German literal
# and look it up themselves: Uebersetzt (widgets), tr_ (result display), text (workbooks), and
# the window's local builders of buttons, menu actions and labelled fields (argument given).
keywords=(_ N_ Uebersetzt tr_ text knopf Aktion Label:2 zeile:2 wert:2 feld:1)

vorlage() {
  local ziel=$1
  local args=(--language=C++ --from-code=UTF-8 --add-comments=TRANSLATORS:
              --package-name="Kavo ZR" --add-location=file
              --output="$ziel")
  for k in "${keywords[@]}"; do args+=(--keyword="$k"); done
  (cd "$root" && find src -type f \( -name '*.cpp' -o -name '*.h' \) | LC_ALL=C sort |
    xgettext "${args[@]}" --files-from=-)
  # xgettext leaves the charset open in a template; the texts are UTF-8.
  sed -i 's/charset=CHARSET/charset=UTF-8/' "$ziel"
}

if [ "${1:-}" = "--vorlage" ]; then
  vorlage "$2"
  exit 0
fi

# A template that differs only in its creation date stays as it is.
neu=$(mktemp)
trap 'rm -f "$neu"' EXIT
vorlage "$neu"
if ! diff -q -I '^"POT-Creation-Date:' "$neu" "$root/po/default.pot" >/dev/null 2>&1; then
  cp "$neu" "$root/po/default.pot"
fi
msgmerge --quiet --update --backup=none --add-location=file "$root/po/en.po" "$root/po/default.pot"
