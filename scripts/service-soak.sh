#!/usr/bin/env bash
# The service under faults, as a soak run outside the test suite:
#   service-soak.sh kills ORDERS KILLS   one service, killed with SIGKILL at random moments
#                                        and started again, KILLS times, while ORDERS flow;
#   service-soak.sh pair ORDERS          two services draining one input folder.
# Orders are copies of the sample orders, dropped a few at a time. At the end every order
# must be answered exactly once with the CSV that `compute` gives for its sample (no half
# file, no error file), and nothing may be left waiting. Answers are counted by watching the
# output folder (an answer is linked or moved in whole), so an order answered twice shows. Prints a summary; exits 1 on
# any finding.
# Environment: KAVOZR_BUILD_DIR (default build/).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cli=${KAVOZR_BUILD_DIR:-$root/build}/bin/kavozr-cli
art=${1:-}
auftraege=${2:-}
kills=${3:-0}
if [[ ! $art =~ ^(kills|pair)$ || ! $auftraege =~ ^[0-9]+$ || ! $kills =~ ^[0-9]+$ ]]; then
  sed -n '2,10p' "$0" >&2
  exit 2
fi
[ -x "$cli" ] || { echo "kavozr-cli missing: $cli (build first)" >&2; exit 2; }
command -v inotifywait >/dev/null || bash "$root/scripts/install-deps.sh"

tmp=$(mktemp -d)
pids=()
beobachter=
aufraeumen() {
  for p in "${pids[@]}" $beobachter; do
    { kill -9 "$p" && wait "$p"; } 2>/dev/null || true
  done
  rm -rf "$tmp"
}
trap aufraeumen EXIT
export XDG_CONFIG_HOME=$tmp/config XDG_DATA_HOME=$tmp/data
ein=$tmp/ein aus=$tmp/aus ini=$tmp/kavozr.ini db=$tmp/k.sdb
mkdir -p "$ein" "$aus" "$tmp/vorrat" "$tmp/erwartet"
"$cli" machine add --db "$db" --name Säge --kerf 3 --clamp 30 --angle-from -60 --angle-to 60 \
  >/dev/null
printf '[Service]\nInputDir=%s\nOutputDir=%s\nMaxIterations=1\n' "$ein" "$aus" >"$ini"

muster=()
for beispiel in "$root"/data/*.kza; do
  name=$(basename "$beispiel" .kza)
  muster+=("$name")
  cp "$beispiel" "$tmp/erwartet/$name.kza"
  "$cli" compute "$tmp/erwartet/$name.kza" --db "$db" --max-iter 1 \
    --csv "$tmp/erwartet/$name.csv" >/dev/null
done

inotifywait -m -q -e create -e moved_to --format '%e %f' "$aus" >"$tmp/ereignisse" &
beobachter=$!
sleep 0.5

starte() { "$cli" service --ini "$ini" --db "$db" 2>>"$tmp/service.log" & pids+=($!); }
starte
[ "$art" = pair ] && starte

# Orders arrive in small batches, each moved in whole as a copy from the same disk would be.
einwerfen() {
  local i=$1 name=${muster[$(($1 % ${#muster[@]}))]}
  cp "$tmp/erwartet/$name.kza" "$tmp/vorrat/$i $name.kza"
  mv "$tmp/vorrat/$i $name.kza" "$ein/"
}
getoetet=0
toete_und_starte() {
  sleep 0.$((RANDOM % 9 + 1))
  kill -9 "${pids[0]}" 2>/dev/null || true
  wait "${pids[0]}" 2>/dev/null || true
  pids=()
  getoetet=$((getoetet + 1))
  starte
}
for ((i = 0; i < auftraege; i++)); do
  einwerfen "$i"
  if ((i % 10 == 9)); then
    sleep 0.$((RANDOM % 5))
  fi
  # Kills spread over the flow: one after every ORDERS/KILLS orders.
  if [ "$art" = kills ] && ((getoetet < kills)) &&
    ((i * kills / auftraege >= getoetet)); then
    toete_und_starte
  fi
done
while [ "$art" = kills ] && ((getoetet < kills)); do
  toete_und_starte
done

# Done when every order has an answer and nothing waits, at most ten minutes.
for ((t = 0; t < 6000; t++)); do
  wartend=$(find "$ein" -name '*.kza' | wc -l)
  beantwortet=$(find "$aus" -maxdepth 1 \( -name '*.csv' -o -name '*.err' \) | wc -l)
  ((wartend == 0 && beantwortet >= auftraege)) && break
  sleep 0.1
done
for p in "${pids[@]}"; do kill -TERM "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
pids=()
sleep 0.5

{ kill "$beobachter" && wait "$beobachter"; } 2>/dev/null || true
beobachter=

befunde=0
befund() { echo "FINDING: $*" >&2; befunde=$((befunde + 1)); }
for ((i = 0; i < auftraege; i++)); do
  name=${muster[$((i % ${#muster[@]}))]}
  antwort="$i $name.csv"
  if [ -e "$aus/$i $name.err" ]; then
    befund "$i $name answered with an error file: $(head -c 200 "$aus/$i $name.err")"
  elif [ ! -e "$aus/$antwort" ]; then
    befund "$i $name has no answer"
  elif ! cmp -s "$aus/$antwort" "$tmp/erwartet/$name.csv"; then
    befund "$antwort differs from the sample's answer (half or wrong file)"
  fi
  geschrieben=$(grep -cxF -e "CREATE $antwort" -e "MOVED_TO $antwort" "$tmp/ereignisse" || true)
  [ ! -e "$aus/$antwort" ] || ((geschrieben == 1)) || befund "$antwort written $geschrieben times"
done
rest=$(find "$ein" -name '*.kza' | wc -l)
((rest == 0)) || befund "$rest orders still waiting"
fremd=$(find "$aus" -maxdepth 1 -type f ! -name '*.csv' ! -name '*.err' | wc -l)
((fremd == 0)) || befund "$fremd stray files in the output folder"

sed 's/^/log: /' "$tmp/service.log" >&2
echo "$art: $auftraege orders, $getoetet kills, $(grep -c . "$tmp/service.log" || true) log" \
  "lines, $befunde findings"
((befunde == 0))
