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

TEST_P(ScaleIndexTest, MatchesOnTruncatedPercent)
{
    EXPECT_EQ(CScaleRatioInfo::GetIndex(GetParam().ratio), GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScaleIndexTest,
    ::testing::Values(IndexCase { 0.25, 0 }, IndexCase { 0.259, 0 }, IndexCase { 0.755, 2 },
        IndexCase { 1.0, 3 }, IndexCase { 0.3, -1 }, IndexCase { 0.249, -1 },
        IndexCase { std::numeric_limits<double>::quiet_NaN(), -1 },
        IndexCase { std::numeric_limits<double>::infinity(), -1 }));
