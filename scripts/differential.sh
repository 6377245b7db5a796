#!/bin/sh
# Runs the engine against the reference engine (tests/reference) on N cases of the random
# input families (default 1000000), spread over several processes, then on the hostile set
# and the numpl-cli sample; prints the cases and differences per family and the time.
#   scripts/differential.sh [N]
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
total=${1:-1000000}
case $total in
    "" | *[!0-9]* | 0) echo "usage: scripts/differential.sh [N]" >&2; exit 2 ;;
esac
build=build/native
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 8 ] && jobs=8

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target numpl-differential -j "$jobs" >/dev/null
tool=$build/tests/numpl-differential
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

start=$(date +%s)
chunk=$(( (total + jobs - 1) / jobs ))
i=0
while [ $((i * chunk)) -lt "$total" ]; do
    from=$((i * chunk))
    n=$chunk
    [ $((from + n)) -gt "$total" ] && n=$((total - from))
    "$tool" "$from" "$n" >"$out/part$i" &
    i=$((i + 1))
done
status=0
wait || status=1
"$tool" --file tests/data/hostile.txt >"$out/files" || status=1
"$tool" --file tests/data/cli_sample.txt >>"$out/files" || status=1
end=$(date +%s)

grep '^DIFFERS' "$out"/part* "$out/files" | head -20 || true
awk '$2 == "cases" || $3 == "cases" {
        name = $1; cases[name] += $2; differ[name] += $4
        if (!(name in seen)) { seen[name] = 1; order[++n] = name }
     }
     END { for (k = 1; k <= n; ++k) printf "%-16s %9d cases %6d differ\n", order[k], cases[order[k]], differ[order[k]] }' \
    "$out"/part* "$out/files"
all=$(awk '{ c += $2; d += $4 } END { printf "%d cases, %d differ", c, d }' "$out"/part* "$out/files")
echo "differential: $all in $((end - start)) s ($jobs processes)"
if grep -q '^DIFFERS' "$out"/part* "$out/files"; then
    status=1
fi
exit $status
