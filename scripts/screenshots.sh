#!/bin/sh
# Takes the README's screenshots of numpl.exe under Wine on a private X server.
#   scripts/screenshots.sh [BUILD_DIR]   (default build/win32; pictures into docs/screenshots/)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/win32}
[ -f "$build/CMakeCache.txt" ] ||
    cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" -DCMAKE_BUILD_TYPE=Release >/dev/null
build=$(cd "$build" && pwd)
cmake --build "$build" --target numpl numpl-e2e-driver >/dev/null
. "$root/scripts/wine-env.sh"
numpl_wine_env "${NUMPL_WINE_DIR:-$root/build}"
export NUMPL_BUILD_DIR="$build"
cd "$root/tests/e2e"
exec python3 screenshots.py "$root/docs/screenshots"
