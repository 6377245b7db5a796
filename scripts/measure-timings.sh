#!/bin/sh
# Measures numpl.exe under Wine: launch to painted window, and the New command.
#   scripts/measure-timings.sh [BUILD_DIR]   (default build/win32)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/win32}" && pwd)
cmake --build "$build" --target numpl numpl-e2e-driver >/dev/null
. "$root/scripts/wine-env.sh"
numpl_wine_env "${NUMPL_WINE_DIR:-$root/build}"
export NUMPL_BUILD_DIR="$build"
cd "$root/tests/e2e"
exec python3 measure_timings.py
