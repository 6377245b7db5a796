#!/bin/sh
# Runs the end-to-end tests of numpl.exe under Wine on a private X server.
#   scripts/e2e.sh BUILD_DIR [unittest arguments, e.g. test_entry.EntryTest]
# BUILD_DIR is the Windows build tree; the game and the driver are built in it.
# NUMPL_WINE_DIR chooses the folder of the Wine prefix (default: build).
set -eu

if [ $# -lt 1 ]; then
    echo "usage: $0 BUILD_DIR [test names]" >&2
    exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
shift

cmake --build "$build" --target numpl numpl-e2e-driver

. "$root/scripts/wine-env.sh"
numpl_wine_env "${NUMPL_WINE_DIR:-$root/build}"

export NUMPL_BUILD_DIR="$build"
cd "$root/tests/e2e"
if [ $# -eq 0 ]; then
    exec python3 -m unittest discover -v -s . -p 'test_*.py'
fi
exec python3 -m unittest -v "$@"
