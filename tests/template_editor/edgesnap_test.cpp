/*
 * Checks EdgeSnap::Snap, which shifts a rectangle so that one of its moving edges lands on the
 * nearest candidate line within a reach, and EdgeSnap::EdgesOfHandle, which maps a RectTracker hit
 * code to the edges that handle moves. Each SnapCase gives an input rectangle, an edge mask,
 * candidate x and y lines and the reach. It then gives the expected rectangle and the candidate
 * chosen on each axis, or none. Both suites share one test body, and INSTANTIATE_TEST_SUITE_P
 * supplies the rows, each named by its first field.
 */
#include "edgesnap.h"

#include "recttracker.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

// Failures show the rectangle's edges.
static std::ostream &operator<<(std::ostream &out, const CRect &r)
{
    return out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

namespace {

struct SnapCase
{
    const char *name;
    CRect rect;
    int edges;
    std::vector<int> xs;
    std::vector<int> ys;
    int reach;
    CRect snapped;
    // The candidate expected to win on each axis; empty when that axis must not snap.
    std::optional<int> x;
    std::optional<int> y;
};

class EdgeSnapTest : public ::testing::TestWithParam<SnapCase>
{
};

} // namespace

TEST_P(EdgeSnapTest, PutsTheNearestMovingEdgeOnACandidate)
{
    const SnapCase &c = GetParam();
    const EdgeSnap::Result result = EdgeSnap::Snap(c.rect, c.edges, c.xs, c.ys, c.reach);
    EXPECT_EQ(result.rect, c.snapped);
    EXPECT_EQ(result.x, c.x);
    EXPECT_EQ(result.y, c.y);
    // snapped() must be true exactly when either axis took a candidate.
    EXPECT_EQ(result.snapped(), c.x || c.y);
}

constexpr int All = EdgeSnap::All;
// A 200 by 200 box. With reach 6, a candidate at 94 lies 6 from the left edge 100 and snaps it, so
// a move shifts the whole box by -6 to (94, 200, 294, 400). Candidates at 93 or 307 lie 7 away and
// do not snap.
const CRect kBox { 100, 200, 300, 400 };

// In NearestCandidateWins, 104 is 4 from the left edge and 298 is 2 from the right, so the right
// edge wins and the box shifts by -2. With 303 and 97 both 3 away, the first listed, 303, wins. A
// negative reach refuses even a candidate lying exactly on an edge.
INSTANTIATE_TEST_SUITE_P(Cases, EdgeSnapTest,
    ::testing::Values(SnapCase { "MoveLeftEdgeWithinReach", kBox, All, { 94 }, {}, 6,
                          { 94, 200, 294, 400 }, 94, std::nullopt },
        SnapCase { "MoveAtExactlyTheReach", kBox, All, { 306 }, {}, 6, { 106, 200, 306, 400 }, 306,
            std::nullopt },
        SnapCase { "MoveJustBeyondTheReach", kBox, All, { 93, 307 }, {}, 6, kBox, std::nullopt,
            std::nullopt },
        SnapCase { "NearestCandidateWins", kBox, All, { 104, 298 }, {}, 6, { 98, 200, 298, 400 },
            298, std::nullopt },
        SnapCase { "EqualDistanceTakesTheFirstCandidate", kBox, All, { 303, 97 }, {}, 6,
            { 103, 200, 303, 400 }, 303, std::nullopt },
        SnapCase {
            "MoveSnapsBothAxes", kBox, All, { 95 }, { 404 }, 6, { 95, 204, 295, 404 }, 95, 404 },
        SnapCase { "ResizeRightMovesOnlyThatEdge", kBox, EdgeSnap::Right, { 304 }, {}, 6,
            { 100, 200, 304, 400 }, 304, std::nullopt },
        SnapCase { "ResizeLeftIgnoresTheFixedRightEdge", kBox, EdgeSnap::Left, { 302 }, {}, 6, kBox,
            std::nullopt, std::nullopt },
        SnapCase { "ResizeCornerSnapsBothEdges", kBox, EdgeSnap::Left | EdgeSnap::Bottom, { 97 },
            { 395 }, 6, { 97, 200, 300, 395 }, 97, 395 },
        SnapCase { "ResizeTopIgnoresVerticalEdges", kBox, EdgeSnap::Top, { 100 }, { 203 }, 6,
            { 100, 203, 300, 400 }, std::nullopt, 203 },
        SnapCase {
            "NoMovingEdgesNoSnap", kBox, 0, { 100 }, { 200 }, 6, kBox, std::nullopt, std::nullopt },
        SnapCase { "NegativeReachSnapsNothing", kBox, All, { 100 }, { 200 }, -1, kBox, std::nullopt,
            std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

struct HandleCase
{
    int handle;
    int edges;
};

class EdgeSnapHandleTest : public ::testing::TestWithParam<HandleCase>
{
};

TEST_P(EdgeSnapHandleTest, HandleMovesItsEdges)
{
    // hitMiddle moves the whole rectangle, so all edges; hitNothing moves none.
    EXPECT_EQ(EdgeSnap::EdgesOfHandle(GetParam().handle), GetParam().edges);
}

INSTANTIATE_TEST_SUITE_P(Handles, EdgeSnapHandleTest,
    ::testing::Values(HandleCase { RectTracker::hitTopLeft, EdgeSnap::Left | EdgeSnap::Top },
        HandleCase { RectTracker::hitTopRight, EdgeSnap::Right | EdgeSnap::Top },
        HandleCase { RectTracker::hitBottomRight, EdgeSnap::Right | EdgeSnap::Bottom },
        HandleCase { RectTracker::hitBottomLeft, EdgeSnap::Left | EdgeSnap::Bottom },
        HandleCase { RectTracker::hitTop, EdgeSnap::Top },
        HandleCase { RectTracker::hitRight, EdgeSnap::Right },
        HandleCase { RectTracker::hitBottom, EdgeSnap::Bottom },
        HandleCase { RectTracker::hitLeft, EdgeSnap::Left },
        HandleCase { RectTracker::hitMiddle, EdgeSnap::All },
        HandleCase { RectTracker::hitNothing, 0 }));
