/*
 * Checks leadingNumber, which reads the integer at the start of a text after blanks and an
 * optional sign. It stops at the first non-digit, clamps to the int range and gives 0 when there
 * is none; leadingNumberIfAny gives nullopt in that case instead.
 */
#include "leadingnumber.h"

#include <QString>
#include <gtest/gtest.h>

#include <limits>

struct LeadingNumberCase
{
    const char16_t *text;
    int expected;
};

class LeadingNumberTest : public ::testing::TestWithParam<LeadingNumberCase>
{
};

TEST_P(LeadingNumberTest, ReadsTheLeadingDecimalInteger)
{
    const auto &c = GetParam();
    EXPECT_EQ(leadingNumber(QStringView(c.text)), c.expected)
        << QString::fromUtf16(c.text).toStdString();
}

// A sign must touch its digits, so "- 5" is no number; twenty nines clamp to the int maximum, and
// their negative to the minimum.
INSTANTIATE_TEST_SUITE_P(Cases, LeadingNumberTest,
    ::testing::Values(LeadingNumberCase { u"1844", 1844 }, LeadingNumberCase { u"  \t-30", -30 },
        LeadingNumberCase { u"+7px", 7 }, LeadingNumberCase { u"12.5", 12 },
        LeadingNumberCase { u"", 0 }, LeadingNumberCase { u"abc", 0 },
        LeadingNumberCase { u"- 5", 0 }, LeadingNumberCase { u"x12", 0 },
        LeadingNumberCase { u"2147483647", std::numeric_limits<int>::max() },
        LeadingNumberCase { u"99999999999999999999", std::numeric_limits<int>::max() },
        LeadingNumberCase { u"-2147483648", std::numeric_limits<int>::min() },
        LeadingNumberCase { u"-99999999999999999999", std::numeric_limits<int>::min() }));

TEST(LeadingNumberIfAnyTest, TellsANumberFromText)
{
    // A real zero comes back as 0, not as nullopt.
    EXPECT_EQ(leadingNumberIfAny(u" 0"), 0);
    EXPECT_EQ(leadingNumberIfAny(u"-4x"), -4);
    EXPECT_EQ(leadingNumberIfAny(u""), std::nullopt);
    EXPECT_EQ(leadingNumberIfAny(u"  "), std::nullopt);
    EXPECT_EQ(leadingNumberIfAny(u"+"), std::nullopt);
    EXPECT_EQ(leadingNumberIfAny(u"x1"), std::nullopt);
}
