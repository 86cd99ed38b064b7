#!/usr/bin/env bash
# The sanitizer stage: builds everything with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer (any report ends the program) into build-fuzz/, runs the whole test
# suite under it, then each fuzz target for a short time on the same build.
# Usage: sanitize.sh [FUZZ_SECONDS]   (default: 60 per target)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KAVOZR_FUZZ_BUILD_DIR:-$root/build-fuzz}
sekunden=${1:-60}

bash "$root/scripts/fuzz.sh" --configure-only
cmake --build "$build" -j"$(nproc)"

# Leaks are not looked for: Qt keeps caches until the process ends.
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1
(cd "$build" && ctest --output-on-failure -j"$(nproc)")

KAVOZR_FUZZ_BUILD_DIR=$build bash "$root/scripts/fuzz.sh" "$sekunden"
