#!/usr/bin/env bash
# Undo and redo in Tessmark's real window: a prepared template is opened, a
# photo clicked and deleted, Ctrl+S saves; Ctrl+Z and Ctrl+S must write the
# file as it was opened, byte for byte, and Ctrl+Y and Ctrl+S the file as it
# was after the delete.
#   tessmark_undo.sh <Tessmark program> <config.xml> <Passport.ini> [screenshot-prefix]
set -u

debug_shot=${TESSMARK_UNDO_DEBUG:-}
source "$(dirname "$0")/xdriver.sh"

if [ "${1:-}" = "--inside" ]; then
    tessmark=$2
    work=$3
    screenshots=$4
    file="$work/save/Lumo40/IDPhoto/none/4x6/Passport/1844x1240/Passport.ini"
    start_tessmark

    # Open: the second paper (4x6), its only template.
    open_passport
    shot opened

    # Photo A: the first pixel of the empty photo colour on the screen.
    first_photo
    click "$PHOTO_X" "$PHOTO_Y"
    keys Delete
    keys ctrl+s
    sleep 1
    shot deleted
    cmp -s "$file" "$work/original.ini" && fail "the delete did not reach the saved file"
    cp "$file" "$work/deleted.ini"

    keys ctrl+z
    keys ctrl+s
    sleep 1
    shot undone
    cmp "$file" "$work/original.ini" || fail "after Ctrl+Z the saved file differs from the one opened"

    keys ctrl+y
    keys ctrl+s
    sleep 1
    shot redone
    cmp "$file" "$work/deleted.ini" || fail "after Ctrl+Y the saved file differs from the one after the delete"
    # A refusal would show a message titled with the program's name.
    xdotool search --onlyvisible --name '^Tessmark$' >/dev/null 2>&1 \
        && fail "a save showed a message"
    exit 0
fi

tessmark=$1
config=$2
template=$3
screenshots=${4:-}
require_tools Xvfb xdotool import convert cmp

prepare_work
place_passport "$config" "$template"
virtual_x 120 bash "$0" --inside "$tessmark" "$work" "$screenshots" || exit 1
echo "PASS: a deleted photo came back with Ctrl+Z and went again with Ctrl+Y, byte for byte"
