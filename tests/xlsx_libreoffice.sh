#!/usr/bin/env bash
# Opens sample saw plan workbooks in LibreOffice Calc (headless), exports every sheet to CSV
# and checks the cells. Exits 77 (skipped) when LibreOffice is not installed.
# Usage: xlsx_libreoffice.sh PATH/TO/kavozr_excel_beispiel
set -euo pipefail

office=$(command -v libreoffice || command -v soffice || true)
if [ -z "$office" ]; then
  echo "LibreOffice is not installed: skipped"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$1" "$work"

# A profile of its own, so that a running LibreOffice of the user does not take the job.
# Filter options: comma, double quote, UTF-8, from row 1, ..., every sheet into its own file.
timeout 300 "$office" -env:UserInstallation="file://$work/profil" --headless \
  --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1' \
  --outdir "$work" "$work/standard.xlsx" "$work/kunde.xlsx" >"$work/log" 2>&1 || true

failed=0
# Line N of a sheet's CSV without the empty fields at its end.
check() {
  local file="$work/$1" line=$2 expected=$3 actual
  if [ ! -f "$file" ]; then
    echo "missing $1"; cat "$work/log"; failed=1; return
  fi
  actual=$(sed -n "${line}p" "$file" | sed 's/,*$//')
  if [ "$actual" != "$expected" ]; then
    echo "$1 line $line: expected [$expected], got [$actual]"; failed=1
  fi
}

# Sheets in this order, each with the two layouts' content; "=1+1" stays text.
grep -o 'Writing sheet [^ ]*' "$work/log" | tr '\n' ';' | grep -qx \
  'Writing sheet Optimierung;Writing sheet Sägeplan;Writing sheet Sägeplan;' \
  || { echo "sheets:"; cat "$work/log"; failed=1; }
check standard-Optimierung.csv 1 'Säge 1'
check standard-Optimierung.csv 3 'Nr.,LL 6000,LL 4000,Max LL,1500,800,Rest/LL,,Schneidanweisungen'
check standard-Optimierung.csv 4 'ID,,,,A1,=1+1'
check standard-Optimierung.csv 5 '1,2,X,2,3,1,"736,89",,"1500,5 mm",0 °,800 mm,45 °'
check standard-Optimierung.csv 7 'Verplant,2,0,,6,2,"1473,78"'
check standard-Sägeplan.csv 3 'Lagerlänge,Anzahl,,Ablage 1,,,Ablage 2'
check standard-Sägeplan.csv 4 '6000,2x,,1500,3x,,800,1x'
check kunde-Sägeplan.csv 1 'Lagerlänge Lfd Nr,Lagerlänge,Fixlänge,ID,Fixlänge Lfd Nr.'
check kunde-Sägeplan.csv 5 '1,6000,800,=1+1,4'
check kunde-Sägeplan.csv 9 '2,6000,800,=1+1,4'
check kunde-Sägeplan.csv 10 ''
exit $failed
