/*
 * Checks how a photo area derives its paper rectangle from its viewport and cut boundary, and maps
 * back when the paper or on-screen tracker rectangle is set. It also pins a new photo's defaults
 * and how FitGuides trims head line and face size until their sum fits the viewport's height, or
 * its width when the photo is turned a quarter.
 */
#include "cimagearea.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(ImageArea, PaperRectIsTheViewportInflatedByTheBoundary)
{
    CImageArea area;
    area.SetBoundary(8);
    area.SetViewport(100, 100, 300, 400);
    // The paper rectangle is the viewport grown by the boundary on every side (100 − 8 = 92, 400 +
    // 8 = 408); a new boundary of 12 is applied to the unchanged viewport.
    EXPECT_EQ(area.GetPaperRect(), (CRect { 92, 92, 308, 408 }));

    area.SetBoundary(12);
    EXPECT_EQ(area.GetPaperRect(), (CRect { 88, 88, 312, 412 }));
}

TEST(ImageArea, SettingThePaperRectAlignsItAndKeepsTheViewportInside)
{
    CImageArea area;
    area.SetBoundary(8);
    area.SetPaperRect(93, 91, 309, 407);
    // Each odd edge drops by one to an even value (93 to 92, 91 to 90, 407 to 406), and the
    // viewport is that aligned rectangle shrunk by 8.
    EXPECT_EQ(area.GetPaperRect(), (CRect { 92, 90, 308, 406 }));
    EXPECT_EQ(area.GetViewport(), (CRect { 100, 98, 300, 398 }));
}

TEST(ImageArea, DefaultsOfANewPhoto)
{
    const CImageArea area;
    EXPECT_EQ(area.GetResize(), 2);
    EXPECT_EQ(area.GetPhotoType(), CImageArea::kIdPhoto);
    EXPECT_EQ(area.GetHeadLine(), 0);
    EXPECT_EQ(area.GetFaceSize(), 0);
    EXPECT_EQ(area.GetBoundary(), 0);
    EXPECT_TRUE(area.IsSizable());
}

TEST(ImageArea, TrackedPhotoKeepsItsBoundary)
{
    CImageArea area;
    area.SetBoundary(8);
    area.SetViewport(100, 100, 300, 400);
    area.UpdateTrackerRect(0, 0, 0.5);
    // At scale 0.5 with no offset the tracker is the paper rectangle halved: 92 / 2 = 46, 408 / 2
    // = 204.
    EXPECT_EQ(area.GetTrackerRect(), (CRect { 46, 46, 154, 204 }));
    area.m_rect.OffsetRect(10, 0);
    // Moving the tracker 10 screen pixels right maps back to 20 paper pixels, and the viewport
    // follows at the same 8-pixel boundary.
    area.UpdatePaperRect(0, 0, 0.5, 1000, 1000);
    EXPECT_EQ(area.GetPaperRect(), (CRect { 112, 92, 328, 408 }));
    EXPECT_EQ(area.GetViewport(), (CRect { 120, 100, 320, 400 }));
}

struct FitCase
{
    int rotation;
    int headLine;
    int faceSize;
    bool changed;
    int headAfter;
    int faceAfter;
};

class FitGuidesTest : public ::testing::TestWithParam<FitCase>
{
};

TEST_P(FitGuidesTest, ShortensHeadLineFirstThenFaceSize)
{
    const auto &c = GetParam();
    CImageArea area;
    area.SetViewport(0, 0, 200, 320); // 200 wide, 320 high
    area.SetRotation(c.rotation);
    area.SetHeadLine(c.headLine);
    area.SetFaceSize(c.faceSize);
    EXPECT_EQ(area.FitGuides(), c.changed);
    EXPECT_EQ(area.GetHeadLine(), c.headAfter);
    EXPECT_EQ(area.GetFaceSize(), c.faceAfter);
}

// With a 200 × 320 viewport, rotations 0 and 2 limit the sum to 320 and rotations 1 and 3 to 200.
// For example, 50 + 300 = 350 drops the head line to 20, and a face of 330 is cut to 320 with the
// head line at 0.
INSTANTIATE_TEST_SUITE_P(Guides, FitGuidesTest,
    ::testing::Values(FitCase { 0, 50, 300, true, 20, 300 }, FitCase { 0, 10, 330, true, 0, 320 },
        FitCase { 0, 10, 300, false, 10, 300 },
        FitCase { 0, 20, 300, false, 20, 300 }, // exactly the height fits
        FitCase { 2, 50, 300, true, 20, 300 },
        FitCase { 1, 50, 300, true, 0, 200 }, // turned: the width is the limit
        FitCase { 3, 10, 180, false, 10, 180 },
        FitCase { 0, INT_MAX, INT_MAX, true, 0, 320 })); // no overflow of the sum

} // namespace
