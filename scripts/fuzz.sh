#!/bin/sh
# Builds the libFuzzer targets (tests/fuzz, clang) in build/fuzz and runs each of them:
#   scripts/fuzz.sh              a smoke run, a few thousand inputs per target
#   scripts/fuzz.sh RUNS         RUNS inputs per target
#   scripts/fuzz.sh --time SECS  SECS seconds per target, all targets at once
# Every input under tests/fuzz/regressions/<target>/ is replayed first. Timed runs keep
# their new inputs in build/fuzz/grown/<target>, smoke runs start afresh from the seeds
# each time; crashes go to build/fuzz/artifacts/<target>. The seed corpora under
# tests/fuzz/corpus are only read.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
build=build/fuzz
runs=3000
seconds=""
case "${1:-}" in
    "") ;;
    --time) seconds=${2:?"--time needs a number of seconds"} ;;
    *[!0-9]*) echo "usage: scripts/fuzz.sh [RUNS | --time SECONDS]" >&2; exit 2 ;;
    *) runs=$1 ;;
esac

cmake -S tests/fuzz -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" >/dev/null

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

targets="puzzle_row puzzle_file settings cli_rate"
options() {
    case $1 in
        puzzle_row) echo "-max_len=1100 -dict=tests/fuzz/puzzle_file.dict" ;;
        puzzle_file) echo "-max_len=4096 -dict=tests/fuzz/puzzle_file.dict" ;;
        settings) echo "-max_len=2048 -dict=tests/fuzz/settings.dict" ;;
        # Rating is slow next to the others: fewer runs, and a timeout for a stuck search.
        cli_rate) echo "-max_len=400 -dict=tests/fuzz/cli_rate.dict -timeout=10" ;;
    esac
}
smokeRuns() {
    if [ "$1" = cli_rate ]; then echo $((runs / 3 + 1)); else echo "$runs"; fi
}

failed=""
for t in $targets; do
    regressions=$(find "tests/fuzz/regressions/$t" -type f 2>/dev/null | sort)
    if [ -n "$regressions" ]; then
        # shellcheck disable=SC2086
        if ! "$build/fuzz_$t" $(options "$t") $regressions >"$build/$t-regressions.log" 2>&1; then
            echo "fuzz: $t fails on a regression input, see $build/$t-regressions.log" >&2
            tail -n 30 "$build/$t-regressions.log" >&2
            failed="$failed $t"
        fi
    fi
done

run() {
    t=$1
    if [ -n "$seconds" ]; then
        limit="-max_total_time=$seconds"
        corpus=$build/grown/$t
    else
        limit="-runs=$(smokeRuns "$t")"
        corpus=$build/smoke/$t
        rm -rf "$corpus"
    fi
    mkdir -p "$corpus" "$build/artifacts/$t"
    # shellcheck disable=SC2046
    "$build/fuzz_$t" $(options "$t") $limit -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/$t/" "$corpus" "tests/fuzz/corpus/$t" \
        >"$build/$t.log" 2>&1
}

report() {
    t=$1
    status=$2
    stats=$(grep -E '^stat::number_of_executed_units|^stat::average_exec_per_sec' "$build/$t.log" |
        sed 's/^stat:://' | tr '\n' ' ')
    if [ "$status" = 0 ]; then
        echo "fuzz: $t ok ($stats)"
    else
        echo "fuzz: $t FAILED, see $build/$t.log and $build/artifacts/$t/" >&2
        grep -E 'ERROR|runtime error|check failed|Test unit written' "$build/$t.log" | head -n 10 >&2
        failed="$failed $t"
    fi
}

if [ -n "$seconds" ]; then
    pids=""
    for t in $targets; do
        run "$t" &
        pids="$pids $t:$!"
    done
    for entry in $pids; do
        status=0
        wait "${entry#*:}" || status=$?
        report "${entry%%:*}" "$status"
    done
else
    for t in $targets; do
        status=0
        run "$t" || status=$?
        report "$t" "$status"
    done
fi

if [ -n "$failed" ]; then
    echo "fuzz: failures in:$failed" >&2
    exit 1
fi
