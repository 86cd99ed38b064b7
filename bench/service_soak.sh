#!/usr/bin/env bash
# Soak run of the headless service (kavozr-cli service): N order files (default 200), the
# sample orders in turn and every 25th one no order at all, dropped into the input folder in
# batches. Checks that every order gets exactly one answer (a CSV equal to the one
# kavozr-cli compute gives for its sample, or the error file), that none is answered twice,
# that the folders end empty and that SIGTERM ends the service with exit code 0; samples the
# service's resident memory (VmRSS) as it goes.
# Under faults: --kills K kills the service with SIGKILL K times at random moments while the
# orders flow, each time starting it again; --pair runs a second service on the same folders,
# as two saws sharing a folder would. The checks stay the same.
#
# Usage: bench/service_soak.sh [--kills K | --pair] [N]    (the build in $KAVOZR_BUILD_DIR
#        or build/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KAVOZR_BUILD_DIR:-$root/build}
cli=$build/bin/kavozr-cli
kills=0
dienste=1
case ${1:-} in
--kills) kills=$2; shift 2 ;;
--pair) dienste=2; shift ;;
esac
n=${1:-200}
stapel=20          # orders per batch
pause=1            # seconds between batches
frist=$((n * 10))  # seconds until the run counts as hung

work=$(mktemp -d)
pids=()
aufraeumen() {
    for p in "${pids[@]}"; do kill -0 "$p" 2>/dev/null && kill -KILL "$p"; done
    rm -rf "$work"
}
trap aufraeumen EXIT
mkdir -p "$work"/{ein,vorrat,gesammelt,referenz}
# Keeps the user's own settings and registry values out of the run.
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data LC_ALL=C.UTF-8

"$cli" machine add --db "$work/k.sdb" --name Soak --kerf 3 --clamp 30 --angle-from -60 \
    --angle-to 60 >/dev/null
mapfile -t beispiele < <(ls "$root"/data/*.kza)
for b in "${beispiele[@]}"; do
    name=$(basename "$b" .kza)
    cp "$b" "$work/referenz/$name.kza"
    "$cli" compute "$work/referenz/$name.kza" --db "$work/k.sdb" 2>/dev/null
done
cat >"$work/kavozr.ini" <<EOF
[Service]
InputDir=$work/ein
OutputDir=$work/aus
MaxTime=0
MaxIterations=0
EOF

# Order i: its sample (empty for the faulty ones) and its file name, with a blank in it.
beispiel() { # i -> sample name or "-"
    if (($1 % 25 == 0)); then echo -; else basename "${beispiele[$(($1 % ${#beispiele[@]}))]}" .kza; fi
}
for ((i = 1; i <= n; i++)); do
    datei=$work/vorrat/"Auftrag $i.kza"
    s=$(beispiel "$i")
    if [ "$s" = - ]; then printf 'KEIN AUFTRAG\r\n' >"$datei"; else cp "$work/referenz/$s.kza" "$datei"; fi
done

starte() { "$cli" service --ini "$work/kavozr.ini" --db "$work/k.sdb" 2>>"$work/service.log" & pids+=($!); }
for ((d = 0; d < dienste; d++)); do starte; done
pid=${pids[0]}
getoetet=0
# Kills spread over the flow, one after every N/K answers, at a random moment.
toete() {
    sleep "0.$((RANDOM % 9 + 1))"
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null || true
    pids=()
    getoetet=$((getoetet + 1))
    starte
    pid=${pids[0]}
}

doppelt=0
sammle() { # moves the answers aside; one that comes again was answered twice
    shopt -s nullglob
    for a in "$work"/aus/*; do
        ziel=$work/gesammelt/$(basename "$a")
        if [ -e "$ziel" ]; then
            doppelt=$((doppelt + 1))
            rm -f "$a"
        else
            mv "$a" "$ziel"
        fi
    done
    shopt -u nullglob
}
antworten() { find "$work/gesammelt" -type f | wc -l; }
rss() { awk '/^VmRSS/ {print $2}' "/proc/$pid/status"; }

echo "answers  rss_kib  seconds"
start=$SECONDS
gesendet=0
naechsteProbe=0
while (($(antworten) < n)); do
    for p in "${pids[@]}"; do kill -0 "$p" || { echo "service died" >&2; exit 1; }; done
    ((getoetet < kills && $(antworten) * kills >= getoetet * n)) && toete
    if ((gesendet < n && SECONDS - start >= gesendet / stapel * pause)); then
        for ((k = 0; k < stapel && gesendet < n; k++)); do
            gesendet=$((gesendet + 1))
            mv "$work/vorrat/Auftrag $gesendet.kza" "$work/ein/"
        done
    fi
    sammle
    if (($(antworten) >= naechsteProbe)); then
        printf '%7d  %7d  %7d\n' "$(antworten)" "$(rss)" $((SECONDS - start))
        naechsteProbe=$((naechsteProbe + n / 10))
    fi
    ((SECONDS - start < frist)) || { echo "no end after $frist s" >&2; exit 1; }
    sleep 0.2
done
sleep 1 # an answer given twice would come now
sammle
printf '%7d  %7d  %7d\n' "$(antworten)" "$(rss)" $((SECONDS - start))

status=0
for p in "${pids[@]}"; do
    kill -TERM "$p"
    wait "$p" || status=$?
done
pids=()

fehler=0
for ((i = 1; i <= n; i++)); do
    s=$(beispiel "$i")
    csv=$work/gesammelt/"Auftrag $i.csv"
    err=$work/gesammelt/"Auftrag $i.err"
    if [ "$s" = - ]; then
        [ -f "$err" ] && [ ! -e "$csv" ] &&
            [ "$(cat "$err")" = $'Operation abgebrochen\r\nDie Auftragsdaten sind ung\xfcltig.\r' ] ||
            { echo "order $i: no error file as expected" >&2; fehler=$((fehler + 1)); }
    else
        [ ! -e "$err" ] && cmp -s "$csv" "$work/referenz/$s.csv" ||
            { echo "order $i: CSV missing or unlike its sample's" >&2; fehler=$((fehler + 1)); }
    fi
done
uebrig=$(find "$work/ein" -name '*.kza' | wc -l)
echo "orders $n, services $dienste, kills $getoetet, answers $(antworten), wrong $fehler," \
    "twice $doppelt, left in the folders $uebrig, exit code after SIGTERM $status," \
    "seconds $((SECONDS - start))"
((fehler == 0 && doppelt == 0 && uebrig == 0 && status == 0 && $(antworten) == n))
