#!/bin/sh
# Takes the README's screenshots of numpl.exe under Wine on a private X server.
#   scripts/screenshots.sh [BUILD_DIR]   (default build/win32; pictures into docs/screenshots/)
# The game in progress is taken once more at 144 DPI (game-in-progress-144dpi.png).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/win32}
[ -f "$build/CMakeCache.txt" ] ||
    cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" -DCMAKE_BUILD_TYPE=Release >/dev/null
build=$(cd "$build" && pwd)
cmake --build "$build" --target numpl numpl-e2e-driver >/dev/null
. "$root/scripts/wine-env.sh"
export NUMPL_BUILD_DIR="$build"
cd "$root/tests/e2e"
(
    numpl_wine_env "${NUMPL_WINE_DIR:-$root/build}"
    python3 screenshots.py "$root/docs/screenshots"
)
# The game in progress again on a screen of 144 DPI, in a prefix of its own.
numpl_wine_env "$root/build/wine-dpi"
numpl_set_dpi 144
NUMPL_E2E_SCREEN=1536x1152x24 python3 screenshots.py "$root/docs/screenshots" --dpi-only game-in-progress-144dpi.png
