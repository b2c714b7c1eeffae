/*
 * Turns the New dialog's choices into a sheet record. A preset from the size list is found by
 * index or name and copied into a Choice. Typed sizes then go through applySize, which holds width
 * and height to the safe area (turned by the rotation) and keeps headline plus face size within
 * the height. It also reports which fields must be shown again. maxPhotoCount and isValid decide
 * whether the choice can be laid out, and makeRecord builds a CNewSheetInfo from it. All functions
 * are static and share no state.
 */
#include "cnewsheetrules.h"

#include "cidphotogrid.h"
#include "cidphotoprtinfo.h"
#include "cmeasureinfo.h"
#include "cobjectarea.h"
#include "csheet.h"

#include <algorithm>

const CIdPhotoPassportTemplate *CNewSheetRules::preset(const CIdPhotoPrtInfo *entry, int index)
{
    // A missing entry or a negative index gives no preset, and a null result also ends
    // findPreset's loop.
    if (!entry || index < 0)
        return nullptr;
    const CIdPhotoCustomTemplateInfo &custom = entry->GetCustomTemplateInfo();
    // Custom settings take indices 0 to count-1 and passport sizes follow them. With 2 custom
    // settings, index 3 asks the passport list for its entry 1.
    if (index < custom.GetCount())
        return custom.GetAt(index);
    return entry->GetPassportInfo().GetAt(index - custom.GetCount());
}

const CIdPhotoPassportTemplate *CNewSheetRules::findPreset(
    const CIdPhotoPrtInfo *entry, const QString &name)
{
    // Walks the indices from 0 until preset returns null, so custom settings are searched before
    // passport sizes and the first match by name wins.
    for (int index = 0; const CIdPhotoPassportTemplate *record = preset(entry, index); ++index) {
        if (record->GetName().compare(name, Qt::CaseInsensitive) == 0)
            return record;
    }
    return nullptr;
}

bool CNewSheetRules::takePreset(
    Choice &choice, const CIdPhotoPassportTemplate &record, int unit, int dpi)
{
    choice.sizes
        = { record.GetWidth(), record.GetHeight(), record.GetHeadline(), record.GetFacesize() };
    // Each size passes through shownValue, so the choice holds what the fields would show. A
    // negative size, meaning not set, stays as it is.
    for (int field = 0; field < kSizeFieldCount; ++field)
        choice.sizes[field] = shownValue(SizeField(field), choice.sizes[field], unit, dpi);
    // A passport size brings only the four sizes: the choice's margin, rotation and number stay as
    // they were.
    if (!record.IsCustom())
        return false;
    // The margin is stored in the form the sheet keeps, so maxPhotoCount and makeRecord both work
    // with that value. The rotation is clamped to 0 to 3, so 5 becomes 3 and -1 becomes 0.
    choice.margin = CSheet::keptCutMargin(record.GetMargin());
    choice.rotation = std::clamp(record.GetRotate(), 0, 3);
    choice.number = record.GetNumber();
    return true;
}

bool CNewSheetRules::keepsNumber(int number, bool chosen, int most)
{
    // With most 10, a chosen 4 stays. A chosen 0 or 12, or any number that was not chosen, gives
    // way to the largest count.
    return chosen && number != 0 && number <= most;
}

int CNewSheetRules::shownValue(SizeField field, int px, int unit, int dpi)
{
    // Negative values, such as -1 for an unset field, pass through unchanged. The last argument
    // tells the conversion whether the field is a width or a height.
    if (px < 0)
        return px;
    return CMeasureInfo::pixelToSizeField(px, unit, dpi, field == Width || field == Height).pixels;
}

CNewSheetRules::SizeChange CNewSheetRules::applySize(
    Sizes &sizes, SizeField field, int value, const CRect &safe, int rotation, int unit, int dpi)
{
    SizeChange change;
    // Rounds the stored value as its field shows it. The field is flagged for redisplay only when
    // it is still set (not negative) afterwards.
    const auto write = [&](SizeField written) {
        sizes[written] = shownValue(written, sizes[written], unit, dpi);
        if (sizes[written] >= 0)
            change.written |= 1u << written;
    };
    // On a quarter turn the photo's width runs along the safe area's height. With a safe area 2000
    // wide and 3000 high at rotation 1, the width is held to 3000 and the height to 2000.
    const bool turned = CObjectArea::IsQuarterTurn(rotation);
    const int across = turned ? safe.Height() : safe.Width();
    const int down = turned ? safe.Width() : safe.Height();
    int &width = sizes[Width];
    int &height = sizes[Height];
    int &headLine = sizes[HeadLine];
    int &faceSize = sizes[FaceSize];

    switch (field) {
    case Width:
        width = std::min(value, across);
        write(Width);
        break;
    case Height:
        height = std::min(value, down);
        write(Height);
        // An emptied height (-1) leaves the guides as they are.
        if (height > 0) {
            // The face size is cut to the height first, then the headline shrinks so both fit.
            // Height 400, face 300 and headline 150 give headline max(400-300, 0) = 100.
            if (faceSize > 0) {
                if (faceSize > height) {
                    faceSize = height;
                    write(FaceSize);
                }
                if (headLine != 0 && height < headLine + faceSize) {
                    headLine = std::max(height - faceSize, 0);
                    write(HeadLine);
                }
            } else if (headLine != 0 && headLine > height) {
                // Without a face size, the headline alone is held to the height.
                headLine = height;
                write(HeadLine);
            }
        }
        break;
    case HeadLine:
        // A guide typed while no height is set is refused. dropped tells the caller to show the
        // old value again.
        if (height < 1) {
            change.dropped = true;
        } else {
            headLine = std::min(value, height);
            write(HeadLine);
            // The headline is held to the height, and the face size shrinks to the room left.
            // Height 400, headline 250 and face 200 give face 150.
            if (faceSize > 0 && height - headLine < faceSize) {
                faceSize = std::max(height - headLine, 0);
                write(FaceSize);
            }
        }
        break;
    case FaceSize:
        if (height < 1) {
            // Without a height there is nothing to hold the face size to, so it is taken as typed.
            faceSize = value;
            write(FaceSize);
        } else {
            faceSize = std::min(value, height);
            write(FaceSize);
            // Here the headline gives way to the face size. Height 400, typed face 300 and
            // headline 150 give headline 100.
            if (headLine > 0 && height - faceSize < headLine) {
                headLine = std::max(height - faceSize, 0);
                write(HeadLine);
            }
        }
        break;
    }
    return change;
}

int CNewSheetRules::clampMargin(int px, int dpi)
{
    // Only an upper bound: a negative margin passes through unchanged.
    return std::min(px, CMeasureInfo::GetMaxCutMargin(dpi));
}

int CNewSheetRules::maxPhotoCount(const Choice &choice, const CRect &safe, int dpi)
{
    // Free style has no grid. isValid accepts free style before it looks at this -1.
    if (choice.type == FreeStyle)
        return -1;
    // The margin is passed in the form the sheet keeps, the same form that makeRecord lays the
    // grid with.
    return CIdPhotoGrid::GetMaxPhotoCount(safe, choice.sizes[Width], choice.sizes[Height],
        CSheet::keptCutMargin(choice.margin), choice.rotation, dpi);
}

bool CNewSheetRules::isValid(const Choice &choice, int most)
{
    if (choice.type == FreeStyle)
        return true;
    // Here -1 means that no photo of the choice fits on the safe area.
    if (most == -1)
        return false;
    const Sizes &s = choice.sizes;
    // An ID photo needs both guides set and headline plus face size within the height. Its number
    // must also be nonzero and not above most.
    if (choice.type == IdPhoto
        && (s[HeadLine] < 0 || s[FaceSize] < 0 || s[Height] < s[HeadLine] + s[FaceSize]
            || most < choice.number || choice.number == 0))
        return false;
    // More portraits than fit have no grid: refused like ID photos.
    if (choice.type == Portrait && most < choice.number)
        return false;
    return true;
}

CNewSheetInfo CNewSheetRules::makeRecord(
    int paperIndex, const QString &name, const Choice &choice, const CRect &safe)
{
    CNewSheetInfo info;
    info.SetPaperIndex(paperIndex);
    info.SetName(name);
    // The record is always marked as one group, whatever the type.
    info.SetOneGroup(1);
    if (choice.type == FreeStyle) {
        // A free-style record has no photos: the count and grid fields are 0, while cell size,
        // headline and face size keep their defaults of 0.
        info.SetCount(0);
        info.SetColumns(0);
        info.SetRows(0);
        info.SetGapX(0);
        info.SetGapY(0);
        info.SetCutMargin(0);
        info.SetRotation(0);
        info.SetIdPhoto(0);
        return info;
    }
    const Sizes &s = choice.sizes;
    const bool turned = CObjectArea::IsQuarterTurn(choice.rotation);
    // The cell is the photo turned by its rotation. A photo 400 wide and 600 high at rotation 1
    // gives a cell 600 wide and 400 high.
    const int cellWidth = turned ? s[Height] : s[Width];
    const int cellHeight = turned ? s[Width] : s[Height];
    const int margin = CSheet::keptCutMargin(choice.margin);
    info.SetCount(choice.number);
    info.SetRotation(choice.rotation);
    info.SetCutMargin(margin);
    info.SetCellWidth(cellWidth);
    info.SetCellHeight(cellHeight);
    if (choice.type == IdPhoto) {
        info.SetHeadLine(s[HeadLine]);
        info.SetFaceSize(s[FaceSize]);
        info.SetIdPhoto(1);
    } else {
        info.SetHeadLine(0);
        // A portrait has no headline, and its face size is the whole cell height.
        info.SetFaceSize(cellHeight);
        info.SetIdPhoto(0);
    }
    // The grid cell is built from the unturned sizes, the kept margin and the rotation, the same
    // inputs maxPhotoCount passes for its count.
    const QSize cell = CIdPhotoGrid::cellSize(s[Width], s[Height], margin, choice.rotation);
    const CPhotoGrid grid = CIdPhotoGrid::computeGrid(safe, cell, choice.number);
    info.SetRows(grid.rows);
    info.SetColumns(grid.columns);
    info.SetGapX(grid.gapX);
    info.SetGapY(grid.gapY);
    return info;
}
