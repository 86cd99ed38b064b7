#!/usr/bin/env bash
# README.md quotes the layer graph in the block after "<!-- src/ebenen.txt -->"; the quote must
# be the lines of src/ebenen.txt without its comments.
# Usage: ebenen_readme.sh SOURCE_DIR
set -euo pipefail
graph=$(grep -v -e '^[[:space:]]*#' -e '^[[:space:]]*$' "$1/src/ebenen.txt")
zitat=$(awk '/^<!-- src\/ebenen.txt -->$/ { an = 1; next }
             an && /^```/ { if (drin) exit; drin = 1; next }
             drin' "$1/README.md")
if [ "$graph" != "$zitat" ]; then
  echo "FAIL: README.md quotes another layer graph than src/ebenen.txt:" >&2
  diff <(echo "$zitat") <(echo "$graph") >&2 || true
  exit 1
fi
