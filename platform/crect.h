#pragma once

// A rectangle in device or printer pixels with exclusive right and bottom
// edges, the convention of every rectangle the configuration and the template
// files store (left, top, right, bottom).
struct CRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr bool operator==(const CRect &) const = default;
};
