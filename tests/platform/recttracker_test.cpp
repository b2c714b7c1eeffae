/*
 * Tests RectTracker, which frames a rectangle with eight resize handles, hit-tests points, tracks
 * drags and draws itself with QPainter. The style bits choose the frame line and whether handles
 * sit inside or outside. Handle mask and size follow the rectangle's size, and inverted rectangles
 * map handles to where they are drawn. Tracking runs Track, then trackMove, then trackEnd or
 * trackCancel. Each proposed rectangle passes through the virtual AdjustRect and OnChangedRect
 * hooks, which RecordingTracker overrides to observe them.
 */
#include "recttracker.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The look of a selected item (dotted frame, handles inside), used by most cases below.
constexpr int kSelected = RectTracker::dottedLine | RectTracker::resizeInside;

// The expected handle mask and handle size for one rectangle and style.
struct MaskCase
{
    CRect rect;
    int style;
    unsigned mask;
    int handleSize;
};

class HandleMaskTest : public ::testing::TestWithParam<MaskCase>
{
};

TEST_P(HandleMaskTest, SideHandlesNeedRoomAndInsideHandlesShrink)
{
    const auto &c = GetParam();
    RectTracker tracker(c.rect, c.style);
    EXPECT_EQ(tracker.GetHandleMask(), c.mask);
    EXPECT_EQ(tracker.GetHandleSize(), c.handleSize);
}

INSTANTIATE_TEST_SUITE_P(Sizes, HandleMaskTest,
    ::testing::Values(MaskCase { { 0, 0, 100, 50 }, kSelected, 0xFFu, 4 },
        MaskCase { { 0, 0, 16, 100 }, kSelected, 0xAFu, 4 }, // 16 - 12 is not above 4
        MaskCase { { 0, 0, 17, 17 }, kSelected, 0xFFu, 4 },
        MaskCase { { 0, 0, 6, 6 }, kSelected, 0x0Fu, 3 }, // two handles must fit across
        MaskCase { { 0, 0, 6, 6 }, RectTracker::resizeOutside, 0x0Fu, 4 },
        MaskCase { { 100, 0, 0, 50 }, kSelected, 0xFFu, 4 })); // inverted width counts by size

// Worked example: the handles are 4 pixels square inside the frame. The top handle is centred on x
// = (9 + 111) / 2 = 60, giving 58..62. The right handle is centred on y = (9 + 61) / 2 = 35,
// giving 33..37.
TEST(RectTracker, HandleRectsSitInsideTheFrameOfASelectedRectangle)
{
    RectTracker tracker({ 10, 10, 110, 60 }, kSelected);
    // The frame is one pixel outside: (9, 9, 111, 61).
    EXPECT_EQ(tracker.GetTrueRect(), (CRect { 9, 9, 111, 61 }));
    EXPECT_EQ(tracker.GetHandleRect(RectTracker::hitTopLeft), (CRect { 9, 9, 13, 13 }));
    EXPECT_EQ(tracker.GetHandleRect(RectTracker::hitBottomRight), (CRect { 107, 57, 111, 61 }));
    EXPECT_EQ(tracker.GetHandleRect(RectTracker::hitTop), (CRect { 58, 9, 62, 13 }));
    EXPECT_EQ(tracker.GetHandleRect(RectTracker::hitRight), (CRect { 107, 33, 111, 37 }));
    EXPECT_EQ(tracker.GetHandleRect(RectTracker::hitMiddle), CRect {});
}

TEST(RectTracker, OutsideHandlesWidenTheTrueRectangle)
{
    RectTracker tracker({ 10, 10, 110, 60 }, RectTracker::solidLine | RectTracker::resizeOutside);
    // With outside handles, the true rectangle grows by the handle size of 4 on every side: 10 - 4
    // = 6 and 110 + 4 = 114.
    EXPECT_EQ(tracker.GetTrueRect(), (CRect { 6, 6, 114, 64 }));
    EXPECT_EQ(tracker.GetHandleRect(RectTracker::hitTopLeft), (CRect { 6, 6, 10, 10 }));
    // Between two outside handles the press hits nothing.
    EXPECT_EQ(tracker.HitTestHandles({ 7, 30 }), RectTracker::hitNothing);
}

struct HitCase
{
    int style;
    QPoint point;
    int hit;
};

class HitTestTest : public ::testing::TestWithParam<HitCase>
{
};

TEST_P(HitTestTest, ReportsHandleBodyOrNothing)
{
    const auto &c = GetParam();
    RectTracker tracker({ 10, 10, 110, 60 }, c.style);
    EXPECT_EQ(tracker.HitTest(c.point), c.hit);
}

// With style 0, the body is half-open: [10, 110) by [10, 60). With kSelected, the frame pixel at 9
// also counts as body, and handles win over the body. (110, 60) lies in the bottom-right handle
// (107..111, 57..61), and (9, 35) in the left handle (y 33..37).
INSTANTIATE_TEST_SUITE_P(Points, HitTestTest,
    ::testing::Values(HitCase { 0, { 10, 10 }, RectTracker::hitMiddle },
        HitCase { 0, { 109, 59 }, RectTracker::hitMiddle },
        HitCase { 0, { 110, 30 }, RectTracker::hitNothing }, // right edge is exclusive
        HitCase { 0, { 9, 30 }, RectTracker::hitNothing },
        HitCase { kSelected, { 9, 30 }, RectTracker::hitMiddle }, // on the frame
        HitCase { kSelected, { 8, 30 }, RectTracker::hitNothing },
        HitCase { kSelected, { 10, 10 }, RectTracker::hitTopLeft },
        HitCase { kSelected, { 110, 60 }, RectTracker::hitBottomRight },
        HitCase { kSelected, { 60, 59 }, RectTracker::hitBottom },
        HitCase { kSelected, { 9, 35 }, RectTracker::hitLeft },
        HitCase { kSelected, { 60, 30 }, RectTracker::hitMiddle }));

TEST(RectTracker, InvertedRectangleMapsHandlesToWhereTheyAreDrawn)
{
    // Both axes are inverted, so the logical top-left is drawn at the bottom-right.
    RectTracker tracker({ 110, 60, 10, 10 }, kSelected);
    EXPECT_EQ(tracker.NormalizeHit(RectTracker::hitTopLeft), RectTracker::hitBottomRight);
    EXPECT_EQ(tracker.NormalizeHit(RectTracker::hitTop), RectTracker::hitBottom);
    EXPECT_EQ(tracker.NormalizeHit(RectTracker::hitMiddle), RectTracker::hitMiddle);
    // Only x is inverted now, so left and right swap while top and bottom stay.
    tracker.m_rect = { 110, 10, 10, 60 };
    EXPECT_EQ(tracker.NormalizeHit(RectTracker::hitTopLeft), RectTracker::hitTopRight);
    EXPECT_EQ(tracker.NormalizeHit(RectTracker::hitLeft), RectTracker::hitRight);
}

TEST(RectTracker, CursorFollowsTheHandleUnderThePoint)
{
    RectTracker tracker({ 10, 10, 110, 60 }, kSelected);
    EXPECT_EQ(tracker.cursorAt({ 10, 10 }), Qt::SizeFDiagCursor);
    EXPECT_EQ(tracker.cursorAt({ 109, 10 }), Qt::SizeBDiagCursor);
    EXPECT_EQ(tracker.cursorAt({ 60, 10 }), Qt::SizeVerCursor);
    EXPECT_EQ(tracker.cursorAt({ 10, 35 }), Qt::SizeHorCursor);
    EXPECT_EQ(tracker.cursorAt({ 60, 30 }), Qt::SizeAllCursor);
    // A point off the rectangle and its handles gives no cursor.
    EXPECT_EQ(tracker.cursorAt({ 200, 30 }), std::nullopt);
}

// Records each AdjustRect call and moves the rectangle right by `push`.
class RecordingTracker : public RectTracker
{
public:
    using RectTracker::RectTracker;
    void AdjustRect(int handle, CRect *rect) override
    {
        // The base adjustment runs first, so the push is applied to an already adjusted rectangle.
        RectTracker::AdjustRect(handle, rect);
        handles.push_back(handle);
        rect->OffsetRect(push, 0);
    }
    void OnChangedRect(const CRect &) override { ++changes; }
    std::vector<int> handles;
    int push = 0;
    int changes = 0;
};

TEST(RectTrackerTrack, BodyDragMovesAndKeepsTheSize)
{
    RectTracker tracker({ 10, 10, 110, 60 }, kSelected);
    ASSERT_TRUE(tracker.Track({ 50, 30 }));
    EXPECT_EQ(tracker.trackedHandle(), RectTracker::hitMiddle);
    // The intermediate move does not accumulate. The end point's offset from the press, (+20,
    // -10), is applied to the starting rectangle: (30, 0, 130, 50).
    tracker.trackMove({ 55, 40 });
    EXPECT_TRUE(tracker.trackEnd({ 70, 20 }));
    EXPECT_EQ(tracker.m_rect, (CRect { 30, 0, 130, 50 }));
    EXPECT_FALSE(tracker.isTracking());
}

TEST(RectTrackerTrack, CornerDragResizesAndStopsAtTheMinimumSize)
{
    RectTracker tracker({ 10, 10, 110, 60 }, kSelected);
    ASSERT_TRUE(tracker.Track({ 109, 59 }));
    EXPECT_EQ(tracker.trackedHandle(), RectTracker::hitBottomRight);
    // Press (109, 59) to (129, 69) is (+20, +10), so the bottom-right corner moves to (130, 70).
    tracker.trackMove({ 129, 69 });
    EXPECT_EQ(tracker.m_rect, (CRect { 10, 10, 130, 70 }));
    tracker.trackMove({ 0, 0 }); // past the opposite corner
    EXPECT_TRUE(tracker.trackEnd({ 0, 0 }));
    // Without inversion, the corner stops at the minimum size of 8: 10 + 8 = 18.
    EXPECT_EQ(tracker.m_rect, (CRect { 10, 10, 18, 18 }));
}

TEST(RectTrackerTrack, SideDragMovesOneEdgeOnly)
{
    RectTracker tracker({ 10, 10, 110, 60 }, kSelected);
    ASSERT_TRUE(tracker.Track({ 9, 35 }));
    tracker.trackMove({ 30, 99 });
    EXPECT_TRUE(tracker.trackEnd({ 30, 99 }));
    // Dragging the left handle by +21 moves only the left edge, to 31; the 64-pixel vertical move
    // is ignored.
    EXPECT_EQ(tracker.m_rect, (CRect { 31, 10, 110, 60 }));
}

TEST(RectTrackerTrack, AllowedInversionKeepsTheMinimumOnTheOtherSide)
{
    RectTracker tracker({ 10, 10, 110, 60 }, kSelected);
    ASSERT_TRUE(tracker.Track({ 109, 59 }, true));
    tracker.trackMove({ 0, 5 }); // 9 wide to the left; 4 high upwards is too little
    // Worked example: right = 110 + (0 - 109) = 1 gives width -9, which is allowed. Bottom = 60 +
    // (5 - 59) = 6 gives height -4, below 8, so the bottom becomes 10 - 8 = 2.
    EXPECT_EQ(tracker.m_rect, (CRect { 10, 10, 1, 2 }));
    tracker.trackMove({ 12, 12 });
    // Right 13 and bottom 13 are each only 3 past the corner, so both jump to 10 + 8 = 18.
    EXPECT_EQ(tracker.m_rect, (CRect { 10, 10, 18, 18 }));
}

TEST(RectTrackerTrack, RubberBandGrowsFromThePressPoint)
{
    // A default-constructed tracker only needs a press point for a rubber band.
    RectTracker tracker;
    tracker.TrackRubberBand({ 40, 40 });
    tracker.trackMove({ 100, 90 });
    EXPECT_TRUE(tracker.trackEnd({ 100, 90 }));
    // The band runs from the press point to the end point, with no minimum size.
    EXPECT_EQ(tracker.m_rect, (CRect { 40, 40, 100, 90 }));
    // Inverted bands are allowed; normalising is the caller's choice.
    tracker.TrackRubberBand({ 40, 40 });
    tracker.trackMove({ 10, 20 });
    EXPECT_TRUE(tracker.trackEnd({ 10, 20 }));
    EXPECT_EQ(tracker.m_rect, (CRect { 40, 40, 10, 20 }));
}

TEST(RectTrackerTrack, CancelAndClickWithoutDragRestoreTheRectangle)
{
    RectTracker tracker({ 10, 10, 110, 60 }, kSelected);
    ASSERT_TRUE(tracker.Track({ 50, 30 }));
    tracker.trackMove({ 80, 30 });
    tracker.trackCancel();
    // Cancel puts back the rectangle from before the press.
    EXPECT_EQ(tracker.m_rect, (CRect { 10, 10, 110, 60 }));

    ASSERT_TRUE(tracker.Track({ 50, 30 }));
    // A 1-pixel move counts as a click: trackEnd returns false and the rectangle is unchanged.
    EXPECT_FALSE(tracker.trackEnd({ 51, 30 }));
    EXPECT_EQ(tracker.m_rect, (CRect { 10, 10, 110, 60 }));

    // A press outside the frame and handles starts no tracking.
    EXPECT_FALSE(tracker.Track({ 300, 300 }));
    EXPECT_FALSE(tracker.isTracking());
}

TEST(RectTrackerTrack, EveryProposedRectanglePassesTheAdjustHook)
{
    RecordingTracker tracker({ 10, 10, 110, 60 }, kSelected);
    tracker.push = 5;
    ASSERT_TRUE(tracker.Track({ 50, 30 }));
    tracker.trackMove({ 60, 30 });
    EXPECT_TRUE(tracker.trackEnd({ 60, 30 }));
    // The move and the end each pass one proposal through AdjustRect.
    EXPECT_EQ(
        tracker.handles, (std::vector<int> { RectTracker::hitMiddle, RectTracker::hitMiddle }));
    // Each proposal starts from the original rectangle (+10 gives 20, then the push gives 25), so
    // pushes do not add up across calls.
    EXPECT_EQ(tracker.m_rect, (CRect { 25, 10, 125, 60 }));
    EXPECT_EQ(tracker.changes, 2);
}

// Draws the tracker onto a white 140 by 80 canvas so that single pixels can be checked.
QImage render(const RectTracker &tracker)
{
    QImage image(140, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    tracker.Draw(&painter);
    return image;
}

TEST(RectTrackerDraw, FrameLiesOutsideAndHandlesInside)
{
    const QImage image = render(
        RectTracker({ 10, 10, 110, 60 }, RectTracker::solidLine | RectTracker::resizeInside));
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    EXPECT_EQ(image.pixel(9, 30), black); // left frame
    // The frame's right side is drawn at x = 110, one past the rectangle's exclusive right edge.
    EXPECT_EQ(image.pixel(110, 30), black); // right frame, one past the right edge
    EXPECT_EQ(image.pixel(50, 60), black); // bottom frame
    EXPECT_EQ(image.pixel(8, 30), white);
    EXPECT_EQ(image.pixel(111, 30), white);
    EXPECT_EQ(image.pixel(12, 12), black); // top-left handle (9, 9, 13, 13)
    // (13, 13) is just past the handle's exclusive corner, so it stays white.
    EXPECT_EQ(image.pixel(13, 13), white);
    EXPECT_EQ(image.pixel(60, 11), black); // top handle
    EXPECT_EQ(image.pixel(50, 30), white); // body untouched
}

TEST(RectTrackerDraw, StyleZeroDrawsNothing)
{
    const QImage image = render(RectTracker({ 10, 10, 110, 60 }, 0));
    QImage blank(image.size(), image.format());
    blank.fill(Qt::white);
    // Comparing against a blank image catches any drawn pixel, not only the sampled ones.
    EXPECT_EQ(image, blank);
}

} // namespace
