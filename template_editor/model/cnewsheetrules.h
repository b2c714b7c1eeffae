#pragma once

#include "cnewsheetinfo.h"
#include "crect.h"

#include <QString>

#include <array>

class CIdPhotoPassportTemplate;
class CIdPhotoPrtInfo;

// The New dialog's rules without its controls: the presets of its size list
// and what choosing one brings, how a typed photo size is held to the paper's
// printable area and to its guides, the cut-margin limit, the largest count
// and when the number follows it, when a record may be made, and the record
// itself. Lengths are printer pixels; a size of -1 is not set. Tessmark's New
// dialog and the command-line tool both follow them, so that the same choice
// makes the same template.
class CNewSheetRules
{
public:
    enum PhotoType { IdPhoto = 0, Portrait = 1, FreeStyle = 2 };
    // The four size values, in this order.
    enum SizeField { Width = 0, Height = 1, HeadLine = 2, FaceSize = 3 };
    static constexpr int kSizeFieldCount = 4;
    using Sizes = std::array<int, kSizeFieldCount>;

    // What the record is made from.
    struct Choice
    {
        int type = IdPhoto;
        Sizes sizes { -1, -1, -1, -1 };
        int margin = 0;
        int rotation = 0; // index 0 to 3: 0, 90, 180, 270 degrees
        int number = 0;
    };

    // The presets of the size list after "-- Free Size", in its order: the
    // printer's custom settings, then its passport sizes. None for an index
    // past them or without an ID-photo entry.
    static const CIdPhotoPassportTemplate *preset(const CIdPhotoPrtInfo *entry, int index);
    // The first preset in that order whose name equals `name` ignoring letter case.
    static const CIdPhotoPassportTemplate *findPreset(
        const CIdPhotoPrtInfo *entry, const QString &name);
    // Takes a preset as choosing its size-list entry does: its sizes as the
    // unit shows them; a custom setting also brings its cut margin (as the
    // sheet keeps it), rotation and number. True for a custom setting, whose
    // number then counts as chosen.
    static bool takePreset(
        Choice &choice, const CIdPhotoPassportTemplate &record, int unit, int dpi);

    // Whether a number stays as it is: one the operator chose (typed, or
    // brought by a custom setting) that is not 0 and not above `most`. Any
    // other number is replaced by the largest count.
    static bool keepsNumber(int number, bool chosen, int most);

    // What a size field shows and keeps of a value in the unit (widths and
    // heights rounded up to multiples of 4, texts held to the unit's limits).
    static int shownValue(SizeField field, int px, int unit, int dpi);

    // Result of taking over a typed size value.
    struct SizeChange
    {
        // Bit (1 << field) for every value that was set and must be shown again.
        unsigned written = 0;
        // The typed value was dropped (a guide without a height); the field
        // shows its old value again.
        bool dropped = false;
    };
    // Takes value for field as the New dialog does when the field is left:
    // width and height held to the safe area (turned by the rotation), guides
    // to the height, the other guide shortened to make room.
    static SizeChange applySize(Sizes &sizes, SizeField field, int value, const CRect &safe,
        int rotation, int unit, int dpi);

    // A cut margin held to the largest one.
    static int clampMargin(int px, int dpi);

    // Largest number of photos of the choice on the safe area, with the cut
    // margin the sheet will keep; -1 when none fits or for free style.
    static int maxPhotoCount(const Choice &choice, const CRect &safe, int dpi);

    // Whether a record may be made of the choice with `most` the largest count.
    static bool isValid(const Choice &choice, int most);

    // The record for the paper at paperIndex with the name; the grid for the
    // choice's number is laid on the safe area with the cut margin the sheet
    // will keep, so that the photos' outer rectangles are the ones it saves.
    // Free style has no photos.
    static CNewSheetInfo makeRecord(
        int paperIndex, const QString &name, const Choice &choice, const CRect &safe);
};
