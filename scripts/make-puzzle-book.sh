#!/bin/sh
# Makes the puzzle book in puzzles/: five puzzles of each Level 1 to 10, made by numpl-cli
# generate --level with fixed seeds, and puzzles/book.html, the same puzzles with their
# solutions to print (numpl-cli book); then checks every file with the book tests (one
# solution by a brute-force count, the Level of its name, the writer's bytes, the page).
# Where the puzzle files are there already, only book.html is written anew.
# The seeds give these puzzles on every platform: numpl-cli.exe makes the same files.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
jobs=$(nproc 2>/dev/null || echo 2)
book=puzzles

cmake -S . -B build/native -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/native -j "$jobs" --target numpl-cli game_tests >/dev/null
if ls "$book"/L*.csv >/dev/null 2>&1; then
    echo "make-puzzle-book: $book/ holds puzzle files already; they stay, $book/book.html is written anew" >&2
else
    mkdir -p "$book"
    for level in 1 2 3 4 5 6 7 8 9 10; do
        build/native/numpl-cli generate --level "$level" --count 5 --seed "$level" --files "$book"
    done
fi
build/native/numpl-cli book --output "$book/book.html" "$book"/L*.csv
ctest --test-dir build/native -R '^(PuzzleBook\.|cli_book$)' --output-on-failure
