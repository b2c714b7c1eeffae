/*
 * Compares two sheet contents area by area. sameTemplate checks every setting and treats each of
 * the four area lists as an unordered collection. changedHead reports the first list whose head
 * area has no equal in the other content. Area equality goes through the same overloads, which
 * compare the shared fields plus the photo or logo fields.
 */
#include "sheetcontent.h"

#include <algorithm>

namespace {

bool sameBase(const CObjectArea &a, const CObjectArea &b)
{
    // These are fields every area type shares. Selection is not among them, so selecting an area
    // does not count as a change.
    return a.GetPaperRect() == b.GetPaperRect() && a.GetRotation() == b.GetRotation()
        && a.GetCaption() == b.GetCaption() && a.GetEmptyColor() == b.GetEmptyColor();
}

bool same(const CImageArea &a, const CImageArea &b)
{
    return sameBase(a, b) && a.GetViewport() == b.GetViewport()
        && a.GetBoundary() == b.GetBoundary() && a.GetResize() == b.GetResize()
        && a.GetPhotoType() == b.GetPhotoType() && a.GetHeadLine() == b.GetHeadLine()
        && a.GetFaceSize() == b.GetFaceSize() && a.IsSizable() == b.IsSizable();
}

// Areas that fit neither the image nor the logo overload are compared by the shared fields only.
bool same(const CObjectArea &a, const CObjectArea &b)
{
    return sameBase(a, b);
}

bool same(const CLogoArea &a, const CLogoArea &b)
{
    return sameBase(a, b) && a.GetFileName() == b.GetFileName()
        && a.GetImageWidth() == b.GetImageWidth() && a.GetImageHeight() == b.GetImageHeight()
        && a.IsPlaceholder() == b.IsPlaceholder();
}

// Every area of a has its own equal in b. A click moves an area to the head
// of its list without changing the template, so the order is not compared.
template <typename Area> bool sameAreas(const std::vector<Area> &a, const std::vector<Area> &b)
{
    if (a.size() != b.size())
        return false;
    // Each area of b can answer only one area of a, so duplicates must match in number. a = {X, X}
    // against b = {X, Y} fails at the second X.
    std::vector<bool> matched(b.size(), false);
    for (const Area &area : a) {
        bool found = false;
        for (std::size_t j = 0; j < b.size() && !found; ++j) {
            if (!matched[j] && same(area, b[j]))
                matched[j] = found = true;
        }
        if (!found)
            return false;
    }
    return true;
}

template <typename Area> bool holds(const std::vector<Area> &list, const Area &area)
{
    return std::any_of(list.begin(), list.end(), [&area](const Area &a) { return same(a, area); });
}

} // namespace

int SheetContent::changedHead(const SheetContent &other) const
{
    // The lists are checked in the order photo, logo, editable text, and plain text lists are
    // never reported. The first head with no equal anywhere in other wins, even when a later list
    // changed too.
    if (!photos.empty() && !holds(other.photos, photos.front()))
        return CObjectArea::kTypeImage;
    if (!logos.empty() && !holds(other.logos, logos.front()))
        return CObjectArea::kTypeLogo;
    if (!editableTexts.empty() && !holds(other.editableTexts, editableTexts.front()))
        return CObjectArea::kTypeEditableText;
    return 0;
}

bool SheetContent::sameTemplate(const SheetContent &other) const
{
    return cutMargin == other.cutMargin && fileInfo == other.fileInfo && trimMark == other.trimMark
        && trimMarkLength == other.trimMarkLength && autoThumbnail == other.autoThumbnail
        && thumbnailTextFlag == other.thumbnailTextFlag && thumbnailText == other.thumbnailText
        && sameAreas(photos, other.photos) && sameAreas(texts, other.texts)
        && sameAreas(editableTexts, other.editableTexts) && sameAreas(logos, other.logos);
}
