/*
 * Implements EdgeSnap: EdgesOfHandle turns a tracker handle into the edge mask that Snap takes.
 * Snap runs the file-local nearest search once for x and once for y, then moves the masked edges
 * by the winning delta and records the candidate it snapped to.
 */
#include "edgesnap.h"

#include "recttracker.h"

#include <cstdlib>

namespace {

// One axis's winning candidate and the signed shift that puts a moving edge on it.
struct AxisSnap
{
    int target;
    int delta;
};

// The nearest candidate within reach of a moving edge of one axis.
std::optional<AxisSnap> nearest(
    int low, int high, bool lowMoves, bool highMoves, const std::vector<int> &edges, int reach)
{
    std::optional<AxisSnap> best;
    // The strict < keeps the first closest pair found, so earlier candidates win ties, and low
    // beats high within a candidate. A reach of 0 still snaps exact matches, with delta 0.
    const auto consider = [&](int edge, int candidate) {
        const int delta = candidate - edge;
        if (std::abs(delta) <= reach && (!best || std::abs(delta) < std::abs(best->delta)))
            best = AxisSnap { candidate, delta };
    };
    for (const int candidate : edges) {
        if (lowMoves)
            consider(low, candidate);
        if (highMoves)
            consider(high, candidate);
    }
    return best;
}

} // namespace

int EdgeSnap::EdgesOfHandle(int handle)
{
    switch (handle) {
    case RectTracker::hitTopLeft:
        return Left | Top;
    case RectTracker::hitTopRight:
        return Right | Top;
    case RectTracker::hitBottomRight:
        return Right | Bottom;
    case RectTracker::hitBottomLeft:
        return Left | Bottom;
    case RectTracker::hitTop:
        return Top;
    case RectTracker::hitRight:
        return Right;
    case RectTracker::hitBottom:
        return Bottom;
    case RectTracker::hitLeft:
        return Left;
    case RectTracker::hitMiddle:
        return All;
    default:
        // Other handle codes move no edge, so Snap returns the rectangle unchanged.
        return 0;
    }
}

EdgeSnap::Result EdgeSnap::Snap(const CRect &rect, int edges, const std::vector<int> &xEdges,
    const std::vector<int> &yEdges, int reach)
{
    Result result { rect, std::nullopt, std::nullopt };
    if (reach < 0)
        return result;
    CRect &r = result.rect;
    const bool left = edges & Left;
    const bool right = edges & Right;
    // Example: left 10, right 50, both moving, xEdges {13, 48}, reach 5: deltas 3 and -2, so -2
    // wins and the rectangle shifts to 8..48.
    if (const auto x = nearest(r.left, r.right, left, right, xEdges, reach)) {
        if (left)
            r.left += x->delta;
        if (right)
            r.right += x->delta;
        result.x = x->target;
    }
    const bool top = edges & Top;
    const bool bottom = edges & Bottom;
    if (const auto y = nearest(r.top, r.bottom, top, bottom, yEdges, reach)) {
        if (top)
            r.top += y->delta;
        if (bottom)
            r.bottom += y->delta;
        result.y = y->target;
    }
    return result;
}
