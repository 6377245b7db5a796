#!/bin/sh
# The shipped tool against the native one: numpl-cli.exe under Wine and the native
# numpl-cli, one after the other on one core, on the rating of tests/data/hostile.txt and
# on generate --level 10 --count 3 for seeds 1, 2 and 3. Each command is timed whole, a
# process start (Wine's too) included, ROUNDS times in turn; the fastest of each counts.
#   scripts/bench-wine.sh [NATIVE_BUILD [WIN32_BUILD]]   (default build/native build/win32)
# CORE chooses the core (default 1), ROUNDS the rounds (default 3), NUMPL_LANES=plain the
# plain lanes of numpl-cli.exe.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
native=$(cd "${1:-build/native}" && pwd)/numpl-cli
exe=$(cd "${2:-build/win32}" && pwd)/numpl-cli.exe
core=${CORE:-1}
rounds=${ROUNDS:-3}
[ -x "$native" ] && [ -f "$exe" ] || { echo "bench-wine: build $native and $exe first" >&2; exit 2; }

. scripts/wine-env.sh
numpl_wine_env "$root/build"
# A running wineserver, as a running Windows: what is timed is the program's start and run.
# It ends with the script, so that it keeps no later Wine command of the prefix waiting.
wineserver -p 2>/dev/null || true
trap 'wineserver -k 2>/dev/null || true' EXIT
wine "$exe" --help >/dev/null 2>&1 || true

# seconds COMMAND...: the wall time of one run, output thrown away.
seconds() {
    python3 - "$@" <<'PY'
import subprocess, sys, time
start = time.perf_counter()
done = subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
took = time.perf_counter() - start
if done.returncode != 0:
    sys.exit("bench-wine: %s failed (%d)" % (" ".join(sys.argv[1:]), done.returncode))
print("%.3f" % took)
PY
}

# fastest A B: the smaller of two times.
fastest() {
    python3 -c 'import sys; print(min(float(a) for a in sys.argv[1:] if a))' "$@"
}

report() {
    python3 -c 'import sys; n, w = float(sys.argv[2]), float(sys.argv[3]); print("%-44s native %6.3f s  wine %6.3f s  %.2f times" % (sys.argv[1], n, w, w / n))' "$@"
}

total_native=0
total_wine=0
bench() {
    name=$1
    shift
    best_native=
    best_wine=
    round=0
    while [ "$round" -lt "$rounds" ]; do
        t=$(seconds taskset -c "$core" "$native" "$@")
        best_native=$(fastest "$t" "$best_native")
        t=$(seconds taskset -c "$core" wine "$exe" "$@")
        best_wine=$(fastest "$t" "$best_wine")
        round=$((round + 1))
    done
    report "$name" "$best_native" "$best_wine"
    total_native=$(python3 -c "print($total_native + $best_native)")
    total_wine=$(python3 -c "print($total_wine + $best_wine)")
}

bench "rate tests/data/hostile.txt" rate tests/data/hostile.txt
total_native=0
total_wine=0
for seed in 1 2 3; do
    bench "generate --level 10 --count 3 --seed $seed" generate --level 10 --count 3 --seed "$seed"
done
report "generate, the three seeds" "$total_native" "$total_wine"
