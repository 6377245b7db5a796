#!/bin/bash
# numpl-cli on every kind of input and output, as a user meets them: FIFOs, process
# substitution, folders and a closed standard input as input; a full device, a closed
# pipe, modes, links, long names and signals as output; the conventions of options. Each
# case of the table gives the command (run by bash in a fresh folder holding good.txt, a
# puzzle line, and game.csv, a puzzle file), the exit status, a fragment that standard
# error must hold ("" for nothing on it) and what standard output must be (- for
# anything); checks of the files afterwards follow the cases that touch files.
#   tests/cli_io_cases.sh CLI PUZZLES WORK
set -u
cli=$1
puzzles=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

good_line=$(head -9 "$puzzles/L01-01.csv" | tr -d ',\r\n')
good_rating=$("$cli" rate "$puzzles/L01-01.csv")
[ -n "$good_rating" ] || { echo "cannot rate $puzzles/L01-01.csv" >&2; exit 1; }
good_form=$("$cli" canon "$puzzles/L01-01.csv")

# A fresh folder for a case, with the inputs.
fresh() {
    dir=$work/$1
    rm -rf "$dir"
    mkdir -p "$dir"
    cd "$dir" || exit 1
    echo "$good_line" >good.txt
    cp "$puzzles/L01-01.csv" game.csv
    mkdir folder
}

# run NAME STATUS FRAGMENT STDOUT COMMAND
run() {
    local name=$1 status=$2 fragment=$3 expected=$4 command=$5
    current=$name
    fresh "$name"
    CLI=$cli timeout 60 bash -c "$command" >out.txt 2>err.txt
    local got=$?
    local err out
    err=$(cat err.txt)
    out=$(cat out.txt)
    if [ "$got" != "$status" ]; then
        fail "$name: '$command' ended with $got, expected $status; stderr: $err"
    elif [ -z "$fragment" ] && [ -n "$err" ]; then
        fail "$name: '$command' wrote on standard error: $err"
    elif [ -n "$fragment" ] && [[ "$err" != *"$fragment"* ]]; then
        fail "$name: '$command': standard error lacks '$fragment': $err"
    elif [ "$expected" != "-" ] && [ "$out" != "$expected" ]; then
        fail "$name: '$command' printed '$out', expected '$expected'"
    fi
}

# The folder of the last case holds exactly these names (besides its inputs).
holds() {
    local names
    names=$(ls -A | grep -v -x -e good.txt -e game.csv -e folder -e out.txt -e err.txt | tr '\n' ' ')
    [ "$names" = "$* " ] || [ "$names$*" = "" ] || fail "$current: the folder holds '$names', expected '$* '"
}

# Input: read once, as bytes, whatever it is.
for command in rate canon book; do
    run fifo-$command 0 "" - 'mkfifo f; cat game.csv >f & "$CLI" '$command' f'
done
run fifo-rate-output 0 "" "$good_rating" 'mkfifo f; cat game.csv >f & "$CLI" rate f'
run process-substitution 0 "" "$good_rating" '"$CLI" rate <(cat game.csv)'
run dev-stdin 0 "" "$good_rating" 'cat game.csv | "$CLI" rate /dev/stdin'
run stdin-puzzle-file 0 "" "$good_rating" '"$CLI" rate <game.csv'
run canon-dev-stdin 0 "" "$good_form" '"$CLI" canon /dev/stdin <game.csv'
# Read errors are errors, not empty input.
run rate-folder 2 "numpl-cli: cannot read folder: Is a directory" "" '"$CLI" rate folder'
run canon-folder 2 "numpl-cli: cannot read folder: Is a directory" "" '"$CLI" canon folder'
run book-folder 2 "numpl-cli: cannot read folder: Is a directory" "" '"$CLI" book folder'
run rate-good-then-folder 2 "cannot read folder" "$good_rating good.txt" '"$CLI" rate good.txt folder'
run stdin-folder 2 "numpl-cli: cannot read <stdin>: Is a directory" "" '"$CLI" rate <folder'
run stdin-closed 2 "numpl-cli: cannot read <stdin>: Bad file descriptor" "" '"$CLI" rate <&-'
run missing 2 "numpl-cli: cannot open missing.txt: No such file" "" '"$CLI" rate missing.txt'
# A byte order mark is skipped; UTF-16 is named.
run utf8-bom-line 0 "" "$good_rating" 'printf "\357\273\277%s\r\n" "$(cat good.txt)" >bom.txt; "$CLI" rate bom.txt'
run utf8-bom-file 0 "" "$good_rating" '{ printf "\357\273\277"; cat game.csv; } >bom.csv; "$CLI" rate bom.csv'
run utf16-le 2 "numpl-cli: u.csv: the text is UTF-16" "" 'iconv -f UTF-8 -t UTF-16LE game.csv >u.csv; "$CLI" rate u.csv'
run utf16-be-bom 2 "numpl-cli: u.txt: the text is UTF-16" "" 'iconv -f UTF-8 -t UTF-16 good.txt | dd conv=swab status=none >u.txt; "$CLI" canon u.txt'
# A second file's error comes after the first file's result, as a console shows them.
run order 2 "" "" '"$CLI" rate good.txt missing.txt >merged.txt 2>&1; status=$?; [ "$(head -c 2 merged.txt)" = "1 " ] && grep -q "^numpl-cli: cannot open missing.txt" merged.txt && exit $status'

# Output errors are found, by the writes and by the last flush.
run full-rate 2 "numpl-cli: cannot write the output: No space left on device" "" '"$CLI" rate good.txt >/dev/full'
run full-canon 2 "numpl-cli: cannot write the output: No space left on device" "" '"$CLI" canon good.txt >/dev/full'
run full-unique 2 "numpl-cli: cannot write the output: No space left on device" "" '"$CLI" canon --unique good.txt >/dev/full'
run full-generate 2 "numpl-cli: cannot write the output: No space left on device" "" '"$CLI" generate --count 3 --seed 1 >/dev/full'
run full-book 2 "numpl-cli: cannot write the output: No space left on device" "" '"$CLI" book good.txt >/dev/full'
run full-book-output 2 "numpl-cli: cannot write /dev/full: No space left on device" "" '"$CLI" book good.txt --output /dev/full'
run full-help 2 "numpl-cli: cannot write the output" "" '"$CLI" rate --help >/dev/full'
# A closed pipe with SIGPIPE ignored: no message, and no success either.
run closed-pipe 0 "" "" 'trap "" PIPE; { "$CLI" generate --count 500 --seed 1; echo $? >status; } | head -c 1 >/dev/null; wait; [ "$(cat status)" = 2 ]'

# --output: the mode, links, long names, /dev/stdout; no temporary file left.
run output-mode 0 "" "" 'echo old >b.html; chmod 600 b.html; "$CLI" book good.txt --output b.html && [ "$(stat -c %a b.html)" = 600 ] && grep -q "<!DOCTYPE html>" b.html'
holds b.html
run output-new-mode 0 "" "" 'umask 027; "$CLI" book good.txt --output b.html && [ "$(stat -c %a b.html)" = 640 ]'
holds b.html
run output-symlink 0 "" "" 'mkdir real; echo old >real/b.html; ln -s real/b.html b.html; "$CLI" book good.txt --output b.html && [ -L b.html ] && grep -q "<!DOCTYPE html>" real/b.html && [ -z "$(ls -A real | grep -v -x b.html)" ]'
holds b.html real
run output-hard-link 0 "" "" 'echo old >b.html; ln b.html c.html; "$CLI" book good.txt --output b.html && cmp -s b.html c.html && grep -q "<!DOCTYPE html>" c.html'
holds b.html c.html
long=$(printf 'n%.0s' $(seq 250)).html
run output-long-name 0 "" "" '"$CLI" book good.txt --output '"$long"' && grep -q "<!DOCTYPE html>" '"$long"
holds "$long"
run output-dev-stdout-pipe 0 "" "" '"$CLI" book good.txt --output /dev/stdout | grep -q "<!DOCTYPE html>"'
run output-dev-stdout-file 0 "" "" '"$CLI" book good.txt --output /dev/stdout >b.html; grep -q "<!DOCTYPE html>" b.html'
holds b.html
run output-refused 2 "e.txt:1: puzzle No.1 has several solutions" "" 'echo 1 >b.html; echo ................................................................................. >e.txt; "$CLI" book e.txt --output b.html'
holds b.html e.txt
[ "$(cat b.html)" = 1 ] || fail "output-refused: b.html was touched"
run output-no-folder 2 "numpl-cli: cannot write no/b.html: No such file or directory" "" '"$CLI" book good.txt --output no/b.html'
# A signal while the book is made or written takes the temporary file away; the file
# there stays as it was, and the status tells the signal.
for signal in TERM INT; do
    run signal-$signal 0 "" "" 'echo old >b.html; timeout --preserve-status -s '$signal' 1 "$CLI" book --level 8 --count 100 --seed 1 --output b.html 2>log; echo $? >status'
    holds b.html log status
    [ "$(cat b.html)" = old ] || fail "signal-$signal: b.html was touched"
done
[ "$(cat "$work/signal-TERM/status")" = 143 ] || fail "SIGTERM: status $(cat "$work/signal-TERM/status"), expected 143"
[ "$(cat "$work/signal-INT/status")" = 130 ] || fail "SIGINT: status $(cat "$work/signal-INT/status"), expected 130"

# generate: a ReduceNumber at the top of the range digs as far as it goes, every puzzle
# with empty cells.
run reduce-top 0 "" - '"$CLI" generate --count 10 --seed 4294967295 --reduce 2147483647 --debug >p.txt && [ "$(grep -c "^[0-9]*0[0-9]* " p.txt)" = 10 ]'

# Options.
run end-of-options 0 "" "$good_rating" '"$CLI" rate -- good.txt'
run dash-file 0 "" "$good_rating" 'cp good.txt ./-x.txt; "$CLI" rate -- -x.txt'
run equals-value 0 "" - '[ "$("$CLI" generate --count=2 --seed=1 | wc -l)" = 2 ]'
for command in rate generate canon book; do
    run help-$command 0 "" - 'LC_ALL=C "$CLI" '$command' --help | head -1 | grep -q "^usage: numpl-cli '$command' "'
done
run help-all 0 "" - '"$CLI" --help | grep -q "numpl-cli COMMAND --help"'
run file-dashes 0 "" "$good_rating" 'cp good.txt ./--; "$CLI" rate -- --'
run file-plus 0 "" "$good_rating" 'cp good.txt ./++; "$CLI" rate ++'
run help-first 0 "" - 'LC_ALL=C "$CLI" generate --help --count x | head -1 | grep -q "^usage: numpl-cli generate "'
run last-value 0 "" - '[ "$("$CLI" generate --count 5 --count=2 --seed 1 | wc -l)" = 2 ]'
run negative-value 0 "" - '"$CLI" generate --reduce -5 --seed 1 | grep -q " 1$"'
run missing-value 2 "numpl-cli: --count needs a number" "" '"$CLI" generate --count'
run operand 2 "numpl-cli: generate takes no operand, but got 'foo'" "" '"$CLI" generate foo'
run operand-after-end 2 "numpl-cli: generate takes no operand, but got '--csv'" "" '"$CLI" generate -- --csv'
run unknown-option 2 "numpl-cli: rate: unknown option --frame" "" '"$CLI" rate --frame'
run unknown-with-value 2 "numpl-cli: rate: unknown option --frame" "" '"$CLI" rate good.txt --frame=3'
run flag-value 2 "numpl-cli: --csv takes no value" "" '"$CLI" rate --csv=1'
run paper-upper 0 "" - '"$CLI" book --paper A4 good.txt | grep -q "size:A4"; "$CLI" book --paper LETTER good.txt | grep -q "size:letter"'
run symmetry-upper 0 "" - '[ "$("$CLI" generate --symmetry Mirror --seed 1)" = "$("$CLI" generate --symmetry mirror --seed 1)" ]'

# Control characters of option values and of files reach a terminal escaped, and a file
# or a pipe as they are.
run escape-terminal 0 "" - 'script -qec "\"\$CLI\" book --paper \$(printf \"\\033[2J\") good.txt; \"\$CLI\" rate \$(printf \"\\033]0;x\\007\")" /dev/null >typescript; grep -q "bad value .\\\\x1B\[2J." typescript && grep -q "cannot open \\\\x1B\]0;x\\\\x07" typescript && ! grep -q "$(printf "\\033")" typescript'
run escape-unique 0 "" - 'printf "%s \033[31mred\n" "$(cat good.txt)" >e.txt; script -qec "\"\$CLI\" canon --unique e.txt" /dev/null >typescript; grep -q "\\\\x1B\[31mred" typescript && "$CLI" canon --unique e.txt 2>/dev/null | grep -q "$(printf "\033")"'
run escape-pipe 2 "$(printf '\033')" "" '"$CLI" book --paper "$(printf "\033[2J")"'

if [ "$failures" != 0 ]; then
    echo "$failures cases failed" >&2
    exit 1
fi
