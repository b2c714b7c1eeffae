/*
 * Checks CObjectArea, the base of the sheet's text, image, editable text and logo areas. It covers
 * rectangle alignment, type codes and defaults, rotation angles, selection style, and the two-way
 * conversion between the paper rectangle in paper pixels and the tracker rectangle on screen.
 * UpdateTrackerRect maps paper to screen as the origin plus the truncated scaled paper, and it
 * also records the last tracker rectangle. UpdatePaperRect maps a changed tracker back by
 * comparing it with that last rectangle, then aligns the result and keeps it on the paper.
 * Tracking runs Track, trackMove, trackEnd, and an optional adjust callback sees each proposed
 * rectangle.
 */
#include "ceditabletextarea.h"
#include "cimagearea.h"
#include "clogoarea.h"
#include "cobjectarea.h"
#include "ctextarea.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

struct AlignCase
{
    CRect in;
    CRect out;
};

class AlignRectTest : public ::testing::TestWithParam<AlignCase>
{
};

// AlignRect lowers left and top to even values and raises the original width and height to
// multiples of four. For {13, 7, 20, 17} the width is 7 and the height 10, so left 12 plus 8 gives
// right 20, and top 6 plus 12 gives bottom 18.
TEST_P(AlignRectTest, EvenCornerAndSidesRaisedToMultiplesOfFour)
{
    CObjectArea area;
    CRect r = GetParam().in;
    area.AlignRect(&r);
    EXPECT_EQ(r, GetParam().out);
    // SetPaperRect aligns the same way, so its result must match AlignRect's.
    area.SetPaperRect(
        GetParam().in.left, GetParam().in.top, GetParam().in.right, GetParam().in.bottom);
    EXPECT_EQ(area.GetPaperRect(), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Rects, AlignRectTest,
    ::testing::Values(AlignCase { { 13, 7, 20, 17 }, { 12, 6, 20, 18 } },
        AlignCase { { 5, 5, 9, 9 }, { 4, 4, 8, 8 } }, // width 4 kept with an odd left
        AlignCase { { 4, 8, 12, 24 }, { 4, 8, 12, 24 } }, // already aligned
        AlignCase { { -3, 1, 2, 2 }, { -4, 0, 4, 4 } },
        AlignCase { { 0, 0, 0, 0 }, { 0, 0, 0, 0 } },
        // Extreme values, as a damaged file may hold, saturate instead of wrapping.
        AlignCase { { 1, 1, INT_MAX, INT_MAX }, { 0, 0, INT_MAX, INT_MAX } }));

TEST(ObjectArea, EachKindHasItsTypeCodeAndTheDefaults)
{
    // Each subclass reports its own type code; the base reports 0.
    EXPECT_EQ(CObjectArea().GetType(), 0);
    EXPECT_EQ(CTextArea().GetType(), 1600);
    EXPECT_EQ(CImageArea().GetType(), 1700);
    EXPECT_EQ(CEditableTextArea().GetType(), 1800);
    EXPECT_EQ(CLogoArea().GetType(), 1900);

    const CObjectArea area;
    EXPECT_EQ(area.GetEmptyColorRef(), 0xFFFFFFu);
    EXPECT_EQ(area.m_sizeMin, QSize(2, 2));
    EXPECT_EQ(area.GetStyle(), 0);
    EXPECT_EQ(area.GetPaperRect(), CRect {});
    EXPECT_EQ(area.GetLastTrackerRect(), CRect {});
}

TEST(ObjectArea, RotationAngleInTenthsOfADegree)
{
    CObjectArea area;
    const std::vector<std::pair<int, int>> cases { { 0, 0 }, { 1, 2700 }, { 2, 1800 }, { 3, 900 },
        { 4, 0 }, { -1, 0 } };
    // Codes 1 to 3 map to 2700, 1800 and 900 tenths of a degree; any other code, such as 4 or -1,
    // gives 0.
    for (const auto &[rotation, angle] : cases) {
        area.SetRotation(rotation);
        EXPECT_EQ(area.GetRotationAngle(), angle) << rotation;
    }
}

TEST(ObjectArea, SelectSetsTheDottedResizeStyle)
{
    CObjectArea area;
    area.Select(true);
    EXPECT_EQ(area.GetStyle(), 10);
    area.Select(false);
    EXPECT_EQ(area.GetStyle(), 0);
}

TEST(ObjectArea, FirstTrackerRectangleAlsoBecomesTheLastOne)
{
    CObjectArea area;
    area.SetTrackerRect(1, 2, 30, 40);
    EXPECT_EQ(area.GetLastTrackerRect(), (CRect { 1, 2, 30, 40 }));
    // Later calls change only the tracker rectangle and leave the last one as the first call set
    // it.
    area.SetTrackerRect(5, 6, 50, 60);
    EXPECT_EQ(area.GetTrackerRect(), (CRect { 5, 6, 50, 60 }));
    EXPECT_EQ(area.GetLastTrackerRect(), (CRect { 1, 2, 30, 40 }));
}

TEST(ObjectArea, TrackerRectangleIsOriginPlusTruncatedScaledPaper)
{
    CObjectArea area;
    area.SetPaperRect(102, 6, 306, 18);
    area.UpdateTrackerRect(10, -20, 0.25);
    // 25.5 -> 25, 1.5 -> 1; width 204 -> 51, height 12 -> 3.
    EXPECT_EQ(area.GetTrackerRect(), (CRect { 35, -19, 86, -16 }));
    EXPECT_EQ(area.GetLastTrackerRect(), area.GetTrackerRect());
}

// Paper 400 x 300 at scale 0.5 with the origin at (10, 10); the area starts at
// paper (100, 100, 200, 180), tracker (60, 60, 110, 100).
struct UpdateCase
{
    const char *what;
    CRect tracker;
    CRect paper;
    CRect trackerAfter;
};

class UpdatePaperRectTest : public ::testing::TestWithParam<UpdateCase>
{
};

TEST_P(UpdatePaperRectTest, TakesOverTheChangedEdges)
{
    const auto &c = GetParam();
    CObjectArea area;
    area.SetPaperRect(100, 100, 200, 180);
    area.UpdateTrackerRect(10, 10, 0.5);
    ASSERT_EQ(area.GetTrackerRect(), (CRect { 60, 60, 110, 100 }));
    // Writing m_rect directly changes the tracker rectangle but not the last tracker rectangle,
    // which UpdatePaperRect compares against to tell a move from a resize.
    area.m_rect = c.tracker;
    area.UpdatePaperRect(10, 10, 0.5, 400, 300);
    EXPECT_EQ(area.GetPaperRect(), c.paper) << c.what;
    EXPECT_EQ(area.GetTrackerRect(), c.trackerAfter) << c.what;
    EXPECT_EQ(area.GetLastTrackerRect(), c.trackerAfter) << c.what;
}

// Two worked cases. With the right edge at 121, it maps to paper (121 - 10) / 0.5 = 222, a width
// of 122 that is raised to 124, so the right edge becomes 224. Moved past the right edge, left 185
// maps to 350, so the 100-wide rectangle is pushed back to end at 400 and the tracker moves back
// by the scaled 50, to 160.
INSTANTIATE_TEST_SUITE_P(Tracks, UpdatePaperRectTest,
    ::testing::Values(UpdateCase { "moved right", { 71, 60, 121, 100 }, { 122, 100, 222, 180 },
                          { 71, 60, 121, 100 } },
        UpdateCase { "moved to an odd paper left", { 61, 61, 111, 101 }, { 102, 102, 202, 182 },
            { 61, 61, 111, 101 } },
        UpdateCase { "right edge widened", { 60, 60, 121, 100 }, { 100, 100, 224, 180 },
            { 60, 60, 121, 100 } },
        UpdateCase { "bottom edge lowered", { 60, 60, 110, 111 }, { 100, 100, 200, 204 },
            { 60, 60, 110, 111 } },
        UpdateCase { "moved past the right edge", { 185, 60, 235, 100 }, { 300, 100, 400, 180 },
            { 160, 60, 210, 100 } },
        UpdateCase { "moved past the bottom edge", { 60, 145, 110, 185 }, { 100, 220, 200, 300 },
            { 60, 120, 110, 160 } },
        UpdateCase {
            "unchanged", { 60, 60, 110, 100 }, { 100, 100, 200, 180 }, { 60, 60, 110, 100 } }));

TEST(ObjectArea, SizeAlignedPastThePapersEdgeIsMovedBackOntoIt)
{
    // Paper 400 x 300 at scale 0.5, origin (10, 10): the bottom dragged to
    // the paper's edge gives a height of 198, which aligning raises to 200.
    CObjectArea area;
    area.SetPaperRect(100, 102, 200, 182);
    area.UpdateTrackerRect(10, 10, 0.5);
    ASSERT_EQ(area.GetTrackerRect(), (CRect { 60, 61, 110, 101 }));
    area.m_rect = { 60, 61, 110, 160 };
    area.UpdatePaperRect(10, 10, 0.5, 400, 300);
    EXPECT_EQ(area.GetPaperRect(), (CRect { 100, 100, 200, 300 }));
    // The tracker moves up one view pixel with the paper's two-pixel shift and keeps its dragged
    // height of 99, instead of being rebuilt from the paper as 60 to 160.
    EXPECT_EQ(area.GetTrackerRect(), (CRect { 60, 60, 110, 159 }));
}

TEST(ObjectArea, ScrolledTrackerKeepsItsPaperPosition)
{
    // A scroll moves the tracker but not the last tracker rectangle; the next
    // conversion recomputes the position against the new origin.
    CObjectArea area;
    area.SetPaperRect(100, 100, 200, 180);
    area.UpdateTrackerRect(10, 10, 0.5);
    area.m_rect.OffsetRect(-30, -4);
    // Left 30 against origin -20 and top 56 against origin 6 map back to paper (100, 100), the
    // same as before the scroll.
    area.UpdatePaperRect(-20, 6, 0.5, 400, 300);
    EXPECT_EQ(area.GetPaperRect(), (CRect { 100, 100, 200, 180 }));
}

TEST(ObjectArea, AdjustCallbackSeesEveryProposedRectangle)
{
    CObjectArea area;
    area.SetTrackerRect(10, 10, 110, 60);
    area.Select(true);
    std::vector<int> handles;
    // The callback receives the handle and may change the proposed rectangle; here it stops the
    // top from rising above 20.
    area.SetAdjustCallback([&](int handle, CRect &rect) {
        handles.push_back(handle);
        rect.top = std::max(rect.top, 20);
    });
    // A press on the top-left corner grabs that handle, so the drag to (0, 0) moves left to 0
    // while the callback holds the top at 20. The callback runs once on the move and once on the
    // end.
    ASSERT_TRUE(area.Track({ 10, 10 }));
    area.trackMove({ 0, 0 });
    EXPECT_TRUE(area.trackEnd({ 0, 0 }));
    EXPECT_EQ(handles, (std::vector<int> { RectTracker::hitTopLeft, RectTracker::hitTopLeft }));
    EXPECT_EQ(area.GetTrackerRect(), (CRect { 0, 20, 110, 60 }));
}

TEST(ObjectArea, MinimumTrackSizeIsTwoPixels)
{
    CObjectArea area;
    area.SetTrackerRect(10, 10, 110, 60);
    area.Select(true);
    // Dragging the bottom-right handle past the top-left corner stops at the 2 x 2 minimum,
    // anchored at the fixed corner (10, 10).
    ASSERT_TRUE(area.Track({ 109, 59 }));
    area.trackMove({ 0, 0 });
    area.trackEnd({ 0, 0 });
    EXPECT_EQ(area.GetTrackerRect(), (CRect { 10, 10, 12, 12 }));
}

} // namespace
