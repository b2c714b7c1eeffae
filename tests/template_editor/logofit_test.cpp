/*
 * Checks LogoFit::imageRect, which fits an image of the given size inside a box, keeping its
 * proportions and centring it; rotations 1 and 3 swap the image's sides first.
 */
#include "logofit.h"

#include <gtest/gtest.h>

namespace {

struct FitCase
{
    const char *name;
    QRect box;
    int imageWidth;
    int imageHeight;
    int rotation;
    QRect expected;
};

class LogoFitTest : public ::testing::TestWithParam<FitCase>
{
};

TEST_P(LogoFitTest, KeepsTheProportionsAndCentres)
{
    const FitCase &c = GetParam();
    EXPECT_EQ(LogoFit::imageRect(c.box, c.imageWidth, c.imageHeight, c.rotation), c.expected);
}

// In SquareInAWideBox a 100 by 100 image fits the 50-high box as 50 by 50, centred at x = (100 -
// 50) / 2 = 25. A 200 by 100 image turned once becomes 100 by 200 and fits as 25 by 50 at x 37,
// with the half pixel dropped.
INSTANTIATE_TEST_SUITE_P(Cases, LogoFitTest,
    ::testing::Values(
        FitCase { "SameShape", QRect(10, 20, 100, 50), 200, 100, 0, QRect(10, 20, 100, 50) },
        FitCase { "SquareInAWideBox", QRect(0, 0, 100, 50), 100, 100, 0, QRect(25, 0, 50, 50) },
        FitCase { "WideInATallBox", QRect(0, 0, 50, 100), 200, 100, 2, QRect(0, 37, 50, 25) },
        FitCase { "QuarterTurnStandsTheImageUp", QRect(0, 0, 100, 50), 200, 100, 1,
            QRect(37, 0, 25, 50) },
        FitCase {
            "ThreeQuarterTurnLikewise", QRect(0, 0, 100, 50), 200, 100, 3, QRect(37, 0, 25, 50) },
        // The products of these sides pass the 32-bit range.
        FitCase { "LargeSidesDoNotWrapRound", QRect(0, 0, 40000, 40000), 100000, 90000, 0,
            QRect(0, 2000, 40000, 36000) }),
    [](const ::testing::TestParamInfo<FitCase> &info) { return info.param.name; });

} // namespace
