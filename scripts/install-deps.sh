#!/bin/sh
# Installs, as root on Debian 12, every package the build and the tests need.
# Packages already present are skipped; nothing is downloaded when all are there.
set -eu

packages="cmake make g++ libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev \
mingw-w64 g++-mingw-w64-i686 g++-mingw-w64-i686-posix googletest wine wine32:i386 wine64 fonts-wine fonts-noto-cjk \
xvfb xdotool x11-utils imagemagick locales python3 valgrind nsis parallel \
chromium-headless-shell poppler-utils libcli11-dev"

missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing="$missing $p"
done

need_i386=0
dpkg --print-foreign-architectures | grep -qx i386 || need_i386=1

if [ -n "$missing" ] || [ "$need_i386" = 1 ]; then
    if [ "$(id -u)" != 0 ]; then
        echo "install-deps: missing packages:$missing; run this script as root" >&2
        exit 1
    fi
    [ "$need_i386" = 1 ] && dpkg --add-architecture i386
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    # shellcheck disable=SC2086
    apt-get install -y --no-install-recommends $missing
fi

# Japanese for the game; English for the tests of a system of another language.
for loc in ja_JP en_US; do
    locale -a 2>/dev/null | grep -qix "$loc.utf8" && continue
    if [ "$(id -u)" != 0 ]; then
        echo "install-deps: locale $loc.UTF-8 missing; run this script as root" >&2
        exit 1
    fi
    if grep -q "^# *$loc.UTF-8 UTF-8" /etc/locale.gen 2>/dev/null; then
        sed -i "s/^# *\($loc.UTF-8 UTF-8\)/\1/" /etc/locale.gen
        locale-gen
    else
        localedef -i "$loc" -f UTF-8 "$loc.UTF-8"
    fi
done
