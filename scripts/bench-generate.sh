#!/bin/sh
# Times `numpl-cli generate --level L --seed S` (one puzzle, process start included) for
# every Level and seeds 1 to SEEDS on one core, and prints per Level the median and the
# maximum.
#   scripts/bench-generate.sh [SEEDS [CLI [CORE]]]
#     SEEDS  seeds per Level (default 11)
#     CLI    the numpl-cli to time (default build/native/numpl-cli, built as Release)
#     CORE   the core it runs on, by taskset (default 0)
# LEVELS="9 10" limits the Levels timed; SYMMETRY=rotate180 (or another layout) times
# generate --symmetry with that layout.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
seeds=${1:-11}
cli=${2:-}
core=${3:-0}
levels=${LEVELS:-"1 2 3 4 5 6 7 8 9 10"}
layout=${SYMMETRY:+--symmetry $SYMMETRY}
if [ -z "$cli" ]; then
    cmake -S "$root" -B "$root/build/native" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$root/build/native" --target numpl-cli -j "$(nproc 2>/dev/null || echo 2)" >/dev/null
    cli=$root/build/native/numpl-cli
fi
times=$(mktemp)
trap 'rm -f "$times"' EXIT
for level in $levels; do
    : >"$times"
    seed=1
    while [ "$seed" -le "$seeds" ]; do
        start=$(date +%s%N)
        # $layout unquoted: nothing, or the option and its value.
        taskset -c "$core" "$cli" generate --level "$level" --seed "$seed" $layout >/dev/null 2>&1
        end=$(date +%s%N)
        echo $(((end - start) / 1000)) >>"$times"
        seed=$((seed + 1))
    done
    sort -n "$times" | awk -v level="$level" -v layout="${SYMMETRY:+ $SYMMETRY}" '
        { t[NR] = $1 }
        END {
            m = (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
            printf "Level %2d%s: median %8.3f s, maximum %8.3f s (%d seeds)\n", level, layout, m / 1e6, t[NR] / 1e6, NR
        }'
done
