#!/usr/bin/env bash
# Installs the built suite into a temporary prefix, as the Debian package lays
# it out, and starts the installed `kavelo` from another folder in a virtual X
# server: it reads the installed sample configuration, and for each of the
# sample's printers, chosen in its list in turn, a tool started from it gets
# that printer and the installed configuration and opens its window. Set to
# German, its folder dialog (Qt's own) has its German title.
#   installed_kavelo.sh <cmake> <build folder>
set -u

debug_shot=${INSTALLED_E2E_DEBUG:-}
source "$(dirname "$0")/xdriver.sh"

# The sample's printers in their order, and the tool started for each: the
# first or the second item of the tool list.
rounds=("Varnholt Lumo 40|1|Tessmark" "Varnholt Lumo 62|2|Parvane"
    "Varnholt Lumo 80 Duplex|1|Tessmark")

if [ "${1:-}" = "--inside" ]; then
    prefix=$2
    work=$3
    private=$prefix/lib/varnholt-studio
    cd "$work" || exit 1
    "$prefix/bin/kavelo" &
    kavelo=$!
    child=""
    trap 'kill $child "$kavelo" 2>/dev/null; wait "$kavelo" 2>/dev/null' EXIT
    window Kavelo
    main=$WINDOW
    eval "$(xdotool getwindowgeometry --shell "$main")"
    # The save folder first, through "Browse Folder".
    keys Tab space
    window 'Find Directory.*'
    xdotool type --delay 50 "$work/save folder"
    keys Return
    closed 'Find Directory.*'
    for index in "${!rounds[@]}"; do
        IFS='|' read -r printer item tool <<<"${rounds[index]}"
        window Kavelo
        # The printer box's list, opened with the mouse: its entry at the index.
        click $((X + 200)) $((Y + 50))
        keys Home
        for ((i = 0; i < index; i++)); do
            keys Down
        done
        keys Return
        # The tool list's items lie in cells 120 pixels wide.
        click $((X + 71 + (item - 1) * 120)) $((Y + 207))
        # Started detached, the tool is no child of Kavelo: found by its path.
        for _ in $(seq 50); do
            child=$(pgrep -f -- "^$private/$tool " | head -n 1)
            [ -n "$child" ] && break
            sleep 0.2
        done
        [ -n "$child" ] || fail "no tool started for $printer"
        mapfile -t arguments < <(tr '\0' '\n' <"/proc/$child/cmdline")
        [ "${arguments[0]}" = "$private/$tool" ] \
            || fail "for $printer Kavelo started ${arguments[0]}, not $private/$tool"
        [ "${arguments[1]}" = "/prt$printer" ] \
            || fail "the printer's entry started ${arguments[*]}, not one for $printer"
        [ "${arguments[2]}" = "/save$work/save folder" ] \
            || fail "the tool was not given the save folder: ${arguments[*]}"
        [ "${arguments[3]}" = "/cfg$private/config.xml" ] \
            || fail "the tool was not given the installed configuration: ${arguments[*]}"
        window "$tool"
        kill "$child"
        for _ in $(seq 50); do
            kill -0 "$child" 2>/dev/null || break
            sleep 0.2
        done
        child=""
    done
    kill "$kavelo"
    wait "$kavelo" 2>/dev/null

    # In German, Qt's own dialogs speak German too: its translations are found
    # where Debian installs them once Kavelo's own lie beside it.
    mkdir -p "$XDG_CONFIG_HOME/Varnholt/Kavelo"
    printf '[language]\r\nname=DEU\r\n' >"$XDG_CONFIG_HOME/Varnholt/Kavelo/user_config.ini"
    "$prefix/bin/kavelo" &
    kavelo=$!
    window Kavelo
    keys Tab space
    window 'Verzeichnis suchen.*'
    keys Escape
    echo "PASS: the installed Kavelo listed the sample's printers, started their tools and spoke German"
    exit 0
fi

cmake=$1
build=$2
require_tools Xvfb xdotool
prepare_work
export HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CACHE_HOME="$work/home/cache"
# Blanks and accents in the prefix and the save folder: the starter and the
# tool's command line keep them whole.
prefix="$work/opt/Studio Süd"
env -u DESTDIR "$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || {
    cat "$work/install.log"
    fail "cmake --install failed"
}
private=$prefix/lib/varnholt-studio
for file in Kavelo Tessmark Parvane kavelo-cli; do
    [ -x "$private/$file" ] || fail "$private/$file is not installed"
done
for file in KaveloDEU.qm TessmarkDEU.qm ParvaneDEU.qm; do
    [ -f "$private/$file" ] || fail "$private/$file is not installed"
done
[ "$(readlink "$private/config.xml")" = "$prefix/etc/varnholt-studio/config.xml" ] \
    || fail "$private/config.xml does not lead to $prefix/etc/varnholt-studio/config.xml"
cmp -s "$private/config.xml" "$build/bin/config.xml" || fail "the installed config.xml is not the sample"
version=$(cd / && env -u QT_QPA_PLATFORM "$prefix/bin/kavelo-cli" --version) || fail "the installed kavelo-cli does not start"
[[ $version == "kavelo-cli "* ]] || fail "kavelo-cli --version printed \"$version\""
mkdir -p "$work/save folder"
virtual_x 120 bash "$0" --inside "$prefix" "$work"
