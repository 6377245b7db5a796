#!/bin/sh
# Times a game start as the game runs it (the count, and the rating when there is exactly
# one solution) on each puzzle of tests/data/hostile.txt with numpl-bench and prints each
# median, then the median and the maximum over the set.
#   scripts/bench-hostile.sh [BUILD_DIR]   (default build/native, a Release tree)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/native}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target numpl-bench -j "$(nproc 2>/dev/null || echo 2)" >/dev/null
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$build/tools/numpl-bench/numpl-bench" --benchmark_filter='BM_HostileStart' --benchmark_repetitions=3 \
    --benchmark_report_aggregates_only=true --benchmark_format=json >"$out"
python3 - "$out" "$root/tests/data/hostile.txt" <<'PY'
import json, statistics, sys
runs = json.load(open(sys.argv[1]))["benchmarks"]
lines = open(sys.argv[2]).read().splitlines()
ms = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
rows = []
for b in runs:
    if b.get("aggregate_name") != "median":
        continue
    line = int(b["run_name"].split("line")[1])
    rows.append((b["real_time"] * ms[b["time_unit"]], line, b.get("label", "")))
for t, line, kind in sorted(rows, reverse=True):
    print("%9.2f ms  %-5s line %3d  %s" % (t, kind, line, lines[line - 1][:81]))
times = [t for t, _, _ in rows]
print("%d puzzles: median %.2f ms, maximum %.2f ms" % (len(times), statistics.median(times), max(times)))
PY
