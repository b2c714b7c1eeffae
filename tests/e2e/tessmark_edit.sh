#!/usr/bin/env bash
# Tessmark's bars in a virtual X server, used as an operator does: New makes a
# one-photo template, "Add Logo" and "Open image file" give it a logo, "Add
# Text" and the text field an editable text, the area bar's width field a new
# photo width, and Ctrl+S (the focus still in that field) saves. The saved
# template must equal the file worked out by hand, its logo copy the chosen
# logo, and its thumbnail the 160 x 120 bitmap's size.
#   tessmark_edit.sh <Tessmark program> <config.xml> <CardEdited.ini> [screenshot-prefix]
set -u

debug_shot=${TESSMARK_EDIT_DEBUG:-}
source "$(dirname "$0")/xdriver.sh"

# Clicks go to points of the main window: on the 1024 x 768 screen the frame
# lays its bars out the same way every time: area and photo bars in the
# first column right of the documents, logo and text bars in the second,
# template and thumbnail in the third. (With TESSMARK_EDIT_DEBUG set to a
# file name a failure leaves a screenshot there.)

if [ "${1:-}" = "--inside" ]; then
    tessmark=$2
    work=$3
    screenshots=$4
    start_tessmark
    shot started

    # New: the 4x6 paper, name "Card", the first ID-photo size (35 x 45 mm),
    # one photo.
    keys ctrl+n
    window New
    keys Down Down Tab
    xdotool type --delay 60 Card
    keys Tab Tab Down
    xdotool mousemove --sync --window "$WINDOW" 647 275 click 1
    sleep 0.3
    retype 1
    shot new
    xdotool mousemove --sync --window "$WINDOW" 629 316 click 1
    closed New
    window 'Card - Tessmark'

    # A logo, its image chosen in the file dialog.
    click 610 103 # Add Logo
    click 712 103 # Open image file
    window 'Open.*'
    xdotool type --delay 30 "$work/brand.jpg"
    keys Return
    closed 'Open.*'
    window 'Card - Tessmark'
    shot logo

    # Nothing selected (a click on the empty sheet), then an editable text.
    click 100 150
    click 608 445 # Add Text
    click 665 473 # the text field
    retype 'Studio Nord'
    # The click on the photo applies the text and selects the photo.
    click 200 300
    shot text

    # The photo's width, 40 mm, then Ctrl+S with the focus still in the field.
    click 409 153 # w
    retype 40
    keys ctrl+s
    sleep 1
    shot saved
    xdotool search --onlyvisible --name '^Tessmark$' >/dev/null 2>&1 \
        && fail "the save showed a message"
    echo "saved"
    exit 0
fi

tessmark=$1
config=$2
expected=$3
screenshots=${4:-}
require_tools Xvfb xdotool import convert cmp

prepare_work
cp "$config" "$work/config.xml"
mkdir -p "$work/save"
convert -size 64x48 xc:red "$work/brand.jpg"
virtual_x 120 bash "$0" --inside "$tessmark" "$work" \
    "$screenshots" || exit 1

folder="$work/save/Lumo40/IDPhoto/none/4x6/Card/1844x1240"
[ -f "$folder/Card.ini" ] || {
    find "$work/save" -type f
    echo "FAIL: no template Card.ini was saved"
    exit 1
}
if ! cmp "$folder/Card.ini" "$expected"; then
    diff <(tr '\r\0' '~@' < "$expected") <(tr '\r\0' '~@' < "$folder/Card.ini")
    echo "FAIL: the saved template differs from $expected"
    exit 1
fi
cmp "$folder/brand.jpg" "$work/brand.jpg" || {
    echo "FAIL: the logo copy differs from the chosen logo"
    exit 1
}
[ "$(stat -c %s "$folder/Card.bmp")" = 57658 ] || {
    echo "FAIL: the thumbnail is not a 160 x 120 bitmap"
    exit 1
}
echo "PASS: a new template with a logo, a text and a typed photo width was saved as expected"
