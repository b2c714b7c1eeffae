#pragma once

#include <algorithm>
#include <climits>

// A rectangle in device or printer pixels with exclusive right and bottom
// edges, the convention of every rectangle the configuration and the template
// files store (left, top, right, bottom).
struct CRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // The rectangle at (left, top) of the given size. A far edge beyond the int
    // range stays at its limit instead of wrapping round; Width() and Height()
    // of the result never overflow.
    static constexpr CRect fromSize(int left, int top, int width, int height)
    {
        constexpr auto edge = [](long long origin, long long size) {
            return static_cast<int>(std::clamp<long long>(origin + size, INT_MIN, INT_MAX));
        };
        return { left, top, edge(left, width), edge(top, height) };
    }

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr bool operator==(const CRect &) const = default;

    // No area: width or height not positive.
    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
    constexpr bool PtInRect(int x, int y) const
    {
        return x >= left && x < right && y >= top && y < bottom;
    }

    // Swaps the edges of a rectangle whose width or height is negative.
    constexpr void NormalizeRect()
    {
        if (left > right)
            std::swap(left, right);
        if (top > bottom)
            std::swap(top, bottom);
    }
    constexpr void InflateRect(int dx, int dy)
    {
        left -= dx;
        top -= dy;
        right += dx;
        bottom += dy;
    }
    constexpr void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    constexpr void OffsetRect(int dx, int dy)
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    constexpr void MoveToX(int x) { OffsetRect(x - left, 0); }
    constexpr void MoveToY(int y) { OffsetRect(0, y - top); }

    // The common part of a and b; false and an all-zero rectangle when they
    // share no area (touching edges share none).
    constexpr bool IntersectRect(const CRect &a, const CRect &b)
    {
        const CRect r { std::max(a.left, b.left), std::max(a.top, b.top),
            std::min(a.right, b.right), std::min(a.bottom, b.bottom) };
        *this = r.IsRectEmpty() ? CRect {} : r;
        return !IsRectEmpty();
    }
};
