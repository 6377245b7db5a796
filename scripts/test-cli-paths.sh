#!/bin/sh
# numpl-cli.exe under Wine on paths and texts of letters that no code page holds (é, ü, ł,
# Cyrillic, 说 of no JIS table, 🧩 past U+FFFF), in a Japanese and in an English Wine
# prefix: rate, canon, book and generate --files must do what the native tool does on the
# same files, with the paths given relative and full, straight and through cmd.exe as a
# user types them, and wildcards expanded as the README says.
#   scripts/test-cli-paths.sh [NATIVE_BUILD [WIN32_BUILD]]   (default build/native build/win32)
# NUMPL_CLI_WINE_JA and NUMPL_CLI_WINE_EN choose the folders of the two prefixes (default
# build and build/wine-en, those of the test command).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
native=$(cd "${1:-build/native}" && pwd)/numpl-cli
win32=$(cd "${2:-build/win32}" && pwd)
exe=$win32/numpl-cli.exe
work=$win32/cli-paths
. scripts/wine-env.sh

fail() {
    echo "test-cli-paths: $*" >&2
    exit 1
}

# subst TEXT FROM TO: TEXT with every FROM replaced by TO, all taken literally.
subst() {
    rest=$1
    out=
    while :; do
        case $rest in
            *"$2"*)
                out=$out${rest%%"$2"*}$3
                rest=${rest#*"$2"}
                ;;
            *)
                printf '%s' "$out$rest"
                return
                ;;
        esac
    done
}

# What numpl-cli.exe prints into a pipe, from what the native tool printed (UTF-8):
# Shift-JIS, each letter that code page 932 lacks as <U+XXXX>, bytes that are no UTF-8 as
# they are; with HOW cmd or full the
# paths as typed in cmd.exe ('\' for '/'), with full also FROM (the native tree) as TO.
pipe_form() {
    python3 -c '
import codecs, sys
how, old, new = sys.argv[1:4]
def escape(e):
    # Bytes of the input that are no UTF-8 (Shift-JIS that canon --unique prints) stay.
    return (b"".join(bytes([ord(c) - 0xDC00]) if 0xDC80 <= ord(c) <= 0xDCFF else b"<U+%04X>" % ord(c)
                     for c in e.object[e.start:e.end]), e.end)
codecs.register_error("escape", escape)
text = sys.stdin.buffer.read().decode("utf-8", "surrogateescape")
if how == "full":
    text = text.replace(old, new)
if how != "direct":
    text = text.replace("/", "\\")
sys.stdout.buffer.write(text.encode("cp932", "escape"))
' "$@"
}

# Two copies of the same files, one for each tool, so that what each writes can be compared.
make_tree() {
    rm -rf "$1"
    mkdir -p "$1/josé" "$1/Дмитрий 说" "$1/🧩 ł" "$1/Rätsel für Oma 🧩" "$1/Übung ł 说 🧩" "$1/puzzles"
    cp puzzles/L05-01.csv "$1/josé/パズル.csv"
    # Puzzle lines, one twice, one with Shift-JIS text after its 81 digits (説明), which
    # canon --unique prints as it is.
    grep -E '^[0-9.]{81}' tests/data/cli_sample.txt | cut -c1-81 | head -n 5 >"$1/lines"
    {
        head -n 4 "$1/lines"
        head -n 1 "$1/lines"
        printf '%s \220\340\226\276\n' "$(sed -n 5p "$1/lines")"
    } >"$1/Дмитрий 说/ü 🧩.txt"
    rm "$1/lines"
    cp puzzles/L01-01.csv "$1/🧩 ł/a1.csv"
    cp puzzles/L02-01.csv "$1/🧩 ł/B2.csv"
    cp puzzles/L03-01.csv "$1/🧩 ł/ü3.csv"
    cp puzzles/L04-01.csv "$1/🧩 ł/ł-long.csv"
    cp puzzles/L*.csv "$1/puzzles/"
}

# run_case HOW NATIVE_ARGS WINE_ARGS: the native tool on NATIVE_ARGS in the native tree and
# numpl-cli.exe on WINE_ARGS in the Wine tree must both succeed and give the same
# standard output and error (in pipe_form), and leave the same files. The arguments are
# shell words; '@' stands for the tree's folder: none for HOW direct (wine numpl-cli.exe
# ARGS) and cmd (wine cmd /c numpl-cli.exe ARGS, '\' for '/' in WINE_ARGS), the full path
# for full (through cmd.exe, the Windows path from winepath).
run_case() {
    how=$1
    nat_at=
    win_at=
    wine_args=$3
    if [ "$how" = full ]; then
        nat_at=$work/native/
        win_at=$wine_tree\\
    fi
    [ "$how" = direct ] || wine_args=$(subst "$wine_args" / '\')
    nat_args=$(subst "$2" @ "$nat_at")
    wine_args=$(subst "$wine_args" @ "$win_at")
    nat_rc=0
    (cd "$work/native" && eval "set -- $nat_args" && "$native" "$@") >"$work/native.out" 2>"$work/native.err" ||
        nat_rc=$?
    # Every case is one that works: two tools failing alike would prove nothing.
    [ "$nat_rc" = 0 ] || { cat "$work/native.err" >&2; fail "the native tool failed on $nat_args"; }
    wine_rc=0
    if [ "$how" = direct ]; then
        (cd "$work/wine" && eval "set -- $wine_args" && wine "$exe" "$@") >"$work/wine.out" 2>"$work/wine.err" ||
            wine_rc=$?
    else
        (cd "$work/wine" && eval "set -- $wine_args" && wine cmd /c "$wine_exe" "$@") >"$work/wine.out" \
            2>"$work/wine.err" || wine_rc=$?
    fi
    for stream in out err; do
        pipe_form "$how" "$work/native/" "$wine_tree\\" <"$work/native.$stream" >"$work/want.$stream"
        if ! tr -d '\r' <"$work/wine.$stream" | cmp -s - "$work/want.$stream"; then
            echo "test-cli-paths: $LC_ALL, $how: numpl-cli.exe $wine_args: std$stream differs from the native tool's:" >&2
            tr -d '\r' <"$work/wine.$stream" | diff "$work/want.$stream" - >&2 || true
            exit 1
        fi
    done
    [ "$wine_rc" = 0 ] || fail "$LC_ALL, $how: numpl-cli.exe $wine_args: exit status $wine_rc"
    diff -r "$work/native" "$work/wine" >&2 ||
        fail "$LC_ALL, $how: numpl-cli.exe $wine_args: the files written differ from the native tool's"
}

# Each command in the spellings of its paths given before it. (The folder of generate
# --files is joined to a file's name by '\' on Windows, '/' elsewhere: given straight,
# without a separator of its own, it prints otherwise.)
commands() {
    cat <<'EOF'
direct cmd full|rate '@josé/パズル.csv' '@Дмитрий 说/ü 🧩.txt' '@🧩 ł/ł-long.csv'
direct cmd full|rate --csv '@Дмитрий 说/ü 🧩.txt' '@josé/パズル.csv'
direct cmd full|canon '@Дмитрий 说/ü 🧩.txt' '@🧩 ł/a1.csv'
direct cmd full|canon --unique '@Дмитрий 说/ü 🧩.txt'
direct cmd full|book --title 'Rätsel für Oma 🧩' --per-page 2 --output '@Rätsel für Oma 🧩/本 ł.html' '@josé/パズル.csv' '@Дмитрий 说/ü 🧩.txt'
cmd full|generate --count 2 --seed 3 --files '@Übung ł 说 🧩'
direct cmd full|generate --count 1 --seed 5 --csv --files '@Übung ł 说 🧩/'
EOF
}

# Wildcards, typed in cmd.exe: HOW|what the native tool is given|what cmd.exe is given.
# Names sort as upper case (a1, B2, ü3, ł-long), not by their bytes (B2 before a1).
wildcards() {
    cat <<'EOF'
cmd|rate --csv puzzles/*.csv|rate --csv 'puzzles/*.csv'
cmd|rate '🧩 ł/a1.csv' '🧩 ł/B2.csv' '🧩 ł/ü3.csv'|rate '🧩 ł/??.csv'
cmd|canon '🧩 ł/a1.csv' '🧩 ł/B2.csv' '🧩 ł/ü3.csv' '🧩 ł/ł-long.csv' 'josé/パズル.csv'|canon '🧩 ł/*' 'josé/パ?ル.csv'
full|rate '@🧩 ł/a1.csv' '@🧩 ł/B2.csv' '@🧩 ł/ü3.csv' '@🧩 ł/ł-long.csv'|rate '@🧩 ł/*.csv'
cmd|book --title 'Rätsel für Oma 🧩' --output 'Rätsel für Oma 🧩/Übung.html' 'josé/パズル.csv' '🧩 ł/a1.csv' '🧩 ł/B2.csv'|book --title 'Rätsel für Oma 🧩' --output 'Rätsel für Oma 🧩/Übung.html' 'josé/*.csv' '🧩 ł/?1.csv' '🧩 ł/b2.*'
EOF
}

run_prefix() {
    numpl_wine_env "$1"
    wine_tree=$(winepath -w "$work/wine")
    wine_exe=$(winepath -w "$exe")
    commands | while IFS='|' read -r spellings line; do
        for how in $spellings; do
            run_case "$how" "$line" "$line"
        done
    done
    wildcards | while IFS='|' read -r how nat_args wine_args; do
        run_case "$how" "$nat_args" "$wine_args"
    done

    # Into a pipe a letter outside code page 932 is its escape, never a look-alike (é as
    # e would name the folder jose); the Shift-JIS of パズル stays as it was.
    rc=0
    (cd "$work/wine" && wine "$exe" rate 'josé/パズル说🧩.csv') >"$work/wine.out" 2>"$work/wine.err" || rc=$?
    printf 'numpl-cli: cannot open jos<U+00E9>/\203p\203Y\203\213<U+8BF4><U+1F9E9>.csv: No such file or directory\r\n' \
        >"$work/want.err"
    [ "$rc" = 2 ] && [ ! -s "$work/wine.out" ] && cmp -s "$work/wine.err" "$work/want.err" ||
        { od -c "$work/wine.err" >&2; fail "$LC_ALL: a missing file in josé: exit status $rc or another message"; }

    # A pattern that matches nothing is told by its name, and nothing is read.
    rc=0
    (cd "$work/wine" && wine cmd /c "$wine_exe" rate 'josé\*.txt' '🧩 ł\a1.csv') >"$work/wine.out" \
        2>"$work/wine.err" || rc=$?
    printf 'numpl-cli: no file matches jos<U+00E9>\\*.txt\r\n' >"$work/want.err"
    [ "$rc" = 2 ] && [ ! -s "$work/wine.out" ] && cmp -s "$work/wine.err" "$work/want.err" ||
        { od -c "$work/wine.err" >&2; fail "$LC_ALL: a pattern without a match: exit status $rc or another message"; }

    # In a console (script(1) gives Wine a terminal) the path reads as it is.
    (cd "$work/wine" && script -qec "wine '$exe' rate 'josé/说.csv'" /dev/null) >"$work/console.out" || true
    grep -qF 'cannot open josé/说.csv' "$work/console.out" ||
        { cat -v "$work/console.out" >&2; fail "$LC_ALL: in a console the path of josé/说.csv is not as given"; }
    # The usage in the user's language, Japanese in the Japanese prefix and English in the
    # other, in Shift-JIS into a pipe.
    case $LC_ALL in ja*) want='使い方 numpl-cli rate ' ;; *) want='usage: numpl-cli rate ' ;; esac
    wine "$exe" rate --help 2>/dev/null | iconv -f CP932 -t UTF-8 | head -1 | grep -qF "$want" ||
        fail "$LC_ALL: rate --help does not begin with '$want'"
    echo "numpl-cli.exe in $LC_ALL: the native tool's results on paths of any letters, wildcards expanded"
}

mkdir -p "$work"
make_tree "$work/native"
make_tree "$work/wine"
(NUMPL_WINE_LOCALE=ja_JP.UTF-8 && run_prefix "${NUMPL_CLI_WINE_JA:-$root/build}")
(NUMPL_WINE_LOCALE=en_US.UTF-8 && run_prefix "${NUMPL_CLI_WINE_EN:-$root/build/wine-en}")
