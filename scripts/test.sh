#!/bin/sh
# Installs what is missing, builds every tree and runs every test:
#   native unit tests, the engine tests and the differential test again on the plain
#   lanes that the 32-bit build runs, the native tests under AddressSanitizer and
#   UndefinedBehaviorSanitizer,
#   numpl-cli.exe under Wine against the native tool, the puzzle book printed to PDF by a
#   real browser, the end-to-end tests of numpl.exe,
#   the packages for Windows users (zip and installer), a short fuzzing smoke and a small
#   generator stress check.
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
wineserver -w

step "the puzzle book printed by a real browser (Chromium's headless shell), read back from the PDF"
python3 tests/book/test_book.py build/native/numpl-cli

if [ -x scripts/e2e.sh ]; then
    step "end-to-end tests of numpl.exe under Wine"
    scripts/e2e.sh build/win32
fi

step "the texts on a system of another language (English locale, code page 1252)"
# The shipped game, and one whose manifest asks for no code page, as Windows 10 treats it.
cmake -S . -B build/win32-nocp -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DCMAKE_BUILD_TYPE=Release \
    -DNUMPL_ACTIVE_CODE_PAGE=OFF
cmake --build build/win32-nocp -j "$jobs" --target numpl
NUMPL_WINE_LOCALE=en_US.UTF-8 NUMPL_WINE_DIR="$root/build/wine-en" NUMPL_E2E_CODE_PAGE=1252 \
    scripts/e2e.sh build/win32 test_code_page
NUMPL_WINE_LOCALE=en_US.UTF-8 NUMPL_WINE_DIR="$root/build/wine-en" NUMPL_E2E_CODE_PAGE=1252 \
    NUMPL_E2E_MANIFEST_CODE_PAGE=0 NUMPL_EXE="$root/build/win32-nocp/numpl.exe" \
    scripts/e2e.sh build/win32 test_code_page

step "the window at 144 DPI"
(
    . scripts/wine-env.sh
    numpl_wine_env "$root/build/wine-dpi"
    numpl_set_dpi 144
)
NUMPL_WINE_DIR="$root/build/wine-dpi" NUMPL_E2E_DPI=144 NUMPL_E2E_SCREEN=1536x1152x24 \
    scripts/e2e.sh build/win32 test_dpi

step "packages for Windows users: installer, uninstaller and zip under Wine"
scripts/test-packages.sh build/win32

step "fuzz smoke: puzzle file reader, settings read, numpl-cli rate, the engine against its reference"
scripts/fuzz.sh

step "generator stress check, 200 seeds, and valgrind"
scripts/stress.sh 200

step "all tests passed"
