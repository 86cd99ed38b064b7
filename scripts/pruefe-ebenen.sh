#!/usr/bin/env bash
# Checks every #include "…" under src/ against the layer graph below: a folder may include its
# own headers and those of every folder it reaches downwards, nothing else. Names each file and
# include that breaks the rule and exits 1.
# Usage: pruefe-ebenen.sh [SRC-FOLDER]   (default: src/ of this repository)
set -euo pipefail
src=${1:-$(cd "$(dirname "$0")/.." && pwd)/src}

# Each folder and the folders directly below it. The libraries in src/CMakeLists.txt link the
# same way.
declare -A darunter=(
  [base]=""
  [base/qt]="base"
  [geometry]="base"
  [engine]="geometry"
  [lpstage]="engine"
  [masterdata]="base/qt geometry"
  [order]="masterdata engine"
  [results]="order lpstage"
  [service]="results"
  [etiketten]="results"
  [zeichnung]="results"
  [widgets]="base"
  [order/ui]="order widgets"
  [results/ui]="results etiketten widgets zeichnung"
  [masterdata/ui]="masterdata widgets"
  [geometry/ui]="order widgets"
  [app/gui]="order/ui results/ui masterdata/ui geometry/ui service"
  [app/cli]="service etiketten zeichnung"
  [app]="app/gui"
)

# The folders a folder reaches, itself included, as " a b c ".
declare -A erreichbar=()
erreiche() {
  local ordner=$1 unter
  [ -n "${erreichbar[$ordner]+x}" ] && return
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

fehler=0
melde() {
  echo "$1" >&2
  fehler=1
}

while IFS= read -r -d '' datei; do
  relativ=${datei#"$src"/}
  ordner=.
  [[ $relativ == */* ]] && ordner=${relativ%/*}
  if [ -z "${darunter[$ordner]+x}" ]; then
    melde "src/$relativ: folder $ordner is not in the layer graph of $0"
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
