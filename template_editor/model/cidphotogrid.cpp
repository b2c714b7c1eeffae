#include "cidphotogrid.h"

#include "cmeasureinfo.h"
#include "cobjectarea.h"

#include <algorithm>
#include <limits>

namespace {

// Cell sizes and products of the grid are computed in 64 bits, so that no
// photo size or count a caller passes can overflow.
using Wide = long long;

int saturate(Wide value)
{
    return static_cast<int>(
        std::clamp<Wide>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

Wide ceilDiv(Wide value, Wide divisor)
{
    return (value + divisor - 1) / divisor;
}

// An even gap: the lowest bit cleared (which lowers a negative odd gap too).
Wide evenGap(Wide leftover, Wide gaps)
{
    return (leftover / gaps) & ~Wide(1);
}

// True when the cells, as the grid places them, lie inside the area and no
// two overlap once aligned as every area is. Alignment may move a cell a pixel
// past an odd edge of the area; only an overlap is a fault.
bool placedApart(const std::vector<CRect> &cells, const CRect &area)
{
    const CObjectArea aligner;
    std::vector<CRect> aligned;
    aligned.reserve(cells.size());
    for (CRect cell : cells) {
        if (cell.left < area.left || cell.top < area.top || cell.right > area.right
            || cell.bottom > area.bottom)
            return false;
        aligner.AlignRect(&cell);
        for (const CRect &other : aligned) {
            CRect common;
            if (common.IntersectRect(cell, other))
                return false;
        }
        aligned.push_back(cell);
    }
    return true;
}

} // namespace

QSize CIdPhotoGrid::cellSize(int photoWidth, int photoHeight, int cutMargin, int rotation)
{
    const Wide across = CObjectArea::IsQuarterTurn(rotation) ? photoHeight : photoWidth;
    const Wide down = CObjectArea::IsQuarterTurn(rotation) ? photoWidth : photoHeight;
    return QSize(saturate(across + 2 * Wide(cutMargin)), saturate(down + 2 * Wide(cutMargin)));
}

int CIdPhotoGrid::GetMaxPhotoCount(
    const CRect &area, int photoWidth, int photoHeight, int cutMargin, int rotation, int dpi)
{
    if (photoWidth <= 0 || photoHeight <= 0)
        return -1;
    if (cutMargin < 0 || cutMargin > CMeasureInfo::GetMaxCutMargin(dpi))
        return -1;

    const QSize cell = cellSize(photoWidth, photoHeight, cutMargin, rotation);
    const Wide w = cell.width();
    const Wide h = cell.height();
    const Wide a = area.Width();
    const Wide b = area.Height();
    if (w > a || h > b)
        return -1;

    Wide c = a / w;
    Wide r = b / h;
    constexpr Wide kMax = kMaxPhotoCount;
    if (c * r > kMax) {
        // The preferred shapes of a full sheet, in order.
        if (kMax * w <= a) {
            c = kMax, r = 1;
        } else if (25 * w <= a && 2 * h <= b) {
            c = 25, r = 2;
        } else if (10 * w <= a && 5 * h <= b) {
            c = 10, r = 5;
        } else if (5 * w <= a && 10 * h <= b) {
            c = 5, r = 10;
        } else if (2 * w <= a && 25 * h <= b) {
            c = 2, r = 25;
        } else if (kMax * h <= b) {
            c = 1, r = kMax;
        } else {
            // Shrink the longer side first, one step of each side at a time,
            // until the grid holds no more than the maximum.
            const Wide startC = c;
            const Wide startR = r;
            Wide &first = startC >= startR ? c : r;
            Wide &second = startC >= startR ? r : c;
            while (c > 1 && r > 1 && c * r > kMax) {
                --first;
                if (c * r <= kMax)
                    break;
                --second;
                if (c * r <= kMax)
                    break;
            }
            if (c * r > kMax)
                c = startC, r = startR;
        }
    }
    // Only counts that can be placed without overlap once aligned are offered.
    int most = static_cast<int>(std::min(c * r, kMax));
    while (most > 0 && placeAligned(area, computeGrid(area, cell, most), cell, most).empty())
        --most;
    return most > 0 ? most : -1;
}

CPhotoGrid CIdPhotoGrid::computeGrid(const CRect &area, QSize cell, int count)
{
    const Wide w = cell.width();
    const Wide h = cell.height();
    if (w <= 0 || h <= 0)
        return {};
    const Wide n = std::max(count, 0);
    const Wide a = area.Width();
    const Wide b = area.Height();

    Wide bestRows = 1;
    Wide bestWaste = 0;
    // Beyond b / h rows no row count fits any more, so the search stops there
    // instead of running up to a huge count.
    const Wide lastRows = std::min(n, b / h);
    for (Wide i = 1; i <= lastRows; ++i) {
        const Wide j = ceilDiv(n, i);
        if (w * j <= a && h * i <= b) {
            const Wide waste = (a - w * j) * (b - h * i);
            if (waste >= bestWaste) {
                bestWaste = waste;
                bestRows = i;
            }
        }
    }

    const Wide columns = ceilDiv(n, bestRows);
    CPhotoGrid grid;
    grid.rows = saturate(bestRows);
    grid.columns = saturate(columns);
    grid.gapX = saturate(evenGap(a - w * columns, columns + 1));
    grid.gapY = saturate(evenGap(b - h * bestRows, bestRows + 1));
    return grid;
}

std::vector<CRect> CIdPhotoGrid::placeCells(
    const CRect &area, const CPhotoGrid &grid, QSize cell, int count)
{
    std::vector<CRect> cells;
    const Wide limit = std::min(count, kMaxPhotoCount);
    const Wide w = cell.width();
    const Wide h = cell.height();
    for (Wide r = 0; r < grid.rows && Wide(cells.size()) < limit; ++r) {
        for (Wide c = 0; c < grid.columns && Wide(cells.size()) < limit; ++c) {
            const Wide left = area.left + (c + 1) * grid.gapX + c * w;
            const Wide top = area.top + (r + 1) * grid.gapY + r * h;
            cells.push_back(
                CRect { saturate(left), saturate(top), saturate(left + w), saturate(top + h) });
        }
    }
    return cells;
}

std::vector<CRect> CIdPhotoGrid::placeAligned(
    const CRect &area, const CPhotoGrid &grid, QSize cell, int count)
{
    std::vector<CRect> cells = placeCells(area, grid, cell, count);
    if (placedApart(cells, area))
        return cells;
    const QSize widened(
        CMeasureInfo::roundUpToFour(cell.width()), CMeasureInfo::roundUpToFour(cell.height()));
    CRect evenArea = area;
    evenArea.left += evenArea.left & 1;
    evenArea.top += evenArea.top & 1;
    cells = placeCells(evenArea, computeGrid(evenArea, widened, count), widened, count);
    if (placedApart(cells, area))
        return cells;
    return {};
}
