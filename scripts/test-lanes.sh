#!/bin/sh
# The 32-bit Windows build carries the engine on both kinds of lanes and runs SSE2 where
# the processor has it. Under Wine, on SSE2 and with NUMPL_LANES=plain, the engine's tests
# pass and numpl-cli.exe gives the native tool's bytes: the ratings of the hostile grids,
# generated puzzles for several seeds, and the puzzle book's files.
#   scripts/test-lanes.sh [NATIVE_BUILD [WIN32_BUILD [TESTS_BUILD]]]
# (default build/native, build/win32, build/win32-tests). The engine's tests are built in
# TESTS_BUILD with MinGW's POSIX threads (cmake/engine-tests-windows.cmake).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
native=$(cd "${1:-build/native}" && pwd)/numpl-cli
win32=$(cd "${2:-build/win32}" && pwd)
tests=${3:-build/win32-tests}
jobs=$(nproc 2>/dev/null || echo 2)

fail() {
    echo "test-lanes: $*" >&2
    exit 1
}

cmake -S . -B "$tests" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686-posix.cmake -DCMAKE_BUILD_TYPE=Release \
    -DNUMPL_ENGINE_TESTS=ON >/dev/null
cmake --build "$tests" -j "$jobs" --target engine_tests

. scripts/wine-env.sh
numpl_wine_env "$root/build"
work=$win32/lanes-test
rm -rf "$work"
mkdir -p "$work"

# The SSE2 copy of the lanes' code takes its stack as aligned to 16 bytes (CMakeLists.txt):
# the programs call into it only from solver.cpp, whose lane choice aligns it.
nm=${NM:-i686-w64-mingw32-nm}
sse2=$win32/CMakeFiles/numpl_lanes_sse2.dir
[ -d "$sse2" ] || fail "no SSE2 copy of the lanes' code in $win32"
"$nm" "$sse2"/solver/*.obj | awk 'NF == 3 && $2 ~ /^[TWDBR]$/ { print $3 }' | LC_ALL=C sort -u >"$work/sse2.symbols"
find "$win32" -name '*.obj' ! -path "$sse2/*" ! -path '*/numpl_engine.dir/solver/solver.cpp.obj' |
    while read -r object; do
        "$nm" "$object" | awk -v object="$object" '$1 == "U" { print $2, object }'
    done | LC_ALL=C sort >"$work/wanted"
LC_ALL=C join "$work/sse2.symbols" "$work/wanted" >"$work/sse2.callers"
[ ! -s "$work/sse2.callers" ] ||
    { cat "$work/sse2.callers" >&2; fail "code outside solver.cpp calls the SSE2 copy of the lanes' code"; }

# The native tool's results, once.
native_generate() {
    # shellcheck disable=SC2086
    "$native" generate --count 30 $1 2>/dev/null
}

for lanes in sse2 plain; do
    if [ "$lanes" = plain ]; then
        NUMPL_LANES=plain
        export NUMPL_LANES
    else
        unset NUMPL_LANES
    fi
    wine "$tests/tests/engine_tests.exe" --gtest_brief=1 >"$work/engine.$lanes.out" 2>&1 ||
        { tr -d '\r' <"$work/engine.$lanes.out" >&2; fail "the engine's tests fail on the $lanes lanes"; }

    wine "$win32/numpl-cli.exe" rate tests/data/hostile.txt 2>/dev/null | tr -d '\r' >"$work/hostile.$lanes" || true
    cmp -s "$work/hostile.$lanes" tests/data/hostile.expected ||
        fail "numpl-cli.exe rates tests/data/hostile.txt otherwise on the $lanes lanes"

    for args in "--seed 1" "--seed 4294967295" "--level 5 --seed 5" "--level 9 --seed 9" "--symmetry rotate90 --seed 3"; do
        native_generate "$args" >"$work/native.out"
        # shellcheck disable=SC2086
        wine "$win32/numpl-cli.exe" generate --count 30 $args 2>/dev/null | tr -d '\r' >"$work/wine.out" || true
        [ -s "$work/native.out" ] && cmp -s "$work/native.out" "$work/wine.out" ||
            fail "numpl-cli.exe generate --count 30 $args differs from the native tool on the $lanes lanes"
    done

    mkdir -p "$work/book.$lanes"
    for level in 1 4 7 10; do
        wine "$win32/numpl-cli.exe" generate --level "$level" --count 5 --seed "$level" --files "$work/book.$lanes" \
            >/dev/null 2>&1 || fail "numpl-cli.exe could not make the book's Level $level on the $lanes lanes"
    done
    for file in "$work/book.$lanes"/*; do
        cmp -s "$file" "puzzles/$(basename "$file")" ||
            fail "numpl-cli.exe makes the book's $(basename "$file") otherwise on the $lanes lanes"
    done
    echo "the $lanes lanes: the engine's tests pass; the hostile ratings, generated puzzles and the book's files are the native tool's"
done
wineserver -w
