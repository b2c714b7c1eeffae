#!/usr/bin/env bash
# Tessmark on a German desktop (LANG=de_DE.UTF-8, whose decimal separator is
# a comma) in a virtual X server: New makes a one-photo template, and the area
# bar's x field is typed "41.5", then "20", then "41,5", each saved with
# Ctrl+S. Both decimal texts must put the photo at 41.5 mm (490 pixels at the
# printer's 300 dpi) in the saved template, and the "20" between them shows
# that the second typing moved the photo itself.
#   tessmark_locale.sh <Tessmark program> <config.xml> [screenshot-prefix]
set -u

debug_shot=${TESSMARK_LOCALE_DEBUG:-}
source "$(dirname "$0")/xdriver.sh"



folder_of() {
    echo "$1/save/Lumo40/IDPhoto/none/4x6/Card/1844x1240"
}

if [ "${1:-}" = "--inside" ]; then
    tessmark=$2
    work=$3
    screenshots=$4
    folder=$(folder_of "$work")
    start_tessmark

    # New: the 4x6 paper, name "Card", the first ID-photo size, one photo.
    keys ctrl+n
    window New
    keys Down Down Tab
    xdotool type --delay 60 Card
    keys Tab Tab Down
    xdotool mousemove --sync --window "$WINDOW" 647 275 click 1
    sleep 0.3
    retype 1
    xdotool mousemove --sync --window "$WINDOW" 629 316 click 1
    closed New
    window 'Card - Tessmark'

    click 200 300 # selects the photo
    click 409 101 # the area bar's x field, in millimetres
    step=0
    for typed in 41.5 20 41,5; do
        retype "$typed"
        keys ctrl+s
        sleep 1
        step=$((step + 1))
        shot "x-$step"
        cp "$folder/Card.ini" "$work/typed-$step.ini" || fail "Card.ini was not saved after $typed"
    done
    xdotool search --onlyvisible --name '^Tessmark$' >/dev/null 2>&1 \
        && fail "a save showed a message"
    exit 0
fi

tessmark=$1
config=$2
screenshots=${3:-}
require_tools Xvfb xdotool import

prepare_work
cp "$config" "$work/config.xml"
mkdir -p "$work/save"
# Qt takes the numbers' locale from these variables itself, so the German
# locale needs no glibc locale generated on the machine.
unset LC_ALL LC_NUMERIC LANGUAGE
export LANG=de_DE.UTF-8
virtual_x 120 bash "$0" --inside "$tessmark" "$work" \
    "$screenshots" || exit 1

# The first photo's rectangle: left, top, width, height in printer pixels.
photo_left() {
    tr -d '\r' < "$1" | sed -n '/^\[o0\]$/,/^\[/s/^viewport=\([0-9]*\),.*/\1/p'
}
expected=(490 236 490) # 41.5 mm, 20 mm, 41.5 mm at 300 dpi
for step in 1 2 3; do
    left=$(photo_left "$work/typed-$step.ini")
    if [ "$left" != "${expected[$((step - 1))]}" ]; then
        tr '\r\0' '~@' < "$work/typed-$step.ini"
        echo "FAIL: typing $step put the photo at x = $left pixels, not ${expected[$((step - 1))]}"
        exit 1
    fi
done
cmp "$work/typed-1.ini" "$work/typed-3.ini" || {
    echo "FAIL: \"41.5\" and \"41,5\" saved different templates"
    exit 1
}
echo "PASS: \"41.5\" and \"41,5\" in the x field both put the photo at 41.5 mm under de_DE"
