/*
 * Exercises the unit conversions behind the measurement fields: pixels to text in millimetres,
 * inches or pixels at a given resolution and back, the size fields' limits, the clamping of typed
 * text, and cut margins read in millimetres. Table-driven cases pin truncation, rounding up to a
 * multiple of four, and the results for an unknown unit, zero resolution or empty text. One suite
 * repeats key conversions under each locale from localecases. It shows that a point and a comma
 * both read as the decimal separator, while output uses the locale's own.
 */
#include "cmeasureinfo.h"
#include "localecases.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <limits>

namespace {

// The cases below use 3 and −1 as units that none of these three names.
constexpr int mm = CMeasureInfo::Millimetre;
constexpr int inch = CMeasureInfo::Inch;
constexpr int px = CMeasureInfo::Pixel;
constexpr int kLargestInt4 = std::numeric_limits<int>::max() - 3; // largest multiple of 4

QString str(const char *text)
{
    return QString::fromLatin1(text);
}

} // namespace

TEST(MeasureUnitName, NamesTheThreeUnitsAndLeavesOthersAlone)
{
    QString name = str("kept");
    EXPECT_TRUE(CMeasureInfo::GetUnitName(mm, name));
    EXPECT_EQ(name, str("mm"));
    EXPECT_TRUE(CMeasureInfo::GetUnitName(inch, name));
    EXPECT_EQ(name, str("inch"));
    EXPECT_TRUE(CMeasureInfo::GetUnitName(px, name));
    EXPECT_EQ(name, str("pixel"));

    name = str("kept");
    EXPECT_FALSE(CMeasureInfo::GetUnitName(3, name));
    EXPECT_FALSE(CMeasureInfo::GetUnitName(-1, name));
    EXPECT_EQ(name, str("kept"));
}

struct PixelTextCase
{
    int pixels;
    int unit;
    int dpi;
    const char *text;
};

class PixelToTextTest : public ::testing::TestWithParam<PixelTextCase>
{
};

TEST_P(PixelToTextTest, FormatsTheLength)
{
    const auto &c = GetParam();
    EXPECT_EQ(CMeasureInfo::PixelToText(c.pixels, c.unit, c.dpi), str(c.text));
}

INSTANTIATE_TEST_SUITE_P(Cases, PixelToTextTest,
    ::testing::Values(PixelTextCase { 413, mm, 300, "35" }, // 34.97
        PixelTextCase { 413, inch, 300, "1.38" }, PixelTextCase { 413, px, 300, "413" },
        PixelTextCase { 6, mm, 300, "1" }, // 0.508 rounds up
        PixelTextCase { 59, mm, 300, "5" }, // 4.995
        PixelTextCase { 125, mm, 254, "12" }, // exactly 12.5 rounds down
        PixelTextCase { 126, mm, 254, "13" }, // 12.6
        PixelTextCase {
            75, inch, 600, "0.12" }, // an exact tie goes to the even digit, as printf does
        PixelTextCase { 0, inch, 300, "0.00" },
        PixelTextCase { 413, mm, 0, "" }, // no resolution, no length
        PixelTextCase { 413, inch, 0, "" }, PixelTextCase { 413, px, 0, "413" },
        PixelTextCase { 413, 3, 300, "" }));

struct TextPixelCase
{
    const char *text;
    int unit;
    int dpi;
    bool roundToFour;
    int pixels;
};

class TextToPixelTest : public ::testing::TestWithParam<TextPixelCase>
{
};

TEST_P(TextToPixelTest, ReadsTheLength)
{
    const auto &c = GetParam();
    EXPECT_EQ(CMeasureInfo::TextToPixel(str(c.text), c.unit, c.dpi, c.roundToFour), c.pixels);
}

// 35 mm at 300 dpi is 35 / 25.4 × 300 = 413.4, truncated to 413, or raised to 416 when rounding to
// four; 45 mm goes 531.5 → 531 → 532. A value past the int range is clamped to INT_MAX, or to the
// largest multiple of four below it when rounding to four.
INSTANTIATE_TEST_SUITE_P(Cases, TextToPixelTest,
    ::testing::Values(TextPixelCase { "35", mm, 300, false, 413 },
        TextPixelCase { "35", mm, 300, true, 416 }, TextPixelCase { "45", mm, 300, true, 532 },
        TextPixelCase { "1.38", inch, 300, false, 413 }, // 413.99999... truncates
        TextPixelCase { "1.5", inch, 300, false, 450 },
        TextPixelCase { "413", px, 300, false, 413 }, TextPixelCase { "416", px, 300, true, 416 },
        TextPixelCase { "1", px, 300, false, 1 }, // only the size fields raise 1 to 2
        TextPixelCase { " 12px", px, 300, false, 12 },
        TextPixelCase { "-413", px, 300, true, -412 }, // raised, toward zero
        TextPixelCase { "", mm, 300, false, 0 }, TextPixelCase { "35", mm, 0, false, 0 },
        TextPixelCase { "35", 3, 300, false, 0 },
        TextPixelCase { "99999999999", mm, 300, false, std::numeric_limits<int>::max() },
        TextPixelCase { "99999999999", inch, 300, true, kLargestInt4 },
        TextPixelCase { "99999999999", px, 300, true, kLargestInt4 }));

class MeasureLocale : public ::testing::TestWithParam<localecases::LocaleCase>
{
};

// Both separators read alike in every locale; texts are shown with the locale's.
TEST_P(MeasureLocale, ReadsBothSeparatorsAndShowsTheLocales)
{
    const localecases::LocaleCase &locale = GetParam();
    const localecases::LocaleScope scope(locale.locale());
    for (const char *typed : { "1.5", "1,5" }) {
        SCOPED_TRACE(typed);
        // Under the case's locale both typed forms read alike: 1.5 inches is 450 pixels, 452 when
        // the size field rounds to four, and a 1.5 mm margin is 18 pixels.
        EXPECT_EQ(CMeasureInfo::TextToPixel(str(typed), inch, 300, false), 450);
        EXPECT_EQ(CMeasureInfo::sizeTextToPixel(str(typed), inch, 300, true), 452);
        EXPECT_EQ(CMeasureInfo::MarginTextToPixel(str(typed), 300, false), 18);
    }
    // Millimetres may be typed with a fraction: 41.5 mm is 490.16 pixels.
    EXPECT_EQ(CMeasureInfo::TextToPixel(str("41.5"), mm, 300, false), 490);
    EXPECT_EQ(CMeasureInfo::TextToPixel(str("41,5"), mm, 300, false), 490);
    // Fractional output is compared with localecases::shown for the locale, while the
    // whole-millimetre text "35" has no separator and is the same everywhere.
    EXPECT_EQ(CMeasureInfo::PixelToText(413, inch, 300), localecases::shown(locale, "1.38"));
    EXPECT_EQ(CMeasureInfo::PixelToText(413, mm, 300), str("35"));
    EXPECT_EQ(CMeasureInfo::PixelToMarginText(20, 300), localecases::shown(locale, "1.7"));
    EXPECT_EQ(CMeasureInfo::MarginMmToText(2.0), localecases::shown(locale, "2.0"));
    QString clamped = localecases::shown(locale, "123.4");
    // 123.4 inches is above the 99.99 limit, so the text is replaced; 99.99 itself is kept and
    // false returned.
    EXPECT_TRUE(CMeasureInfo::ClampUnitText(clamped, inch));
    EXPECT_EQ(clamped, localecases::shown(locale, "99.99"));
    QString kept = localecases::shown(locale, "99.99");
    EXPECT_FALSE(CMeasureInfo::ClampUnitText(kept, inch));
    // 40000 pixels are 133.3 inches at 300 dpi. The field shows 99.99, and its pixels are that
    // text read back: 99.99 × 300 = 29997.
    const CMeasureInfo::SizeField field = CMeasureInfo::pixelToSizeField(40000, inch, 300, false);
    EXPECT_EQ(field.text, localecases::shown(locale, "99.99"));
    EXPECT_EQ(field.pixels, 29997); // 99.99 inches, read back whatever the separator
}

INSTANTIATE_TEST_SUITE_P(
    Locales, MeasureLocale, ::testing::ValuesIn(localecases::kLocales), localecases::localeName);

class SizeTextToPixelTest : public ::testing::TestWithParam<TextPixelCase>
{
};

TEST_P(SizeTextToPixelTest, AppliesTheNewDialogLimits)
{
    const auto &c = GetParam();
    EXPECT_EQ(CMeasureInfo::sizeTextToPixel(str(c.text), c.unit, c.dpi, c.roundToFour), c.pixels);
}

// Unlike TextToPixel, empty text means not set (−1), and one pixel is raised to 2 (4 when rounding
// to four). A tiny inch value above the negligible amount reads as 0.01, which is 3 pixels at 300
// dpi, and more than 99.99 inches reads as 99.99.
INSTANTIATE_TEST_SUITE_P(Cases, SizeTextToPixelTest,
    ::testing::Values(TextPixelCase { "", mm, 300, false, -1 },
        TextPixelCase { "", px, 300, true, -1 }, TextPixelCase { "1", px, 300, false, 2 },
        TextPixelCase { "1", px, 300, true, 4 }, TextPixelCase { "3", px, 300, false, 3 },
        TextPixelCase { "0.001", inch, 300, false, 3 }, // read as 0.01
        TextPixelCase { "0.00009", inch, 300, false, 0 }, // not above the negligible value
        TextPixelCase { "150", inch, 300, false, 29997 }, // read as 99.99
        TextPixelCase { "1.5", inch, 300, false, 450 },
        TextPixelCase { "35", mm, 300, true, 416 }));

TEST(MeasureSizeText, NegativeMeansNotSet)
{
    // −1, the not-set value, gives empty text, while 0 is a real size shown as "0"; 0.01 inch is 3
    // pixels at 300 dpi, and 3 / 300 shows again as 0.01.
    EXPECT_EQ(CMeasureInfo::pixelToSizeText(-1, mm, 300), QString());
    EXPECT_EQ(CMeasureInfo::pixelToSizeText(0, mm, 300), str("0"));
    // 0.001 inch typed in the New dialog shows as 0.01.
    EXPECT_EQ(CMeasureInfo::pixelToSizeText(
                  CMeasureInfo::sizeTextToPixel(str("0.001"), inch, 300, false), inch, 300),
        str("0.01"));
}

struct ClampCase
{
    const char *text;
    int unit;
    bool replaced;
    const char *result;
};

class ClampUnitTextTest : public ::testing::TestWithParam<ClampCase>
{
};

TEST_P(ClampUnitTextTest, LimitsTheText)
{
    const auto &c = GetParam();
    QString text = str(c.text);
    EXPECT_EQ(CMeasureInfo::ClampUnitText(text, c.unit), c.replaced);
    EXPECT_EQ(text, str(c.result));
}

// Millimetres allow up to 999 and pixels up to 9999. Inch text longer than five characters, or
// above 99.99, becomes 99.99. Text for unit 3 is left alone with false.
INSTANTIATE_TEST_SUITE_P(Cases, ClampUnitTextTest,
    ::testing::Values(ClampCase { "999", mm, false, "999" }, ClampCase { "1016", mm, true, "999" },
        ClampCase { "9999", px, false, "9999" }, ClampCase { "10000", px, true, "9999" },
        ClampCase { "99.99", inch, false, "99.99" },
        ClampCase { "100.0", inch, true, "99.99" }, // five characters, but above 99.99
        ClampCase { "1.2345", inch, true, "99.99" }, // six characters
        ClampCase { "12345", 3, false, "12345" }));

struct SizeFieldCase
{
    int pixels;
    int unit;
    bool roundToFour;
    int shownPixels;
    const char *text;
};

class PixelToSizeFieldTest : public ::testing::TestWithParam<SizeFieldCase>
{
};

TEST_P(PixelToSizeFieldTest, ClampsAndConvertsBack)
{
    const auto &c = GetParam();
    const CMeasureInfo::SizeField field
        = CMeasureInfo::pixelToSizeField(c.pixels, c.unit, 300, c.roundToFour);
    EXPECT_EQ(field.pixels, c.shownPixels);
    EXPECT_EQ(field.text, str(c.text));
}

// Only a length past the unit's limit changes. 12000 pixels are 1016 mm, clamped to 999 mm, which
// reads back as 11799.2 pixels, made 11800 by rounding to four. 413 stays 413 even with rounding
// to four asked.
INSTANTIATE_TEST_SUITE_P(Cases, PixelToSizeFieldTest,
    ::testing::Values(SizeFieldCase { 413, mm, true, 413, "35" },
        SizeFieldCase { -1, mm, true, -1, "" },
        SizeFieldCase { 12000, mm, true, 11800, "999" }, // 1016 mm
        SizeFieldCase { 31000, inch, false, 29997, "99.99" },
        SizeFieldCase { 40000, px, false, 9999, "9999" }));

struct MarginCase
{
    const char *text;
    int dpi;
    bool roundToFour;
    int pixels;
};

class MarginTextToPixelTest : public ::testing::TestWithParam<MarginCase>
{
};

TEST_P(MarginTextToPixelTest, ReadsTenthsOfMillimetres)
{
    const auto &c = GetParam();
    EXPECT_EQ(CMeasureInfo::MarginTextToPixel(str(c.text), c.dpi, c.roundToFour), c.pixels);
}

// 1.5 mm is 17.7 pixels, truncated to 17, which falls about 0.06 mm short and is raised to 18.
// 0.06 mm (0.7 pixels) likewise becomes 1, while 0.04 mm stays 0. Rounding to four then takes 18
// to 20 and 5 mm's 59 to 60.
INSTANTIATE_TEST_SUITE_P(Cases, MarginTextToPixelTest,
    ::testing::Values(MarginCase { "1.5", 300, false, 18 }, // 17.7 truncated, then 0.06 mm short
        MarginCase { "1.5", 300, true, 20 }, MarginCase { "2.0", 300, false, 24 },
        MarginCase { "1.0", 300, true, 12 }, MarginCase { "0.06", 300, false, 1 },
        MarginCase { "0.04", 300, false, 0 },
        MarginCase { "0.001", 2540, false, 1 }, // raised to 0.01 mm, a whole pixel at 2540 dpi
        MarginCase { "0.00009", 2540, false, 0 }, MarginCase { "5", 300, true, 60 },
        MarginCase { "-1", 300, true, 0 }, // a cut margin is never negative
        MarginCase { "1.5", 0, false, 0 }));

TEST(MeasureMargin, FormatsAndRoundTrips)
{
    // 24 pixels at 300 dpi are 2.03 mm, shown to one decimal as 2.0. The 1.5 mm margin rounded to
    // four pixels is 20, which shows as 1.693 → 1.7.
    EXPECT_EQ(CMeasureInfo::PixelToMarginText(24, 300), str("2.0"));
    EXPECT_EQ(CMeasureInfo::PixelToMarginText(0, 300), str("0.0"));
    EXPECT_EQ(CMeasureInfo::PixelToMarginText(24, 0), QString());
    const int margin = CMeasureInfo::MarginTextToPixel(str("1.5"), 300, true);
    EXPECT_EQ(CMeasureInfo::PixelToMarginText(margin, 300), str("1.7"));
}

TEST(MeasureMargin, LargestCutMarginIsTwoMillimetresOnAMultipleOfFour)
{
    // Two millimetres at 300 dpi are 23.6 pixels, truncated to 23 and raised to the multiple of
    // four 24; at 254 dpi they are exactly 20.
    EXPECT_EQ(CMeasureInfo::GetMaxCutMargin(300), 24);
    EXPECT_EQ(CMeasureInfo::GetMaxCutMargin(600), 48); // 47.24 -> 47 -> 48
    EXPECT_EQ(CMeasureInfo::GetMaxCutMargin(254), 20);
    EXPECT_EQ(CMeasureInfo::GetMaxCutMargin(0), 0);
    EXPECT_EQ(CMeasureInfo::GetMaxCutMargin(-300), 0);
}
