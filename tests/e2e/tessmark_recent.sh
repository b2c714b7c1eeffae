#!/usr/bin/env bash
# The recent templates in Tessmark's real window: a template opened through
# Ctrl+O is in the File menu after a restart, where Alt+F 1 opens it again;
# once its file is gone, Alt+F 1 tells so and drops it from the list.
#   tessmark_recent.sh <Tessmark program> <config.xml> <Passport.ini> [screenshot-prefix]
set -u

debug_shot=${TESSMARK_RECENT_DEBUG:-}
source "$(dirname "$0")/xdriver.sh"

# File > Exit from the keyboard; the program must end by itself.
quit() {
    keys alt+f x
    ended "$pid" || fail "Tessmark did not end after File > Exit"
}

if [ "${1:-}" = "--inside" ]; then
    tessmark=$2
    work=$3
    screenshots=$4
    template="$work/save/Lumo40/IDPhoto/none/4x6/Passport/1844x1240/Passport.ini"
    settings="$work/home/Varnholt/Kavelo/Tessmark.ini"

    start_tessmark
    open_passport
    quit
    grep -a -q -x -F "File1=$template"$'\r' "$settings" || {
        cat "$settings"
        fail "the settings file does not list the opened template first"
    }

    start_tessmark
    keys alt+f
    shot menu
    keys 1
    window 'Passport - Tessmark'
    shot reopened
    quit

    rm "$template"
    start_tessmark
    keys alt+f 1
    message Tessmark
    shot gone
    keys Return
    closed_message=0
    for _ in $(seq 50); do
        [ "$(xdotool search --onlyvisible --name '^Tessmark$' 2>/dev/null | wc -l)" -le 1 ] \
            && closed_message=1 && break
        sleep 0.2
    done
    [ "$closed_message" = 1 ] || fail "the message about the gone template did not close"
    window Tessmark
    quit
    grep -a -q -F "Passport.ini" "$settings" && {
        cat "$settings"
        fail "the gone template is still listed"
    }
    echo "PASS: a template opened before the restart was reopened from the File menu and dropped once gone"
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
