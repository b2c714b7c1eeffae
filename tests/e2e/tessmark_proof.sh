#!/usr/bin/env bash
# Export Proof in Tessmark's real window: a prepared template is opened,
# Ctrl+E opens the proof's file dialog, a path ending in .pdf is typed and
# Return pressed; the PDF must then exist with the 4x6 paper's page size
# (1844 x 1240 pixels at 300 dpi: 442.56 x 297.6 points, which the PDF writer
# gives in whole points), and the template must be unchanged.
#   tessmark_proof.sh <Tessmark program> <config.xml> <Passport.ini> [screenshot-prefix]
set -u

debug_shot=${TESSMARK_PROOF_DEBUG:-}
source "$(dirname "$0")/xdriver.sh"

if [ "${1:-}" = "--inside" ]; then
    tessmark=$2
    work=$3
    screenshots=$4
    file="$work/save/Lumo40/IDPhoto/none/4x6/Passport/1844x1240/Passport.ini"
    proof="$work/proofs/Passbild Müller.pdf"
    mkdir -p "$work/proofs"
    start_tessmark

    open_passport
    shot opened

    keys ctrl+e
    window 'Export Proof'
    shot dialog
    # The file name field has the keyboard, holding the suggested name.
    retype "$proof"
    keys Return
    closed 'Export Proof'
    shot exported
    # A refusal would show a message titled with the program's name.
    xdotool search --onlyvisible --name '^Tessmark$' >/dev/null 2>&1 \
        && fail "the export showed a message"

    [ -f "$proof" ] || { ls -la "$work/proofs"; fail "no proof at $proof"; }
    box=$(grep -a -o '/MediaBox \[[^]]*\]' "$proof" | head -n 1)
    echo "$box" | awk '{ w = $4; h = $5; sub(/\]/, "", h)
        exit !(w - 442.56 <= 0.5 && 442.56 - w <= 0.5 && h - 297.6 <= 0.5 && 297.6 - h <= 0.5) }' \
        || fail "the proof's page is not the 4x6 paper: $box"
    cmp "$file" "$work/original.ini" || fail "the export changed the template"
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
echo "PASS: Ctrl+E wrote a PDF proof of the paper's page size and left the template alone"
