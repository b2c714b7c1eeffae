#pragma once

#include "crect.h"

#include <QSize>

#include <vector>

// Rows, columns and the even gaps that spread a number of photo cells over the
// printable area; the gaps lie between the cells and at both edges.
struct CPhotoGrid
{
    int rows = 0;
    int columns = 0;
    int gapX = 0;
    int gapY = 0;

    constexpr bool operator==(const CPhotoGrid &) const = default;
};

// How many ID photos of one size fit on a paper's printable area, and how a
// requested number of them is laid out. All lengths are printer pixels; the
// area is the paper's safe rectangle. A cell is one photo turned by its
// rotation index (1 and 3 exchange its sides) with the cut margin on all four
// sides. Stateless: static operations only.
class CIdPhotoGrid
{
public:
    // A sheet never holds more photos than this.
    static constexpr int kMaxPhotoCount = 50;

    virtual ~CIdPhotoGrid() = default;

    // Width and height of one cell: the rotated photo plus twice the margin.
    static QSize cellSize(int photoWidth, int photoHeight, int cutMargin, int rotation);

    // The largest number of cells that fit and can be placed (placeAligned),
    // at most 50; -1 when nothing fits, when the photo has no width or height,
    // or when the cut margin is negative or above the largest cut margin at
    // `dpi`.
    static int GetMaxPhotoCount(
        const CRect &area, int photoWidth, int photoHeight, int cutMargin, int rotation, int dpi);

    // The grid for `count` cells of size `cell` (margin included): the row
    // count whose leftover width times leftover height is largest (the larger
    // row count on a tie), enough columns for the count, and gaps made even.
    // When no row count fits, one row of `count` columns with negative gaps.
    // A count below 0 counts as 0; a cell without width or height gives an
    // empty grid.
    static CPhotoGrid computeGrid(const CRect &area, QSize cell, int count);

    // The outer rectangles (cut margin included) of the first `count` cells of
    // `grid`, row by row, at most 50.
    static std::vector<CRect> placeCells(
        const CRect &area, const CPhotoGrid &grid, QSize cell, int count);

    // The cells of `grid` as placeCells gives them when they lie inside the
    // area and stay apart once aligned as areas are (left and top even, sides
    // raised to multiples of 4; an odd edge of the area may lose its pixel);
    // else the cells of the grid for the cell raised to multiples of 4 on the
    // even-cornered area when those do; else none.
    static std::vector<CRect> placeAligned(
        const CRect &area, const CPhotoGrid &grid, QSize cell, int count);
};
