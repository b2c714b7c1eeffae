/*
 * Keeps the photo's viewport and its stored paper rectangle in step: each setter that changes the
 * viewport or the boundary recomputes the paper rectangle as the viewport inflated by the
 * boundary.
 */
#include "cimagearea.h"

#include <algorithm>

CImageArea::CImageArea()
{
    m_type = kTypeImage;
}

void CImageArea::SetPaperRect(int left, int top, int right, int bottom)
{
    m_viewport = { left, top, right, bottom };
    // The outer rectangle is aligned before it is deflated, so the viewport is the aligned outer
    // rectangle less the boundary.
    AlignRect(&m_viewport);
    m_viewport.DeflateRect(m_boundary, m_boundary);
    m_paperRect = GetPaperRect();
}

CRect CImageArea::GetPaperRect() const
{
    CRect outer = m_viewport;
    outer.InflateRect(m_boundary, m_boundary);
    return outer;
}

bool CImageArea::FitGuides()
{
    const int extent = IsQuarterTurn(m_rotation) ? m_viewport.Width() : m_viewport.Height();
    // The sum is taken in 64 bits so that two large guides cannot overflow.
    const long long total = static_cast<long long>(m_headLine) + m_faceSize;
    if (total <= extent)
        return false;
    long long excess = total - extent;
    if (m_headLine >= excess) {
        m_headLine = static_cast<int>(m_headLine - excess);
    } else {
        excess -= m_headLine;
        m_headLine = 0;
        m_faceSize = static_cast<int>(std::max(0LL, m_faceSize - excess));
    }
    return true;
}

void CImageArea::SetViewport(int left, int top, int right, int bottom)
{
    m_viewport = { left, top, right, bottom };
    AlignRect(&m_viewport);
    m_paperRect = GetPaperRect();
}

void CImageArea::SetBoundary(int boundary)
{
    m_boundary = boundary;
    m_paperRect = GetPaperRect();
}
