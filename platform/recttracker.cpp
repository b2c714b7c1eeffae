/*
 * Moves and resizes a rectangle with the mouse, drawing its frame and handles and hit testing
 * them. A handle number indexes kHandleInfo, which says which edges a drag of that handle moves
 * and where the handle is drawn; edges are addressed by index through edgeOf(). beginTrack records
 * the pointer's offset from the grabbed edges and saves the rectangle; each trackMove or trackEnd
 * then runs applyPoint, which moves those edges and passes the result through the virtual
 * AdjustRect. trackEnd or trackCancel clears m_trackHandle, and only then does isTracking() turn
 * false.
 */
#include "recttracker.h"

#include <QPainter>

#include <cstdlib>

namespace {

// The values 0 to 3 index kAcrossEdge and kAcrossSign and are the edge codes in kHandleInfo.
enum Edge { edgeNone = -1, edgeLeft, edgeTop, edgeRight, edgeBottom };

// Gives a writable reference to one field of the rectangle; any value other than the first three,
// edgeNone included, yields bottom.
int &edgeOf(CRect &rect, int edge)
{
    switch (edge) {
    case edgeLeft:
        return rect.left;
    case edgeTop:
        return rect.top;
    case edgeRight:
        return rect.right;
    default:
        return rect.bottom;
    }
}

// Where each handle sits: the edges it starts from, whether it is centred
// along x or y, its offset in handle sizes, and the handles it becomes when
// the rectangle is inverted in x or y.
struct HandleInfo
{
    int edgeX;
    int edgeY;
    int centerX;
    int centerY;
    // handleX and handleY are in handle sizes: -1 puts the handle inside the right or bottom edge
    // instead of starting at it.
    int handleX;
    int handleY;
    // A handle that maps to itself under inversion in x does not move along x; modifiedEdges
    // relies on this.
    int invertX;
    int invertY;
};

// Corners come first, so HitTestHandles, which tries handles in index order, picks a corner over a
// side handle that overlaps it.
constexpr HandleInfo kHandleInfo[8] = {
    // corners: top-left, top-right, bottom-right, bottom-left
    { edgeLeft, edgeTop, 0, 0, 0, 0, 1, 3 },
    { edgeRight, edgeTop, 0, 0, -1, 0, 0, 2 },
    { edgeRight, edgeBottom, 0, 0, -1, -1, 3, 1 },
    { edgeLeft, edgeBottom, 0, 0, 0, -1, 2, 0 },
    // sides: top, right, bottom, left
    { edgeLeft, edgeTop, 1, 0, 0, 0, 4, 6 },
    { edgeRight, edgeTop, 0, 1, -1, 0, 7, 5 },
    { edgeLeft, edgeBottom, 1, 0, 0, -1, 6, 4 },
    { edgeLeft, edgeTop, 0, 1, 0, 0, 5, 7 },
};

// The edge facing each edge, and the direction from it towards that edge.
constexpr int kAcrossEdge[4] = { edgeRight, edgeBottom, edgeLeft, edgeTop };
// Example: for edgeLeft the facing edge is right, sign 1, so left = right - minimum when the width
// is positive.
constexpr int kAcrossSign[4] = { 1, 1, -1, -1 };

// The edges a drag of `handle` moves; a body drag moves the top-left corner.
void modifiedEdges(int handle, int *edgeX, int *edgeY)
{
    // After this swap the body drag moves left and top; applyPoint then rebuilds right and bottom
    // from the saved size.
    if (handle == RectTracker::hitMiddle)
        handle = RectTracker::hitTopLeft;
    // Example: the top side handle (4) has invertX 4, so edgeX is edgeNone and only top moves.
    const HandleInfo &info = kHandleInfo[handle];
    *edgeX = info.invertX != handle ? info.edgeX : edgeNone;
    *edgeY = info.invertY != handle ? info.edgeY : edgeNone;
}

// Keeps the tracked edge at least `minimum` from the facing edge.
void enforceMinimum(CRect &rect, int edge, int length, int minimum, bool allowInvert)
{
    // Without inversion a negative length stays negative and counts as too short, so the edge is
    // pushed back to the positive side.
    const int absLength = allowInvert ? std::abs(length) : length;
    if (edge == edgeNone || absLength >= minimum)
        return;
    // The sign of the length picks the side on which the edge stays; an empty length uses the
    // positive side.
    const int direction = absLength != 0 ? length / absLength : 1;
    // Example with inversion: left 13 dragged to 18 with right 13 and minimum 8 gives width -5,
    // direction -1, so left = 13 + 8 = 21 and the width is -8.
    edgeOf(rect, edge) = edgeOf(rect, kAcrossEdge[edge]) - direction * minimum * kAcrossSign[edge];
}

// Right and bottom are exclusive, so width and height convert directly to a QRect.
QRect fillRect(const CRect &r)
{
    return QRect(r.left, r.top, r.Width(), r.Height());
}

} // namespace

// The minimum size starts at 8 by 8 pixels.
RectTracker::RectTracker()
    : m_sizeMin(2 * kDefaultHandleSize, 2 * kDefaultHandleSize)
{ }

RectTracker::RectTracker(const CRect &rect, int style)
    : m_rect(rect)
    , m_nStyle(style)
    , m_sizeMin(2 * kDefaultHandleSize, 2 * kDefaultHandleSize)
{ }

RectTracker::~RectTracker() = default;

void RectTracker::DrawTrackerRect(QPainter *painter, const CRect &rect) const
{
    CRect r = rect;
    r.NormalizeRect();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    if (m_nStyle & hatchedBorder) {
        // The band is one pixel narrower than the handles it would hold, and at least one pixel
        // wide.
        const int size = std::max(1, GetHandleSize(&r) - 1);
        CRect outer = r;
        outer.InflateRect(size, size);
        const QBrush hatch(Qt::black, Qt::BDiagPattern);
        painter->fillRect(fillRect({ outer.left, outer.top, outer.right, r.top }), hatch);
        painter->fillRect(fillRect({ outer.left, r.bottom, outer.right, outer.bottom }), hatch);
        painter->fillRect(fillRect({ outer.left, r.top, r.left, r.bottom }), hatch);
        painter->fillRect(fillRect({ r.right, r.top, outer.right, r.bottom }), hatch);
    } else if (!r.IsRectEmpty()) {
        painter->setPen(QPen(Qt::black, 0, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        // One is taken off the width and height because drawRect with a zero-width pen spans one
        // pixel more than the QRect size.
        painter->drawRect(QRect(r.left, r.top, r.Width() - 1, r.Height() - 1));
    }
    painter->restore();
}

void RectTracker::AdjustRect(int handle, CRect *rect)
{
    // A body drag keeps its size, so it needs no minimum.
    if (handle == hitMiddle || handle < 0 || handle > hitMiddle)
        return;
    int edgeX = edgeNone;
    int edgeY = edgeNone;
    modifiedEdges(handle, &edgeX, &edgeY);
    enforceMinimum(*rect, edgeX, rect->Width(), m_sizeMin.width(), m_bAllowInvert);
    enforceMinimum(*rect, edgeY, rect->Height(), m_sizeMin.height(), m_bAllowInvert);
}

void RectTracker::OnChangedRect(const CRect &) { }

unsigned RectTracker::GetHandleMask() const
{
    // Bits 0 to 3 are the corners; 0x50 adds top and bottom (4 and 6), 0xA0 adds right and left (5
    // and 7).
    unsigned mask = 0x0F;
    const int size = m_nHandleSize * 3;
    // Example: with handles of 4 the width must exceed 12 + 4, so 17 shows the top and bottom
    // handles and 16 does not.
    if (std::abs(m_rect.Width()) - size > 4)
        mask |= 0x50;
    if (std::abs(m_rect.Height()) - size > 4)
        mask |= 0xA0;
    return mask;
}

int RectTracker::GetHandleSize(const CRect *rect) const
{
    const CRect &r = rect ? *rect : m_rect;
    int size = m_nHandleSize;
    if (!(m_nStyle & resizeOutside)) {
        const int sizeMax = std::min(std::abs(r.Width()), std::abs(r.Height()));
        // Example: handles of 4 on a 6 by 20 rectangle shrink to 3.
        if (size * 2 > sizeMax)
            size = sizeMax / 2;
    }
    return size;
}

void RectTracker::Draw(QPainter *painter) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    CRect rect = m_rect;
    rect.NormalizeRect();

    // The frame lies one pixel outside the rectangle.
    if (m_nStyle & (dottedLine | solidLine)) {
        painter->setPen(QPen(Qt::black, 0, (m_nStyle & dottedLine) ? Qt::DotLine : Qt::SolidLine));
        painter->setBrush(Qt::NoBrush);
        // The rectangle stays inflated, so the hatching and the hatched border below are laid
        // against the frame, not against m_rect.
        rect.InflateRect(1, 1);
        painter->drawRect(QRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1));
    }
    if (m_nStyle & hatchInside) {
        // Inset by one so the hatch lies inside the frame drawn above.
        painter->fillRect(
            fillRect({ rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1 }),
            QBrush(Qt::black, Qt::BDiagPattern));
    }
    if (m_nStyle & hatchedBorder) {
        const CRect outer = GetTrueRect();
        painter->setBackgroundMode(Qt::OpaqueMode);
        painter->setBackground(Qt::white);
        const QBrush hatch(Qt::black, Qt::BDiagPattern);
        // Each band is painted white first so the hatch pattern shows on an opaque background.
        painter->fillRect(fillRect({ outer.left, outer.top, outer.right, rect.top }), Qt::white);
        painter->fillRect(fillRect({ outer.left, outer.top, outer.right, rect.top }), hatch);
        painter->fillRect(
            fillRect({ outer.left, rect.bottom, outer.right, outer.bottom }), Qt::white);
        painter->fillRect(fillRect({ outer.left, rect.bottom, outer.right, outer.bottom }), hatch);
        painter->fillRect(fillRect({ outer.left, rect.top, rect.left, rect.bottom }), Qt::white);
        painter->fillRect(fillRect({ outer.left, rect.top, rect.left, rect.bottom }), hatch);
        painter->fillRect(fillRect({ rect.right, rect.top, outer.right, rect.bottom }), Qt::white);
        painter->fillRect(fillRect({ rect.right, rect.top, outer.right, rect.bottom }), hatch);
    }
    if (m_nStyle & (resizeInside | resizeOutside)) {
        const unsigned mask = GetHandleMask();
        // Handles are filled solid black, in the position GetHandleRect gives each one.
        for (int i = 0; i < 8; ++i) {
            if (mask & (1u << i))
                painter->fillRect(fillRect(GetHandleRect(i)), Qt::black);
        }
    }
    painter->restore();
}

CRect RectTracker::GetTrueRect() const
{
    CRect rect = m_rect;
    rect.NormalizeRect();
    int inflateBy = 0;
    // Outside handles overlap the frame by one pixel, hence the minus one.
    if (m_nStyle & (resizeOutside | hatchedBorder))
        inflateBy += GetHandleSize() - 1;
    if (m_nStyle & (solidLine | dottedLine))
        ++inflateBy;
    rect.InflateRect(inflateBy, inflateBy);
    return rect;
}

CRect RectTracker::GetHandleRect(int handle) const
{
    // The body has no handle rectangle; out-of-range codes give an empty one.
    if (handle < 0 || handle >= hitMiddle)
        return {};
    CRect outer = m_rect;
    outer.NormalizeRect();
    if (m_nStyle & (solidLine | dottedLine))
        outer.InflateRect(1, 1);
    // The rectangle was normalised, so an inverted one's handles swap too.
    handle = NormalizeHit(handle);
    // The size is taken from m_rect, not from the inflated rectangle.
    const int size = GetHandleSize();
    if (m_nStyle & resizeOutside)
        outer.InflateRect(size - 1, size - 1);

    const HandleInfo &info = kHandleInfo[handle];
    // Example: the top handle (4) on an outer rectangle with left 0, width 20 and handles of 4
    // gets x = 0 + (20 - 4) / 2 = 8, so it spans 8 to 12.
    const int x = edgeOf(outer, info.edgeX) + size * info.handleX
        + info.centerX * (outer.Width() - size) / 2;
    const int y = edgeOf(outer, info.edgeY) + size * info.handleY
        + info.centerY * (outer.Height() - size) / 2;
    return { x, y, x + size, y + size };
}

int RectTracker::HitTest(QPoint point) const
{
    if (!GetTrueRect().PtInRect(point.x(), point.y()))
        return hitNothing;
    if (m_nStyle & (resizeInside | resizeOutside))
        return HitTestHandles(point);
    return hitMiddle;
}

int RectTracker::HitTestHandles(QPoint point) const
{
    if (!GetTrueRect().PtInRect(point.x(), point.y()))
        return hitNothing;
    const unsigned mask = GetHandleMask();
    for (int i = 0; i < 8; ++i) {
        if ((mask & (1u << i)) && GetHandleRect(i).PtInRect(point.x(), point.y()))
            return i;
    }
    // Between outside handles is not the body.
    if (!(m_nStyle & hatchedBorder)) {
        CRect body = m_rect;
        body.NormalizeRect();
        if (m_nStyle & (dottedLine | solidLine))
            body.InflateRect(1, 1);
        // Only the body, with its one-pixel frame, counts as hitMiddle; the margin taken by
        // outside handles returns hitNothing.
        if (!body.PtInRect(point.x(), point.y()))
            return hitNothing;
    }
    return hitMiddle;
}

int RectTracker::NormalizeHit(int handle) const
{
    if (handle < 0 || handle >= hitMiddle)
        return handle;
    if (m_rect.Width() < 0)
        handle = kHandleInfo[handle].invertX;
    if (m_rect.Height() < 0)
        handle = kHandleInfo[handle].invertY;
    return handle;
}

std::optional<Qt::CursorShape> RectTracker::cursorAt(QPoint point) const
{
    // Indexed by handle code after normalising, so a diagonal cursor matches the corner as it is
    // drawn.
    static constexpr Qt::CursorShape kCursors[9] = {
        Qt::SizeFDiagCursor,
        Qt::SizeBDiagCursor,
        Qt::SizeFDiagCursor,
        Qt::SizeBDiagCursor,
        Qt::SizeVerCursor,
        Qt::SizeHorCursor,
        Qt::SizeVerCursor,
        Qt::SizeHorCursor,
        Qt::SizeAllCursor,
    };
    // HitTestHandles gives the code of m_rect as stored; NormalizeHit turns it into the handle
    // drawn there once the rectangle is inverted.
    const int handle = NormalizeHit(HitTestHandles(point));
    if (handle < 0)
        return std::nullopt;
    return kCursors[handle];
}

bool RectTracker::Track(QPoint point, bool allowInvert)
{
    const int handle = HitTestHandles(point);
    if (handle < 0)
        return false;
    // Read by AdjustRect during the drag that starts here.
    m_bAllowInvert = allowInvert;
    beginTrack(handle, point);
    return true;
}

void RectTracker::TrackRubberBand(QPoint point, bool allowInvert)
{
    m_bAllowInvert = allowInvert;
    // The bottom-right corner starts at the press point, so the offset kept by beginTrack is zero.
    m_rect = { point.x(), point.y(), point.x(), point.y() };
    beginTrack(hitBottomRight, point);
}

void RectTracker::beginTrack(int handle, QPoint point)
{
    m_trackHandle = handle;
    m_rectSave = m_rect;
    // The size is signed, so a body drag of an inverted rectangle keeps it inverted.
    m_trackSize = QSize(m_rect.Width(), m_rect.Height());
    m_trackMoved = false;
    int edgeX = edgeNone;
    int edgeY = edgeNone;
    modifiedEdges(handle, &edgeX, &edgeY);
    // The offset from the grabbed edge to the pointer stays fixed during the drag.
    const int startX
        = edgeX != edgeNone ? edgeOf(m_rect, edgeX) : m_rect.left + std::abs(m_rect.Width()) / 2;
    // For an axis the handle does not move, the centre is recorded, but applyPoint never uses it.
    const int startY
        = edgeY != edgeNone ? edgeOf(m_rect, edgeY) : m_rect.top + std::abs(m_rect.Height()) / 2;
    // Example: a press at x 103 on a right edge at 105 gives -2; the pointer at 120 then puts the
    // edge at 122.
    m_trackDiff = QPoint(point.x() - startX, point.y() - startY);
}

void RectTracker::applyPoint(QPoint point)
{
    int edgeX = edgeNone;
    int edgeY = edgeNone;
    modifiedEdges(m_trackHandle, &edgeX, &edgeY);
    if (edgeX != edgeNone)
        edgeOf(m_rect, edgeX) = point.x() - m_trackDiff.x();
    if (edgeY != edgeNone)
        edgeOf(m_rect, edgeY) = point.y() - m_trackDiff.y();
    // Only left and top followed the pointer; right and bottom are set again from the size
    // recorded at the start.
    if (m_trackHandle == hitMiddle) {
        m_rect.right = m_rect.left + m_trackSize.width();
        m_rect.bottom = m_rect.top + m_trackSize.height();
    }
    // A subclass may change the proposed rectangle here before it is compared or reported.
    AdjustRect(m_trackHandle, &m_rect);
}

void RectTracker::trackMove(QPoint point)
{
    if (!isTracking())
        return;
    const CRect rectOld = m_rect;
    applyPoint(point);
    // The change callback and the moved flag fire only for a real change, so a move back to the
    // same rectangle does not count.
    if (!(rectOld == m_rect)) {
        OnChangedRect(rectOld);
        m_trackMoved = true;
    }
}

bool RectTracker::trackEnd(QPoint point)
{
    if (!isTracking())
        return false;
    const CRect rectOld = m_rect;
    applyPoint(point);
    // Called here even when the rectangle did not change.
    OnChangedRect(rectOld);
    // Only a drag counts: a press and release without a move between them
    // leaves the rectangle as it was.
    if (!m_trackMoved)
        m_rect = m_rectSave;
    m_trackHandle = hitNothing;
    // For a rubber band the saved rectangle is the empty one at the press point, so any drag that
    // leaves an area returns true.
    return !(m_rect == m_rectSave);
}

void RectTracker::trackCancel()
{
    if (!isTracking())
        return;
    // No OnChangedRect call reports this restore.
    m_rect = m_rectSave;
    m_trackHandle = hitNothing;
}
