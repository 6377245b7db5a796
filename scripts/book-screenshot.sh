#!/bin/sh
# The README's picture of a printed page: puzzles/book.html printed to PDF by Chromium's
# headless shell, its first page rendered by pdftoppm into docs/screenshots/book-page.png.
#   scripts/book-screenshot.sh [DPI]   (default 72)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
dpi=${1:-72}
work=$root/build/book-print
rm -rf "$work"
mkdir -p "$work"
sandbox=
[ "$(id -u)" = 0 ] && sandbox=--no-sandbox  # the sandbox refuses to run as root
chromium-headless-shell --headless $sandbox --disable-gpu --no-pdf-header-footer \
    --user-data-dir="$work/profile" --print-to-pdf="$work/book.pdf" "file://$root/puzzles/book.html" \
    >/dev/null 2>&1
pdftoppm -r "$dpi" -png -f 1 -l 1 -singlefile "$work/book.pdf" "$root/docs/screenshots/book-page"
pdfinfo "$work/book.pdf" | grep -E '^(Pages|Page size):'
