#!/bin/sh
# Runs the random-use end-to-end test with a chosen seed and length, and prints what
# the run did. A failure names the seed and the step to repeat it with.
#   scripts/random-use.sh [SEED [EVENTS [BUILD_DIR]]]
# Defaults: seed 1, 3000 events, build/win32 (configured and built when missing).
# NUMPL_WINE_DIR chooses the folder of the Wine prefix, as for scripts/e2e.sh;
# NUMPL_RANDOM_TRACE names a file that receives every step.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
seed=${1:-1}
events=${2:-3000}
build=${3:-$root/build/win32}
for n in "$seed" "$events"; do
    case $n in
        "" | *[!0-9]*) echo "usage: $0 [SEED [EVENTS [BUILD_DIR]]]" >&2; exit 2 ;;
    esac
done

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" \
        -DCMAKE_BUILD_TYPE=Release >/dev/null
fi

start=$(date +%s)
status=0
NUMPL_RANDOM_SEED=$seed NUMPL_RANDOM_EVENTS=$events NUMPL_RANDOM_FIGURES=1 \
    "$root/scripts/e2e.sh" "$build" test_random_use || status=$?
echo "random use: seed $seed, $events events, $(($(date +%s) - start)) s, exit $status"
exit $status
