#!/bin/sh
# Builds numpl.exe when needed and starts it under Wine on the current X display.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)

if [ -z "${DISPLAY:-}" ]; then
    echo "run: numpl is a windowed program and needs an X display; DISPLAY is not set." >&2
    echo "run: run it on a desktop, or for example: Xvfb :5 & DISPLAY=:5 $0" >&2
    exit 2
fi

"$root/scripts/install-deps.sh"

build="$root/build/win32"
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" --target numpl

. "$root/scripts/wine-env.sh"
numpl_wine_env "$root/build"

exec wine "$build/numpl.exe"
