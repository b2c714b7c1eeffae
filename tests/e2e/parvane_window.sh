#!/usr/bin/env bash
# Starts Parvane in a virtual X server as Kavelo starts it (a second copy must
# end by itself), creates a package of two items through the keyboard and the
# mouse, saves it and compares the file byte for byte.
#   parvane_window.sh <Parvane program> <config.xml> [screenshot.png]
set -u

debug_shot=${PARVANE_E2E_DEBUG:-}
source "$(dirname "$0")/xdriver.sh"

if [ "${1:-}" = "--inside" ]; then
    parvane=$2
    work=$3
    screenshot=$4
    "$parvane" "/prtVarnholt Lumo 40" "/save$work/save/" "/cfg$work/config.xml" &
    pid=$!
    trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null' EXIT

    window Parvane
    main=$WINDOW
    # A second copy ends by itself, silently; the first keeps running.
    timeout 20 "$parvane" "/prtVarnholt Lumo 40" "/save$work/save/" "/cfg$work/config.xml" \
        || fail "the second Parvane did not end by itself with exit code 0"
    kill -0 "$pid" 2>/dev/null || fail "the first Parvane ended when the second started"
    # New: the first paper, a name, OK.
    keys ctrl+n
    window New
    keys Down Tab
    xdotool type --delay 150 'Wedding'
    keys Return
    closed New
    # Add (two tabs from New past the disabled Save): "Full bleed print", three prints.
    window Parvane
    keys Tab Tab space
    window 'Add - 3.5x5'
    keys Down Up Tab Tab 3 Return
    closed 'Add - 3.5x5'
    # Add again: "Border", once, without logo.
    window Parvane
    keys space
    window 'Add - 3.5x5'
    keys Down Up Down Tab Tab Tab space Return
    closed 'Add - 3.5x5'
    [ -n "$screenshot" ] && import -window root "$screenshot"
    # Save through the File menu with the mouse.
    window Parvane
    eval "$(xdotool getwindowgeometry --shell "$main")"
    xdotool mousemove --sync $((X + 18)) $((Y + 10)) click 1
    sleep 0.5
    keys s
    # Saved, so Esc ends the program without a question.
    window Parvane
    keys Escape
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.2
    done
    kill -0 "$pid" 2>/dev/null && fail "Parvane did not end on Esc after saving"

    file="$work/save/Lumo40/PackagePrint/3x5/Wedding.txt"
    [ -f "$file" ] || fail "no package file at $file"
    printf '[print1]\r\nlayout=Full bleed\r\nlocation=printer\r\nqty=3\r\n[print2]\r\nlayout=Border\r\nlocation=printer\r\nlogo=0\r\n' > "$work/expected.txt"
    if ! cmp "$file" "$work/expected.txt"; then
        echo "--- written:"; od -c "$file" | head -20
        fail "the package file differs from the expected bytes"
    fi
    echo "PASS: a package made with keyboard and mouse was saved byte for byte"
    exit 0
fi

parvane=$1
config=$2
screenshot=${3:-}
require_tools Xvfb xdotool
[ -z "$screenshot" ] || command -v import >/dev/null || screenshot=

prepare_work
cp "$config" "$work/config.xml"
mkdir -p "$work/save"
virtual_x 90 bash "$0" --inside "$parvane" "$work" "$screenshot"
