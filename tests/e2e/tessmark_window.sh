#!/usr/bin/env bash
# Starts Tessmark in a virtual X server. Without the launcher's arguments its
# window shows, then the request to start from Kavelo, and OK ends it. With
# them (a second copy must end by itself) a prepared template is opened with
# the keyboard, a photo is dragged with the mouse, Ctrl+S saves, and the saved
# file holds the photo at its new place.
#   tessmark_window.sh <Tessmark program> <config.xml> <Passport.ini> [screenshot-prefix]
set -u

debug_shot=${TESSMARK_E2E_DEBUG:-}
source "$(dirname "$0")/xdriver.sh"

if [ "${1:-}" = "--inside" ]; then
    tessmark=$2
    work=$3
    screenshots=$4
    arguments=("/prtVarnholt Lumo 40" "/save$work/save/" "/cfg$work/config.xml")

    # Without arguments: the main window, then message 108 over it; OK ends the program.
    "$tessmark" &
    pid=$!
    trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null' EXIT
    message Tessmark
    shot no-arguments
    # OK, until the message has the keyboard.
    for _ in 1 2 3; do
        xdotool windowfocus "$MESSAGE" 2>/dev/null
        sleep 0.3
        keys Return
        ended "$pid" 15 && break
    done
    kill -0 "$pid" 2>/dev/null && fail "Tessmark did not end after the request to start from Kavelo"
    [ "$ENDED" = 0 ] || fail "Tessmark ended with $ENDED after the request to start from Kavelo"

    "$tessmark" "${arguments[@]}" &
    pid=$!
    window Tessmark
    # A second copy ends by itself, silently; the first keeps running.
    timeout 20 "$tessmark" "${arguments[@]}" \
        || fail "the second Tessmark did not end by itself with exit code 0"
    kill -0 "$pid" 2>/dev/null || fail "the first Tessmark ended when the second started"
    shot started

    # Open: the second paper (4x6), its only template.
    open_passport
    shot opened

    # Photo A lies at the sheet's top left: the first pixel of the empty photo
    # colour. Drag it right, short of photo B.
    first_photo
    x=$PHOTO_X
    y=$PHOTO_Y
    xdotool mousemove --sync "$x" "$y" mousedown 1
    for step in 10 20 30 40; do
        xdotool mousemove --sync $((x + step)) "$y"
        sleep 0.1
    done
    xdotool mouseup 1
    sleep 0.5
    keys ctrl+s
    sleep 1
    shot saved
    # A refusal would show a message titled with the program's name.
    xdotool search --onlyvisible --name '^Tessmark$' >/dev/null 2>&1 \
        && fail "the save showed a message"

    file="$work/save/Lumo40/IDPhoto/none/4x6/Passport/1844x1240/Passport.ini"
    grep -a -q $'^viewport=0,0,400,500\r$' "$file" && fail "photo A is still at 0,0 in $file"
    # 40 screen pixels at the 25 % zoom: 160 printer pixels to the right.
    grep -a -q $'^viewport=160,0,400,500\r$' "$file" || {
        tr '\r\0' '~@' < "$file"
        fail "the saved file does not hold photo A at 160,0"
    }
    echo "PASS: Tessmark refused to start alone, ran once, and saved a dragged photo"
    exit 0
fi

tessmark=$1
config=$2
template=$3
screenshots=${4:-}
require_tools Xvfb xdotool import convert

prepare_work
place_passport "$config" "$template"
virtual_x 120 bash "$0" --inside "$tessmark" "$work" "$screenshots"
