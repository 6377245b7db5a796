#!/bin/sh
# Builds the packages for Windows users and tests them under Wine on a private X server:
#   scripts/test-packages.sh BUILD_DIR [unittest arguments, e.g. test_packages.ZipTest]
# BUILD_DIR is the Windows build tree. The installer writes to the registry and the user's
# folders, so each run makes a fresh Wine prefix of its own in build/package-wine (or
# NUMPL_PACKAGE_WINE_DIR), and beside it, in the same folder, the prefix of a user named José.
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
wine_dir=${NUMPL_PACKAGE_WINE_DIR:-$root/build/package-wine}
rm -rf "$wine_dir"
numpl_wine_env "$wine_dir"

export NUMPL_BUILD_DIR="$build"
cd "$root/tests/packaging"
if [ $# -eq 0 ]; then
    set -- test_packages
fi
status=0
python3 -m unittest -v "$@" || status=$?
# The prefixes are about 1 GB each; a passing run leaves nothing behind.
[ "$status" = 0 ] && rm -rf "$wine_dir"
exit "$status"
