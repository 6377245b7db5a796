#!/bin/sh
# Generates COUNT puzzles (default 10000) with numpl-cli generate --seed S for S = 1 to
# COUNT, one process per seed, and checks each with a solution count of its own
# (tests/fuzz/stress_check.cpp): exactly one solution, at least 34 digits, the same Level
# from numpl-cli rate. Then runs generate and rate on a few hundred puzzles under
# valgrind. Builds numpl-cli in build/stress-native.
#   scripts/stress.sh [COUNT]
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
count=${1:-10000}
case $count in
    "" | *[!0-9]* | 0) echo "usage: scripts/stress.sh [COUNT]" >&2; exit 2 ;;
esac
build=build/stress-native
jobs=$(nproc 2>/dev/null || echo 2)

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-g >/dev/null
cmake --build "$build" --target numpl-cli -j "$jobs" >/dev/null
cli=$build/numpl-cli
checker=$build/stress_check
if [ ! -x "$checker" ] || [ tests/fuzz/stress_check.cpp -nt "$checker" ] ||
    [ tests/brute_count.h -nt "$checker" ]; then
    c++ -std=c++17 -O2 -Wall -Wextra -I . -o "$checker" tests/fuzz/stress_check.cpp
fi

echo "stress: generating $count puzzles, $jobs processes at a time"
# bash for its microsecond clock; each seed is one process of its own.
seq 1 "$count" | xargs -n 50 -P "$jobs" bash -c '
    cli=$0
    for seed; do
        start=$EPOCHREALTIME
        out=$("$cli" generate --seed "$seed") || out="failed with status $?"
        echo "$seed $out $start $EPOCHREALTIME"
    done' "$cli" | sort -n >"$build/generated.txt"
cut -d' ' -f2 "$build/generated.txt" >"$build/puzzles.txt"
"$cli" rate "$build/puzzles.txt" >"$build/rated.txt"
"$checker" "$build/generated.txt" "$build/rated.txt"

memcheck=300
[ "$count" -lt "$memcheck" ] && memcheck=$count
echo "stress: valgrind on generate --count $memcheck --seed 1 and rate of its puzzles"
valgrind -q --leak-check=full --error-exitcode=1 "$cli" generate --count "$memcheck" --seed 1 \
    >"$build/valgrind-generated.txt" 2>"$build/valgrind-generate.log" || {
    cat "$build/valgrind-generate.log" >&2
    echo "stress: valgrind found faults in generate" >&2
    exit 1
}
cut -d' ' -f1 "$build/valgrind-generated.txt" >"$build/valgrind-puzzles.txt"
valgrind -q --leak-check=full --error-exitcode=1 "$cli" rate "$build/valgrind-puzzles.txt" \
    >"$build/valgrind-rated.txt" 2>"$build/valgrind-rate.log" || {
    cat "$build/valgrind-rate.log" >&2
    echo "stress: valgrind found faults in rate" >&2
    exit 1
}
[ "$(wc -l <"$build/valgrind-rated.txt")" -eq "$memcheck" ] || {
    echo "stress: rate under valgrind printed $(wc -l <"$build/valgrind-rated.txt") lines for $memcheck puzzles" >&2
    exit 1
}
echo "stress: valgrind clean on $memcheck puzzles"
