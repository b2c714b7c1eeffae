/*
 * Holds a sheet's areas in four lists of owned pointers, one per type, and mediates between paper
 * pixels and the view. Scale, centring offset and scroll position together give the origin, and
 * changing them rescales or shifts every tracker. A press finds the area under the point, moves it
 * to the head of its list and installs an adjust callback. That callback snaps edges to the safe
 * area and to other areas and keeps the tracker on the paper. finishTrack then converts the
 * tracker back to paper pixels, applies a pending snap and passes a photo's size and guides to the
 * photos with the same caption.
 */
#include "csheet.h"

#include "cmeasureinfo.h"

#include <algorithm>
#include <utility>

namespace {

int scaled(double scale, int value)
{
    return static_cast<int>(scale * value);
}

template <typename T> void moveToHead(std::vector<std::unique_ptr<T>> &list, std::size_t index)
{
    // Moves the element at index to the front and keeps the order of the others: [a, b, c, d] with
    // index 2 gives [c, a, b, d].
    std::rotate(list.begin(), list.begin() + index, list.begin() + index + 1);
}

template <typename T> T *append(std::vector<std::unique_ptr<T>> &list)
{
    // Appends a default-constructed area. The list keeps ownership and the caller gets a plain
    // pointer to it.
    list.push_back(std::make_unique<T>());
    return list.back().get();
}

template <typename T> CObjectArea *at(const std::vector<std::unique_ptr<T>> &list, int index)
{
    // An index out of range gives null rather than an out-of-bounds access.
    if (index < 0 || index >= static_cast<int>(list.size()))
        return nullptr;
    return list[index].get();
}

template <typename T> bool removeAt(std::vector<std::unique_ptr<T>> &list, int index)
{
    if (index < 0 || index >= static_cast<int>(list.size()))
        return false;
    list.erase(list.begin() + index);
    return true;
}

template <typename T> CObjectArea *selectAt(std::vector<std::unique_ptr<T>> &list, int index)
{
    if (index < 0 || index >= static_cast<int>(list.size()))
        return nullptr;
    // The selected area becomes index 0, so the areas that stood before it each move up one index.
    moveToHead(list, index);
    list.front()->Select(true);
    return list.front().get();
}

} // namespace

CSheet::CSheet() = default;
CSheet::~CSheet() = default;

void CSheet::setCutMargin(int margin)
{
    // The stored margin is always in the kept form, the same one CNewSheetRules lays its grid
    // with.
    m_cutMargin = keptCutMargin(margin);
}

int CSheet::defaultTrimMarkLength(int dpi)
{
    constexpr double kTrimMarkMm = 3.0;
    // 3 mm converted to printer pixels at the given dpi, truncated toward zero.
    return static_cast<int>(dpi * kTrimMarkMm / CMeasureInfo::kMillimetresPerInch);
}

int CSheet::keptCutMargin(int margin)
{
    // Saturates, so that a huge value from a damaged file cannot wrap round.
    return CMeasureInfo::roundUpToFour(margin);
}

template <typename Fn> void CSheet::forEachArea(Fn fn) const
{
    // Visits every area of all four lists: texts, editable texts, logos, then photos.
    for (const auto &area : m_textAreas)
        fn(*area);
    for (const auto &area : m_editableTextAreas)
        fn(*area);
    for (const auto &area : m_logoAreas)
        fn(*area);
    for (const auto &area : m_imageAreas)
        fn(*area);
}

namespace {

template <typename T> std::vector<T> copies(const std::vector<std::unique_ptr<T>> &list)
{
    // Copies the areas by value, so the snapshot does not share areas with the sheet.
    std::vector<T> result;
    result.reserve(list.size());
    for (const auto &area : list)
        result.push_back(*area);
    return result;
}

template <typename T>
void restore(
    std::vector<std::unique_ptr<T>> &list, const std::vector<T> &areas, const CSheet &sheet)
{
    // The old areas are destroyed before the copies are made, so any pointer held to an old area
    // is dangling afterwards.
    list.clear();
    list.reserve(areas.size());
    for (const T &area : areas) {
        auto copy = std::make_unique<T>(area);
        // A copy taken during a drag must not go on tracking, nor call back
        // into the area it was copied from.
        if (copy->isTracking())
            copy->trackCancel();
        copy->SetAdjustCallback({});
        // The tracker is recomputed from the paper rectangle at the current scale and origin, so a
        // snapshot taken at another zoom or scroll position shows in place.
        sheet.updateTrackerRect(*copy);
        list.push_back(std::move(copy));
    }
}

} // namespace

SheetContent CSheet::content() const
{
    SheetContent c;
    c.photos = copies(m_imageAreas);
    c.texts = copies(m_textAreas);
    c.editableTexts = copies(m_editableTextAreas);
    c.logos = copies(m_logoAreas);
    c.cutMargin = m_cutMargin;
    c.fileInfo = m_fileInfo;
    c.trimMark = m_trimMark;
    c.trimMarkLength = m_trimMarkLength;
    c.autoThumbnail = m_autoThumbnail;
    c.thumbnailTextFlag = m_thumbnailText;
    return c;
}

void CSheet::setContent(const SheetContent &c)
{
    // A pending snap belongs to an area that is about to be replaced, so it is dropped first.
    m_dragSnap.reset();
    restore(m_imageAreas, c.photos, *this);
    restore(m_textAreas, c.texts, *this);
    restore(m_editableTextAreas, c.editableTexts, *this);
    restore(m_logoAreas, c.logos, *this);
    m_cutMargin = c.cutMargin;
    m_fileInfo = c.fileInfo;
    m_trimMark = c.trimMark;
    m_trimMarkLength = c.trimMarkLength;
    m_autoThumbnail = c.autoThumbnail;
    m_thumbnailText = c.thumbnailTextFlag;
}

void CSheet::setScale(double scale)
{
    m_scale = scale;
    // Every tracker and last tracker rectangle is recomputed from its paper rectangle at the new
    // scale.
    forEachArea([this](CObjectArea &area) { updateTrackerRect(area); });
}

void CSheet::setCentringOffset(QPoint offset)
{
    // The old origin is taken before the change, so moveTrackers can shift by the difference.
    const QPoint old = origin();
    m_centring = offset;
    moveTrackers(old);
}

void CSheet::setScrollPosition(QPoint position)
{
    const QPoint old = origin();
    m_scroll = position;
    moveTrackers(old);
}

void CSheet::moveTrackers(QPoint oldOrigin)
{
    // Only the tracker moves: the last tracker rectangle stays, so the next
    // conversion to paper pixels recomputes the position from the new origin.
    const QPoint delta = origin() - oldOrigin;
    if (delta.isNull())
        return;
    // Writes the tracker rectangle directly, without going through SetTrackerRect.
    forEachArea([delta](CObjectArea &area) { area.m_rect.OffsetRect(delta.x(), delta.y()); });
}

void CSheet::updateTrackerRect(CObjectArea &area) const
{
    area.UpdateTrackerRect(origin().x(), origin().y(), m_scale);
}

int CSheet::areaCount(int type) const
{
    switch (type) {
    case CObjectArea::kTypeText:
        return static_cast<int>(m_textAreas.size());
    case CObjectArea::kTypeImage:
        return static_cast<int>(m_imageAreas.size());
    case CObjectArea::kTypeEditableText:
        return static_cast<int>(m_editableTextAreas.size());
    case CObjectArea::kTypeLogo:
        return static_cast<int>(m_logoAreas.size());
    default:
        // Any other type code, including kTypeImageCopy, counts 0.
        return 0;
    }
}

CObjectArea *CSheet::area(int type, int index) const
{
    switch (type) {
    case CObjectArea::kTypeText:
        return at(m_textAreas, index);
    case CObjectArea::kTypeImage:
        return at(m_imageAreas, index);
    case CObjectArea::kTypeEditableText:
        return at(m_editableTextAreas, index);
    case CObjectArea::kTypeLogo:
        return at(m_logoAreas, index);
    default:
        return nullptr;
    }
}

int CSheet::totalAreaCount() const
{
    return static_cast<int>(
        m_textAreas.size() + m_imageAreas.size() + m_editableTextAreas.size() + m_logoAreas.size());
}

CImageArea *CSheet::addImageArea()
{
    // Each add returns null and adds nothing once isFull holds.
    return isFull() ? nullptr : append(m_imageAreas);
}

CTextArea *CSheet::addTextArea()
{
    return isFull() ? nullptr : append(m_textAreas);
}

CEditableTextArea *CSheet::addEditableTextArea()
{
    return isFull() ? nullptr : append(m_editableTextAreas);
}

CLogoArea *CSheet::addLogoArea()
{
    return isFull() ? nullptr : append(m_logoAreas);
}

bool CSheet::removeArea(int type, int index)
{
    bool removed = false;
    switch (type) {
    case CObjectArea::kTypeText:
        removed = removeAt(m_textAreas, index);
        break;
    case CObjectArea::kTypeImage:
        removed = removeAt(m_imageAreas, index);
        break;
    case CObjectArea::kTypeEditableText:
        removed = removeAt(m_editableTextAreas, index);
        break;
    case CObjectArea::kTypeLogo:
        removed = removeAt(m_logoAreas, index);
        break;
    default:
        break;
    }
    // The sheet is marked modified only when an area was actually removed.
    if (removed) {
        m_modified = true;
        // A drag in progress ends with its area.
        m_dragSnap.reset();
    }
    return removed;
}

CObjectArea *CSheet::selectArea(int type, int index)
{
    switch (type) {
    case CObjectArea::kTypeText:
        return selectAt(m_textAreas, index);
    case CObjectArea::kTypeImage:
        return selectAt(m_imageAreas, index);
    case CObjectArea::kTypeEditableText:
        return selectAt(m_editableTextAreas, index);
    case CObjectArea::kTypeLogo:
        return selectAt(m_logoAreas, index);
    default:
        return nullptr;
    }
}

void CSheet::deselectAll()
{
    forEachArea([](CObjectArea &area) { area.Select(false); });
}

CRect CSheet::paperInView() const
{
    CRect paper { 0, 0, scaled(m_scale, m_paperSize.width()),
        scaled(m_scale, m_paperSize.height()) };
    paper.OffsetRect(origin().x(), origin().y());
    return paper;
}

int CSheet::minimumSide() const
{
    return static_cast<int>(minimumPaperSide() * m_scale);
}

void CSheet::clampToMinimum(const CRect &paper, int minSide, CRect &rect)
{
    // The edges are first cut to the paper, then any side at or below minSide is raised to it.
    // With minSide 10 and a paper spanning 0 to 500, left 495 and right 498 become 495 to 505,
    // then are shifted by max(-5, -495) to 490 to 500.
    rect.top = std::max(rect.top, paper.top);
    rect.left = std::max(rect.left, paper.left);
    rect.bottom = std::min(rect.bottom, paper.bottom);
    rect.right = std::min(rect.right, paper.right);
    if (minSide >= rect.Width())
        rect.right = rect.left + minSide;
    if (minSide >= rect.Height())
        rect.bottom = rect.top + minSide;
    // Raised at the paper's far edge, the rectangle would reach past the
    // paper: it is moved back onto it instead.
    if (rect.right > paper.right)
        rect.OffsetRect(std::max(paper.right - rect.right, paper.left - rect.left), 0);
    if (rect.bottom > paper.bottom)
        rect.OffsetRect(0, std::max(paper.bottom - rect.bottom, paper.top - rect.top));
}

void CSheet::constrainTrack(const CRect &paper, const CRect &last, int minSide, CRect &rect)
{
    // A size equal to the last tracker rectangle's means a move, so the whole rectangle is pushed
    // back inside the paper, top and left first. A rectangle larger than the paper therefore ends
    // flush with its bottom and right edges.
    if (rect.Width() == last.Width() && rect.Height() == last.Height()) {
        if (rect.top < paper.top)
            rect.OffsetRect(0, paper.top - rect.top);
        if (rect.left < paper.left)
            rect.OffsetRect(paper.left - rect.left, 0);
        if (rect.bottom > paper.bottom)
            rect.OffsetRect(0, -(rect.bottom - paper.bottom));
        if (rect.right > paper.right)
            rect.OffsetRect(-(rect.right - paper.right), 0);
        return;
    }
    // Any change of size is a resize, held to the paper and to the minimum side.
    clampToMinimum(paper, minSide, rect);
}

CRect CSheet::constrainRubberBand(CRect rect, const CRect &sheet, int minSide)
{
    // Normalized first, so a band dragged up or left has left below right and top above bottom.
    rect.NormalizeRect();
    clampToMinimum(sheet, minSide, rect);
    return rect;
}

CObjectArea *CSheet::pressArea(QPoint point)
{
    CObjectArea *hit = nullptr;
    int hitType = 0;
    int hitIndex = 0;
    // The search stops at the first hit. Areas tested before it are deselected; areas after it are
    // left for finishTrack to deselect.
    auto search = [&](const auto &list, int type) {
        for (std::size_t i = 0; i < list.size() && !hit; ++i) {
            if (list[i]->HitTest(point) != RectTracker::hitNothing) {
                hit = list[i].get();
                hitType = type;
                hitIndex = static_cast<int>(i);
            } else {
                list[i]->Select(false);
            }
        }
    };
    // Text areas can be pressed only while file information is shown. Editable texts and logos are
    // tested before photos, so they win where they overlap one.
    if (m_fileInfo)
        search(m_textAreas, CObjectArea::kTypeText);
    search(m_editableTextAreas, CObjectArea::kTypeEditableText);
    search(m_logoAreas, CObjectArea::kTypeLogo);
    search(m_imageAreas, CObjectArea::kTypeImage);
    if (!hit) {
        deselectAll();
        return nullptr;
    }
    // selectArea moves the hit area to index 0 of its list.
    CObjectArea *pressed = selectArea(hitType, hitIndex);
    // The paper and the minimum side are taken at the press and hold for the whole drag.
    const CRect paper = paperInView();
    const int minSide = minimumSide();
    m_dragSnap.reset();
    pressed->SetAdjustCallback([this, pressed, paper, minSide](int handle, CRect &rect) {
        const CRect last = pressed->GetLastTrackerRect();
        CRect snapped = rect;
        // A snap is tried first, and m_dragSnap records it for finishTrack.
        if (snapTrack(*pressed, handle, snapped)) {
            // The tracking rule still holds after a snap; one that it would
            // change is dropped.
            CRect kept = snapped;
            constrainTrack(paper, last, minSide, kept);
            if (kept == snapped) {
                rect = snapped;
                return;
            }
            // The snap is dropped so finishTrack will not apply a rectangle that the tracking rule
            // refused.
            m_dragSnap.reset();
        }
        constrainTrack(paper, last, minSide, rect);
    });
    // Tracking starts at the pressed point, with the callback installed just above.
    pressed->Track(point);
    return pressed;
}

bool CSheet::finishTrack(CObjectArea *area, bool changed)
{
    if (!area)
        return false;
    if (changed) {
        m_modified = true;
        // The conversion must come before takeDragSnap, so that the snapped paper rectangle
        // replaces the converted one and is not overwritten by it.
        area->UpdatePaperRect(
            origin().x(), origin().y(), m_scale, m_paperSize.width(), m_paperSize.height());
        if (m_dragSnap) {
            takeDragSnap(*area);
            // The tracker is recomputed from the snapped paper rectangle.
            updateTrackerRect(*area);
        }
        // Every photo with the same caption takes this photo's outer size. Guides are passed on
        // only when FitGuides is true.
        if (area->GetType() == CObjectArea::kTypeImage) {
            auto *photo = static_cast<CImageArea *>(area);
            syncGroupOuterSize(*photo);
            if (photo->FitGuides())
                syncGroupGuides(*photo);
        }
    }
    // Every other area is deselected, while the tracked one keeps its state.
    forEachArea([area](CObjectArea &other) {
        if (&other != area)
            other.Select(false);
    });
    m_dragSnap.reset();
    return changed;
}

void CSheet::takeDragSnap(CObjectArea &area) const
{
    if (!m_dragSnap)
        return;
    const CRect &r = m_dragSnap->rect;
    area.SetPaperRect(r.left, r.top, r.right, r.bottom);
}

bool CSheet::snapTrack(const CObjectArea &area, int handle, CRect &rect)
{
    // Each adjustment step clears the previous snap, so only the last one can reach finishTrack.
    m_dragSnap.reset();
    const int edges = EdgeSnap::EdgesOfHandle(handle);
    // No snap is made when the reach is zero or negative, or when the handle moves no edge.
    if (m_snapReach <= 0 || edges == 0)
        return false;
    std::vector<int> xs;
    std::vector<int> ys;
    const auto addEdges = [&xs, &ys](const CRect &r) {
        xs.insert(xs.end(), { r.left, r.right });
        ys.insert(ys.end(), { r.top, r.bottom });
    };
    // The targets are the safe area's edges and the paper edges of every other area.
    if (!m_safeRect.IsRectEmpty())
        addEdges(m_safeRect);
    forEachArea([&](const CObjectArea &other) {
        // Hidden file-information boxes are not there for the operator.
        if (&other != &area && (other.GetType() != CObjectArea::kTypeText || m_fileInfo))
            addEdges(other.GetPaperRect());
    });
    // The proposal is converted to paper pixels exactly as finishTrack will convert it.
    const CRect proposed = trackedPaperRect(area, rect);
    const std::vector<int> none;
    // Both axes, else the one whose snap keeps the photos apart.
    constexpr std::pair<bool, bool> kTries[] = { { true, true }, { true, false }, { false, true } };
    // Snapping on both axes is tried first. When that lets a photo overlap another photo, X alone
    // and then Y alone are tried.
    for (const auto &[useX, useY] : kTries) {
        EdgeSnap::Result snap
            = EdgeSnap::Snap(proposed, edges, useX ? xs : none, useY ? ys : none, m_snapReach);
        if (!snap.snapped())
            continue;
        snap.rect = placeSnap(snap, edges);
        if (area.GetType() == CObjectArea::kTypeImage && overlapsOtherPhoto(area, snap.rect))
            continue;
        const CRect &p = snap.rect;
        const QPoint o = origin();
        // A whole move keeps the tracker's size and changes only its position.
        if (edges == EdgeSnap::All) {
            rect.MoveToX(o.x() + scaled(m_scale, p.left));
            rect.MoveToY(o.y() + scaled(m_scale, p.top));
        } else {
            if (edges & EdgeSnap::Left)
                rect.left = o.x() + scaled(m_scale, p.left);
            if (edges & EdgeSnap::Right)
                rect.right = o.x() + scaled(m_scale, p.right);
            if (edges & EdgeSnap::Top)
                rect.top = o.y() + scaled(m_scale, p.top);
            if (edges & EdgeSnap::Bottom)
                rect.bottom = o.y() + scaled(m_scale, p.bottom);
        }
        // Kept for finishTrack, which puts this paper rectangle in place of the converted one.
        m_dragSnap = snap;
        return true;
    }
    return false;
}

CRect CSheet::trackedPaperRect(const CObjectArea &area, const CRect &tracker) const
{
    // A plain area converts as the dragged one does: a photo's paper
    // rectangle is its outer rectangle, which is what moves.
    CObjectArea probe;
    const CRect last = area.GetLastTrackerRect();
    // The first call sets the probe's last tracker rectangle, since the probe starts empty; the
    // second sets the current one. UpdatePaperRect then sees the same changed edges as it does for
    // the real area.
    probe.SetTrackerRect(last.left, last.top, last.right, last.bottom);
    probe.SetTrackerRect(tracker.left, tracker.top, tracker.right, tracker.bottom);
    const CRect paper = area.GetPaperRect();
    probe.SetPaperRect(paper.left, paper.top, paper.right, paper.bottom);
    probe.UpdatePaperRect(
        origin().x(), origin().y(), m_scale, m_paperSize.width(), m_paperSize.height());
    return probe.GetPaperRect();
}

CRect CSheet::placeSnap(const EdgeSnap::Result &snap, int edges) const
{
    CRect r = snap.rect;
    // A temporary area is used only for its AlignRect.
    CObjectArea().AlignRect(&r);
    // Alignment raises the size to a multiple of 4: a resized far edge that
    // it carried past the edge snapped to goes back one step instead, so
    // that it touches what it snapped to rather than covering it.
    constexpr int kSizeStep = 4;
    const int minSide = minimumPaperSide();
    if (edges != EdgeSnap::All) {
        // With the right edge snapped to x 1000 and aligned to 1002, it goes back to 998, provided
        // the width stays at least the minimum side.
        if ((edges & EdgeSnap::Right) && snap.x && r.right > *snap.x
            && r.Width() - kSizeStep >= minSide)
            r.right -= kSizeStep;
        if ((edges & EdgeSnap::Bottom) && snap.y && r.bottom > *snap.y
            && r.Height() - kSizeStep >= minSide)
            r.bottom -= kSizeStep;
    }
    // Afterwards the rectangle is moved back onto the paper, keeping left and top even.
    CObjectArea::MoveOntoPaper(r, m_paperSize);
    return r;
}

bool CSheet::overlapsOtherPhoto(const CObjectArea &area, const CRect &paper) const
{
    return std::any_of(m_imageAreas.begin(), m_imageAreas.end(), [&](const auto &photo) {
        CRect common;
        // Any photo other than the area whose paper rectangle intersects the proposed one counts
        // as an overlap.
        return photo.get() != &area && common.IntersectRect(photo->GetPaperRect(), paper);
    });
}

void CSheet::keepOnPaper(CRect &rect) const
{
    // Left and top are fixed first, then right and bottom. A rectangle wider than the paper ends
    // flush right with a negative left.
    if (rect.left < 0)
        rect.MoveToX(0);
    if (rect.top < 0)
        rect.MoveToY(0);
    if (rect.right > m_paperSize.width())
        rect.MoveToX(m_paperSize.width() - rect.Width());
    if (rect.bottom > m_paperSize.height())
        rect.MoveToY(m_paperSize.height() - rect.Height());
}

void CSheet::fitOnPaper(CRect &viewport, int boundary) const
{
    // A viewport that cannot fit with its boundary on both sides is cut to the span between the
    // boundaries.
    if (viewport.Width() + 2 * boundary > m_paperSize.width()) {
        viewport.left = boundary;
        viewport.right = m_paperSize.width() - boundary;
    }
    if (viewport.Height() + 2 * boundary > m_paperSize.height()) {
        viewport.top = boundary;
        viewport.bottom = m_paperSize.height() - boundary;
    }
    // Inflated before keepOnPaper, so the boundary around the viewport stays on the paper as well.
    viewport.InflateRect(boundary, boundary);
    keepOnPaper(viewport);
    viewport.DeflateRect(boundary, boundary);
}

bool CSheet::rotateArea(int type, int rotation)
{
    // Only the first area of the type is turned, which after selectArea is the selected one.
    CObjectArea *head = area(type, 0);
    if (!head)
        return false;
    auto *photo = type == CObjectArea::kTypeImage ? static_cast<CImageArea *>(head) : nullptr;
    CRect r = photo ? photo->GetViewport() : head->GetPaperRect();
    const int boundary = photo ? photo->GetBoundary() : 0;
    // An odd difference is a quarter turn, which swaps width and height about the top-left corner:
    // 200 by 300 becomes 300 by 200. A negative difference such as -1 is odd too.
    if ((rotation - head->GetRotation()) % 2 != 0)
        r = { r.left, r.top, r.left + r.Height(), r.top + r.Width() };
    fitOnPaper(r, boundary);
    head->SetRotation(rotation);
    if (photo) {
        photo->SetViewport(r.left, r.top, r.right, r.bottom);
        photo->SetBoundary(boundary);
        const CRect outer = photo->GetPaperRect();
        photo->SetPaperRect(outer.left, outer.top, outer.right, outer.bottom);
    } else {
        head->SetPaperRect(r.left, r.top, r.right, r.bottom);
    }
    updateTrackerRect(*head);
    m_modified = true;
    return true;
}

bool CSheet::nudgeArea(int type, int direction, int index)
{
    CObjectArea *head = area(type, index);
    if (!head)
        return false;
    const int paperW = m_paperSize.width();
    const int paperH = m_paperSize.height();
    CRect p = head->GetPaperRect();
    switch (direction) {
    case NudgeLeft:
        // An area already at the edge refuses the nudge. A step that would pass the edge stops at
        // it instead.
        if (p.left < 1)
            return false;
        p.OffsetRect(-kNudgeStep, 0);
        if (p.left < 0)
            p.MoveToX(0);
        break;
    case NudgeRight:
        if (p.right > paperW)
            return false;
        p.OffsetRect(kNudgeStep, 0);
        if (p.right > paperW)
            p.MoveToX(paperW - p.Width());
        break;
    case NudgeUp:
        if (p.top < 1)
            return false;
        p.OffsetRect(0, -kNudgeStep);
        if (p.top < 0)
            p.MoveToY(0);
        break;
    case NudgeDown:
        if (p.bottom > paperH)
            return false;
        p.OffsetRect(0, kNudgeStep);
        if (p.bottom > paperH)
            p.MoveToY(paperH - p.Height());
        break;
    default:
        return false;
    }
    head->SetPaperRect(p.left, p.top, p.right, p.bottom);
    updateTrackerRect(*head);
    m_modified = true;
    return true;
}

void CSheet::syncGroupSizeAndRotation(const CImageArea &source)
{
    const CRect size = source.GetViewport();
    for (const auto &member : m_imageAreas) {
        // A group is every photo whose caption equals the source's.
        if (member.get() == &source || member->GetCaption() != source.GetCaption())
            continue;
        const int boundary = member->GetBoundary();
        const CRect own = member->GetViewport();
        // Each member keeps its top-left corner and takes the source's viewport size.
        CRect v { own.left, own.top, own.left + size.Width(), own.top + size.Height() };
        fitOnPaper(v, boundary);
        member->SetRotation(source.GetRotation());
        member->SetViewport(v.left, v.top, v.right, v.bottom);
        member->SetBoundary(boundary);
        const CRect outer = member->GetPaperRect();
        member->SetPaperRect(outer.left, outer.top, outer.right, outer.bottom);
        updateTrackerRect(*member);
    }
}

void CSheet::syncGroupOuterSize(const CImageArea &source)
{
    const CRect size = source.GetPaperRect();
    const CRect paper { 0, 0, m_paperSize.width(), m_paperSize.height() };
    for (const auto &member : m_imageAreas) {
        if (member.get() == &source || member->GetCaption() != source.GetCaption())
            continue;
        const CRect own = member->GetPaperRect();
        CRect p { own.left, own.top, own.left + size.Width(), own.top + size.Height() };
        // Back onto the paper: down, right, up, left, as a dragged area.
        if (p.top < paper.top)
            p.OffsetRect(0, paper.top - p.top);
        if (p.left < paper.left)
            p.OffsetRect(paper.left - p.left, 0);
        if (p.bottom > paper.bottom)
            p.OffsetRect(0, paper.bottom - p.bottom);
        if (p.right > paper.right)
            p.OffsetRect(paper.right - p.right, 0);
        member->SetPaperRect(p.left, p.top, p.right, p.bottom);
        updateTrackerRect(*member);
    }
}

void CSheet::syncGroupGuides(const CImageArea &source)
{
    for (const auto &member : m_imageAreas) {
        if (member.get() != &source && member->GetCaption() == source.GetCaption()) {
            member->SetHeadLine(source.GetHeadLine());
            member->SetFaceSize(source.GetFaceSize());
        }
    }
}

void CSheet::syncGroupPhotoType(const CImageArea &source)
{
    for (const auto &member : m_imageAreas) {
        if (member.get() != &source && member->GetCaption() == source.GetCaption())
            member->SetPhotoType(source.GetPhotoType());
    }
}

int CSheet::findOverlap(int *other) const
{
    // Returns the first overlapping pair by index, with i below j; -1 when no two photos overlap.
    for (std::size_t i = 0; i < m_imageAreas.size(); ++i) {
        for (std::size_t j = i + 1; j < m_imageAreas.size(); ++j) {
            CRect common;
            if (common.IntersectRect(
                    m_imageAreas[i]->GetPaperRect(), m_imageAreas[j]->GetPaperRect())) {
                if (other)
                    *other = static_cast<int>(j);
                return static_cast<int>(i);
            }
        }
    }
    return -1;
}

std::optional<CSheet::SaveRefusal> CSheet::saveRefusal() const
{
    // A sheet without photos is refused with a default-initialized refusal.
    if (m_imageAreas.empty())
        return SaveRefusal {};
    SaveRefusal refusal;
    refusal.photo = findOverlap(&refusal.otherPhoto);
    // When no photos overlap there is no refusal and the sheet may be saved.
    if (refusal.photo < 0)
        return std::nullopt;
    refusal.id = TessmarkStrings::SaveAreasOverlap;
    return refusal;
}
