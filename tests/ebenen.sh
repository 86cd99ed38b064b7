#!/usr/bin/env bash
# The layer check on a small tree under the real graph: a permitted downward include passes, a
# core folder including a higher one fails with the file, the line and the include named, and a
# graph with a circle is refused.
# Usage: ebenen.sh SOURCE_DIR
set -uo pipefail
pruefung=$1/scripts/pruefe-ebenen.sh

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/src/masterdata" "$tmp/src/order"
cp "$1/src/ebenen.txt" "$tmp/src/"
printf '#include "order/Auftragsdaten.h"\n' >"$tmp/src/order/Auftragsdatei.h"
printf '#pragma once\n\n#include "masterdata/DM.h"\n' >"$tmp/src/order/Auftragsdaten.h"
printf '#pragma once\n' >"$tmp/src/masterdata/DM.h"

fehler=0
if ! bash "$pruefung" "$tmp/src"; then
  echo "FAIL: a downward include was refused" >&2
  fehler=1
fi

printf '#pragma once\n\n#include "order/Auftragsdaten.h"\n' >"$tmp/src/masterdata/DM.h"
if meldung=$(bash "$pruefung" "$tmp/src" 2>&1); then
  echo "FAIL: masterdata including order passed" >&2
  fehler=1
elif [[ $meldung != *'src/masterdata/DM.h:3: includes "order/Auftragsdaten.h"'* ]]; then
  echo "FAIL: the refusal does not name the file and the include: $meldung" >&2
  fehler=1
fi

printf '#pragma once\n' >"$tmp/src/masterdata/DM.h"
sed -i 's/^masterdata:.*/masterdata: order/' "$tmp/src/ebenen.txt"
if meldung=$(bash "$pruefung" "$tmp/src" 2>&1); then
  echo "FAIL: a graph with a circle passed" >&2
  fehler=1
elif [[ $meldung != *'a circle runs through'* ]]; then
  echo "FAIL: the refusal does not name the circle: $meldung" >&2
  fehler=1
fi
exit "$fehler"
