/*
 * Checks CSheet, which owns a template sheet's areas in per-type lists and maps them between paper
 * pixels and the scaled, scrolled view. Adding is capped at 50 areas in all, and selecting an area
 * moves it to the front of its list. The scale, centring offset and scroll position set the origin
 * used for every tracker rectangle. Presses, drags, snaps, rotations and nudges go through the
 * sheet, which keeps areas on the paper, marks itself modified on a change, and copies size,
 * rotation, guides and photo type to photos whose caption matches the source's exactly, letter
 * case included. The overlap search feeds the refusal to save.
 */
#include "csheet.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <vector>

namespace {

constexpr int kPaperW = 1000;
constexpr int kPaperH = 600;

// A 1000 x 600 paper shown at half size with the origin at (0, 0).
class SheetTest : public ::testing::Test
{
protected:
    // Every test starts on a 1000 x 600 paper at half size, so a tracker coordinate is half the
    // paper one while the origin stays (0, 0).
    SheetTest()
    {
        sheet.setPaperSize(QSize(kPaperW, kPaperH));
        sheet.setScale(0.5);
    }

    // A photo is placed by its viewport, and its paper rectangle is the viewport grown by the
    // boundary on each side. updateTrackerRect then gives it the view rectangle that pressArea
    // tests against.
    CImageArea *addPhoto(const QString &caption, const CRect &viewport, int boundary = 8)
    {
        CImageArea *photo = sheet.addImageArea();
        photo->SetCaption(caption);
        photo->SetBoundary(boundary);
        photo->SetViewport(viewport.left, viewport.top, viewport.right, viewport.bottom);
        sheet.updateTrackerRect(*photo);
        return photo;
    }

    // A logo is placed directly by its paper rectangle.
    CLogoArea *addLogo(const CRect &paper)
    {
        CLogoArea *logo = sheet.addLogoArea();
        logo->SetPaperRect(paper.left, paper.top, paper.right, paper.bottom);
        sheet.updateTrackerRect(*logo);
        return logo;
    }

    CSheet sheet;
};

TEST_F(SheetTest, FiftiethAreaIsAcceptedAndTheFiftyFirstRefused)
{
    // 20 photos, 10 text areas, 10 editable text areas and 9 logos make 49, one short of the
    // limit.
    for (int i = 0; i < 20; ++i)
        ASSERT_NE(sheet.addImageArea(), nullptr);
    for (int i = 0; i < 10; ++i) {
        ASSERT_NE(sheet.addTextArea(), nullptr);
        ASSERT_NE(sheet.addEditableTextArea(), nullptr);
    }
    for (int i = 0; i < 9; ++i)
        ASSERT_NE(sheet.addLogoArea(), nullptr);
    EXPECT_FALSE(sheet.isFull());
    EXPECT_NE(sheet.addLogoArea(), nullptr); // the 50th
    EXPECT_TRUE(sheet.isFull());
    // Once the sheet is full, every kind of area is refused, whatever kind filled it.
    EXPECT_EQ(sheet.addImageArea(), nullptr);
    EXPECT_EQ(sheet.addTextArea(), nullptr);
    EXPECT_EQ(sheet.addEditableTextArea(), nullptr);
    EXPECT_EQ(sheet.addLogoArea(), nullptr);
    EXPECT_EQ(sheet.totalAreaCount(), 50);
    EXPECT_EQ(TessmarkStrings::sourceText(CSheet::kAreaLimitMessage),
        QStringLiteral("Exceeding the max number of image areas."));
    EXPECT_EQ(int(CSheet::kAreaLimitMessage), 101);
}

TEST_F(SheetTest, ListsAnswerByTypeAndIndex)
{
    CLogoArea *first = addLogo({ 0, 0, 40, 40 });
    CLogoArea *second = addLogo({ 100, 0, 140, 40 });
    EXPECT_EQ(sheet.areaCount(CObjectArea::kTypeLogo), 2);
    EXPECT_EQ(sheet.areaCount(CObjectArea::kTypeImage), 0);
    // An unknown type code has an empty list rather than causing an error.
    EXPECT_EQ(sheet.areaCount(1234), 0);
    EXPECT_EQ(sheet.area(CObjectArea::kTypeLogo, 1), second);
    EXPECT_EQ(sheet.area(CObjectArea::kTypeLogo, 2), nullptr);
    EXPECT_EQ(sheet.area(CObjectArea::kTypeLogo, -1), nullptr);
    EXPECT_EQ(sheet.area(CObjectArea::kTypeImageCopy, 0), nullptr);

    // selectArea selects the area and moves it to the front of its list, so the two logos swap
    // indices.
    EXPECT_EQ(sheet.selectArea(CObjectArea::kTypeLogo, 1), second);
    EXPECT_EQ(sheet.area(CObjectArea::kTypeLogo, 0), second);
    EXPECT_EQ(sheet.area(CObjectArea::kTypeLogo, 1), first);
    EXPECT_TRUE(second->isSelected());
    EXPECT_EQ(sheet.selectArea(CObjectArea::kTypeLogo, 5), nullptr);

    // Removing past the end fails and leaves the modified flag clear. A successful removal sets
    // the flag, and here index 0 is the logo just moved to the front.
    EXPECT_FALSE(sheet.removeArea(CObjectArea::kTypeLogo, 2));
    EXPECT_FALSE(sheet.isModified());
    EXPECT_TRUE(sheet.removeArea(CObjectArea::kTypeLogo, 0));
    EXPECT_TRUE(sheet.isModified());
    EXPECT_EQ(sheet.area(CObjectArea::kTypeLogo, 0), first);
    EXPECT_EQ(sheet.totalAreaCount(), 1);
}

TEST_F(SheetTest, CutMarginIsRaisedToAMultipleOfFour)
{
    // Each value is raised to the next multiple of four. INT_MAX cannot be raised, so it falls to
    // INT_MAX - 3, the largest multiple of four an int holds.
    const std::vector<std::pair<int, int>> cases { { 0, 0 }, { 1, 4 }, { 4, 4 }, { 5, 8 },
        { 18, 20 }, { INT_MAX, INT_MAX - 3 } };
    for (const auto &[in, out] : cases) {
        sheet.setCutMargin(in);
        EXPECT_EQ(sheet.cutMargin(), out) << in;
    }
}

TEST_F(SheetTest, ScaleRecomputesTrackersAndScrollingMovesThem)
{
    CLogoArea *logo = addLogo({ 100, 40, 200, 80 });
    EXPECT_EQ(logo->GetTrackerRect(), (CRect { 50, 20, 100, 40 }));
    // Changing the scale rebuilds every tracker from its paper rectangle: 100 * 0.25 = 25.
    sheet.setScale(0.25);
    EXPECT_EQ(logo->GetTrackerRect(), (CRect { 25, 10, 50, 20 }));

    // The origin is the centring offset minus the scroll position, (30, 0 - 4). Trackers are
    // shifted by it to (25 + 30, 10 - 4), while the last tracker rectangle keeps its value from
    // before the scroll.
    sheet.setCentringOffset(QPoint(30, 0));
    sheet.setScrollPosition(QPoint(0, 4));
    EXPECT_EQ(sheet.origin(), QPoint(30, -4));
    EXPECT_EQ(logo->GetTrackerRect(), (CRect { 55, 6, 80, 16 }));
    EXPECT_EQ(logo->GetLastTrackerRect(), (CRect { 25, 10, 50, 20 }));
    // The paper in view spans the origin plus the scaled paper, 1000 * 0.25 by 600 * 0.25.
    EXPECT_EQ(sheet.paperInView(), (CRect { 30, -4, 280, 146 }));
}

TEST_F(SheetTest, MinimumSideIsTwiceTheCutMarginPlusFourScaled)
{
    sheet.setCutMargin(12);
    // (2 * 12 + 4) * 0.5 = 14, and at scale 0.75, 28 * 0.75 = 21.
    EXPECT_EQ(sheet.minimumSide(), 14);
    sheet.setScale(0.75);
    EXPECT_EQ(sheet.minimumSide(), 21);
}

struct TrackCase
{
    const char *what;
    CRect proposed;
    CRect result;
};

class TrackConstraintTest : public ::testing::TestWithParam<TrackCase>
{
};

TEST_P(TrackConstraintTest, KeepsTheAreaOnThePaper)
{
    const CRect paper { 0, 0, 500, 300 };
    const CRect last { 100, 100, 200, 150 };
    CRect rect = GetParam().proposed;
    // The minimum side here is 8. The last rectangle is the one from before the drag, and it tells
    // a move, which keeps the 100 x 50 size, from a resize, which changes it.
    CSheet::constrainTrack(paper, last, 8, rect);
    EXPECT_EQ(rect, GetParam().result) << GetParam().what;
}

// A move is shifted back onto the paper as a whole, while a resize has only its dragged edge
// clipped. Raising 2 x 3 at (498, 297) to 8 x 8 would end at 506 and 305, so the rectangle slides
// back to end at 500 and 300.
INSTANTIATE_TEST_SUITE_P(Cases, TrackConstraintTest,
    ::testing::Values(TrackCase { "move inside", { 150, 120, 250, 170 }, { 150, 120, 250, 170 } },
        TrackCase { "move off the left", { -20, 100, 80, 150 }, { 0, 100, 100, 150 } },
        TrackCase { "move off the top-left", { -5, -7, 95, 43 }, { 0, 0, 100, 50 } },
        TrackCase { "move off the bottom-right", { 450, 280, 550, 330 }, { 400, 250, 500, 300 } },
        TrackCase { "resize past the right", { 100, 100, 600, 150 }, { 100, 100, 500, 150 } },
        TrackCase { "resize past the top", { 100, -30, 200, 150 }, { 100, 0, 200, 150 } },
        TrackCase { "resize below the minimum", { 100, 100, 105, 104 }, { 100, 100, 108, 108 } },
        TrackCase { "resize to the minimum", { 100, 100, 108, 150 }, { 100, 100, 108, 150 } },
        TrackCase {
            "resize just above the minimum", { 100, 100, 109, 150 }, { 100, 100, 109, 150 } },
        // Raised to the minimum at the far corner, it would reach past the paper.
        TrackCase { "resize below the minimum at the far corner", { 498, 297, 500, 300 },
            { 492, 292, 500, 300 } }));

TEST(SheetRubberBand, NormalisedClampedAndAtLeastTheMinimum)
{
    const CRect sheetRect { 0, 0, 250, 180 };
    // The reversed band is normalised to (100, 50, 300, 200) and then clipped to the sheet's 250
    // and 180.
    EXPECT_EQ(CSheet::constrainRubberBand({ 300, 200, 100, 50 }, sheetRect, 8),
        (CRect { 100, 50, 250, 180 }));
    EXPECT_EQ(
        CSheet::constrainRubberBand({ 10, 10, 12, 12 }, sheetRect, 8), (CRect { 10, 10, 18, 18 }));
    // An edge outside the sheet is clipped rather than moved, so the band narrows from 50 to 40.
    EXPECT_EQ(
        CSheet::constrainRubberBand({ -10, 5, 40, 60 }, sheetRect, 8), (CRect { 0, 5, 40, 60 }));
    // Drawn small at the far corner: raised to the minimum, moved back onto the sheet.
    EXPECT_EQ(CSheet::constrainRubberBand({ 245, 178, 260, 190 }, sheetRect, 8),
        (CRect { 242, 172, 250, 180 }));
}

TEST_F(SheetTest, PressSearchesTextThenLogosThenPhotosAndSelectsTheHit)
{
    // Press positions are in view pixels, half the paper ones: (60, 60) lies on paper (120, 120),
    // inside the logo, the text and the photo.
    CImageArea *photo = addPhoto("A", { 108, 108, 308, 308 });
    CLogoArea *lower = addLogo({ 400, 0, 440, 40 });
    CLogoArea *logo = addLogo({ 100, 100, 200, 200 }); // over the photo
    CTextArea *text = sheet.addTextArea();
    text->SetPaperRect(100, 100, 200, 140);
    sheet.updateTrackerRect(*text);
    photo->Select(true);
    lower->Select(true);

    // File-information areas are not hit while they are hidden.
    EXPECT_EQ(sheet.pressArea(QPoint(60, 60)), logo);
    // The hit logo moves to the front of the logo list, ahead of the one added before it.
    EXPECT_EQ(sheet.area(CObjectArea::kTypeLogo, 0), logo);
    EXPECT_TRUE(logo->isSelected());
    EXPECT_FALSE(lower->isSelected()); // tested before the hit
    EXPECT_TRUE(logo->isTracking());
    // A press and release without moving changes nothing, so finishTrack returns false and the
    // sheet stays unmodified.
    EXPECT_FALSE(sheet.finishTrack(logo, logo->trackEnd(QPoint(60, 60))));
    EXPECT_FALSE(photo->isSelected());
    EXPECT_FALSE(sheet.isModified());

    sheet.setFileInfo(true);
    // With file information shown, the text area is found first at the same point.
    EXPECT_EQ(sheet.pressArea(QPoint(60, 60)), text);
    text->trackCancel();

    // A press on empty paper, (900, 580) in paper pixels, hits nothing and clears every selection.
    EXPECT_EQ(sheet.pressArea(QPoint(450, 290)), nullptr);
    EXPECT_FALSE(text->isSelected());
    EXPECT_FALSE(logo->isSelected());
}

TEST_F(SheetTest, DraggedPhotoStaysOnThePaperAndItsGroupFollowsTheSize)
{
    sheet.setCutMargin(8);
    CImageArea *other = addPhoto("A", { 608, 108, 808, 308 });
    CImageArea *lowerCase = addPhoto("a", { 608, 358, 808, 558 });
    CImageArea *photo = addPhoto("A", { 108, 108, 308, 308 });
    photo->SetHeadLine(50);
    photo->SetFaceSize(150);
    // Outer (100, 100, 316, 316), tracker (50, 50, 158, 158).
    ASSERT_EQ(sheet.pressArea(QPoint(157, 157)), photo);
    // (157, 157) is the tracker's bottom-right corner, so the press grabs that handle and starts a
    // resize rather than a move.
    EXPECT_EQ(photo->trackedHandle(), RectTracker::hitBottomRight);
    photo->trackMove(QPoint(117, 117));
    EXPECT_TRUE(sheet.finishTrack(photo, photo->trackEnd(QPoint(117, 117))));
    EXPECT_TRUE(sheet.isModified());
    // 68 view pixels wide -> 136 paper pixels outer, a 120 viewport.
    EXPECT_EQ(photo->GetPaperRect(), (CRect { 100, 100, 236, 236 }));
    EXPECT_EQ(photo->GetViewport(), (CRect { 108, 108, 228, 228 }));
    // Guides fitted into 120 and copied to the group only.
    EXPECT_EQ(photo->GetHeadLine(), 0);
    EXPECT_EQ(photo->GetFaceSize(), 120);
    // The group is the photos whose caption equals "A" exactly. other takes the new size and keeps
    // its top-left, while "a" keeps both its size and its guides.
    EXPECT_EQ(other->GetPaperRect(), (CRect { 600, 100, 736, 236 }));
    EXPECT_EQ(other->GetFaceSize(), 120);
    EXPECT_EQ(lowerCase->GetPaperRect(), (CRect { 600, 350, 816, 566 }));
    EXPECT_EQ(lowerCase->GetFaceSize(), 0);

    // A move past the right edge of the paper stops at the edge.
    ASSERT_EQ(sheet.pressArea(QPoint(350, 60)), other);
    other->trackMove(QPoint(600, 60));
    EXPECT_TRUE(sheet.finishTrack(other, other->trackEnd(QPoint(600, 60))));
    EXPECT_EQ(other->GetTrackerRect(), (CRect { 432, 50, 500, 118 }));
    EXPECT_EQ(other->GetPaperRect(), (CRect { 864, 100, 1000, 236 }));
    // Selecting other cleared photo's selection.
    EXPECT_FALSE(photo->isSelected());
}

// At 25 % a screen pixel is 4 paper pixels, too coarse to reach the logo's
// edge at 402: the snap puts the photo on it exactly.
TEST_F(SheetTest, SnappedDragLandsOnTheEdgeInPaperPixels)
{
    sheet.setScale(0.25);
    sheet.setSnapReach(24);
    addLogo({ 298, 100, 402, 200 });
    CImageArea *photo = addPhoto("A", { 608, 108, 792, 292 });
    // Outer (600, 100, 800, 300), tracker (150, 25, 200, 75).
    ASSERT_EQ(sheet.pressArea(QPoint(175, 50)), photo);
    // The drag of 48 view pixels is 192 paper pixels, moving the left edge from 600 to 408. That
    // is six short of the logo's 402 and inside the snap reach of 24.
    photo->trackMove(QPoint(127, 50)); // left edge at paper 408
    ASSERT_TRUE(sheet.dragSnap());
    EXPECT_EQ(sheet.dragSnap()->x, 402);
    EXPECT_EQ(sheet.dragSnap()->y, 100); // its top already on the logo's
    // Finishing the track applies the snap in paper pixels and rebuilds the tracker from it (402 *
    // 0.25 = 100.5, truncated to 100); the snap is then cleared.
    EXPECT_TRUE(sheet.finishTrack(photo, photo->trackEnd(QPoint(127, 50))));
    EXPECT_EQ(photo->GetPaperRect(), (CRect { 402, 100, 602, 300 }));
    EXPECT_EQ(photo->GetViewport(), (CRect { 410, 108, 594, 292 }));
    EXPECT_EQ(photo->GetTrackerRect(), (CRect { 100, 25, 150, 75 }));
    EXPECT_FALSE(sheet.dragSnap());
}

struct RotateCase
{
    const char *what;
    CRect viewport;
    int boundary;
    int from;
    int to;
    CRect result;
};

class RotateTest : public SheetTest, public ::testing::WithParamInterface<RotateCase>
{
};

TEST_P(RotateTest, QuarterTurnsSwapTheSidesAndStayOnThePaper)
{
    const auto &c = GetParam();
    CImageArea *photo = addPhoto("A", c.viewport, c.boundary);
    photo->SetRotation(c.from);
    // The second argument is the rotation to reach. An odd number of quarter turns between from
    // and to swaps the viewport's width and height about its top-left, while an even number keeps
    // them.
    ASSERT_TRUE(sheet.rotateArea(CObjectArea::kTypeImage, c.to));
    EXPECT_EQ(photo->GetRotation(), c.to);
    EXPECT_EQ(photo->GetViewport(), c.result) << c.what;
    CRect outer = c.result;
    outer.InflateRect(c.boundary, c.boundary);
    EXPECT_EQ(photo->GetPaperRect(), outer);
    EXPECT_EQ(photo->GetTrackerRect(),
        (CRect { outer.left / 2, outer.top / 2, outer.right / 2, outer.bottom / 2 }));
    EXPECT_TRUE(sheet.isModified());
}

// Two worked cases. A 200 x 400 viewport at left 700 becomes 400 wide when turned; its outer right
// of 1108 is past 1000, so it shifts left by 108 to 592. An 800-wide viewport turned upright is
// taller than the paper, so its height is cut to 600 less two boundaries, 584.
INSTANTIATE_TEST_SUITE_P(Cases, RotateTest,
    ::testing::Values(
        RotateCase { "quarter turn", { 100, 100, 300, 500 }, 8, 0, 1, { 100, 100, 500, 300 } },
        RotateCase {
            "half turn keeps the size", { 100, 100, 300, 500 }, 8, 0, 2, { 100, 100, 300, 500 } },
        RotateCase { "back a quarter", { 100, 100, 300, 500 }, 8, 1, 0, { 100, 100, 500, 300 } },
        RotateCase { "three quarters", { 100, 100, 300, 500 }, 8, 2, 1, { 100, 100, 500, 300 } },
        RotateCase {
            "passes the right edge", { 700, 100, 900, 500 }, 8, 0, 3, { 592, 100, 992, 300 } },
        RotateCase {
            "taller than the paper", { 108, 8, 908, 108 }, 8, 1, 0, { 108, 8, 208, 592 } }));

TEST_F(SheetTest, RotatingALogoUsesItsPaperRect)
{
    CLogoArea *logo = addLogo({ 40, 40, 840, 140 });
    logo->SetRotation(1);
    ASSERT_TRUE(sheet.rotateArea(CObjectArea::kTypeLogo, 0));
    // A logo has no viewport, so the swap acts on its paper rectangle: 100 x 800 at top 40 is cut
    // to the paper's height of 600, starting from top 0.
    EXPECT_EQ(logo->GetPaperRect(), (CRect { 40, 0, 140, 600 }));
    // With no editable text area there is nothing to rotate, so the call fails.
    EXPECT_FALSE(sheet.rotateArea(CObjectArea::kTypeEditableText, 1));
}

struct NudgeCase
{
    CRect paper;
    int direction;
    bool moved;
    CRect result;
};

class NudgeTest : public SheetTest, public ::testing::WithParamInterface<NudgeCase>
{
};

TEST_P(NudgeTest, MovesTwoPixelsButNotOffThePaper)
{
    const auto &c = GetParam();
    CLogoArea *logo = addLogo(c.paper);
    // A nudge moves the logo 2 paper pixels. A logo already at the left or top edge does not move
    // and the call returns false. Direction 4 is not one of the four directions, so nothing moves.
    EXPECT_EQ(sheet.nudgeArea(CObjectArea::kTypeLogo, c.direction), c.moved);
    EXPECT_EQ(logo->GetPaperRect(), c.result);
    EXPECT_EQ(sheet.isModified(), c.moved);
    EXPECT_EQ(logo->GetTrackerRect(),
        (CRect { c.result.left / 2, c.result.top / 2, c.result.right / 2, c.result.bottom / 2 }));
}

INSTANTIATE_TEST_SUITE_P(Cases, NudgeTest,
    ::testing::Values(
        NudgeCase { { 0, 100, 100, 140 }, CSheet::NudgeLeft, false, { 0, 100, 100, 140 } },
        NudgeCase { { 2, 100, 102, 140 }, CSheet::NudgeLeft, true, { 0, 100, 100, 140 } },
        NudgeCase { { 4, 100, 104, 140 }, CSheet::NudgeLeft, true, { 2, 100, 102, 140 } },
        NudgeCase { { 898, 100, 998, 140 }, CSheet::NudgeRight, true, { 900, 100, 1000, 140 } },
        NudgeCase { { 900, 100, 1000, 140 }, CSheet::NudgeRight, true, { 900, 100, 1000, 140 } },
        NudgeCase { { 904, 100, 1004, 140 }, CSheet::NudgeRight, false, { 904, 100, 1004, 140 } },
        NudgeCase { { 100, 0, 200, 40 }, CSheet::NudgeUp, false, { 100, 0, 200, 40 } },
        NudgeCase { { 100, 2, 200, 42 }, CSheet::NudgeUp, true, { 100, 0, 200, 40 } },
        NudgeCase { { 100, 556, 200, 596 }, CSheet::NudgeDown, true, { 100, 558, 200, 598 } },
        NudgeCase { { 100, 560, 200, 600 }, CSheet::NudgeDown, true, { 100, 560, 200, 600 } },
        NudgeCase { { 100, 100, 200, 140 }, 4, false, { 100, 100, 200, 140 } }));

TEST_F(SheetTest, NudgingAPhotoKeepsItsBoundary)
{
    CImageArea *photo = addPhoto("A", { 10, 108, 210, 308 }, 8); // outer left 2
    // The outer left edge moves from 2 to 0 and the viewport moves with it, from 10 to 8, keeping
    // the 8-pixel boundary.
    ASSERT_TRUE(sheet.nudgeArea(CObjectArea::kTypeImage, CSheet::NudgeLeft));
    EXPECT_EQ(photo->GetPaperRect(), (CRect { 0, 100, 216, 316 }));
    EXPECT_EQ(photo->GetViewport(), (CRect { 8, 108, 208, 308 }));
    // With no text areas, a nudge of text fails.
    EXPECT_FALSE(sheet.nudgeArea(CObjectArea::kTypeText, CSheet::NudgeLeft));
}

TEST_F(SheetTest, GroupTakesSizeAndRotationKeepingEachTopLeftOnThePaper)
{
    CImageArea *member = addPhoto("A", { 800, 100, 900, 200 });
    CImageArea *stranger = addPhoto("a", { 400, 100, 500, 200 });
    CImageArea *source = addPhoto("A", { 100, 100, 300, 400 });
    source->SetRotation(1);
    // Members take the source's viewport size, 200 x 300, as it stands, along with its rotation
    // code. member's viewport from (800, 100) would reach 1000 with an outer right of 1008, so it
    // shifts 8 left to keep the outer rectangle on the paper.
    sheet.syncGroupSizeAndRotation(*source);
    EXPECT_EQ(member->GetViewport(), (CRect { 792, 100, 992, 400 }));
    EXPECT_EQ(member->GetPaperRect(), (CRect { 784, 92, 1000, 408 }));
    EXPECT_EQ(member->GetRotation(), 1);
    EXPECT_EQ(member->GetTrackerRect(), (CRect { 392, 46, 500, 204 }));
    EXPECT_EQ(stranger->GetViewport(), (CRect { 400, 100, 500, 200 }));
    EXPECT_EQ(stranger->GetRotation(), 0);
    // The source itself and photos with another caption are left as they were.
    EXPECT_EQ(source->GetViewport(), (CRect { 100, 100, 300, 400 }));
}

TEST_F(SheetTest, GroupTakesTheOuterSizeAndIsPushedBackOntoThePaper)
{
    CImageArea *member = addPhoto("A", { 908, 408, 948, 448 });
    CImageArea *stranger = addPhoto("a", { 408, 108, 448, 148 });
    CImageArea *source = addPhoto("A", { 100, 100, 300, 400 });
    // The member takes the source's outer size, 216 x 316. From (900, 400) it would end at 1116
    // and 716, so it is pushed back to end at the paper's 1000 and 600, and its viewport is the
    // outer rectangle less the boundary.
    sheet.syncGroupOuterSize(*source);
    EXPECT_EQ(member->GetPaperRect(), (CRect { 784, 284, 1000, 600 }));
    EXPECT_EQ(member->GetViewport(), (CRect { 792, 292, 992, 592 }));
    EXPECT_EQ(stranger->GetPaperRect(), (CRect { 400, 100, 456, 156 }));
}

TEST_F(SheetTest, GroupTakesGuidesAndPhotoType)
{
    CImageArea *member = addPhoto("A", { 600, 100, 700, 200 });
    CImageArea *stranger = addPhoto("a", { 400, 100, 500, 200 });
    CImageArea *source = addPhoto("A", { 100, 100, 300, 400 });
    source->SetHeadLine(30);
    source->SetFaceSize(120);
    source->SetPhotoType(CImageArea::kPortrait);
    // Headline and face size, then photo type, go only to photos with the same caption; the
    // stranger keeps its defaults of 0 and kIdPhoto.
    sheet.syncGroupGuides(*source);
    sheet.syncGroupPhotoType(*source);
    EXPECT_EQ(member->GetHeadLine(), 30);
    EXPECT_EQ(member->GetFaceSize(), 120);
    EXPECT_EQ(member->GetPhotoType(), CImageArea::kPortrait);
    EXPECT_EQ(stranger->GetHeadLine(), 0);
    EXPECT_EQ(stranger->GetPhotoType(), CImageArea::kIdPhoto);
}

TEST_F(SheetTest, OverlapCountsTheCutMarginAndNotTouchingEdges)
{
    addPhoto("A", { 100, 100, 300, 400 }); // outer (92, 92, 308, 408)
    addPhoto("B", { 316, 100, 516, 400 }); // outer from 308: touching
    // Overlap is tested on outer rectangles. A ends at 308 where B begins, and a shared edge is
    // not an overlap, so the search returns -1.
    EXPECT_EQ(sheet.findOverlap(), -1);
    addPhoto("C", { 520, 100, 720, 400 }); // outer from 512: into B
    // C's outer left of 512 is inside B's outer right of 524, so the search reports an index.
    EXPECT_EQ(sheet.findOverlap(), 1);
    // Widening photo 0's outer right to 312 takes it past 308, so the search now reports index 0.
    sheet.area(CObjectArea::kTypeImage, 0)->SetPaperRect(92, 92, 312, 408);
    EXPECT_EQ(sheet.findOverlap(), 0);
}

TEST_F(SheetTest, SaveIsRefusedWithoutPhotosThenForTheFirstOverlappingPair)
{
    // An empty sheet is refused first, with photo -1 because no photo is involved.
    std::optional<CSheet::SaveRefusal> refusal = sheet.saveRefusal();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->id, TessmarkStrings::SaveNoPhotoArea);
    EXPECT_EQ(refusal->photo, -1);

    addPhoto("A", { 100, 100, 300, 400 });
    addPhoto("B", { 316, 100, 516, 400 }); // touching A
    EXPECT_FALSE(sheet.saveRefusal());
    addPhoto("C", { 520, 100, 720, 400 }); // into B
    refusal = sheet.saveRefusal();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->id, TessmarkStrings::SaveAreasOverlap);
    // The refusal names both photos of the overlapping pair: B at index 1 and C at index 2.
    EXPECT_EQ(refusal->photo, 1);
    EXPECT_EQ(refusal->otherPhoto, 2);
}

} // namespace
