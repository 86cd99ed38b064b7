#!/usr/bin/env bash
# Installs what is missing, builds and starts the program with the given arguments.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KAVOZR_BUILD_DIR:-$root/build}
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh"
if [ -x "$build/bin/kavozr" ]; then
  exec "$build/bin/kavozr" "$@"
fi
exec "$build/bin/kavozr-cli" "${@:---help}"
