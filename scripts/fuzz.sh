#!/bin/sh
# Builds the libFuzzer targets (tests/fuzz, clang) in build/fuzz and runs each of them:
#   scripts/fuzz.sh              a smoke run, a few thousand inputs per target
#   scripts/fuzz.sh RUNS         RUNS inputs per target
#   scripts/fuzz.sh --time SECS  SECS seconds per target, all targets at once
#   scripts/fuzz.sh --campaign [TARGET...]
#                                every target (or those named) in turn for at least
#                                10 million inputs, those that rate grids in full for at
#                                least 1 million, on WORKERS processes (default 6), and a
#                                summary in build/fuzz/campaign/summary.txt; CAMPAIGN_RUNS
#                                sets the 10 million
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
campaign=""
case "${1:-}" in
    "") ;;
    --time) seconds=${2:?"--time needs a number of seconds"} ;;
    --campaign) campaign=yes; shift ;;
    *[!0-9]*) echo "usage: scripts/fuzz.sh [RUNS | --time SECONDS | --campaign [TARGET...]]" >&2; exit 2 ;;
    *) runs=$1 ;;
esac

cmake -S tests/fuzz -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" >/dev/null

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

targets="puzzle_row puzzle_file settings cli_rate cli_rate_inputs cli_canon cli_options cli_book differential"
options() {
    case $1 in
        puzzle_row) echo "-max_len=1100 -dict=tests/fuzz/puzzle_file.dict" ;;
        puzzle_file) echo "-max_len=4096 -dict=tests/fuzz/puzzle_file.dict" ;;
        settings) echo "-max_len=2048 -dict=tests/fuzz/settings.dict" ;;
        # Rating is slow next to the others: fewer runs, and a timeout for a stuck search.
        cli_rate) echo "-max_len=400 -dict=tests/fuzz/cli_rate.dict -timeout=10" ;;
        cli_rate_inputs) echo "-max_len=600 -dict=tests/fuzz/cli_rate.dict -timeout=10" ;;
        cli_canon) echo "-max_len=600 -dict=tests/fuzz/cli_rate.dict -timeout=10" ;;
        cli_options) echo "-max_len=200 -dict=tests/fuzz/cli_options.dict -timeout=20" ;;
        cli_book) echo "-max_len=1200 -timeout=10" ;;
        differential) echo "-max_len=86 -timeout=30" ;;
    esac
}
# The targets that rate every grid in full, and in both engines.
ratesInFull() {
    case $1 in cli_rate | cli_rate_inputs | cli_options | differential) return 0 ;; esac
    return 1
}
smokeRuns() {
    if ratesInFull "$1"; then echo $((runs / 3 + 1)); else echo "$runs"; fi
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

if [ -n "$campaign" ]; then
    # Each target in turn on all workers: libFuzzer's jobs share the target's corpus and
    # each writes its own log with its final figures.
    workers=${WORKERS:-6}
    total=${CAMPAIGN_RUNS:-10000000}
    [ $# -gt 0 ] && targets="$*"
    out=$root/$build/campaign
    mkdir -p "$out"
    summary=$out/summary.txt
    echo "campaign $(date -u '+%Y-%m-%d %H:%M UTC'), $workers workers, commit $(git rev-parse --short HEAD 2>/dev/null || echo '?')" >>"$summary"
    for t in $targets; do
        want=$total
        ratesInFull "$t" && want=$((total / 10))
        perJob=$(((want + workers - 1) / workers))
        work=$out/$t
        rm -rf "$work/logs" "$work/artifacts"
        mkdir -p "$work/logs" "$work/artifacts" "$build/grown/$t"
        start=$(date +%s)
        status=0
        # shellcheck disable=SC2046
        (cd "$work/logs" && "$root/$build/fuzz_$t" $(cd "$root" && options "$t" | sed "s|=tests/|=$root/tests/|g") \
            -runs="$perJob" -jobs="$workers" -workers="$workers" -print_final_stats=1 \
            -artifact_prefix="$work/artifacts/" "$root/$build/grown/$t" "$root/tests/fuzz/corpus/$t" \
            >"$work/run.log" 2>&1) || status=$?
        took=$(($(date +%s) - start))
        executed=$(cat "$work"/logs/fuzz-*.log | sed -n 's/^stat::number_of_executed_units: *//p' |
            awk '{ n += $1 } END { print n + 0 }')
        findings=$(find "$work/artifacts" -type f | wc -l)
        line="$t: $executed inputs in $took s on $workers workers, $findings findings"
        echo "fuzz: $line"
        [ "$status" = 0 ] || echo "fuzz: $t ended with status $status, see $work/run.log and $work/logs/" >&2
        echo "  $line" >>"$summary"
        if [ "$status" != 0 ] || [ "$findings" != 0 ] || [ "$executed" -lt "$want" ]; then
            failed="$failed $t"
        fi
    done
elif [ -n "$seconds" ]; then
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
