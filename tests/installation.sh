#!/usr/bin/env bash
# Installs the build into a temporary root with `cmake --install`, checks the installed tree
# against the build and the sources, runs the installed command-line program on an installed
# sample order and starts the installed window program.
# Usage: installation.sh BUILD_DIR SOURCE_DIR WITH_GUI(0|1)
set -uo pipefail
build=$1
quelle=$2
mit_fenster=$3

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fehler=0
fehlt() {
  echo "FAIL: $*" >&2
  fehler=1
}
gleich() { # installed file, expected file
  [ -f "$1" ] && cmp -s "$1" "$2" || fehlt "$1 missing or differs from $2"
}

if ! DESTDIR="$tmp/wurzel" cmake --install "$build" --prefix /usr >"$tmp/install.log" 2>&1; then
  cat "$tmp/install.log" >&2
  echo "FAIL: cmake --install" >&2
  exit 1
fi
prefix=$tmp/wurzel/usr

# Programs: links in bin, all programs in one folder that holds their data.
programme=(kavozr-cli)
[ "$mit_fenster" = 1 ] && programme+=(kavozr)
ordner=""
for p in "${programme[@]}"; do
  link=$prefix/bin/$p
  [ -L "$link" ] || { fehlt "$link is not a symbolic link"; continue; }
  ziel=$(readlink -f "$link")
  [ -f "$ziel" ] && [ -x "$ziel" ] || { fehlt "$link does not lead to a program"; continue; }
  case "$ziel" in "$prefix"/*) ;; *) fehlt "$link leads out of the installed tree: $ziel" ;; esac
  [ -z "$ordner" ] && ordner=$(dirname "$ziel")
  [ "$(dirname "$ziel")" = "$ordner" ] || fehlt "$p is not in $ordner"
  if ldd "$ziel" | grep -q "not found"; then fehlt "$p misses libraries: $(ldd "$ziel" | grep 'not found')"; fi
done
[ -n "$ordner" ] || { echo "FAIL: no installed program" >&2; exit 1; }

# Catalogues, pictures, manual pages and sample orders beside the programs.
for po in "$quelle"/po/*.po; do
  sprache=$(basename "$po" .po)
  gleich "$ordner/locale/$sprache/LC_MESSAGES/default.mo" "$build/bin/locale/$sprache/LC_MESSAGES/default.mo"
done
bilder=0
for bild in "$build"/bin/images/*; do
  gleich "$ordner/images/$(basename "$bild")" "$bild"
  bilder=$((bilder + 1))
done
# Nine profiles, 51 schema drawings and the angle drawing at the least.
[ "$bilder" -ge 61 ] || fehlt "only $bilder pictures in the build"
seiten=0
for seite in "$quelle"/docs/Manual\ \(*\).html; do
  gleich "$ordner/$(basename "$seite")" "$seite"
  seiten=$((seiten + 1))
done
[ "$seiten" -ge 2 ] || fehlt "only $seiten manual pages"
for auftrag in "$quelle"/data/*.kza; do
  gleich "$ordner/Data/$(basename "$auftrag")" "$auftrag"
done

# Desktop entry: its program and icon are installed; valid where the validator exists.
desktop=$prefix/share/applications/kavozr.desktop
if [ -f "$desktop" ]; then
  exec_programm=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
  [ -L "$prefix/bin/$exec_programm" ] || fehlt "Exec=$exec_programm is not installed"
  icon=$(sed -n 's/^Icon=//p' "$desktop")
  [ -f "$prefix/share/icons/hicolor/256x256/apps/$icon.png" ] || fehlt "icon $icon is not installed"
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || fehlt "desktop-file-validate rejects $desktop"
  else
    echo "note: desktop-file-validate not available, entry not validated"
  fi
else
  fehlt "$desktop missing"
fi

# The installed command-line program finds its English catalogue through the link, then
# computes an installed sample order.
export HOME=$tmp/home
mkdir -p "$HOME"
cli=$prefix/bin/kavozr-cli
beispiel=$ordner/Data/Regal-Rundstahl.kza
meldung=$(LANGUAGE=en LC_ALL=C.UTF-8 "$cli" compute "$beispiel" --db "$tmp/m.sdb" --csv "$tmp/a.csv" 2>&1)
[ "$meldung" = "You must add a machine first!" ] || fehlt "English message expected, got: $meldung"
"$cli" machine add --name Bandsäge --kerf 3 --clamp 30 --db "$tmp/m.sdb" >/dev/null ||
  fehlt "machine add"
LC_ALL=C.UTF-8 "$cli" compute "$beispiel" --db "$tmp/m.sdb" --csv "$tmp/a.csv" --max-iter 1 \
  --depth S >/dev/null || fehlt "compute of the sample order"
[ "$(head -n 1 "$tmp/a.csv" 2>/dev/null)" = $'Regal-Rundstahl;UNBOUND\r' ] ||
  fehlt "machine CSV of the sample order: $(head -n 1 "$tmp/a.csv" 2>/dev/null)"

# The installed window program: without a display its service switch runs the service alone,
# which ends at once without service folders in the settings, in the catalogue's English.
if [ "$mit_fenster" = 1 ]; then
  meldung=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANGUAGE=en LC_ALL=C.UTF-8 \
    timeout 60 "$prefix/bin/kavozr" -SERVICE 2>&1)
  [[ "$meldung" == *"Parameters are missing in the ini file. Service mode cannot be started."* ]] ||
    fehlt "installed kavozr -SERVICE without settings: $meldung"
  [ -f "$HOME/.local/share/KavoZR/DB/kavozr.sdb" ] || fehlt "installed kavozr made no database"
fi

exit $fehler
