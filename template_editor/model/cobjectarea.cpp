/*
 * Keeps an area's paper rectangle aligned and converts it to and from the view's tracker
 * rectangle. UpdateTrackerRect scales the paper rectangle into view pixels. After a drag,
 * UpdatePaperRect goes the other way: it uses m_lastTrackerRect to take over only the edges the
 * operator changed, puts the result back on the paper and moves the tracker to match. SetPaperRect
 * passes every stored rectangle through AlignRect.
 */
#include "cobjectarea.h"

#include "cmeasureinfo.h"

#include <algorithm>
#include <climits>

namespace {

int saturate(long long value)
{
    // Clamps a 64-bit result into the int range, so a huge value stops at the limit instead of
    // wrapping round when narrowed.
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// Paper to view and view to paper: both truncate toward zero.
int toView(double scale, int paper)
{
    return static_cast<int>(scale * paper);
}

int toPaper(double scale, int view)
{
    // At a small scale the quotient can exceed the int range, so it is computed in 64 bits and
    // then saturated.
    return saturate(static_cast<long long>(view / scale));
}

int clearBit0(int value)
{
    // Rounds non-negative values down to even: 7 gives 6. A negative value in two's complement
    // goes toward minus infinity, so -3 gives -4.
    return value & ~1;
}

int roundUpToEven(int value)
{
    // Rounds up to even: 5 gives 6, and 6 stays 6.
    return (value + 1) & ~1;
}

} // namespace

CObjectArea::CObjectArea()
{
    m_sizeMin = QSize(kMinTrackSize, kMinTrackSize);
}

CObjectArea::~CObjectArea() = default;

void CObjectArea::AdjustRect(int handle, CRect *rect)
{
    RectTracker::AdjustRect(handle, rect);
    // The callback runs after the base adjustment, so it sees the rectangle already held to the
    // minimum size.
    if (m_adjustCallback)
        m_adjustCallback(handle, *rect);
}

void CObjectArea::OnChangedRect(const CRect &) { }

void CObjectArea::SetPaperRect(int left, int top, int right, int bottom)
{
    m_paperRect = { left, top, right, bottom };
    AlignRect(&m_paperRect);
}

CRect CObjectArea::GetPaperRect() const
{
    return m_paperRect;
}

int CObjectArea::GetRotationAngle() const
{
    switch (m_rotation) {
    case 1:
        return 2700;
    case 2:
        return 1800;
    case 3:
        return 900;
    default:
        return 0;
    }
}

void CObjectArea::SetTrackerRect(int left, int top, int right, int bottom)
{
    m_rect = { left, top, right, bottom };
    // Only while the last tracker rectangle is still empty, so later calls leave it for
    // UpdatePaperRect to compare against.
    if (m_lastTrackerRect.IsRectEmpty())
        m_lastTrackerRect = m_rect;
}

void CObjectArea::UpdatePaperRect(
    int originX, int originY, double scale, int paperWidth, int paperHeight)
{
    // A zero, negative or NaN scale leaves both rectangles untouched, so toPaper never divides by
    // it.
    if (!(scale > 0))
        return;
    const CRect &t = m_rect;
    const CRect &l = m_lastTrackerRect;
    CRect p = GetPaperRect();

    // Only edges that differ from the last tracker rectangle are converted. A plain move therefore
    // keeps the paper size as it was and picks up no rounding from the scale.
    if (t.left != l.left)
        p.MoveToX(clearBit0(toPaper(scale, t.left - originX)));
    if (t.top != l.top)
        p.MoveToY(clearBit0(toPaper(scale, t.top - originY)));
    if (t.Width() != l.Width())
        p.right = clearBit0(toPaper(scale, t.Width()) + p.left);
    if (p.right > paperWidth) {
        p.OffsetRect(clearBit0(paperWidth - p.right + 1), 0);
        m_rect.MoveToX(originX + toView(scale, p.left));
    }
    if (t.Height() != l.Height())
        p.bottom = clearBit0(toPaper(scale, t.Height()) + p.top);
    if (p.bottom > paperHeight) {
        p.OffsetRect(0, clearBit0(paperHeight - p.bottom + 1));
        m_rect.MoveToY(originY + toView(scale, p.top));
    }
    AlignRect(&p);
    const CRect aligned = p;
    // AlignRect can raise the size to a multiple of 4 and carry the far edge past the paper again.
    // MoveOntoPaper pulls it back, and the tracker follows any shift.
    MoveOntoPaper(p, QSize(paperWidth, paperHeight));
    if (p.left != aligned.left)
        m_rect.MoveToX(originX + toView(scale, p.left));
    if (p.top != aligned.top)
        m_rect.MoveToY(originY + toView(scale, p.top));
    SetPaperRect(p.left, p.top, p.right, p.bottom);
    m_lastTrackerRect = m_rect;
}

void CObjectArea::UpdateTrackerRect(int originX, int originY, double scale)
{
    const CRect p = GetPaperRect();
    const int left = originX + toView(scale, p.left);
    const int top = originY + toView(scale, p.top);
    // Width and height are scaled apart from the position and truncated, so the tracker's size
    // does not depend on where it lies.
    m_rect = { left, top, left + toView(scale, p.Width()), top + toView(scale, p.Height()) };
    m_lastTrackerRect = m_rect;
}

void CObjectArea::Select(bool selected)
{
    SetStyle(selected ? kSelectedStyle : 0);
}

void CObjectArea::MoveOntoPaper(CRect &rect, QSize paper)
{
    if (rect.right > paper.width())
        rect.OffsetRect(-std::min(roundUpToEven(rect.right - paper.width()), rect.left), 0);
    if (rect.bottom > paper.height())
        rect.OffsetRect(0, -std::min(roundUpToEven(rect.bottom - paper.height()), rect.top));
}

void CObjectArea::AlignRect(CRect *rect) const
{
    // The size is taken in 64 bits before left and top are made even, so clearing bit 0 moves the
    // rectangle rather than widening it. Left 5 and right 15 give width 10, so left becomes 4 and
    // right 4 + 12 = 16.
    const long long width = static_cast<long long>(rect->right) - rect->left;
    const long long height = static_cast<long long>(rect->bottom) - rect->top;
    rect->left = clearBit0(rect->left);
    rect->top = clearBit0(rect->top);
    // Raised to the next multiple of 4 (kept when already one).
    rect->right = saturate(rect->left + CMeasureInfo::roundUpToFourWide(width));
    rect->bottom = saturate(rect->top + CMeasureInfo::roundUpToFourWide(height));
}
