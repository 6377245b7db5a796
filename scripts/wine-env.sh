# Sourced, not run: the Wine environment of numpl.
#   . scripts/wine-env.sh
#   numpl_wine_env build     # prefix in build/wineprefix, made when missing
# Exports WINEPREFIX, WINEDEBUG, LC_ALL and WINEDLLOVERRIDES for every Wine command that
# follows (the game, test drivers, wine reg, wineserver). DISPLAY is left as it is.

numpl_wine_env() {
    if [ $# -ne 1 ] || [ -z "$1" ]; then
        echo "numpl_wine_env: usage: numpl_wine_env FOLDER (the prefix is FOLDER/wineprefix)" >&2
        return 2
    fi
    mkdir -p "$1" || return 1
    WINEPREFIX="$(cd "$1" && pwd)/wineprefix"
    # Shift-JIS as the ANSI code page: Wine takes it from LC_ALL first. NUMPL_WINE_LOCALE
    # chooses another, as the tests of a system of another language do.
    WINEDEBUG=-all
    LC_ALL=${NUMPL_WINE_LOCALE:-ja_JP.UTF-8}
    WINEDLLOVERRIDES="mscoree,mshtml="
    export WINEPREFIX WINEDEBUG LC_ALL WINEDLLOVERRIDES

    [ -f "$WINEPREFIX/system.reg" ] && return 0
    if command -v flock >/dev/null 2>&1; then
        # One maker at a time; a second caller waits and then finds the prefix made.
        (
            flock 9
            numpl_make_wineprefix
        ) 9>"$WINEPREFIX.lock"
    else
        numpl_make_wineprefix
    fi
}

# Once per prefix: Wine draws the frames itself (no window manager, no 2 s stalls on
# closing windows), and the caption buttons get their font.
numpl_make_wineprefix() {
    [ -f "$WINEPREFIX/system.reg" ] && return 0
    echo "numpl: creating the Wine prefix $WINEPREFIX (about 10 s)" >&2
    wineboot -i >/dev/null 2>&1 || { echo "numpl: wineboot failed" >&2; return 1; }
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1 ||
        { echo "numpl: could not set Managed=N" >&2; return 1; }
    mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
    if [ -f /usr/share/wine/fonts/marlett.ttf ]; then
        cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    else
        echo "numpl: marlett.ttf missing (package fonts-wine); caption buttons will show letters" >&2
    fi
    # Let the registry reach the disk before anyone reads the prefix.
    wineserver -w
}

# The DPI of the prefix's screen (HKCU\Control Panel\Desktop LogPixels), for the
# programs started after it. Needs numpl_wine_env first.
numpl_set_dpi() {
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1 ||
        { echo "numpl: could not set LogPixels to $1" >&2; return 1; }
    wineserver -w
}
