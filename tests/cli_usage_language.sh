#!/bin/bash
# numpl-cli's usage in the language of the environment: LC_ALL, LC_MESSAGES and LANG in
# that order, the first set and not empty deciding; Japanese for "ja" and "ja_...". Each
# case of the table gives the three ("-" for unset) and the language; the whole usage, a
# command's --help and the usage of a missing command must all be in it.
#   tests/cli_usage_language.sh CLI
set -u
cli=$1
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# LC_ALL LC_MESSAGES LANG LANGUAGE
cases="
- - ja_JP.UTF-8 ja
C - ja_JP.UTF-8 en
- ja_JP.UTF-8 C ja
- - - en
'' - ja_JP.UTF-8 ja
- '' ja ja
- C ja_JP.UTF-8 en
- - ja_JP.eucJP ja
- - jam en
- - en_US.UTF-8 en
"

# The usage as the environment of a case gives it: OUT holds standard output, standard
# error after it.
usage() {
    local all=$1 messages=$2 lang=$3
    shift 3
    local env=(env -u LC_ALL -u LC_MESSAGES -u LANG -u LANGUAGE)
    [ "$all" = - ] || env+=("LC_ALL=${all//\'/}")
    [ "$messages" = - ] || env+=("LC_MESSAGES=${messages//\'/}")
    [ "$lang" = - ] || env+=("LANG=${lang//\'/}")
    "${env[@]}" "$cli" "$@" 2>&1
}

while read -r all messages lang language; do
    [ -n "$all" ] || continue
    if [ "$language" = ja ]; then
        start="使い方 numpl-cli" words=("LEVEL はレベル" "ReduceNumber の設定" "終了ステータス")
    else
        start="usage: numpl-cli" words=("LEVEL the Level" "ReduceNumber setting" "Exit status")
    fi
    whole=$(usage "$all" "$messages" "$lang" --help)
    rate=$(usage "$all" "$messages" "$lang" rate --help)
    generate=$(usage "$all" "$messages" "$lang" generate --help)
    missing=$(usage "$all" "$messages" "$lang")
    case="LC_ALL=$all LC_MESSAGES=$messages LANG=$lang"
    [ "${whole%%$'\n'*}" = "$start rate [--csv] [FILE...]" ] || fail "$case: --help begins '${whole%%$'\n'*}'"
    [ "${rate%%$'\n'*}" = "$start rate [--csv] [FILE...]" ] || fail "$case: rate --help begins '${rate%%$'\n'*}'"
    [ "${missing%%$'\n'*}" = "$start rate [--csv] [FILE...]" ] || fail "$case: no command gives '${missing%%$'\n'*}'"
    [[ "$rate" == *"${words[0]}"* && "$generate" == *"${words[1]}"* && "$whole" == *"${words[2]}"* ]] ||
        fail "$case: the usage lacks '${words[*]}'"
done <<<"$cases"
[ "$failures" = 0 ]
