/*
 * Checks CScaleRatioInfo's mapping between the four zoom indices (25 %, 50 %, 75 % and 100 %) and
 * their ratios and text. It also covers the reverse lookup from a ratio, and the choice of the
 * largest zoom whose scaled paper fits the given room.
 */
#include "cscaleratioinfo.h"

#include <gtest/gtest.h>

#include <limits>

struct RatioCase
{
    int index;
    double ratio;
    const char *text;
};

class ScaleRatioTest : public ::testing::TestWithParam<RatioCase>
{
};

TEST_P(ScaleRatioTest, ClampsTheIndex)
{
    const auto &c = GetParam();
    // An index below 0 gives the first ratio, and an index above 3 gives the last.
    EXPECT_EQ(CScaleRatioInfo::GetRatio(c.index), c.ratio);
    EXPECT_EQ(CScaleRatioInfo::GetRatioText(c.index), QString::fromLatin1(c.text));
}

INSTANTIATE_TEST_SUITE_P(Cases, ScaleRatioTest,
    ::testing::Values(RatioCase { -1, 0.25, "25%" }, RatioCase { 0, 0.25, "25%" },
        RatioCase { 1, 0.5, "50%" }, RatioCase { 2, 0.75, "75%" }, RatioCase { 3, 1.0, "100%" },
        RatioCase { 9, 1.0, "100%" }));

struct IndexCase
{
    double ratio;
    int index;
};

class ScaleIndexTest : public ::testing::TestWithParam<IndexCase>
{
};

// GetIndex truncates the ratio to a whole percent before matching: 0.259 gives 25 (index 0) and
// 0.755 gives 75 (index 2). 0.3 and 0.249 give 30 and 24, which match nothing, and NaN and
// infinity match nothing either, so each returns -1.
TEST_P(ScaleIndexTest, MatchesOnTruncatedPercent)
{
    EXPECT_EQ(CScaleRatioInfo::GetIndex(GetParam().ratio), GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScaleIndexTest,
    ::testing::Values(IndexCase { 0.25, 0 }, IndexCase { 0.259, 0 }, IndexCase { 0.755, 2 },
        IndexCase { 1.0, 3 }, IndexCase { 0.3, -1 }, IndexCase { 0.249, -1 },
        IndexCase { std::numeric_limits<double>::quiet_NaN(), -1 },
        IndexCase { std::numeric_limits<double>::infinity(), -1 }));

struct FitCase
{
    const char *name;
    QSize room;
    int index;
};

class ScaleFitTest : public ::testing::TestWithParam<FitCase>
{
};

// A 4x6 paper of 1844 x 1240 pixels: 461 x 310 at 25%, 922 x 620 at 50%,
// 1383 x 930 at 75%.
TEST_P(ScaleFitTest, LargestRatioThatShowsTheWholePaper)
{
    EXPECT_EQ(CScaleRatioInfo::GetFitIndex(QSize(1844, 1240), GetParam().room), GetParam().index);
}

// A room one pixel short on either side drops to the next smaller zoom, and when even 25 % does
// not fit, index 0 is still returned.
INSTANTIATE_TEST_SUITE_P(Cases, ScaleFitTest,
    ::testing::Values(FitCase { "Whole", QSize(1844, 1240), 3 },
        FitCase { "OnePixelNarrow", QSize(1843, 1240), 2 },
        FitCase { "ExactlyThreeQuarters", QSize(1383, 930), 2 },
        FitCase { "HeightDecides", QSize(3000, 929), 1 }, FitCase { "Half", QSize(922, 620), 1 },
        FitCase { "Quarter", QSize(921, 620), 0 },
        FitCase { "TooSmallForAny", QSize(100, 100), 0 }),
    [](const auto &info) { return std::string(info.param.name); });
