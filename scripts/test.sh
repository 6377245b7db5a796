#!/bin/sh
# Installs what is missing, builds every tree and runs every test:
#   native unit tests, the engine tests and the differential test again on the plain
#   lanes that the 32-bit build runs, the native tests under AddressSanitizer and
#   UndefinedBehaviorSanitizer,
#   numpl-cli.exe under Wine against the native tool, the puzzle book printed to PDF by a
#   real browser, the end-to-end tests of numpl.exe,
#   the packages for Windows users (zip and installer), the engine of the 32-bit build on
#   both its kinds of lanes under Wine, a short fuzzing smoke and a small generator stress
#   check.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
jobs=$(nproc 2>/dev/null || echo 2)

step() { printf '\n== %s\n' "$*"; }

step "dependencies"
scripts/install-deps.sh

step "native build and tests"
cmake -S . -B build/native -DCMAKE_BUILD_TYPE=Release
cmake --build build/native -j "$jobs"
ctest --test-dir build/native --output-on-failure -j "$jobs"

step "engine tests and differential test on the plain lanes, without SSE2"
cmake -S . -B build/native-nosse2 -DCMAKE_BUILD_TYPE=Release -DNUMPL_PLAIN_LANES=ON
cmake --build build/native-nosse2 -j "$jobs" --target engine_tests differential_tests
build/native-nosse2/tests/engine_tests
build/native-nosse2/tests/differential_tests

step "native tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build/native-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUMPL_SANITIZE=ON
cmake --build build/native-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build/native-asan --output-on-failure -j "$jobs"

step "32-bit Windows build"
cmake -S . -B build/win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DCMAKE_BUILD_TYPE=Release
cmake --build build/win32 -j "$jobs"
# The installer is NSIS's own program, not built here.
for exe in $(find build/win32 -maxdepth 2 -name '*.exe' ! -name '*-setup.exe'); do
    if i686-w64-mingw32-objdump -p "$exe" | grep 'DLL Name' | grep -qiv -E 'KERNEL32|USER32|GDI32|COMCTL32|COMDLG32|msvcrt|ADVAPI32|SHELL32'; then
        echo "test: $exe needs a DLL beyond the system ones:" >&2
        i686-w64-mingw32-objdump -p "$exe" | grep 'DLL Name' >&2
        exit 1
    fi
done

# Both programs carry their manifest: Windows versions, code page 932, and for the game DPI awareness.
for exe in build/win32/numpl.exe build/win32/numpl-cli.exe; do
    grep -q '<activeCodePage[^>]*>ja-JP</activeCodePage>' "$exe" ||
        { echo "test: $exe has no manifest asking for code page 932" >&2; exit 1; }
done
grep -q '<dpiAware[^>]*>true</dpiAware>' build/win32/numpl.exe ||
    { echo "test: numpl.exe is not declared DPI aware" >&2; exit 1; }

step "numpl-cli.exe under Wine computes what the native tool computes"
. scripts/wine-env.sh
numpl_wine_env "$root/build"
native_out=$(build/native/numpl-cli rate tests/data/cli_sample.txt 2>/dev/null || true)
wine_out=$(wine build/win32/numpl-cli.exe rate tests/data/cli_sample.txt 2>/dev/null | tr -d '\r' || true)
if [ "$native_out" != "$wine_out" ] || [ -z "$native_out" ]; then
    echo "test: numpl-cli.exe under Wine differs from the native tool" >&2
    echo "native:" >&2; echo "$native_out" >&2
    echo "wine:" >&2; echo "$wine_out" >&2
    exit 1
fi
echo "same output on $(echo "$native_out" | wc -l) puzzles"
# The slow puzzles too: the 32-bit engine must rate them as the reference says.
wine build/win32/numpl-cli.exe rate tests/data/hostile.txt 2>/dev/null | tr -d '\r' >build/win32/hostile.out || true
if ! cmp -s build/win32/hostile.out tests/data/hostile.expected; then
    echo "test: numpl-cli.exe under Wine rates tests/data/hostile.txt differently:" >&2
    diff build/win32/hostile.out tests/data/hostile.expected >&2 || true
    exit 1
fi
echo "same output on the $(wc -l <tests/data/hostile.expected) hostile puzzles"
# canon, rate on several inputs and CSV: standard output and standard error byte for byte
# but the line ends.
for args in "canon tests/data/canon_sample.txt" "canon --unique tests/data/canon_sample.txt" \
    "rate --csv tests/data/cli_sample.txt puzzles/L10-01.csv puzzles/L01-01.csv"; do
    # shellcheck disable=SC2086
    build/native/numpl-cli $args >build/win32/native.out 2>build/win32/native.err || true
    # shellcheck disable=SC2086
    wine build/win32/numpl-cli.exe $args >build/win32/wine.out 2>build/win32/wine.err || true
    for stream in out err; do
        if ! tr -d '\r' <build/win32/wine.$stream | cmp -s - build/win32/native.$stream; then
            echo "test: numpl-cli.exe $args under Wine differs from the native tool (std$stream):" >&2
            tr -d '\r' <build/win32/wine.$stream | diff - build/win32/native.$stream >&2 || true
            exit 1
        fi
    done
    [ -s build/win32/native.out ] || { echo "test: numpl-cli $args printed nothing" >&2; exit 1; }
done
echo "same output of canon, canon --unique and rate --csv on several files"
# explain in the prefix's language (Japanese, Shift-JIS into a pipe), a Level 2 and a
# Level 6 puzzle, every guess listed.
for puzzle in puzzles/L02-01.csv puzzles/L06-01.csv; do
    build/native/numpl-cli explain --full "$puzzle" >build/win32/native.out
    wine build/win32/numpl-cli.exe explain --full "$puzzle" 2>/dev/null | tr -d '\r' | iconv -f CP932 -t UTF-8 \
        >build/win32/wine.out || true
    if ! cmp -s build/win32/wine.out build/win32/native.out; then
        echo "test: numpl-cli.exe explain $puzzle under Wine differs from the native tool:" >&2
        diff build/win32/wine.out build/win32/native.out >&2 || true
        exit 1
    fi
done
echo "same explanation of a Level 2 and a Level 6 puzzle"
# Into a console (script(1) gives Wine a terminal) texts go through WriteConsoleW: a
# Japanese path reads right there, and the progress line shows; into a pipe the bytes are
# Shift-JIS as before and standard error says nothing.
console_dir=build/win32/console-test
rm -rf "$console_dir"
mkdir -p "$console_dir/問題集"
# The file is named after the puzzle's Level, which the seed decides alike on both builds.
level=$(build/native/numpl-cli generate --count 1 --seed 3 | cut -d' ' -f2)
level=$(printf '%02d' "$level")
(cd "$console_dir" && script -qec "wine ../numpl-cli.exe generate --count 1 --seed 3 --files 問題集" /dev/null >console.out)
if ! grep -qF "問題集\\L$level-01.csv" "$console_dir/console.out" || ! grep -qF 'of 1 puzzles' "$console_dir/console.out"; then
    echo "test: numpl-cli.exe in a console: no Japanese path or no progress line:" >&2
    cat -v "$console_dir/console.out" >&2
    exit 1
fi
(cd "$console_dir" && wine ../numpl-cli.exe generate --count 1 --seed 3 --files 問題集 >pipe.out 2>pipe.err)
printf ' \226\342\221\350\217W\\L%s-02.csv\r\n' "$level" >"$console_dir/pipe.tail"
if ! tail -c "$(wc -c <"$console_dir/pipe.tail")" "$console_dir/pipe.out" | cmp -s - "$console_dir/pipe.tail" || [ -s "$console_dir/pipe.err" ]; then
    echo "test: numpl-cli.exe into a pipe: not the Shift-JIS path, or something on standard error" >&2
    od -c "$console_dir/pipe.out" >&2
    exit 1
fi
echo "a Japanese path reads right in a console, Shift-JIS into a pipe"
# The book: the same bytes from the same files, through --output and on standard output.
build/native/numpl-cli generate --count 30 --seed 1 | cut -c1-81 >build/win32/book-lines.txt
build/native/numpl-cli book --per-page 6 --paper letter --title "テスト問題集 <1>" --output build/win32/book.native.html \
    build/win32/book-lines.txt puzzles/L10-01.csv
wine build/win32/numpl-cli.exe book --per-page 6 --paper letter --title "テスト問題集 <1>" --output build/win32/book.wine.html \
    build/win32/book-lines.txt puzzles/L10-01.csv
wine build/win32/numpl-cli.exe book puzzles/L*.csv >build/win32/book.stdout.html
if ! cmp build/win32/book.native.html build/win32/book.wine.html || ! cmp build/win32/book.stdout.html puzzles/book.html; then
    echo "test: numpl-cli.exe book under Wine writes other bytes than the native tool" >&2
    exit 1
fi
echo "the same books of $(wc -l <build/win32/book-lines.txt) lines and of the shipped puzzles"
# A seed makes the same puzzles on both: the random source is the engine's own generator.
for args in "--seed 1" "--seed 2024" "--seed 4294967295" "--level 5 --seed 5" "--level 9 --seed 9"; do
    # shellcheck disable=SC2086
    native_out=$(build/native/numpl-cli generate --count 50 $args 2>/dev/null || true)
    # shellcheck disable=SC2086
    wine_out=$(wine build/win32/numpl-cli.exe generate --count 50 $args 2>/dev/null | tr -d '\r' || true)
    if [ "$native_out" != "$wine_out" ] || [ "$(echo "$native_out" | wc -l)" -ne 50 ]; then
        echo "test: numpl-cli.exe generate --count 50 $args under Wine differs from the native tool" >&2
        echo "native:" >&2; echo "$native_out" >&2
        echo "wine:" >&2; echo "$wine_out" >&2
        exit 1
    fi
    echo "same 50 puzzles for generate $args"
done
# The book of puzzles/ made again by numpl-cli.exe, with make-puzzle-book.sh's seeds (Level L
# from seed L), byte for byte.
rm -rf build/win32/book
mkdir -p build/win32/book
for level in 1 2 3 4 5 6 7 8 9 10; do
    wine build/win32/numpl-cli.exe generate --level "$level" --count 5 --seed "$level" \
        --files build/win32/book >/dev/null 2>&1 ||
        { echo "test: numpl-cli.exe could not make the book's Level $level" >&2; exit 1; }
done
for file in puzzles/L*.csv build/win32/book/*; do
    name=$(basename "$file")
    if ! cmp -s "puzzles/$name" "build/win32/book/$name"; then
        echo "test: numpl-cli.exe under Wine makes the book's $name otherwise" >&2
        exit 1
    fi
done
echo "numpl-cli.exe makes the $(ls build/win32/book | wc -l) puzzles of the book byte for byte"
scripts/test-cli-paths.sh build/native build/win32
wineserver -w

step "the puzzle book printed by a real browser (Chromium's headless shell), read back from the PDF"
python3 tests/book/test_book.py build/native/numpl-cli

if [ -x scripts/e2e.sh ]; then
    step "end-to-end tests of numpl.exe under Wine"
    scripts/e2e.sh build/win32
fi

step "the texts and paths on a system of another language (English locale, code page 1252)"
# The shipped game, and one whose manifest asks for no code page, as Windows 10 treats it.
cmake -S . -B build/win32-nocp -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DCMAKE_BUILD_TYPE=Release \
    -DNUMPL_ACTIVE_CODE_PAGE=OFF
cmake --build build/win32-nocp -j "$jobs" --target numpl
NUMPL_WINE_LOCALE=en_US.UTF-8 NUMPL_WINE_DIR="$root/build/wine-en" NUMPL_E2E_CODE_PAGE=1252 \
    scripts/e2e.sh build/win32 test_code_page test_any_path
NUMPL_WINE_LOCALE=en_US.UTF-8 NUMPL_WINE_DIR="$root/build/wine-en" NUMPL_E2E_CODE_PAGE=1252 \
    NUMPL_E2E_MANIFEST_CODE_PAGE=0 NUMPL_EXE="$root/build/win32-nocp/numpl.exe" \
    scripts/e2e.sh build/win32 test_code_page test_any_path

step "the texts and paths on a system whose code page is UTF-8 (65001)"
# Windows' "Use Unicode UTF-8 for worldwide language support". Wine 8 reads no ACP from
# the registry; it gives 65001 to a locale without an ANSI code page of its own, such as
# Hindi, made here for Wine alone (LOCPATH).
mkdir -p build/locale
[ -f build/locale/hi_IN.UTF-8/LC_CTYPE ] || localedef -i hi_IN -f UTF-8 build/locale/hi_IN.UTF-8 ||
    [ -f build/locale/hi_IN.UTF-8/LC_CTYPE ]
LOCPATH="$root/build/locale" NUMPL_WINE_LOCALE=hi_IN.UTF-8 NUMPL_WINE_DIR="$root/build/wine-utf8" \
    NUMPL_E2E_CODE_PAGE=65001 scripts/e2e.sh build/win32 test_code_page test_any_path
# Windows 10 so set runs even the shipped game in UTF-8: it takes no locale name from a manifest.
LOCPATH="$root/build/locale" NUMPL_WINE_LOCALE=hi_IN.UTF-8 NUMPL_WINE_DIR="$root/build/wine-utf8" \
    NUMPL_E2E_CODE_PAGE=65001 NUMPL_E2E_MANIFEST_CODE_PAGE=0 NUMPL_EXE="$root/build/win32-nocp/numpl.exe" \
    scripts/e2e.sh build/win32 test_code_page test_any_path

# The DPI scenario in a Wine prefix of its own set to that DPI, on a screen that holds the window.
dpi_scenario() {
    (
        . scripts/wine-env.sh
        numpl_wine_env "$root/build/$2"
        numpl_set_dpi "$1"
    )
    NUMPL_WINE_DIR="$root/build/$2" NUMPL_E2E_DPI="$1" NUMPL_E2E_SCREEN="$3" \
        scripts/e2e.sh build/win32 test_dpi
}
step "the window at 120 DPI"
dpi_scenario 120 wine-dpi120 1280x960x24
step "the window at 144 DPI"
dpi_scenario 144 wine-dpi 1536x1152x24

step "packages for Windows users: installer, uninstaller and zip under Wine"
scripts/test-packages.sh build/win32

step "the engine on both kinds of lanes of the 32-bit build, SSE2 and plain, under Wine"
scripts/test-lanes.sh build/native build/win32 build/win32-tests

step "fuzz smoke: puzzle file reader, settings, numpl-cli (rate, its inputs, canon, book, options), the engine against its reference"
scripts/fuzz.sh

step "generator stress check, 200 seeds, and valgrind"
scripts/stress.sh 200

step "all tests passed"
