#!/usr/bin/env bash
# Starts Kavelo in a virtual X server, in a temporary working folder with the
# sample configuration: its window titled "Kavelo" must appear, and a second
# start must end by itself while the first keeps running.
#   kavelo_window.sh <Kavelo program> <config.xml>
set -u

source "$(dirname "$0")/xdriver.sh"

if [ "${1:-}" = "--inside" ]; then
    kavelo=$2
    cd "$3" || exit 1
    "$kavelo" &
    first=$!
    trap 'kill "$first" 2>/dev/null; wait "$first" 2>/dev/null' EXIT
    if ! timeout 40 xdotool search --sync --name '^Kavelo$' >/dev/null; then
        echo "FAIL: no window titled Kavelo appeared"
        exit 1
    fi
    if ! timeout 30 "$kavelo"; then
        echo "FAIL: the second Kavelo did not end by itself with exit code 0"
        exit 1
    fi
    if ! kill -0 "$first" 2>/dev/null; then
        echo "FAIL: the first Kavelo ended when the second started"
        exit 1
    fi
    echo "PASS: Kavelo's window appeared and a second copy ended by itself"
    exit 0
fi

kavelo=$1
config=$2
require_tools Xvfb xdotool

prepare_work
cp "$config" "$work/config.xml"
virtual_x 90 bash "$0" --inside "$kavelo" "$work"
