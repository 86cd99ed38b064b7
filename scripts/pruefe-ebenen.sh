#!/usr/bin/env bash
# Checks every #include "…" under src/ against the layer graph in src/ebenen.txt: a folder may
# include its own headers and those of every folder it reaches downwards, nothing else. Names
# each file and include that breaks the rule and exits 1; a graph with a circle or a folder
# below that it does not list is refused as well.
# Usage: pruefe-ebenen.sh [SRC-FOLDER]   (default: src/ of this repository; the graph is
#        SRC-FOLDER/ebenen.txt)
set -euo pipefail
src=${1:-$(cd "$(dirname "$0")/.." && pwd)/src}
graph=$src/ebenen.txt

fehler=0
melde() {
  echo "$1" >&2
  fehler=1
}

# Each folder and the folders directly below it, from lines "folder: below ...".
declare -A darunter=()
while IFS= read -r zeile; do
  zeile=${zeile%%#*}
  [[ $zeile == *[![:space:]]* ]] || continue
  if [[ $zeile != *:* ]]; then
    melde "$graph: no colon after the folder: $zeile"
    continue
  fi
  ordner=${zeile%%:*}
  ordner=${ordner//[[:space:]]/}
  [ -z "${darunter[$ordner]+x}" ] || melde "$graph: $ordner has two lines"
  darunter[$ordner]=$(echo ${zeile#*:})
done <"$graph"
for ordner in "${!darunter[@]}"; do
  for unter in ${darunter[$ordner]}; do
    [ -n "${darunter[$unter]+x}" ] || melde "$graph: $ordner lies over $unter, which has no line"
  done
done
((fehler == 0)) || exit 1

# The folders a folder reaches, itself included, as " a b c ".
declare -A erreichbar=() unterwegs=()
erreiche() {
  local ordner=$1 unter
  [ -n "${erreichbar[$ordner]+x}" ] && return
  if [ -n "${unterwegs[$ordner]+x}" ]; then
    echo "$graph: a circle runs through $ordner" >&2
    exit 1
  fi
  unterwegs[$ordner]=1
  local alle=" $ordner "
  for unter in ${darunter[$ordner]}; do
    erreiche "$unter"
    alle+="${erreichbar[$unter]# }"
  done
  erreichbar[$ordner]=$alle
}
for ordner in "${!darunter[@]}"; do
  erreiche "$ordner"
done

while IFS= read -r -d '' datei; do
  relativ=${datei#"$src"/}
  ordner=.
  [[ $relativ == */* ]] && ordner=${relativ%/*}
  if [ -z "${darunter[$ordner]+x}" ]; then
    melde "src/$relativ: folder $ordner is not in the layer graph $graph"
    continue
  fi
  while IFS=: read -r zeile include; do
    [[ $include == */* ]] || continue # a header beside the file
    ziel=${include%/*}
    if [ -z "${darunter[$ziel]+x}" ]; then
      melde "src/$relativ:$zeile: includes \"$include\" from outside the layer graph"
    elif [[ ${erreichbar[$ordner]} != *" $ziel "* ]]; then
      melde "src/$relativ:$zeile: includes \"$include\", but $ordner may not use $ziel"
    fi
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$datei" |
           sed 's/^\([0-9]*\):[^"]*"\([^"]*\)".*/\1:\2/' || true)
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | LC_ALL=C sort -z)

exit "$fehler"
