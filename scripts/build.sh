#!/usr/bin/env bash
# Configures and builds the project into build/ (or $KAVOZR_BUILD_DIR).
# Usage: build.sh [-jN] [target ...]   (default: all targets, one job per core)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KAVOZR_BUILD_DIR:-$root/build}
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON

jobs=(-j"$(nproc)")
targets=()
for arg in "$@"; do
  case "$arg" in
    -j*) jobs=("$arg") ;;
    --target|-t) ;;
    *) targets+=("$arg") ;;
  esac
done

cmake -S "$root" -B "$build" -DKAVOZR_WERROR=$werror >/dev/null
if ((${#targets[@]})); then
  cmake --build "$build" "${jobs[@]}" --target "${targets[@]}"
else
  cmake --build "$build" "${jobs[@]}"
fi
