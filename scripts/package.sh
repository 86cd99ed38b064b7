#!/usr/bin/env bash
# Installs what is missing, then builds the Debian package kavozr_<version>_<arch>.deb into the
# build folder (build-package/, or $KAVOZR_BUILD_DIR) and prints its name.
# Usage: package.sh [-jN]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KAVOZR_BUILD_DIR:-$root/build-package}
jobs=${1:--j"$(nproc)"}
bash "$root/scripts/install-deps.sh"

cmake -S "$root" -B "$build" -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
# Everything that is installed: both programs, pictures, catalogues and manual.
cmake --build "$build" "$jobs" --target kavozr kavozr-cli kavozr_bilder kavozr_kataloge kavozr_handbuch
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/kavozr_*.deb
