#include "cidphotogrid.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

// A 4x6 paper of 1844 x 1240 pixels with a 1804 x 1200 safe area centred in it.
constexpr CRect kPostcardSafe { 20, 20, 1824, 1220 };
// 35 x 45 mm read at 300 dpi with rounding to 4.
constexpr int kPhotoW = 416;
constexpr int kPhotoH = 532;
constexpr int kDpi = 300;
// 1760 x 1200 starting at (21, 21), as a 1803 x 1243 paper centres it.
constexpr CRect kOddCornerSafe { 21, 21, 1781, 1221 };

CRect areaOf(int width, int height)
{
    return CRect { 0, 0, width, height };
}

} // namespace

TEST(IdPhotoGridCell, RotationExchangesSidesAndMarginSurroundsThePhoto)
{
    EXPECT_EQ(CIdPhotoGrid::cellSize(100, 150, 0, 0), QSize(100, 150));
    EXPECT_EQ(CIdPhotoGrid::cellSize(100, 150, 0, 1), QSize(150, 100));
    EXPECT_EQ(CIdPhotoGrid::cellSize(100, 150, 0, 2), QSize(100, 150));
    EXPECT_EQ(CIdPhotoGrid::cellSize(100, 150, 12, 3), QSize(174, 124));
}

struct MaxCountCase
{
    CRect area;
    int photoW;
    int photoH;
    int margin;
    int rotation;
    int dpi;
    int expected;
};

class MaxPhotoCountTest : public ::testing::TestWithParam<MaxCountCase>
{
};

TEST_P(MaxPhotoCountTest, CountsTheCellsThatFit)
{
    const auto &c = GetParam();
    EXPECT_EQ(
        CIdPhotoGrid::GetMaxPhotoCount(c.area, c.photoW, c.photoH, c.margin, c.rotation, c.dpi),
        c.expected);
}

INSTANTIATE_TEST_SUITE_P(Postcard, MaxPhotoCountTest,
    ::testing::Values(MaxCountCase { kPostcardSafe, kPhotoW, kPhotoH, 0, 0, kDpi, 8 }, // 4 x 2
        MaxCountCase { kPostcardSafe, kPhotoW, kPhotoH, 12, 0, kDpi, 8 }, // 440 x 556 cells
        MaxCountCase { kPostcardSafe, kPhotoW, kPhotoH, 24, 0, kDpi, 6 }, // 464 x 580: 3 x 2
        MaxCountCase { kPostcardSafe, kPhotoW, kPhotoH, 0, 1, kDpi, 6 }, // 532 x 416: 3 x 2
        MaxCountCase {
            kPostcardSafe, kPhotoW, kPhotoH, 25, 0, kDpi, -1 }, // above the largest margin
        MaxCountCase { kPostcardSafe, 1900, kPhotoH, 0, 0, kDpi, -1 }, // wider than the paper
        MaxCountCase { kPostcardSafe, kPhotoW, 1900, 0, 1, kDpi, -1 })); // turned, too wide

INSTANTIATE_TEST_SUITE_P(Limits, MaxPhotoCountTest,
    ::testing::Values(
        MaxCountCase { areaOf(400, 100), 400, 100, 0, 0, kDpi, 1 }, // exactly as wide: one column
        MaxCountCase { areaOf(400, 100), 401, 100, 0, 0, kDpi, -1 }, // one pixel wider
        MaxCountCase { areaOf(400, 124), 376, 100, 12, 0, kDpi, 1 }, // margins make it exact
        MaxCountCase { areaOf(400, 124), 377, 100, 12, 0, kDpi, -1 },
        MaxCountCase { areaOf(400, 400), 1, 1, 25, 0, kDpi, -1 }, // margin too large, any size
        MaxCountCase { areaOf(300, 100), 100, 150, 0, 0, kDpi, -1 },
        MaxCountCase {
            areaOf(300, 100), 100, 150, 0, 1, kDpi, 1 }, // two 152 wide once aligned: 304
        MaxCountCase { areaOf(400, 400), 0, 100, 0, 0, kDpi, -1 },
        MaxCountCase { areaOf(400, 400), 100, -5, 0, 0, kDpi, -1 },
        MaxCountCase { areaOf(400, 400), 100, 100, -4, 0, kDpi, -1 }, // negative margin
        MaxCountCase { areaOf(400, 400), 100, 100, 4, 0, 0, -1 }, // no resolution, no margin
        MaxCountCase { areaOf(400, 400), 100, 100, 0, 0, 0, 16 },
        MaxCountCase { areaOf(0, 0), 100, 100, 0, 0, kDpi, -1 },
        MaxCountCase { areaOf(400, 400), std::numeric_limits<int>::max(), 100, 24, 0, kDpi, -1 }));

// Cells of 100 x 100; the area gives the cells per row and column.
INSTANTIATE_TEST_SUITE_P(FullSheet, MaxPhotoCountTest,
    ::testing::Values(MaxCountCase { areaOf(700, 800), 100, 100, 0, 0, kDpi, 49 }, // 7 x 8 -> 7 x 7
        MaxCountCase { areaOf(900, 600), 100, 100, 0, 0, kDpi, 48 }, // 9 x 6 -> 8 x 6
        MaxCountCase { areaOf(1200, 500), 100, 100, 0, 0, kDpi, 50 }, // 12 x 5 -> 10 x 5
        MaxCountCase { areaOf(300, 2000), 100, 100, 0, 0, kDpi, 38 }, // 3 x 20 -> 2 x 19
        MaxCountCase { areaOf(5100, 100), 100, 100, 0, 0, kDpi, 50 }, // 51 x 1 -> 50 x 1
        MaxCountCase { areaOf(700, 700), 100, 100, 0, 0, kDpi, 49 }, // 7 x 7, not above 50
        MaxCountCase { areaOf(6000, 6000), 100, 100, 0, 0, kDpi, 50 }));

struct GridCase
{
    CRect area;
    QSize cell;
    int count;
    CPhotoGrid expected;
};

void PrintTo(const CRect &r, std::ostream *os)
{
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

void PrintTo(const CPhotoGrid &g, std::ostream *os)
{
    *os << "rows " << g.rows << " columns " << g.columns << " gaps " << g.gapX << ", " << g.gapY;
}

class ComputeGridTest : public ::testing::TestWithParam<GridCase>
{
};

TEST_P(ComputeGridTest, ChoosesRowsColumnsAndEvenGaps)
{
    const auto &c = GetParam();
    EXPECT_EQ(CIdPhotoGrid::computeGrid(c.area, c.cell, c.count), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ComputeGridTest,
    ::testing::Values(
        // Postcard, 440 x 556 cells: 2 rows of 4, leftover 44 / 5 = 8, 88 / 3 = 29 -> 28.
        GridCase { kPostcardSafe, QSize(440, 556), 8, { 2, 4, 8, 28 } },
        GridCase { kPostcardSafe, QSize(440, 556), 5, { 2, 3, 120, 28 } },
        GridCase { kPostcardSafe, QSize(440, 556), 1, { 1, 1, 682, 322 } },
        // Turned, 532 x 416 cells: 2 rows of 3.
        GridCase { kPostcardSafe, QSize(532, 416), 6, { 2, 3, 52, 122 } },
        // 7 photos on 4 x 3 cells: 3 x 3 unless 2 x 4 leaves strictly more.
        GridCase {
            areaOf(410, 310), QSize(100, 100), 7, { 3, 3, 26, 2 } }, // tie: 10 * 110 == 110 * 10
        GridCase { areaOf(420, 310), QSize(100, 100), 7, { 2, 4, 4, 36 } },
        GridCase { areaOf(410, 320), QSize(100, 100), 7, { 3, 3, 26, 4 } },
        // 39 pixels over 4 gaps: 9, lowered to 8.
        GridCase { areaOf(339, 100), QSize(100, 100), 3, { 1, 3, 8, 0 } },
        // More than fit: one row of all, negative gaps (-890 / 14 = -63 -> -64).
        GridCase { areaOf(410, 310), QSize(100, 100), 13, { 1, 13, -64, 104 } },
        // A photo larger than the paper.
        GridCase { areaOf(400, 300), QSize(500, 100), 1, { 1, 1, -50, 100 } },
        GridCase { areaOf(400, 300), QSize(100, 100), 0, { 1, 0, 400, 100 } },
        GridCase { areaOf(400, 300), QSize(100, 100), -3, { 1, 0, 400, 100 } },
        GridCase { areaOf(400, 300), QSize(0, 100), 4, {} },
        GridCase { areaOf(400, 300), QSize(100, -2), 4, {} }));

TEST(IdPhotoGridCompute, AHugeCountEndsAtOnce)
{
    const CPhotoGrid grid = CIdPhotoGrid::computeGrid(
        areaOf(410, 310), QSize(100, 100), std::numeric_limits<int>::max());
    EXPECT_EQ(grid.rows, 1);
    EXPECT_EQ(grid.columns, std::numeric_limits<int>::max());
    EXPECT_EQ(grid.gapX, -100); // (410 - 100 n) / (n + 1) truncated, then even
}

TEST(IdPhotoGridPlace, FillsRowByRowFromTheSafeCorner)
{
    const QSize cell(440, 556);
    const CPhotoGrid grid { 2, 3, 120, 28 };
    const std::vector<CRect> cells = CIdPhotoGrid::placeCells(kPostcardSafe, grid, cell, 5);
    const std::vector<CRect> expected = {
        { 140, 48, 580, 604 },
        { 700, 48, 1140, 604 },
        { 1260, 48, 1700, 604 },
        { 140, 632, 580, 1188 },
        { 700, 632, 1140, 1188 },
    };
    EXPECT_EQ(cells, expected);
}

TEST(IdPhotoGridPlace, NeverMoreThanFiftyNorMoreThanTheGridHolds)
{
    const QSize cell(10, 10);
    EXPECT_EQ(CIdPhotoGrid::placeCells(areaOf(1000, 1000), { 8, 8, 2, 2 }, cell, 64).size(), 50u);
    EXPECT_EQ(CIdPhotoGrid::placeCells(areaOf(1000, 1000), { 2, 2, 2, 2 }, cell, 7).size(), 4u);
    EXPECT_TRUE(CIdPhotoGrid::placeCells(areaOf(1000, 1000), { 2, 2, 2, 2 }, cell, 0).empty());
    EXPECT_TRUE(CIdPhotoGrid::placeCells(areaOf(1000, 1000), {}, cell, 5).empty());
}

TEST(IdPhotoGridPlace, EveryPlacedCellLiesInsideTheSafeArea)
{
    for (const int margin : { 0, 12, 24 }) {
        for (const int rotation : { 0, 1 }) {
            const int most = CIdPhotoGrid::GetMaxPhotoCount(
                kPostcardSafe, kPhotoW, kPhotoH, margin, rotation, kDpi);
            ASSERT_GT(most, 0);
            const QSize cell = CIdPhotoGrid::cellSize(kPhotoW, kPhotoH, margin, rotation);
            for (int n = 1; n <= most; ++n) {
                const CPhotoGrid grid = CIdPhotoGrid::computeGrid(kPostcardSafe, cell, n);
                const auto cells = CIdPhotoGrid::placeCells(kPostcardSafe, grid, cell, n);
                ASSERT_EQ(cells.size(), size_t(n));
                for (const CRect &r : cells) {
                    EXPECT_GE(r.left, kPostcardSafe.left);
                    EXPECT_GE(r.top, kPostcardSafe.top);
                    EXPECT_LE(r.right, kPostcardSafe.right);
                    EXPECT_LE(r.bottom, kPostcardSafe.bottom);
                }
            }
        }
    }
}

// 450 x 500 cells become 452 wide once aligned: four side by side need 1808 pixels.
INSTANTIATE_TEST_SUITE_P(Aligned, MaxPhotoCountTest,
    ::testing::Values(
        MaxCountCase { areaOf(1800, 1200), 450, 500, 0, 0, kDpi, 6 }, // 4 x 2 would overlap
        MaxCountCase { areaOf(1808, 1200), 450, 500, 0, 0, kDpi, 8 }, // fits laid out widened
        MaxCountCase { areaOf(1800, 1200), 452, 500, 0, 0, kDpi, 6 },
        MaxCountCase { kOddCornerSafe, 450, 500, 0, 0, kDpi, 6 }));

// A printable area whose corner lies on odd pixels: alignment moves every cell
// one pixel left and up, past the area's edge but apart, so 4 x 2 of 440 x 556
// still fit.
INSTANTIATE_TEST_SUITE_P(OddCorner, MaxPhotoCountTest,
    ::testing::Values(MaxCountCase { kOddCornerSafe, kPhotoW, kPhotoH, 12, 0, kDpi, 8 },
        MaxCountCase { CRect { 21, 20, 1781, 1220 }, 440, 556, 0, 0, kDpi, 8 }, // left only
        MaxCountCase { CRect { 21, 21, 1221, 1781 }, 440, 556, 0, 1, kDpi, 8 })); // turned

TEST(IdPhotoGridPlace, AnOddCornerKeepsTheGridsOwnPlaces)
{
    const QSize cell(440, 556);
    const CPhotoGrid grid = CIdPhotoGrid::computeGrid(kOddCornerSafe, cell, 8);
    const auto cells = CIdPhotoGrid::placeAligned(kOddCornerSafe, grid, cell, 8);
    ASSERT_EQ(cells.size(), 8u);
    EXPECT_EQ(cells, CIdPhotoGrid::placeCells(kOddCornerSafe, grid, cell, 8));
    EXPECT_EQ(cells.front(), (CRect { 21, 49, 461, 605 }));
    EXPECT_EQ(cells.back(), (CRect { 1341, 633, 1781, 1189 }));
}

TEST(IdPhotoGridPlace, AlignedPlacementKeepsTheGridWhereItAlreadyFits)
{
    const QSize cell = CIdPhotoGrid::cellSize(kPhotoW, kPhotoH, 12, 0);
    const CPhotoGrid grid = CIdPhotoGrid::computeGrid(kPostcardSafe, cell, 7);
    EXPECT_EQ(CIdPhotoGrid::placeAligned(kPostcardSafe, grid, cell, 7),
        CIdPhotoGrid::placeCells(kPostcardSafe, grid, cell, 7));

    // Touching 450 pixel cells are laid out 452 apart instead.
    const CRect area { 20, 20, 1828, 1220 };
    const QSize narrow(450, 500);
    const auto cells
        = CIdPhotoGrid::placeAligned(area, CIdPhotoGrid::computeGrid(area, narrow, 8), narrow, 8);
    ASSERT_EQ(cells.size(), 8u);
    EXPECT_EQ(cells[1], (CRect { 472, 86, 924, 586 }));
    EXPECT_TRUE(CIdPhotoGrid::placeAligned(
        areaOf(1800, 1200), CIdPhotoGrid::computeGrid(areaOf(1800, 1200), narrow, 8), narrow, 8)
                    .empty());
}
