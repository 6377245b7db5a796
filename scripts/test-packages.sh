#!/bin/sh
# Builds the packages for Windows users and tests them under Wine on a private X server:
#   scripts/test-packages.sh BUILD_DIR [unittest arguments, e.g. test_packages.ZipTest]
# BUILD_DIR is the Windows build tree. The installer writes to the registry and the user's
# folders, so each run makes a fresh Wine prefix of its own in build/package-wine.
set -eu

if [ $# -lt 1 ]; then
    echo "usage: $0 BUILD_DIR [test names]" >&2
    exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
shift

cmake --build "$build" --target package numpl-e2e-driver

. "$root/scripts/wine-env.sh"
rm -rf "$root/build/package-wine"
numpl_wine_env "$root/build/package-wine"

export NUMPL_BUILD_DIR="$build"
cd "$root/tests/packaging"
if [ $# -eq 0 ]; then
    set -- test_packages
fi
status=0
python3 -m unittest -v "$@" || status=$?
# The prefix is about 1 GB; a passing run leaves nothing behind.
[ "$status" = 0 ] && rm -rf "$root/build/package-wine"
exit "$status"
