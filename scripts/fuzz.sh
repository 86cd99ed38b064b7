#!/usr/bin/env bash
# Builds the fuzz targets (clang, AddressSanitizer + UndefinedBehaviorSanitizer, libFuzzer)
# into build-fuzz/ and runs each for the given seconds, from a seed corpus of the repository's
# sample orders and test fixtures plus the inputs kept in fuzz/corpus/<target>/ (seeds and
# former findings). New inputs found go to build-fuzz/corpus/<target>/; a crash, a sanitizer
# report, a timeout (10 s) or an allocation above 1 GiB ends the run with the input saved in
# build-fuzz/ and exit 1. Prints each target's executions.
# The same build holds the test programs: scripts/sanitize.sh runs them under the sanitizers.
# Usage: fuzz.sh [SECONDS] [TARGET...]   (default: 60 s, every target)
#        fuzz.sh --configure-only         (the build folder set up, nothing built or run)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KAVOZR_FUZZ_BUILD_DIR:-$root/build-fuzz}

bash "$root/scripts/install-deps.sh" --fuzz
cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++-14 -DKAVOZR_FUZZ=ON \
  -DKAVOZR_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  ${CMAKE_CXX_COMPILER_LAUNCHER:+-DCMAKE_CXX_COMPILER_LAUNCHER=$CMAKE_CXX_COMPILER_LAUNCHER} \
  >/dev/null
[ "${1:-}" = --configure-only ] && exit 0

sekunden=${1:-60}
shift || true
alle=(auftragsdatei zwischenablage einstellungsdatei kollisionsdaten solvejson auftragslauf
  stuecklistecsv stuecklistexlsx maschinendatenbank)
ziele=("$@")
((${#ziele[@]})) || ziele=("${alle[@]}")
cmake --build "$build" -j"$(nproc)" --target "${ziele[@]/#/kavozr_fuzz_}"

# Seeds per target from the sample orders and test fixtures; the other targets' seeds are
# kept in fuzz/corpus/ beside the former findings.
saaten() {
  case $1 in
  auftragsdatei | auftragslauf) find "$root/data" "$root/tests" -name '*.kza' ;;
  einstellungsdatei) find "$root/tests" -name '*.ini' ;;
  stuecklistecsv) find "$root/tests" -name '*.csv' ;;
  stuecklistexlsx) find "$root/tests" -name '*.xlsx' -o -name '*.zip' ;;
  esac
}

export ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1
fehler=0
for ziel in "${ziele[@]}"; do
  arbeit=$build/corpus/$ziel
  behalten=$root/fuzz/corpus/$ziel
  mkdir -p "$arbeit" "$behalten" "$build/saat/$ziel"
  saaten "$ziel" | while IFS= read -r datei; do
    cp "$datei" "$build/saat/$ziel/$(sha1sum <"$datei" | cut -c1-16)"
  done
  log=$build/$ziel.log
  if (cd "$build" && "$build/bin/kavozr_fuzz_$ziel" -max_total_time="$sekunden" -timeout=10 \
    -rss_limit_mb=3072 -malloc_limit_mb=1024 -print_final_stats=1 \
    "$arbeit" "$behalten" "$build/saat/$ziel") >"$log" 2>&1; then
    ergebnis=ok
  else
    ergebnis="FAILED (see $log)"
    fehler=1
  fi
  ausfuehrungen=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  echo "$ziel: ${ausfuehrungen:-?} executions in $sekunden s, $ergebnis"
done
exit "$fehler"
