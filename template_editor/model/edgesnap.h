#pragma once

#include "crect.h"

#include <optional>
#include <vector>

// Pulls the moving edges of a dragged rectangle onto nearby edges. Pure
// geometry in one coordinate system: the candidate edges and the reach are in
// the units of the rectangle.
class EdgeSnap
{
public:
    // The edges of the rectangle that follow the pointer.
    enum Edges { Left = 1, Top = 2, Right = 4, Bottom = 8, All = Left | Top | Right | Bottom };

    struct Result
    {
        CRect rect;
        // The vertical and the horizontal edge snapped to, if any.
        std::optional<int> x;
        std::optional<int> y;

        bool snapped() const { return x || y; }
    };

    // The edges a tracker handle moves (RectTracker::TrackerHit); the body
    // moves all four.
    static int EdgesOfHandle(int handle);
    // On each axis the moving edge nearest to a candidate, at most `reach`
    // away, is put on that candidate: when both edges of the axis move the
    // rectangle is shifted and keeps its size, otherwise only that edge moves.
    // On equal distances the earlier candidate wins, and left or top before
    // right or bottom. A negative reach snaps nothing.
    static Result Snap(const CRect &rect, int edges, const std::vector<int> &xEdges,
        const std::vector<int> &yEdges, int reach);
};
